#include "engine/sim/bevoelkerung.h"

#include <algorithm>

#include "engine/base/zahlen.h"
#include "engine/sim/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"

namespace keltosar {

namespace {
int wuerfel(Zufall &z) { return 1 + static_cast<int>(abrunden(4.0 * z.rnd())); }
}  // namespace

void provinzBevoelkerung(Spielstand &s, Zufall &z, const Aufwand &a, int p) {
    Land &l = s.land(p);
    const double e = l.Einwohner;
    // Only civilians have children; soldiers die and wander like everyone else.
    // An army larger than the people leaves no civilians, never fewer than none.
    const double w = p == kBabylonien ? std::max(0.0, e - s.Infanteristen) : e;
    const double g = a.AgrarAufwand / 3.3;
    const double h = a.KulturAufwand / 10.0;

    z.reseed();
    const int d1 = wuerfel(z);
    const int d2 = wuerfel(z);
    const int d3 = wuerfel(z);
    const int d4 = wuerfel(z);

    const double geburten = runde((38.4 + d1 + g) * w / 1000.0);
    const double tote = runde((37.6 + d2 + a.HandelAufwand / 3.3) * e / 1000.0 - h * e / 1000.0);
    double ein =
        runde((15.5 + d3 - s.Justiz + g) * e / 1000.0 +
              (11.1 + d3 - s.Justiz - (static_cast<double>(s.Zollsatz) + s.Steuersatz) / 2.0 + a.HandelAufwand / 3.0) *
                  e / 1000.0);
    // Empty land draws settlers.
    const double luecke = Tragfaehigkeit(s, p) * 0.6667 - e;
    if (luecke > 60) ein = runde(ein + luecke / 50.0);
    double aus = runde((14.5 + d4 + s.Justiz * 1.44 + s.Steuersatz + s.Zollsatz / 2.0) * e / 1000.0);
    if (ein < 0) {
        aus -= ein;
        ein = 3;
    }

    // A negative budget can make the losses outrun the people; a land then
    // stands empty rather than holding fewer than no people.
    l.Einwohner = in32(std::max(0.0, e + geburten + ein - tote - aus));
    s.Geburten = plus32(s.Geburten, static_cast<int64_t>(geburten));
    s.Todesfaelle = plus32(s.Todesfaelle, static_cast<int64_t>(tote));
    s.Einwanderer = plus32(s.Einwanderer, static_cast<int64_t>(ein));
    s.Auswanderer = plus32(s.Auswanderer, static_cast<int64_t>(aus));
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
                s, "Eine Pest wird aus " + l.LandName + " gemeldet.\r\n25% der Bevölkerung wurden dahingerafft.");
        }
        if (l.Einwohner > Tragfaehigkeit(s, i) * 1.75) {
            tote = in32(l.Einwohner * 0.3);
            l.Einwohner = plus32(l.Einwohner, -static_cast<int64_t>(tote));
            berichtHinzufuegen(s, "Eine schwere Pest wird aus " + l.LandName +
                                      " gemeldet.\r\n30% der Bevölkerung wurden dahingerafft.");
        }
        if (enthaeltCode(s.babylonien().Machtbereich, l.LandKuerzel)) reichsTote += tote;
    }
    s.Todesfaelle = plus32(s.Todesfaelle, reichsTote);
    if (reichsTote > 0) s.Zufrieden = static_cast<float>(s.Zufrieden - 2.0);
}

const char *stimmungsSatz(float zufrieden) {
    if (zufrieden > 5.25F) return "Die Bürger verfolgen die Politik des Schatzkanzlers euphorisch!";
    if (zufrieden > 3.75F) return "Die Bürger verfolgen die Politik des Schatzkanzlers mit großer Hoffnung.";
    if (zufrieden > 2.25F) return "Die Bürger verfolgen die Politik des Schatzkanzlers durchaus positiv.";
    if (zufrieden > 0.75F) return "Die Bürger verfolgen die Politik des Schatzmeisters mit Spannung.";
    if (zufrieden > -0.75F) return "Die Bürger verfolgen die Politik des Schatzmeisters ohne viel Palaver.";
    if (zufrieden > -2.25F) return "Die Bürger verfolgen die Politik des Schatzmeisters ziemlich entnervt.";
    if (zufrieden > -3.75F) return "Die Bürger verfolgen die Politik des Schatzmeisters weitgehend hoffnungslos.";
    return "Die Bürger verfolgen die Politik des Schatzmeisters mit großer Wut.";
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
