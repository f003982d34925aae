// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/werte.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace keltosar::driver {

namespace {
// Longest dumped text that error messages show as it is; anything longer is shown only by its
// kind.
constexpr std::size_t kKurz = 40;

// Every type not listed, including the integer, unsigned and floating number kinds, falls to the
// default and reads "a number".
std::string art(const Json &j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}
}  // namespace

std::string beschreibung(const Json &j) {
    if (j.is_object()) return "an object";
    if (j.is_array()) return "an array of " + std::to_string(j.size());
    // The replace handler turns invalid UTF-8 in a string into replacement characters instead of
    // throwing while an error message is being built. For example, 12.5 is shown as 12.5, while a
    // 50-character string is shown as "a string".
    std::string kurz = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (kurz.size() > kKurz) return art(j);
    return kurz;
}

void fehler(const std::string &wo, const std::string &was) { throw SzenarioFehler(wo + ": " + was); }

int64_t ganzzahl(const Json &j, const std::string &wo, int64_t min, int64_t max) {
    const std::string bereich = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    bool drin = false;
    int64_t wert = 0;
    // The parser stores non-negative integers as unsigned. Comparing them with max in uint64_t
    // means a value above the int64_t range cannot wrap into range before the check. Numbers with
    // a fraction match neither branch, so drin stays false.
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        drin = u <= static_cast<uint64_t>(max);
        if (drin) wert = static_cast<int64_t>(u);
    } else if (j.is_number_integer()) {
        wert = j.get<int64_t>();
        drin = wert >= min && wert <= max;
    }
    if (!drin) fehler(wo, "expected " + bereich + ", got " + beschreibung(j));
    return wert;
}

uint64_t seedWert(const Json &j, const std::string &wo) {
    // Only unsigned integers are accepted, so negative numbers and numbers with a fraction are
    // refused.
    if (j.is_number_unsigned()) return j.get<uint64_t>();
    fehler(wo, "expected a whole number from 0 to 18446744073709551615, got " + beschreibung(j));
}

int16_t flagWert(const Json &j, const std::string &wo) {
    // Once the value is known to be -1 or 0, get<int16_t> cannot overflow.
    if (j.is_number_integer() && (j.get<int64_t>() == -1 || j.get<int64_t>() == 0)) return j.get<int16_t>();
    fehler(wo, "expected a flag, -1 (on) or 0 (off), got " + beschreibung(j));
}

double doppelt(const Json &j, const std::string &wo) {
    // Big whole numbers become the nearest double, as they would in the game.
    if (j.is_number()) {
        const double wert = j.get<double>();
        if (std::isfinite(wert)) return wert;
    }
    fehler(wo, "expected a finite number, got " + beschreibung(j));
}

float einfach(const Json &j, const std::string &wo) {
    if (j.is_number()) {
        const double wert = j.get<double>();
        // The shortest text of the largest single, 3.4028235e+38, lies a little
        // above it, so everything that rounds to it is taken as it; from half
        // a step above on, the number would be infinite.
        constexpr double kGroesste = std::numeric_limits<float>::max();
        // Half a float step below 2^128, where the float maximum is 2^128 - 2^104. Casting a
        // double above the float maximum is undefined in C++, so values between the maximum and
        // this bound are clamped explicitly, keeping their sign.
        const double kUnendlichAb = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
        if (std::isfinite(wert) && std::fabs(wert) < kUnendlichAb)
            return std::fabs(wert) <= kGroesste
                       ? static_cast<float>(wert)
                       : std::copysign(std::numeric_limits<float>::max(), static_cast<float>(wert));
    }
    fehler(wo, "expected a number within single precision, got " + beschreibung(j));
}

std::string text(const Json &j, const std::string &wo) {
    if (!j.is_string()) fehler(wo, "expected a string, got " + beschreibung(j));
    return j.get<std::string>();
}

bool wahrheitswert(const Json &j, const std::string &wo) {
    if (!j.is_boolean()) fehler(wo, "expected true or false, got " + beschreibung(j));
    return j.get<bool>();
}

// to_chars without a format gives the shortest text that reads back to the same float. Parsing
// that text as a double gives the double nearest to it. For example, 0.1f becomes "0.1" and then
// the double 0.1, not 0.100000001490116…. The float 33 becomes "33", then 33.0, which the JSON
// writer prints with ".0".
Json alsJson(float wert) {
    // JSON has no infinity or NaN; the game never stores one.
    if (!std::isfinite(wert)) return nullptr;
    char puffer[64];
    const auto ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
    double breit = 0.0;
    std::from_chars(puffer, ende, breit);
    return breit;
}

Json alsJson(double wert) {
    if (!std::isfinite(wert)) return nullptr;
    return wert;
}

}  // namespace keltosar::driver
