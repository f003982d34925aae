// SPDX-License-Identifier: GPL-3.0-or-later
// A late game as a player has it, for the benchmarks: the driver's random
// player plays a 1000-year game for `jahre` year turns, two commands a year,
// and saves it with the game's own save command to `datei`, its history
// beside it. The state is the one the player goes on with: the report as
// long as the year turns made it, the history of every year.
#pragma once

#include <string>

#include "engine/state/spielstand.h"

namespace keltosar::bench {

// Throws std::runtime_error when the game cannot be played or saved.
Spielstand spaetesSpiel(int jahre, int seed, const std::string &datei);

}  // namespace keltosar::bench
