// The year turn: the only operation that advances time.
#pragma once

#include "base/dialoge.h"
#include "base/zufall.h"
#include "state/spielstand.h"

namespace keltosar {

void Jahreswechsel(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
