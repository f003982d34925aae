// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/reich.h"

#include <set>
#include <string_view>

#include "engine/state/codeliste.h"
#include "engine/state/laender.h"

namespace keltosar {

namespace {

// Land indexes are 1-based, 1..kLaender.
bool gueltig(int i) { return i >= 1 && i <= kLaender; }

// Whether `kopf` heads a realm: independent, its own code first.
bool istKopf(const Spielstand &s, int kopf) {
    if (!gueltig(kopf)) return false;
    const Land &k = s.land(kopf);
    // A province has an empty Machtbereich, so its first code is "" and it is no head.
    return k.unabhaengig() && codeAn(k.Machtbereich, 1) == k.LandKuerzel;
}

// The head of the realm the province belongs to, or 0 when `provinz` is no
// province of a realm head.
int kopfDerProvinz(const Spielstand &s, int provinz) {
    if (!gueltig(provinz)) return 0;
    const Land &p = s.land(provinz);
    if (p.unabhaengig()) return 0;
    // A Lehnsherr of "0" is no pair of capital letters, so LandIndex gives 0 and istKopf rejects
    // it.
    const int kopf = LandIndex(p.Lehnsherr);
    // The province counts only when its overlord is another land, heads a realm and lists it.
    if (kopf == provinz || !istKopf(s, kopf) || !enthaeltCode(s.land(kopf).Machtbereich, p.LandKuerzel)) return 0;
    return kopf;
}

void alsEigenesReich(Spielstand &s, int land) {
    Land &l = s.land(land);
    // "0" names no land, so the land has no overlord.
    l.Lehnsherr = "0";
    l.Machtbereich = l.LandKuerzel;
    // The border is just its own neighbour list, without any copies appended by conquests.
    l.Grenzlaender = l.Nachbarn;
}

// Going through the head's Machtbereich in stored order, every land but
// `land` contributes its code and its neighbours. A realm that would be left
// empty keeps its old strings.
void ohneLand(Spielstand &s, int kopf, int land) {
    Land &k = s.land(kopf);
    // Built anew from the realm's lands, so neighbour lists appended twice by Nachbarn::zweimal
    // are dropped, and so are codes that name no land.
    std::string machtbereich;
    std::string grenzlaender;
    for (int p : laenderIn(k.Machtbereich)) {
        if (p == land) continue;
        machtbereich += s.land(p).LandKuerzel;
        grenzlaender += s.land(p).Nachbarn;
    }
    // With the head still first in its list this cannot happen on a well-formed realm.
    if (machtbereich.empty()) return;
    k.Machtbereich = std::move(machtbereich);
    k.Grenzlaender = std::move(grenzlaender);
}

// The conqueror writes the land at the end of its strings; the land becomes
// its province.
void anhaengen(Spielstand &s, int sieger, int land) {
    Land &h = s.land(sieger);
    Land &l = s.land(land);
    // The land is not taken out of its old head's realm here; provinzErobern does that with
    // ohneLand.
    h.Machtbereich += l.LandKuerzel;
    h.Grenzlaender += l.Nachbarn;
    // An empty Machtbereich is what marks the land as a province for istKopf.
    l.Machtbereich.clear();
    l.Lehnsherr = h.LandKuerzel;
}

bool kannErobern(const Spielstand &s, int sieger, int land) {
    // The target must be another land and not in the conqueror's realm already; the conqueror must
    // head a realm.
    return istKopf(s, sieger) && gueltig(land) && land != sieger &&
           !enthaeltCode(s.land(sieger).Machtbereich, s.land(land).LandKuerzel);
}

std::optional<int> wirdUnabhaengig(Spielstand &s, int provinz) {
    // 0 covers independent lands, invalid indexes and inconsistent realms alike; nothing is
    // changed then.
    const int kopf = kopfDerProvinz(s, provinz);
    if (kopf == 0) return std::nullopt;
    // The province gets its own strings first, then the old head's strings are rebuilt without it.
    alsEigenesReich(s, provinz);
    ohneLand(s, kopf, provinz);
    return kopf;
}

}  // namespace

void einzelreicheAnlegen(Spielstand &s) {
    for (int i = 1; i <= kLaender; ++i) alsEigenesReich(s, i);
}

// Both names run the same code.
std::optional<int> provinzFreilassen(Spielstand &s, int provinz) { return wirdUnabhaengig(s, provinz); }

std::optional<int> provinzSpaltetSichAb(Spielstand &s, int provinz) { return wirdUnabhaengig(s, provinz); }

std::vector<int> reichZerbricht(Spielstand &s, int kopf) {
    if (!istKopf(s, kopf)) return {};
    // The list is walked as it was before the break-up.
    std::vector<int> laender = landIndizes(std::string(s.land(kopf).Machtbereich));
    // The returned list includes the former head itself.
    for (int j : laender) alsEigenesReich(s, j);
    return laender;
}

bool einzellandErobern(Spielstand &s, int sieger, int land, Nachbarn nachbarn) {
    // Only a head whose realm holds just itself qualifies; a larger realm goes through
    // reichskopfErobern.
    if (!kannErobern(s, sieger, land) || !istKopf(s, land) || codeAnzahl(s.land(land).Machtbereich) != 1) return false;
    anhaengen(s, sieger, land);
    // With zweimal the land's neighbours end up twice in the border, which realmFehler accepts
    // since it compares only the set of codes.
    if (nachbarn == Nachbarn::zweimal) s.land(sieger).Grenzlaender += s.land(land).Nachbarn;
    return true;
}

std::optional<std::vector<int>> reichskopfErobern(Spielstand &s, int sieger, int kopf) {
    if (!kannErobern(s, sieger, kopf) || !istKopf(s, kopf)) return std::nullopt;
    std::vector<int> befreit;
    // Every province is set free before the head is attached; the head itself is not in the
    // returned list.
    for (int p : landIndizes(std::string(s.land(kopf).Machtbereich))) {
        if (p == kopf) continue;
        alsEigenesReich(s, p);
        befreit.push_back(p);
    }
    anhaengen(s, sieger, kopf);
    return befreit;
}

bool provinzErobern(Spielstand &s, int sieger, int provinz) {
    const int kopf = kopfDerProvinz(s, provinz);
    // A conqueror that already heads the province's realm is refused.
    if (kopf == 0 || kopf == sieger || !kannErobern(s, sieger, provinz)) return false;
    anhaengen(s, sieger, provinz);
    ohneLand(s, kopf, provinz);
    return true;
}

std::optional<Eroberung> erobern(Spielstand &s, int sieger, int land, Nachbarn nachbarn) {
    if (!kannErobern(s, sieger, land)) return std::nullopt;
    Eroberung e;
    // Example: Saba heading only "SA" is a single land; Saba heading "SAAB" is a realm head;
    // Arabien inside it is a province.
    if (istKopf(s, land) && codeAnzahl(s.land(land).Machtbereich) == 1) {
        e.art = Eroberungsart::Einzelland;
        e.alterKopf = land;
        if (!einzellandErobern(s, sieger, land, nachbarn)) return std::nullopt;
    } else if (istKopf(s, land)) {
        e.art = Eroberungsart::Reichskopf;
        e.alterKopf = land;
        auto befreit = reichskopfErobern(s, sieger, land);
        if (!befreit) return std::nullopt;
        e.befreit = std::move(*befreit);
    } else {
        e.art = Eroberungsart::Provinz;
        // Read before provinzErobern, which makes the conqueror the new overlord.
        e.alterKopf = kopfDerProvinz(s, land);
        if (!provinzErobern(s, sieger, land)) return std::nullopt;
    }
    return e;
}

std::vector<std::string> realmFehler(const Spielstand &s) {
    std::vector<std::string> fehler;
    auto melde = [&](const Land &l, const std::string &was) { fehler.push_back(l.LandKuerzel + ": " + was); };

    // Each message starts with the land's code, e.g. "EG: stands in 2 realms".
    for (int i = 1; i <= kLaender; ++i) {
        const Land &l = s.land(i);
        int fundstellen = 0;
        for (int j = 1; j <= kLaender; ++j)
            for (auto c : codes(s.land(j).Machtbereich))
                if (c == l.LandKuerzel) ++fundstellen;
        // Every land must stand in exactly one realm: its own or its overlord's.
        if (fundstellen != 1) melde(l, "stands in " + std::to_string(fundstellen) + " realms");

        if (l.unabhaengig()) {
            if (codeAn(l.Machtbereich, 1) != l.LandKuerzel)
                melde(l, "independent but its realm does not start with it");
            if (l.Machtbereich.size() % 2 != 0) melde(l, "realm list of odd length");
            // Conquests may append a neighbour list twice, so only the set of
            // codes is fixed: the neighbours of all lands of the realm.
            std::set<std::string_view> erwartet;
            for (int p : laenderIn(l.Machtbereich)) {
                for (auto c : codes(s.land(p).Nachbarn)) erwartet.insert(c);
                // Each other land of the realm must name this head as its overlord.
                if (p != i && s.land(p).Lehnsherr != l.LandKuerzel)
                    melde(s.land(p), "in the realm of " + l.LandKuerzel + " but its overlord differs");
            }
            const auto grenze = codes(l.Grenzlaender);
            // Example: a head with an empty Grenzlaender while its lands have neighbours fails
            // here.
            if (std::set<std::string_view>(grenze.begin(), grenze.end()) != erwartet)
                melde(l, "border list does not match its realm");
        } else {
            if (!l.Machtbereich.empty()) melde(l, "province with a realm of its own");
            const int herr = LandIndex(l.Lehnsherr);
            if (herr == 0)
                melde(l, "overlord is no land");
            else if (!s.land(herr).unabhaengig())
                melde(l, "overlord is a province itself");
            else if (!enthaeltCode(s.land(herr).Machtbereich, l.LandKuerzel))
                melde(l, "missing from its overlord's realm");
        }
    }
    // This check applies only while a game runs.
    if (s.laeuft() && !s.babylonien().unabhaengig()) fehler.emplace_back("BA: not independent while the game runs");
    return fehler;
}

}  // namespace keltosar
