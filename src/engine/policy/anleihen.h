// SPDX-License-Identifier: GPL-3.0-or-later
// Loans: the palace issues bonds up to a limit set by the realm's
// population and its number of lands; the year turn repays them with
// compound interest when the term runs out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr double kRueckzahlung5Jahre = 2.011357;   // 15 % a year over 5 years
inline constexpr double kRueckzahlung10Jahre = 2.593743;  // 10 % a year over 10 years

// A running loan refuses the menu command; nullopt when the window may open.
std::optional<Meldung> anleiheVerweigert(const Spielstand &s);

// The two bounds of a loan, 64 bits wide: fifty silver a head of the last
// census, and 15,000,000 for each land of the realm. The limit is the lower.
struct AnleiheGrenzen {
    int64_t bevoelkerung = 0;
    int64_t deckel = 0;
    int64_t limit = 0;
};
AnleiheGrenzen anleiheGrenzen(const Spielstand &s);

// "Du kannst maximal Anleihen über 9.900.000 $ ausgeben."
std::string anleiheLimitText(const Spielstand &s);

// The amount box on opening: the limit as a plain number, "9900000".
std::string anleiheStartText(const Spielstand &s);

// The repayment factor of a term of 5 or 10 years; 0 for any other term.
double rueckzahlungsFaktor(int32_t laufzeit);

// What the window does after "Anleihen ausgeben".
struct Ausgabe {
    std::optional<Meldung> meldung;        // the input warning
    std::optional<std::string> neuerText;  // the amount box is emptied or cut to a bound
    bool fokusAufEingabe = false;
    bool ausgegeben = false;  // the loan is booked and the window closes
};

// Checks the amount against the two bounds one after the other, then books
// the loan: principal, term, repayment, and the principal into Babylonia's
// treasury. A term other than 5 or 10 years books nothing.
Ausgabe anleiheAusgeben(Spielstand &s, std::string_view eingabe, int32_t laufzeit);

// After the window has closed: a loan issued in it goes into the report.
void anleiheBerichten(Spielstand &s);

}  // namespace keltosar
