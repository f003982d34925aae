// How a game ends: the time limit and the lost-game window.
#pragma once

#include <string>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// Whether the game has reached the last year of its chosen length.
bool zeitGrenzeErreicht(const Spielstand &s);

// The message of a year turn at the time limit.
Meldung spielendeMeldung(const Spielstand &s);

// The text of the lost-game window; the bankruptcy text wins when both apply.
std::string verlorenText(const Spielstand &s);

// Opens the lost-game window: every opening costs 900 points.
void verlorenFenster(Spielstand &s, Dialoge &d);

// The state bankruptcy check after the year's payments: a realm whose
// treasury total lies below minus its debt limit is bankrupt. The first two
// bankruptcies of a century open the bankruptcy measures, the third loses the
// game. Returns true when the game was lost.
bool staatsbankrottPruefen(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
