// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/pleite.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"

namespace keltosar {

std::string pleiteSchatzText(const Spielstand &s) { return "Staatsschatz:  " + geldFormat(s.SchatzSumme); }

PleiteSpanne pleiteSpanne(int32_t schatzSumme) {
    const double schatz = schatzSumme;
    // The absolute value gives the same range for a debt or a surplus. The low bound is rounded
    // and the high one truncated, so -12.000.000 gives 6.000.000 to 24.000.000.
    return {static_cast<int64_t>(runde(std::abs(schatz / 2.0))), static_cast<int64_t>(std::abs(schatz * 2.0))};
}

int64_t pleiteMassnahme(Spielstand &s, Zufall &z, Dialoge &d, int massnahme) {
    // A measure outside 1..3 throws before the reseed, the draw or any booking.
    if (massnahme < 1 || massnahme > static_cast<int>(kPleiteMassnahmen.size()))
        throw std::out_of_range("bankruptcy measure " + std::to_string(massnahme));
    const PleiteSpanne spanne = pleiteSpanne(s.SchatzSumme);
    z.reseed();
    // The amount is floor(width * draw + low), with width = high - low + 1. For
    // 6.000.000..24.000.000 and a draw of 0.5, that is floor(9.000.000,5 + 6.000.000) =
    // 15.000.000.
    const auto betrag = static_cast<int64_t>(abrunden(static_cast<double>(spanne.hoch - spanne.niedrig + 1) * z.rnd() +
                                                      static_cast<double>(spanne.niedrig)));
    buchen(s.babylonien().Kasse, betrag);
    const std::string text = std::string("Die ") + kPleiteMassnahmen[static_cast<std::size_t>(massnahme - 1)] +
                             " erbrachte:\r\n" + geldFormat(betrag);
    // The message and the report get the same text.
    d.meldung({kPleiteTitel, text, Symbol::Ausrufezeichen});
    berichtHinzufuegen(s, text);
    return betrag;
}

}  // namespace keltosar
