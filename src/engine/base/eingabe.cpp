// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base/eingabe.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"

namespace keltosar {

// Builds a copy in `zahl` that std::from_chars can read: no blanks, no plus sign, and E or D
// turned into e. For example, " 1 2.5D3x" becomes "12.5e3" and reads as 12500.
double fuehrendeZahl(std::string_view text) {
    std::string zahl;
    std::size_t i = 0;
    // Skips blanks and returns the next character without consuming it. '\0' marks the end, which
    // no loop below accepts.
    auto naechstes = [&]() -> char {
        while (i < text.size() && text[i] == ' ') ++i;
        return i < text.size() ? text[i] : '\0';
    };
    auto istZiffer = [](char c) { return c >= '0' && c <= '9'; };

    if (const char c = naechstes(); c == '+' || c == '-') {
        if (c == '-') zahl += '-';
        ++i;
    }
    bool ziffern = false;
    bool punkt = false;
    // Only the first point joins the number, so "1.2.3" reads as 1.2.
    for (char c = naechstes(); istZiffer(c) || (c == '.' && !punkt); c = naechstes()) {
        if (c == '.')
            punkt = true;
        else
            ziffern = true;
        zahl += c;
        ++i;
    }
    // A bare sign or lone point, such as "-.", has no digit and reads as 0.
    if (!ziffern) return 0.0;

    // The exponent counts only with at least one digit after it.
    if (const char c = naechstes(); c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        ++i;
        std::string exponent = "e";
        if (const char v = naechstes(); v == '+' || v == '-') {
            exponent += v;
            ++i;
        }
        bool expZiffern = false;
        for (char z = naechstes(); istZiffer(z); z = naechstes()) {
            exponent += z;
            expZiffern = true;
            ++i;
        }
        // An exponent letter and sign with no digit after them are dropped, so "5E+" reads as 5.
        if (expZiffern) zahl += exponent;
    }

    if (zahl.front() == '.' || (zahl.size() > 1 && zahl[0] == '-' && zahl[1] == '.')) {
        // from_chars wants a digit before the point.
        zahl.insert(zahl.front() == '-' ? 1 : 0, "0");
    }
    double wert = 0.0;
    const auto ergebnis = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    if (ergebnis.ec == std::errc::result_out_of_range) {
        // Too large for a double: infinite, so that the range check refuses it;
        // too small: 0, which is what it is worth.
        const auto e = zahl.find('e');
        // `zahl[e + 1]` always exists, because an exponent is appended only with at least one
        // digit.
        const bool grosserExponent = e != std::string::npos && zahl[e + 1] != '-';
        if (!grosserExponent) return 0.0;
        return zahl[0] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return wert;
}

std::optional<double> texteingabe(std::string_view text, std::size_t hoechstens) {
    const auto getrimmterText = getrimmt(text);
    // The limit counts characters, not bytes, and is checked before parsing. With the default of
    // 9, "123456789" passes and "1234567890" is refused.
    if (zeichenAnzahl(getrimmterText) > hoechstens) return std::nullopt;
    return fuehrendeZahl(getrimmterText);
}

// Both bounds are exact in double, so the comparison after rounding is exact.
bool passtIn32(double wert) {
    const double r = runde(wert);
    return r >= static_cast<double>(std::numeric_limits<int32_t>::min()) &&
           r <= static_cast<double>(std::numeric_limits<int32_t>::max());
}

Meldung texteingabeZuGross() {
    return {"Texteingabe", "   Dieser Eingabewert ist zu groß für eine Berechnung...   ", Symbol::Ausrufezeichen};
}

}  // namespace keltosar
