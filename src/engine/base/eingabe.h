// SPDX-License-Identifier: GPL-3.0-or-later
// The rule for amounts typed into text boxes: budget, land sale, transfer,
// loan and army all read their input this way.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/base/dialoge.h"

namespace keltosar {

// The leading numeric part of a text: blanks anywhere are skipped, a point is
// the decimal separator, a sign and an exponent (E or D) are allowed, anything
// else ends the number; a text without a number reads as 0.
double fuehrendeZahl(std::string_view text);

// Reads an amount. Refused (no value) only when the trimmed text is longer
// than `hoechstens` characters. A short text may still stand for a value far
// beyond 32 bits ("1e10", "-5e9", "1e999" is infinite): each command compares
// it with its own bounds in double, so nothing wraps.
std::optional<double> texteingabe(std::string_view text, std::size_t hoechstens = 9);

// Whether a value read from a text becomes a 32-bit whole number when rounded.
bool passtIn32(double wert);

// The message shown for a refused amount.
Meldung texteingabeZuGross();

}  // namespace keltosar
