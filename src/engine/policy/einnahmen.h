// SPDX-License-Identifier: GPL-3.0-or-later
// The revenue settings: tax, customs, lease and justice. The window writes
// every change into the state at once; there is nothing to confirm or cancel.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/schieberegler.h"
#include "engine/state/spielstand.h"

namespace keltosar {

enum class Einnahme { Steuern, Zoelle, Pachtzinsen };

Schieberegler einnahmeRegler(Einnahme e);

int32_t einnahmeWert(const Spielstand &s, Einnahme e);

// Stores a slider position. A value the slider cannot take changes nothing
// and returns false.
bool einnahmeSetzen(Spielstand &s, Einnahme e, int32_t wert);

// The justice options: 1 lenient, 2 balancing, 3 harsh; any other value is refused.
bool justizSetzen(Spielstand &s, int32_t justiz);

// "Einnahmen 1700"
std::string einnahmenUeberschrift(const Spielstand &s);

// A percentage display: " 10%"
std::string prozentText(int64_t prozent);

// The display beside a slider: " 10%" for taxes and customs, "1 $" for the lease.
std::string einnahmeAnzeige(const Spielstand &s, Einnahme e);

}  // namespace keltosar
