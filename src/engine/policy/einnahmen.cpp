// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/einnahmen.h"

#include "engine/base/zahlen.h"

namespace keltosar {

namespace {
// One place that maps a slider to its variable, for reading and for writing.
template <typename Stand>
auto &variable(Stand &s, Einnahme e) {
    switch (e) {
        case Einnahme::Steuern:
            return s.Steuersatz;
        case Einnahme::Zoelle:
            return s.Zollsatz;
        case Einnahme::Pachtzinsen:
            break;
    }
    return s.Pachtzins;
}
}  // namespace

Schieberegler einnahmeRegler(Einnahme e) {
    // A lease above 20 silver per acre would empty the farms; taxes and
    // customs stop at half of everything.
    if (e == Einnahme::Pachtzinsen) return {0, 20, 1, 2};
    return {0, 50, 1, 5};
}

int32_t einnahmeWert(const Spielstand &s, Einnahme e) { return variable(s, e); }

bool einnahmeSetzen(Spielstand &s, Einnahme e, int32_t wert) {
    const Schieberegler r = einnahmeRegler(e);
    if (wert < r.min || wert > r.max) return false;
    variable(s, e) = wert;
    return true;
}

bool justizSetzen(Spielstand &s, int32_t justiz) {
    if (justiz < 1 || justiz > 3) return false;
    s.Justiz = justiz;
    return true;
}

std::string einnahmenUeberschrift(const Spielstand &s) { return "Einnahmen" + zahlText(s.Jahr); }

std::string prozentText(int64_t prozent) { return zahlText(prozent) + "%"; }

std::string einnahmeAnzeige(const Spielstand &s, Einnahme e) {
    if (e == Einnahme::Pachtzinsen) return geldFormat(s.Pachtzins);
    return prozentText(einnahmeWert(s, e));
}

}  // namespace keltosar
