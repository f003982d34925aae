// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/beziehungen.h"

#include <algorithm>

#include "engine/base/text.h"

namespace keltosar {

bool inTabelle(const Tabelle &t, int land) {
    // Only occupied slots count, so a land of 0 or below never matches a free slot.
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (t(1, k) > 0 && t(1, k) == land) return true;
    return false;
}

int freierPlatz(const Tabelle &t) {
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (t(1, k) <= 0) return k;
    // 0 is no slot, so a caller must check for it before writing.
    return 0;
}

void platzFreigeben(Tabelle &t, int platz) {
    // The slot number is not range-checked; it must be 1..kTabellenPlaetze.
    t(1, platz) = 0;
    t(2, platz) = 0;
}

int landImPlatz(const Tabelle &t, int platz) {
    const int land = t(1, platz);
    return land >= 1 && land <= kLaender ? land : 0;
}

void bandeLoesen(Spielstand &s, int land) {
    // Freed slots hold 0, so a land of 0 would otherwise clear slots that are already free.
    if (land <= 0) return;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        if (s.Kriege(1, k) == land) platzFreigeben(s.Kriege, k);
        if (s.Handelsabkommen(1, k) == land) platzFreigeben(s.Handelsabkommen, k);
    }
}

std::vector<int> nachName(const Spielstand &s, std::vector<int> laender) {
    // The key is made anew for each comparison; the vector is taken by value and returned sorted.
    std::stable_sort(laender.begin(), laender.end(), [&](int a, int b) {
        return sortierSchluessel(s.land(a).LandName) < sortierSchluessel(s.land(b).LandName);
    });
    return laender;
}

}  // namespace keltosar
