// Trade agreements: the yearly step that answers offers, lets agreements run
// out and sets the trade factor the economy uses.
#pragma once

#include "base/dialoge.h"
#include "base/zufall.h"
#include "state/spielstand.h"

namespace keltosar {

void Handelsschritt(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
