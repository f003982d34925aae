// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/landverkauf.h"

#include <limits>

#include "engine/base/eingabe.h"
#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"

namespace keltosar {

namespace {
Meldung nichtBuchbar() {
    return {"Landverkauf", "   Dieser Verkauf läßt sich leider nicht buchen...   ", Symbol::Information};
}
}  // namespace

int32_t landpreisNachVerkauf(int32_t p, int32_t n) {
    // A big sale floods the market; the divisors are fractions of 21.5.
    double teiler = 0.0;
    if (n >= 10000)
        teiler = 5.375;
    else if (n >= 5000)
        teiler = 7.1667;
    else if (n >= 1000)
        teiler = 10.75;
    else if (n >= 100)
        teiler = 21.5;
    else
        return p;
    return in32(p - p / teiler);
}

Verkauf landVerkaufen(Spielstand &s, std::string_view eingabe) {
    const auto wert = texteingabe(eingabe);
    if (!wert) return {texteingabeZuGross(), false, false};
    // Compared in double: "1e10" or "-5e9" is simply more or less than the
    // palace owns, not a number that wraps.
    const double acker = abrunden(*wert);
    if (acker == 0.0) return {std::nullopt, true, false};
    if (acker < 0.0 || acker > s.PalastAecker) return {nichtBuchbar(), true, false};
    const auto n = static_cast<int32_t>(acker);

    // A treasury that cannot hold the proceeds would lose them; the sale is
    // refused like any other that cannot be booked.
    const int64_t erloes = static_cast<int64_t>(s.Landpreis) * n;
    const int64_t kasse = static_cast<int64_t>(s.babylonien().Kasse) + erloes;
    if (kasse > std::numeric_limits<int32_t>::max() || kasse < std::numeric_limits<int32_t>::min())
        return {nichtBuchbar(), true, false};

    buchen(s.babylonien().Kasse, erloes);
    buchen(s.PalastAecker, -n);
    berichtHinzufuegen(s, "Der Palast hat" + zahlText(n) + " Äcker Land verkauft.");
    s.Landpreis = landpreisNachVerkauf(s.Landpreis, n);
    return {std::nullopt, false, true};
}

std::string verkaufspreisText(const Spielstand &s) {
    return "Der Landpreis pro Acker beträgt:" + zahlText(s.Landpreis) + " $.";
}

std::string palastLandText(const Spielstand &s) {
    return "Der Palast besitzt" + zahlText(s.PalastAecker) + (s.PalastAecker == 1 ? " Acker Land." : " Äcker Land.");
}

}  // namespace keltosar
