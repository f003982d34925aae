// How a game ends: the time limit and the lost-game window.
#pragma once

#include <string>

#include "base/dialoge.h"
#include "state/spielstand.h"

namespace keltosar {

// Whether the game has reached the last year of its chosen length.
bool zeitGrenzeErreicht(const Spielstand &s);

// The message of a year turn at the time limit.
Meldung spielendeMeldung(const Spielstand &s);

// The text of the lost-game window; the bankruptcy text wins when both apply.
std::string verlorenText(const Spielstand &s);

// Opens the lost-game window: every opening costs 900 points.
void verlorenFenster(Spielstand &s, Dialoge &d);

}  // namespace keltosar
