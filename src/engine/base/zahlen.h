// SPDX-License-Identifier: GPL-3.0-or-later
// Arithmetic shared by every rule: rounding, saturating stores, number texts.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace keltosar {

// Nearest whole number, exact halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
// nearbyint follows the current rounding mode; the game never changes it
// from the default, which rounds halves to even.
inline double runde(double x) { return std::nearbyint(x); }

// Greatest whole number not above x.
inline double abrunden(double x) { return std::floor(x); }

// Rounds x and stores it in T; values beyond T's range stick at its ends and
// NaN becomes 0, so that extreme settings can never cause undefined behaviour.
// Inline: every rule stores through it many times a year.
template <typename T>
T saettigen(double x) {
    if (std::isnan(x)) return 0;
    const double r = runde(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

// Rounds x and stores it in 32 bits (see saettigen).
inline int32_t in32(double x) { return saettigen<int32_t>(x); }

// The same for 16-bit variables.
inline int16_t in16(double x) { return saettigen<int16_t>(x); }

// Adds without overflow, sticking at the ends of the 32-bit range.
int32_t plus32(int32_t a, int64_t b);

// A booking on a treasury (`Kasse`) or on the palace acres: every change of
// either goes through one of these two. A whole amount is added; a computed
// amount is added and the sum rounded (half to even), as the game assigns a
// computed value. Either way the account sticks at the ends of the 32-bit
// range instead of wrapping; an amount that is no number (NaN) books nothing.
void buchen(int32_t &konto, int32_t betrag);
void buchen(int32_t &konto, int64_t betrag);
void buchen(int32_t &konto, double betrag);

// The other change of a treasury or of the palace acres: the account set to
// a value (a new game, a break-up, what a province keeps after a transfer).
// A computed value is rounded half to even; beyond the 32-bit range it sticks
// at an end, and NaN sets 0.
void kontoSetzen(int32_t &konto, int32_t wert);
void kontoSetzen(int32_t &konto, int64_t wert);
void kontoSetzen(int32_t &konto, double wert);

// Moves up to `betrag` (0 or more) from one account to another: the same
// amount leaves the one and reaches the other, no more than the receiver can
// take and the payer can give before either would stick at an end of the
// 32-bit range. Returns the amount moved; a negative amount moves nothing.
int64_t umbuchen(int32_t &von, int32_t &nach, int64_t betrag);

// A number with German thousands grouping: "198.000", "-5.000", "0".
std::string gruppiert(int64_t zahl);

// Money as the game shows it: German thousands grouping, a blank and "$"
// ("2.000.000 $", "-5.000 $", "0 $").
std::string geldFormat(int64_t betrag);

// A number put into a sentence: one blank before values of 0 or more, a minus
// sign otherwise (" 5", "-5").
std::string zahlText(int64_t zahl);

}  // namespace keltosar
