// SPDX-License-Identifier: GPL-3.0-or-later
// How a game ends: the time limit and the lost-game window.
#pragma once

#include <functional>
#include <string>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// Enters a finished game in the Top-10 list. The year turn decides when (the
// time limit, a lost game); its caller decides where, as it decides the
// windows: the game and the driver hand in `Top10Eintrag`, which writes the
// list file. Left empty, no list is kept (the tools and most tests).
using TopEintragen = std::function<void(Spielstand &, Dialoge &)>;

// Whether the game has reached the last year of its chosen length.
bool zeitGrenzeErreicht(const Spielstand &s);

// The message of a year turn at the time limit.
Meldung spielendeMeldung(const Spielstand &s);

// The text of the lost-game window; the bankruptcy text wins when both apply.
std::string verlorenText(const Spielstand &s);

// What happens between the lost-game window's penalty and its showing: the
// year turn records the lost year there, so that the history ends with the
// score the rules count (the one the Top-10 list enters) and the window can
// offer the whole reign.
using VorDemFenster = std::function<void()>;

// Opens the lost-game window: every opening costs 900 points.
void verlorenFenster(Spielstand &s, Dialoge &d, const VorDemFenster &vorher = {});

// The state bankruptcy check after the year's payments: a realm whose
// treasury total lies below minus its debt limit is bankrupt. The first two
// bankruptcies of a century open the bankruptcy measures, the third loses the
// game, which `top` then enters. Returns true when the game was lost.
bool staatsbankrottPruefen(Spielstand &s, Zufall &z, Dialoge &d, const TopEintragen &top = {},
                           const VorDemFenster &vorDemVerlorenFenster = {});

}  // namespace keltosar
