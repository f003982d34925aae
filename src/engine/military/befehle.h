// SPDX-License-Identifier: GPL-3.0-or-later
// The war menu commands as the player meets them: the refusal that keeps
// the window shut, the window, and what follows when it closes (the battle
// after a campaign). The game and the driver both run these, each with its
// own idea of the window.
#pragma once

#include <functional>
#include <optional>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/military/schlacht.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// "&Kriegserklärung": the refusal or the window; returns whether the window
// opened (the score display follows it).
bool kriegserklaerungBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster);

// "Kriegs-I&nfo": every war, in slot order.
void kriegsInfoBefehl(const Spielstand &s, Dialoge &d);

// "&Friedensvertrag": without any war only its message; otherwise the
// window. Returns whether the window opened.
bool friedenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster);

// "&Armee aufstellen": the window, without any condition.
void armeeAufstellenBefehl(Spielstand &s, const Fenster &fenster);

// "Armee &entlassen": everybody goes home, without refund and without
// giving back acres; without an army only a message.
void armeeEntlassenBefehl(Spielstand &s, Dialoge &d);

// The campaign window: the orders of the campaign it started, nullopt when
// it closed without one.
using Feldzugfenster = std::function<std::optional<Schlachtbefehl>()>;

// "Feld&zug": the refusals, the window (`Gegner` is 0 while it is open),
// then the battle with the victory choices, and the war's state 15 for the
// rest of the year. Returns whether a battle was fought (the score display
// follows it).
bool feldzugBefehl(Spielstand &s, Zufall &z, Dialoge &d, const Feldzugfenster &fenster);

}  // namespace keltosar
