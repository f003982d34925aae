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

}  // namespace keltosar
