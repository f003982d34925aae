// SPDX-License-Identifier: GPL-3.0-or-later
// The court and palace events of the year: one event drawn from 150, the
// announcement of finished inventions and the king's complaints about late
// research.
#pragma once

#include <cstdint>

#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// The whole court-events step of the year turn, run after the chronicle.
void Hofereignisse(Spielstand &s, Zufall &z);

// The event of the year alone: reseeds, draws until an event takes effect,
// books it and adds its paragraph. Returns the number that took effect
// (1..150, or 1000 for the quiet year).
int ereignisDesJahres(Spielstand &s, Zufall &z);

// Finished inventions and the king's complaints; draws nothing.
void erfindungenUndKlagen(Spielstand &s);

// The treasury the realm may hold before the king helps himself. A figure
// beyond 32 bits gives 1,500,000,000.
int32_t Schatzgrenze(const Spielstand &s);

}  // namespace keltosar
