// SPDX-License-Identifier: GPL-3.0-or-later
// The bankruptcy measures: the moneylenders force one of three one-off levies.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kPleiteTitel = "Pleite im Staatshaushalt";
inline constexpr std::array<const char *, 3> kPleiteMassnahmen = {
    "einmalige Vermögens-Sondersteuer",
    "einmalige Abgabe von Priestern und Wahrsagern",
    "freiwillige Kollekte während des Neujahrsfestes",
};

// "Staatsschatz:  -12.000.000 $"
std::string pleiteSchatzText(const Spielstand &s);

// The range of the levy: half to twice the debt. Computed in 64 bits, so a
// debt beyond what 32 bits can double still gives a sound range.
struct PleiteSpanne {
    int64_t niedrig = 0;
    int64_t hoch = 0;
};
PleiteSpanne pleiteSpanne(int32_t schatzSumme);

// Carries out measure 1..3: books the levy to Babylonia, shows the result and
// writes it into the report. Returns the amount.
int64_t pleiteMassnahme(Spielstand &s, Zufall &z, Dialoge &d, int massnahme);

}  // namespace keltosar
