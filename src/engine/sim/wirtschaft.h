// SPDX-License-Identifier: GPL-3.0-or-later
// The economic rules of the year turn: spending, the provinces' economy and
// treasuries, foreign treasuries and break-ups, and the realm's yearly payments.
#pragma once

#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// This year's spending measures, in percent of a standard budget of 10 silver
// units per inhabitant.
struct Aufwand {
    float AgrarAufwand = 0.0F;
    float HandelAufwand = 0.0F;
    float KulturAufwand = 0.0F;
};

// Whether the year lies in one of the three drought windows.
bool duerrejahr(int jahr);

// Spending measures, smoothed levels and the three complaints.
Aufwand ausgabenMassnahmen(Spielstand &s);

// Economy and treasury of one province of the player's realm.
void provinzWirtschaft(Spielstand &s, Zufall &z, const Aufwand &a, int p);

// The debt limit of a realm of population p and n lands: 50 per inhabitant,
// or at most `deckelJeLand` per land once that is passed.
double Schuldengrenze(double einwohner, int laender, double deckelJeLand);

// Treasury rules of a land outside the player's realm, with the break-up of
// an over-indebted foreign realm.
void fremdKasse(Spielstand &s, Zufall &z, int i);

void landpreisSchritt(Spielstand &s, Zufall &z);
void anleiheSchritt(Spielstand &s);
void soldSchritt(Spielstand &s);
void streitwagenMieteSchritt(Spielstand &s);
void forschungSchritt(Spielstand &s, const Aufwand &a);

}  // namespace keltosar
