// SPDX-License-Identifier: GPL-3.0-or-later
// Putting the game state into the state of a new game.
#pragma once

#include <string>
#include <vector>

#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// Uses Spielername and Spieldauer as the start dialog left them. Keeps the
// options, Spielpfad, InfoLand, the loan figures, Handelsfaktor and the
// yearly per-land figures of the previous game.
void NeuesSpiel(Spielstand &s, Zufall &z);
// The lands' constants, which no saved game holds: names, codes, capitals,
// neighbours, starting populations and numbers.
void landTabelleSetzen(Spielstand &s);

}  // namespace keltosar
