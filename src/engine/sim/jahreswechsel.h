// SPDX-License-Identifier: GPL-3.0-or-later
// The year turn: the only operation that advances time.
#pragma once

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/sim/spielende.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// `top` enters the game in the Top-10 list when the turn ends it.
void Jahreswechsel(Spielstand &s, Zufall &z, Dialoge &d, const TopEintragen &top = {});

}  // namespace keltosar
