// SPDX-License-Identifier: GPL-3.0-or-later
// The trade menu commands as the player meets them: the refusal that keeps
// the window shut, the window, the list of agreements. The game and the
// driver both run these, each with its own idea of the window.
#pragma once

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// "&Handelsabkommen abschließen": returns whether the window opened.
bool handelsabkommenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster);

// "Handelsabkommen-&Info".
void handelsInfoBefehl(const Spielstand &s, Dialoge &d);

}  // namespace keltosar
