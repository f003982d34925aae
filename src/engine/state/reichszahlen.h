// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of a realm that every room reads: its people, its lands, its
// treasure, and how much treasure the realm may hold.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

// Sum of Einwohner over the realm that land i heads (wide, it may exceed 32 bits).
int64_t reichsEinwohner(const Spielstand &s, int i);

// Sum of Kasse over the realm that land i heads (wide, it may exceed 32 bits).
int64_t reichsSchatz(const Spielstand &s, int i);

// Number of lands in the realm that land i heads.
int provinzAnzahl(const Spielstand &s, int i);

// The lands of Babylonia's realm sorted by name, as its windows list them.
std::vector<int> reichslaenderNachName(const Spielstand &s);

// Sets SchatzSumme to the sum of the realm's treasuries and returns it.
int32_t schatzSummeBerechnen(Spielstand &s);

// The treasure a realm of `einwohner` people may hold in the current year:
// Round((126 - years played / 100) x 1.0068^((1600 - Jahr) / 2) x einwohner).
// A value beyond 32 bits counts as 1,500,000,000. A foreign land above it
// halves its treasury; a court event lets the king reach into Babylonia's.
int32_t Schatzobergrenze(const Spielstand &s, int64_t einwohner);

// The palace acres left when Babylonia's realm of `laender` lands loses one,
// by release, secession or conquest: every land holds an equal share, and
// the share of the land that goes leaves with it. A realm of one land keeps
// none.
int32_t palastAeckerOhneEinLand(int32_t aecker, int laender);

}  // namespace keltosar
