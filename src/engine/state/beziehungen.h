// SPDX-License-Identifier: GPL-3.0-or-later
// Babylonia's ties with the other states: the five slots of the war table
// `Kriege` and of the trade table `Handelsabkommen`, and the name-sorted
// lists the dialogs fill from them. A slot is occupied when its land is
// above 0; both tables are filled lowest-free-slot first.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

// Row 2 of a trade slot whose offer waits for the answer of the next year
// turn; running agreements count their years left below it.
inline constexpr int16_t kHandelsangebot = 11;

// Whether `land` is the land of some occupied slot, whatever its state.
bool inTabelle(const Tabelle &t, int land);

// The lowest free slot (1..5), or 0 when all five are occupied.
int freierPlatz(const Tabelle &t);

// Frees a slot: land and counter both 0.
void platzFreigeben(Tabelle &t, int platz);

// The land index of a slot when it names a land (1..18), else 0; a table
// read from a damaged source must not make a rule index past the lands.
int landImPlatz(const Tabelle &t, int platz);

// Every war and every agreement with `land` ends: the slots are freed.
void bandeLoesen(Spielstand &s, int land);

// The lands sorted by name as the game's lists show them ("Ägypten" before
// "Arabien"); equal names keep their order.
std::vector<int> nachName(const Spielstand &s, std::vector<int> laender);

}  // namespace keltosar
