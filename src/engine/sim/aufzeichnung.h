// SPDX-License-Identifier: GPL-3.0-or-later
// What the history keeps of a year turn: the figures the player sees and the
// report text the year added. The year turn records every year it played,
// whichever way it ended, so the game and the driver keep the same history.
#pragma once

#include "engine/state/spielstand.h"
#include "engine/state/verlauf.h"

namespace keltosar {

// The figures as they stand now; `stimmungGenannt` says whether the report
// named the people's mood this year.
VerlaufZahlen verlaufZahlen(const Spielstand &s, bool stimmungGenannt);

// What the report gained since the last year was recorded (newest first,
// and what a load gave back of the report before it last), taken as the
// next year begins, before the report's yearly cut can reach it.
std::string berichtSeitAufzeichnung(Spielstand &s);
// The same without taking it: what a save keeps beside its history.
std::string berichtOffen(const Spielstand &s);

// Adds the year just played to `s.Geschichte`: its figures, what the report
// gained since `berichtSeitAufzeichnung`, and `davor`, what that returned.
void jahrAufzeichnen(Spielstand &s, bool stimmungGenannt, const std::string &davor);

}  // namespace keltosar
