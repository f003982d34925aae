// SPDX-License-Identifier: GPL-3.0-or-later
// The expense settings: the budget total, the shares of agriculture, crafts
// and trade, science and culture, and whether the total follows the
// population. Every change goes into the state at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/dialoge.h"
#include "engine/policy/einnahmen.h"
#include "engine/state/spielstand.h"

namespace keltosar {

enum class Bereich { Agrar, Handel, Kultur };

// 0..100 for each of the three shares.
Schieberegler anteilRegler();

int32_t anteilWert(const Spielstand &s, Bereich b);

// Stores a share slider position; a value the slider cannot take changes
// nothing and returns false.
bool anteilSetzen(Spielstand &s, Bereich b, int32_t wert);

// The check box: the year turn then sets the total from the population.
// The total itself is not touched now.
void summeAutomatischSetzen(Spielstand &s, bool an);
bool summeAutomatisch(const Spielstand &s);

// Opening the window counts the treasure of the realm into SchatzSumme.
void ausgabenOeffnen(Spielstand &s);

// A change of the budget text. A text the input rule refuses (too long) or
// whose value lies beyond 32 bits returns the warning and stores nothing; any
// other text stores its value rounded, 0 for no number at all.
std::optional<Meldung> haushaltsSummeEingeben(Spielstand &s, std::string_view text);

// The budget as the text box shows it on opening: "2465000"
std::string haushaltsSummeText(const Spielstand &s);

// What the budget buys. 64 bits wide: three shares of a large budget, or of
// a negative one, leave the 32-bit range, and the window shows the truth.
struct AusgabenVorschau {
    int64_t agrar = 0;
    int64_t handel = 0;
    int64_t kultur = 0;
    int64_t summe = 0;    // the three amounts together
    int64_t nachher = 0;  // SchatzSumme after the three amounts
};
AusgabenVorschau ausgabenVorschau(const Spielstand &s);

// The amount for one share: the share is divided by 100 first and the product
// floored, so 29 % of 100 buy 28.
int64_t ausgabenBetrag(int32_t haushaltsSumme, int32_t anteil);

// "Ausgaben 1700"
std::string ausgabenUeberschrift(const Spielstand &s);

// The plain sum of the three shares, which may pass 100: " 120%"
std::string anteilSummeText(const Spielstand &s);

}  // namespace keltosar
