// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/diplomacy/befehle.h"

#include "engine/diplomacy/handel.h"

namespace keltosar {

// Hands the refusal from handelVerweigert, or nullopt when a slot is free, to
// verweigernOderOeffnen together with the window, and returns its answer.
bool handelsabkommenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    return verweigernOderOeffnen(d, handelVerweigert(s), fenster);
}

// Only shows the list as a message; reading it changes nothing in the game state.
void handelsInfoBefehl(const Spielstand &s, Dialoge &d) { d.meldung(handelsInfo(s)); }

}  // namespace keltosar
