// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/views/statistik.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

// zahlText provides the year's leading blank, so the fixed text needs none.
std::string statistikUeberschrift(const char *text, const Spielstand &s) { return text + zahlText(s.Jahr); }

std::array<std::string, 7> volksinfoWerte(const Spielstand &s) {
    // The first count is the realm's live population sum; the rest are the year's stored counters.
    return {zahlText(reichsEinwohner(s, kBabylonien)),
            zahlText(s.Geburten),
            zahlText(s.Todesfaelle),
            zahlText(s.EinwohnerVorjahr),
            zahlText(s.Einwanderer),
            zahlText(s.Auswanderer),
            zahlText(s.Infanteristen)};
}

FinanzWerte finanzWerte(Spielstand &s) {
    FinanzWerte f;
    // The share is divided by 100 first, then the amount floored, as in the budget preview.
    auto teil = [&](int32_t anteil) { return static_cast<int64_t>(abrunden(anteil / 100.0 * s.HaushaltsSumme)); };
    f.agrar = teil(s.AnteilAgrar);
    f.handel = teil(s.AnteilHandel);
    f.kultur = teil(s.AnteilKultur);
    // Each part is floored on its own, so the total can fall short of HaushaltsSumme even when the
    // shares add up to 100.
    f.summeAusgaben = f.agrar + f.handel + f.kultur;
    f.steuern = s.SteuerSumme;
    // Customs and justice come from each realm land's last-year figures; taxes come from the
    // single SteuerSumme.
    for (int p : landIndizes(s.babylonien().Machtbereich)) {
        f.zoelle += s.land(p).ZollEinnahmen;
        f.justiz += s.land(p).JustizEinnahmen;
    }
    // Widened before multiplying, so the product of two 32-bit values cannot overflow.
    f.pacht = static_cast<int64_t>(s.Pachtzins) * s.PalastAecker;
    f.summeEinnahmen = f.zoelle + f.steuern + f.pacht + f.justiz;
    // This write into SchatzSumme is why the function takes a non-const state.
    f.staatsschatz = schatzSummeBerechnen(s);
    return f;
}

std::array<float, 3> wirtschaftsBalken(const Spielstand &s) {
    const auto laender = landIndizes(s.babylonien().Machtbereich);
    double agrar = 0.0;
    double produktion = 0.0;
    for (int p : laender) {
        agrar += s.land(p).AgrarBilanz;
        produktion += s.land(p).ProduktionBilanz;
    }
    // An empty realm divides by 1 instead of 0, leaving both bars at the reference length.
    const double n = laender.empty() ? 1.0 : static_cast<double>(laender.size());
    // The middle bar is the fixed 152-pixel reference. The average balance per land is scaled by
    // 1/1.9672, so an average of +196.72 draws 152 + 100 = 252 pixels.
    return {static_cast<float>(152.0 + agrar / n / 1.9672), 152.0F,
            static_cast<float>(152.0 + produktion / n / 1.9672)};
}

std::string landpreisText(const Spielstand &s) {
    return "Der Landpreis pro Acker beträgt:" + zahlText(s.Landpreis) + " $";
}

}  // namespace keltosar
