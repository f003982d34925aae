// SPDX-License-Identifier: GPL-3.0-or-later
// The demographic and social rules of the year turn: births, deaths and
// migration, the drift abroad, plague, and the citizens' mood with the score.
#pragma once

#include "engine/base/zufall.h"
#include "engine/sim/wirtschaft.h"
#include "engine/state/spielstand.h"
#include "engine/state/verlauf.h"

namespace keltosar {

// Births, deaths and migration of one province of the player's realm.
void provinzBevoelkerung(Spielstand &s, Zufall &z, const Aufwand &a, int p);

// Population drift of a land outside the player's realm.
void fremdBevoelkerung(Spielstand &s, Zufall &z, int i);

// Plague and severe plague in all eighteen lands.
void pestSchritt(Spielstand &s, Zufall &z);

// The mood sentence for a satisfaction value, and its level: 0 for the
// worst words up to kStimmungsStufen - 1 for the best (`stimmungsWorte`).
const char *stimmungsSatz(float zufrieden);
int stimmungsStufe(float zufrieden);

// Satisfaction, the mood paragraph and the score.
void stimmungSchritt(Spielstand &s, const Aufwand &a);

}  // namespace keltosar
