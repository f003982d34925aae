#include "engine/state/codeliste.h"

#include "engine/state/laender.h"

namespace keltosar {

std::vector<std::string_view> codes(std::string_view liste) {
    std::vector<std::string_view> ergebnis;
    ergebnis.reserve(liste.size() / 2);
    // A trailing odd character belongs to no code.
    for (std::size_t k = 0; k + 1 < liste.size(); k += 2) ergebnis.push_back(liste.substr(k, 2));
    return ergebnis;
}

std::vector<int> landIndizes(std::string_view liste) {
    std::vector<int> ergebnis;
    ergebnis.reserve(liste.size() / 2);
    for (auto code : codes(liste))
        if (const int i = LandIndex(code); i != 0) ergebnis.push_back(i);
    return ergebnis;
}

std::size_t codeAnzahl(std::string_view liste) { return liste.size() / 2; }

bool enthaeltCode(std::string_view liste, std::string_view code) {
    for (auto c : codes(liste))
        if (c == code) return true;
    return false;
}

std::string_view codeAn(std::string_view liste, std::size_t k) {
    if (k < 1 || k > codeAnzahl(liste)) return {};
    return liste.substr(2 * (k - 1), 2);
}

void alsEigenesReich(Spielstand &s, int land) {
    Land &l = s.land(land);
    l.Lehnsherr = "0";
    l.Machtbereich = l.LandKuerzel;
    l.Grenzlaender = l.Nachbarn;
}

void provinzAnhaengen(Spielstand &s, int herr, int land) {
    Land &h = s.land(herr);
    Land &l = s.land(land);
    h.Machtbereich += l.LandKuerzel;
    h.Grenzlaender += l.Nachbarn;
    l.Machtbereich.clear();
    l.Lehnsherr = h.LandKuerzel;
}

void reichOhneLand(Spielstand &s, int herr, int land) {
    Land &h = s.land(herr);
    std::string machtbereich;
    std::string grenzlaender;
    for (int p : landIndizes(h.Machtbereich)) {
        if (p == land) continue;
        machtbereich += s.land(p).LandKuerzel;
        grenzlaender += s.land(p).Nachbarn;
    }
    if (machtbereich.empty()) return;
    h.Machtbereich = std::move(machtbereich);
    h.Grenzlaender = std::move(grenzlaender);
}

std::vector<int> provinzenFreigeben(Spielstand &s, int herr) {
    std::vector<int> frei;
    for (int p : landIndizes(s.land(herr).Machtbereich)) {
        if (p == herr) continue;
        alsEigenesReich(s, p);
        frei.push_back(p);
    }
    return frei;
}

}  // namespace keltosar
