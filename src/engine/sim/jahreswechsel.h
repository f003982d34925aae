// The year turn: the only operation that advances time.
#pragma once

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

void Jahreswechsel(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
