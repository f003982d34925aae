// The revenue settings: tax, customs, lease and justice. The window writes
// every change into the state at once; there is nothing to confirm or cancel.
#pragma once

#include <cstdint>
#include <string>

#include "state/spielstand.h"

namespace keltosar {

enum class Einnahme { Steuern, Zoelle, Pachtzinsen };

// What a slider offers: its ends and its two step sizes.
struct Schieberegler {
    int32_t min = 0;
    int32_t max = 0;
    int32_t kleinerSchritt = 1;
    int32_t grosserSchritt = 1;
};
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
