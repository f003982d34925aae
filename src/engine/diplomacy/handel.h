// Trade agreements: the yearly step that answers offers, lets agreements run
// out and sets the trade factor the economy uses.
#pragma once

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

void Handelsschritt(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
