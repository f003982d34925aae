// SPDX-License-Identifier: GPL-3.0-or-later
// Turning JSON values into the game's number and text types and back. Every
// value of a scenario passes through here, so a wrong type or a number the
// variable cannot hold is refused with the place it stood, never wrapped.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace keltosar::driver {

// Key order stays as written, so the output diffs cleanly against a golden file.
using Json = nlohmann::ordered_json;

// Anything wrong with a scenario: bad JSON, a bad value, a command the player
// could not give, scripted numbers or answers that ran out.
class SzenarioFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A short description of a JSON value for error messages: the value itself
// when it is short, otherwise its kind.
std::string beschreibung(const Json &j);

[[noreturn]] void fehler(const std::string &wo, const std::string &was);

// A whole number in [min, max]; JSON numbers with a fraction are refused even
// when the fraction is zero, because the output never writes whole numbers so.
int64_t ganzzahl(const Json &j, const std::string &wo, int64_t min, int64_t max);

template <typename T>
T ganzzahl(const Json &j, const std::string &wo) {
    return static_cast<T>(ganzzahl(j, wo, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The seed of the real generator: 0 to 2^64 - 1.
uint64_t seedWert(const Json &j, const std::string &wo);

// A flag of the game: -1 (on) or 0 (off).
int16_t flagWert(const Json &j, const std::string &wo);

// Any finite number that single precision can hold.
float einfach(const Json &j, const std::string &wo);

// Any finite number.
double doppelt(const Json &j, const std::string &wo);

std::string text(const Json &j, const std::string &wo);

bool wahrheitswert(const Json &j, const std::string &wo);

// Singles are written as the shortest decimal that reads back to the same
// single, always with a fraction or an exponent (33 becomes 33.0), so that
// the output neither shows the noise digits of a widened float nor loses a bit.
Json alsJson(float wert);
Json alsJson(double wert);
inline Json alsJson(int16_t wert) { return wert; }
inline Json alsJson(int32_t wert) { return wert; }
inline Json alsJson(const std::string &wert) { return wert; }

// Reads a value of the variable's own type.
template <typename T>
T ausJson(const Json &j, const std::string &wo) {
    if constexpr (std::is_same_v<T, float>)
        return einfach(j, wo);
    else if constexpr (std::is_same_v<T, double>)
        return doppelt(j, wo);
    else if constexpr (std::is_same_v<T, std::string>)
        return text(j, wo);
    else
        return ganzzahl<T>(j, wo);
}

}  // namespace keltosar::driver
