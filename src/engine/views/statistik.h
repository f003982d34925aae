// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of the four realm statistics windows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

// "Die Bevölkerung deines Machtbereichs 1699" and the like: a fixed text and
// the year with its leading blank.
std::string statistikUeberschrift(const char *text, const Spielstand &s);

// Population window: the seven counts, each as shown (leading blank, no grouping),
// in the order Einwohner heute, Geburten, Todesfälle, Einwohner zuvor,
// Einwanderer, Auswanderer, Soldaten.
std::array<std::string, 7> volksinfoWerte(const Spielstand &s);

struct FinanzWerte {
    int64_t agrar = 0, handel = 0, kultur = 0, summeAusgaben = 0;
    int64_t steuern = 0, zoelle = 0, pacht = 0, justiz = 0, summeEinnahmen = 0;
    int32_t staatsschatz = 0;
};

// The finances window; sets SchatzSumme to the realm's treasury total.
FinanzWerte finanzWerte(Spielstand &s);

// Bar lengths of the economy window in pixels: harvest, reference, urban production.
std::array<float, 3> wirtschaftsBalken(const Spielstand &s);

// "Der Landpreis pro Acker beträgt: 20 $"
std::string landpreisText(const Spielstand &s);

}  // namespace keltosar
