// SPDX-License-Identifier: GPL-3.0-or-later
// Secession: one land drawn at random; if it is a province of some realm it
// breaks away and becomes a realm of its own. Babylonia losing a province
// costs score and palace land and is announced; a foreign province's
// independence is only reported.
#pragma once

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// Draws the land after a reseed, and the reason only when the land secedes.
// Wars and trade agreements are left as they are.
void Abspaltung(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
