// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/laender.h"

#include <cmath>

#include "engine/base/zahlen.h"
#include "engine/state/codeliste.h"

namespace keltosar {

// Element k is land k + 1, so the order of the rows fixes the land indexes; the neighbours are
// code lists read by codeliste.
constexpr std::array<LandDaten, kLaender> kLandTabelle = {{
    {"Arabien", "AB", "keine vorhanden", "NAMSBASA", 25000, 1.0, 5.0F, 6},
    {"Armenien", "AR", "Tuschpa", "HTSYASME", 150000, 1.0, 2.0F, 4},
    {"Assyrien", "AS", "Assur", "ARMEBAMSSY", 250000, 1.0, 3.0F, 4},
    {"Babylonien", "BA", "Babylon", "MSASAB", 200000, 1.0, 2.0F, 3},
    {"Baktrien", "BK", "Baktra", "PTPE", 420000, 1.0, 3.0F, 5},
    {"Ägypten", "EG", "Theben", "PANAZY", 1150000, 1.5, 2.0F, 6},
    {"Hethitien", "HT", "Hattusa", "MEARSYKIZY", 800000, 1.4, 5.0F, 5},
    {"Kilikien", "KI", "Mallus", "HTSYZY", 145000, 1.7, 1.0F, 3},
    {"Medien", "ME", "Ekbatana", "PTPEASARHT", 450000, 1.0, 3.0F, 5},
    {"Mesopotamien", "MS", "Mari", "SYASBAABNA", 200000, 1.0, 3.0F, 4},
    {"Nabatäa", "NA", "Petra", "PHSYMSABEGPA", 50000, 2.0, 3.0F, 4},
    {"Palästina", "PA", "Jebus", "PHNAEGZY", 50000, 1.0, 2.0F, 3},
    {"Persien", "PE", "Persepolis", "PTBKME", 450000, 1.0, 5.0F, 5},
    {"Phönikien", "PH", "Thyros", "SYNAPAZY", 250000, 1.0, 3.0F, 4},
    {"Parthien", "PT", "Nisa", "BKPEME", 400000, 1.0, 4.0F, 5},
    {"Saba", "SA", "Marib", "AB", 200000, 1.6, 2.0F, 5},
    {"Syrien", "SY", "Hamat", "KIHTARASMSNAPHZY", 300000, 1.0, 3.0F, 4},
    {"Zypern", "ZY", "Alasia", "HTKIPASYPHEG", 100000, 1.0, 1.0F, 3},
}};

constexpr std::array<int8_t, kCodeBuchstaben *kCodeBuchstaben> kLandNachCode = [] {
    // Value-initialised, so every pair of letters that no row claims stays 0, which LandIndex
    // returns as "no land".
    std::array<int8_t, kCodeBuchstaben * kCodeBuchstaben> tabelle{};
    for (std::size_t k = 0; k < kLandTabelle.size(); ++k)
        tabelle[codeStelle(kLandTabelle[k].kuerzel[0], kLandTabelle[k].kuerzel[1])] = static_cast<int8_t>(k + 1);
    return tabelle;
}();

int32_t Tragfaehigkeit(const Spielstand &s, int i) {
    // Every land asks in the same year; the power is the same for all of them.
    thread_local int jahre = 0;
    thread_local double faktor = 1.0;
    // The power is recomputed only when the year changes, and each thread keeps its own cache.
    if (const int n = kStartjahr - s.Jahr; n != jahre) {
        jahre = n;
        faktor = std::pow(1.0014, n);
    }
    // Example: ten years after the start a land of 200,000 gets 200,000 × 1.0014^10 ≈ 202,818.
    return in32(static_cast<double>(s.land(i).StartEinwohner) * faktor);
}

}  // namespace keltosar
