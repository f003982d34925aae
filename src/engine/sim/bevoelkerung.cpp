// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sim/bevoelkerung.h"

#include <algorithm>
#include <array>

#include "engine/base/genau.h"
#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"

namespace keltosar {

namespace {
int wuerfel(Zufall &z) { return 1 + static_cast<int>(abrunden(4.0 * z.rnd())); }
}  // namespace

void provinzBevoelkerung(Spielstand &s, Zufall &z, const Aufwand &a, int p) {
    Land &l = s.land(p);
    const int64_t e = l.Einwohner;
    // Only civilians have children; soldiers die and wander like everyone else.
    // An army larger than the people leaves no civilians, never fewer than none.
    const int64_t w = p == kBabylonien ? std::max<int64_t>(0, e - s.Infanteristen) : e;
    const int64_t justiz = s.Justiz;

    z.reseed();
    const int d1 = wuerfel(z);
    const int d2 = wuerfel(z);
    const int d3 = wuerfel(z);
    const int d4 = wuerfel(z);

    // The rates are per thousand and made of tenths, halves, thirds and the
    // levels divided by 3.3 (times 10/33). Times 330 a rate is whole but for
    // the levels, so every count below is people × (330 × rate) / 330,000,
    // rounded once from its exact value; a level counts at its exact binary
    // value, so a count that lies exactly half-way goes to the even side.

    // Births per thousand civilians: 38.4 + d1 + AgrarAufwand / 3.3.
    const int32_t geburten = genauGerundet(w, 12672 + 330 * d1, {{100, a.AgrarAufwand}}, 330000);
    // Deaths: 37.6 + d2 + HandelAufwand / 3.3, less KulturAufwand / 10:
    // spending on science and culture lowers the death rate.
    const int32_t tote = genauGerundet(e, 12408 + 330 * d2, {{100, a.HandelAufwand}, {-33, a.KulturAufwand}}, 330000);
    // Immigrants, the same die twice: 15.5 + d3 - Justiz + AgrarAufwand / 3.3
    // and 11.1 + d3 - Justiz - (Zollsatz + Steuersatz) / 2 + HandelAufwand / 3.
    const int64_t zollUndSteuer = static_cast<int64_t>(s.Zollsatz) + s.Steuersatz;
    int32_t ein = genauGerundet(e, 8778 + 660 * (d3 - justiz) - 165 * zollUndSteuer,
                                {{100, a.AgrarAufwand}, {110, a.HandelAufwand}}, 330000);
    // Empty land draws settlers: the gap Tragfaehigkeit × 0.6667 - E, counted
    // in ten-thousandths, adds a fiftieth of itself.
    const int64_t luecke = 6667 * static_cast<int64_t>(Tragfaehigkeit(s, p)) - 10000 * e;
    if (luecke > int64_t{60} * 10000) ein = genauGerundet(1, 500000 * static_cast<int64_t>(ein) + luecke, {}, 500000);
    // Emigrants per thousand, in hundredths: 14.5 + d4 + Justiz × 1.44 +
    // Steuersatz + Zollsatz / 2.
    int32_t aus = genauGerundet(e,
                                1450 + 100 * d4 + 144 * justiz + 100 * static_cast<int64_t>(s.Steuersatz) +
                                    50 * static_cast<int64_t>(s.Zollsatz),
                                {}, 100000);
    if (ein < 0) {
        aus = plus32(aus, -static_cast<int64_t>(ein));
        ein = 3;
    }

    // A negative budget can make the losses outrun the people; a land then
    // stands empty rather than holding fewer than no people.
    l.Einwohner = std::max(0, plus32(l.Einwohner, static_cast<int64_t>(geburten) + ein - tote - aus));
    s.Geburten = plus32(s.Geburten, geburten);
    s.Todesfaelle = plus32(s.Todesfaelle, tote);
    s.Einwanderer = plus32(s.Einwanderer, ein);
    s.Auswanderer = plus32(s.Auswanderer, aus);
}

void fremdBevoelkerung(Spielstand &s, Zufall &z, int i) {
    Land &l = s.land(i);
    z.reseed();
    const float r = z.rnd();
    l.Einwohner = in32(l.Einwohner * (0.985 + r / 30.0));
    if (Tragfaehigkeit(s, i) * 0.6667 > l.Einwohner) l.Einwohner = in32(l.Einwohner * 1.025);
}

void pestSchritt(Spielstand &s, Zufall &z) {
    int64_t reichsTote = 0;
    for (int i = 1; i <= kLaender; ++i) {
        Land &l = s.land(i);
        z.reseed();
        const int wurf = static_cast<int>(abrunden(z.rnd() * 1000.0 + 1.0));
        int32_t tote = 0;
        if (wurf == i) {
            tote = in32(l.Einwohner * 0.25);
            l.Einwohner = plus32(l.Einwohner, -static_cast<int64_t>(tote));
            berichtHinzufuegen(
                s, {"Eine Pest wird aus ", l.LandName, " gemeldet.\r\n25% der Bevölkerung wurden dahingerafft."});
        }
        if (l.Einwohner > Tragfaehigkeit(s, i) * 1.75) {
            tote = in32(l.Einwohner * 0.3);
            l.Einwohner = plus32(l.Einwohner, -static_cast<int64_t>(tote));
            berichtHinzufuegen(s, {"Eine schwere Pest wird aus ", l.LandName,
                                   " gemeldet.\r\n30% der Bevölkerung wurden dahingerafft."});
        }
        if (enthaeltCode(s.babylonien().Machtbereich, l.LandKuerzel)) reichsTote += tote;
    }
    s.Todesfaelle = plus32(s.Todesfaelle, reichsTote);
    if (reichsTote > 0) s.Zufrieden = static_cast<float>(s.Zufrieden - 2.0);
}

int stimmungsStufe(float zufrieden) {
    // From the best mood down; the first threshold the value passes names it.
    constexpr std::array<float, kStimmungsStufen - 1> schwellen = {5.25F, 3.75F, 2.25F, 0.75F, -0.75F, -2.25F, -3.75F};
    for (std::size_t k = 0; k < schwellen.size(); ++k)
        if (zufrieden > schwellen[k]) return kStimmungsStufen - 1 - static_cast<int>(k);
    return 0;
}

const char *stimmungsSatz(float zufrieden) {
    static constexpr std::array<const char *, kStimmungsStufen> saetze = {
        "Die Bürger verfolgen die Politik des Schatzmeisters mit großer Wut.",
        "Die Bürger verfolgen die Politik des Schatzmeisters weitgehend hoffnungslos.",
        "Die Bürger verfolgen die Politik des Schatzmeisters ziemlich entnervt.",
        "Die Bürger verfolgen die Politik des Schatzmeisters ohne viel Palaver.",
        "Die Bürger verfolgen die Politik des Schatzmeisters mit Spannung.",
        "Die Bürger verfolgen die Politik des Schatzkanzlers durchaus positiv.",
        "Die Bürger verfolgen die Politik des Schatzkanzlers mit großer Hoffnung.",
        "Die Bürger verfolgen die Politik des Schatzkanzlers euphorisch!",
    };
    return saetze[static_cast<std::size_t>(stimmungsStufe(zufrieden))];
}

void stimmungSchritt(Spielstand &s, const Aufwand &a) {
    // Every change is stored as a single before the next one.
    auto aendere = [&](double delta) { s.Zufrieden = static_cast<float>(s.Zufrieden + delta); };
    const double einwohner = s.EinwohnerVorjahr;
    if (s.SchatzSumme > 25.0 * einwohner) aendere(1.0);
    if (s.SchatzSumme < 10.0 * einwohner) aendere(-1.0);
    if (s.SchatzSumme < 0) aendere(-1.0);
    const double h = a.KulturAufwand / 10.0;
    aendere(a.AgrarAufwand / 10.0);
    aendere(a.HandelAufwand / 10.0);
    aendere(h);
    aendere(-static_cast<double>(s.Justiz));
    aendere(-static_cast<double>(s.Steuersatz) / 3.63636);
    aendere(-static_cast<double>(s.Zollsatz) / 3.63636);

    berichtHinzufuegen(s, stimmungsSatz(s.Zufrieden));
    s.Score = in32(s.Score + static_cast<double>(s.Zufrieden) + h);
}

}  // namespace keltosar
