// SPDX-License-Identifier: GPL-3.0-or-later
// Enemies at open war march into the realm. Once a year every war slot in
// open war whose enemy borders Babylonia's realm may bring an invasion: a
// message, the battle with the foreign army as attacker and, when
// Babylonia does not win it, `Result2`: the army leaves, plunders, or tries
// to conquer the land, which may be Babylonia itself and end the game.
#pragma once

#include <string>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/military/schlacht.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kResult2Titel = "Ein fremdes Heer im Reich";

// The first land of Babylonia's realm, in stored order, that stands in the
// enemy's border list; 0 when the enemy does not border the realm.
int invasionsZiel(const Spielstand &s, int feind);

// `Result2` as it opens over the lost battle: reseeds, draws what the
// army of the orders' `Gegner` does in their `Schlachtfeld` and does it, adds the paragraph
// to the report and returns the window's text (the paragraph with its
// final line break). When Babylonia falls, every war and trade slot is
// freed and the game is lost.
std::string result2Oeffnen(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl);

// The yearly invasion step: for each war slot in order, the battlefield of
// an open war, one number drawn whatever the slot holds, and an invasion
// when there is a battlefield and the number lies above 0.6; a war whose
// declaration arrived this turn (state 2) opens now, without an invasion.
void Invasionsschritt(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
