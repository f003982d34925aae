// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/kriege.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"

namespace keltosar {

namespace {

bool istLand(int i) { return i >= 1 && i <= kLaender; }

Meldung erklaerungsMeldung(std::string text) { return {kKriegserklaerungTitel, std::move(text), Symbol::Information}; }

Meldung fuenfKriege() { return erklaerungsMeldung("  Du hast bereits 5 Kriege erklärt !  "); }

bool handelspartner(const Spielstand &s, int land) {
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (s.Handelsabkommen(1, k) == land) return true;
    return false;
}

}  // namespace

// A slot counts as taken by its enemy index in row 1 alone; its state in row 2 is not consulted.
bool kriegsplatzBelegt(const Spielstand &s, int platz) { return s.Kriege(1, platz) > 0; }

int kriegsAnzahl(const Spielstand &s) {
    int n = 0;
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (kriegsplatzBelegt(s, k)) ++n;
    return n;
}

bool imKriegMit(const Spielstand &s, int land) {
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (s.Kriege(1, k) == land) return true;
    return false;
}

// Returns the lowest free slot, or 0 when all kTabellenPlaetze are taken, which the declaration
// refuses.
int freierKriegsplatz(const Spielstand &s) {
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (!kriegsplatzBelegt(s, k)) return k;
    return 0;
}

// Only the first slot naming the land is cleared, with both rows set to 0.
void kriegBeenden(Spielstand &s, int land) {
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        if (s.Kriege(1, k) != land) continue;
        s.Kriege(1, k) = 0;
        s.Kriege(2, k) = 0;
        return;
    }
}

std::optional<Meldung> kriegserklaerungVerweigert(const Spielstand &s) {
    if (freierKriegsplatz(s) == 0) return fuenfKriege();
    return std::nullopt;
}

std::vector<int> kriegsKandidaten(const Spielstand &s) {
    std::vector<int> laender;
    for (int x = 1; x <= kLaender; ++x) {
        const Land &l = s.land(x);
        // Babylonia (by LandNr), lands already at war, trade partners and lands that are not
        // independent are left out.
        if (l.LandNr != kBabylonien && !imKriegMit(s, x) && !handelspartner(s, x) && l.unabhaengig())
            laender.push_back(x);
    }
    // stable_sort keeps index order among equal sort keys.
    std::stable_sort(laender.begin(), laender.end(), [&](int a, int b) {
        return sortierSchluessel(s.land(a).LandName) < sortierSchluessel(s.land(b).LandName);
    });
    return laender;
}

Kriegserklaerung kriegErklaeren(Spielstand &s, int land) {
    const std::vector<int> kandidaten = kriegsKandidaten(s);
    // The empty list is tested before the full table, so when both hold, its message is the one
    // shown.
    if (kandidaten.empty()) return {erklaerungsMeldung("  Du kannst keinen Krieg mehr erklären!  "), false};
    const int platz = freierKriegsplatz(s);
    if (platz == 0) return {fuenfKriege(), false};
    // A land not offered, 0 among them, changes nothing and shows nothing.
    if (std::find(kandidaten.begin(), kandidaten.end(), land) == kandidaten.end()) return {};

    s.Kriege(1, platz) = static_cast<int16_t>(land);
    // The war starts as declared; the yearly war step marks it arrived, and the invasion step then
    // opens it.
    s.Kriege(2, platz) = kKriegErklaert;
    const std::string &name = s.land(land).LandName;
    berichtHinzufuegen(s, "Babylonien hat " + name + " den Krieg erklärt.");
    // Each declaration costs 50 points through plus32.
    s.Score = plus32(s.Score, -50);
    return {erklaerungsMeldung("  Ein Gesandter macht sich auf den Weg nach " + name + ".   "), true};
}

Meldung kriegsInfo(const Spielstand &s) {
    std::string zeilen;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int feind = s.Kriege(1, k);
        // Free slots and indexes outside 1 to kLaender print no line.
        if (!istLand(feind)) continue;
        zeilen += std::string(10, ' ') + s.land(feind).LandName + "\r\n";
    }
    // An empty list gives the information symbol, and a list of wars gives the exclamation mark.
    if (zeilen.empty()) return {"Kriegs-Info", "  Babylonien befindet sich nicht im Krieg.   ", Symbol::Information};
    return {"Kriegs-Info", "   Babylonien befindet sich im Krieg mit folgenden Ländern:     \r\n\r\n" + zeilen + "\r\n",
            Symbol::Ausrufezeichen};
}

}  // namespace keltosar
