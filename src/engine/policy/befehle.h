// SPDX-License-Identifier: GPL-3.0-or-later
// The domestic menu commands as the player meets them: the refusal that keeps
// the window shut, the window, and what follows when it closes. The game and
// the driver both run these, each with its own idea of the window.
#pragma once

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

void einnahmenEinstellenBefehl(Spielstand &s, const Fenster &fenster);
void ausgabenEinstellenBefehl(Spielstand &s, const Fenster &fenster);
void landVerkaufenBefehl(Spielstand &s, const Fenster &fenster);

// Each returns whether its window opened.
bool geldUeberweisenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster);
// The report paragraph of a loan follows the window, whatever happened in it.
bool anleihenAusgebenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster);
bool unabhaengigkeitSchenkenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster);

}  // namespace keltosar
