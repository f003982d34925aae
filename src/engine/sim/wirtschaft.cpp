// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sim/wirtschaft.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/zahlen.h"
#include "engine/military/heer.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {

// The three complaints are added to the report when a smoothed level falls below 22.5.
constexpr const char *kKlageBauern =
    "Die Bauern beklagen sich im Palast über zu geringe Ausgaben für die Landwirtschaft. So könne man kaum für einen "
    "ordentlichen Betrieb der Bewässerungskanäle und für ausreichende Ernten oder genügend Vieh sorgen, heißt es.";
constexpr const char *kKlageHandel =
    "Die Beamten, Händler und Handwerker beklagen sich im Palast über zu geringe Ausgaben für den Handel. So könne "
    "man kaum die nötigen Investitionen für neue Werkstätten und Kontore oder aufwendige Handelskarawanen leisten, "
    "heißt es.";
constexpr const char *kKlageKultur =
    "Die Wissenschaftler und Künstler beklagen sich im Palast über zu geringe Ausgaben für Wissenschaft und Kultur. "
    "So könne man kaum neue Techniken entwickeln, neue Erkenntnisse über die Sterne gewinnen, oder die Paläste und "
    "Tempel für den König planen, heißt es.";

// A rise of spending counts at once; a fall is absorbed over several years.
float geglaettet(float niveau, float aufwand, double gewicht) {
    // Weighted mean of old level and new spending. Example: level 30, spending 10, weight 2 gives
    // (60 + 10) / 3 = 23.33, so the level sinks to 23.33; level 10, spending 30 gives 16.67, below
    // 30, so the level jumps to 30.
    const auto mittel = static_cast<float>((gewicht * niveau + aufwand) / (gewicht + 1.0));
    return aufwand > mittel ? aufwand : mittel;
}

// The spending effect: 0 at a measure of 0, largest at 100, 0 again at 200.
double wirkung(const Spielstand &s, float aufwand) { return std::sin(aufwand * s.Pi / 200.0); }

void setze(int32_t &ziel, double wert) { ziel = in32(wert); }

}  // namespace

bool duerrejahr(int jahr) {
    // The bounds are exclusive: 1627 to 1617, 1225 to 1215 and 823 to 813, eleven years each.
    return (jahr > 1616 && jahr < 1628) || (jahr > 1214 && jahr < 1226) || (jahr > 812 && jahr < 824);
}

Aufwand ausgabenMassnahmen(Spielstand &s) {
    // A realm without people spends nothing per head; this cannot happen
    // while Babylonia belongs to it.
    const double b = s.EinwohnerVorjahr != 0 ? static_cast<double>(s.HaushaltsSumme) / s.EinwohnerVorjahr / 10.0 : 0.0;
    Aufwand a;
    // b is the budget per head over the standard 10 per head. With HaushaltsSumme at 10 times the
    // people (as Flag03 sets it), b is 1 and each measure equals its share in percent.
    a.AgrarAufwand = static_cast<float>(b * s.AnteilAgrar);
    a.HandelAufwand = static_cast<float>(b * s.AnteilHandel);
    a.KulturAufwand = static_cast<float>(b * s.AnteilKultur);

    // The larger the weight, the slower a level falls: agriculture recovers from a cut fastest,
    // culture slowest.
    s.AgrarNiveau = geglaettet(s.AgrarNiveau, a.AgrarAufwand, 2.0);
    s.HandelNiveau = geglaettet(s.HandelNiveau, a.HandelAufwand, 3.0);
    s.KulturNiveau = geglaettet(s.KulturNiveau, a.KulturAufwand, 4.0);

    // The checks use the smoothed levels, so after a cut the complaints start only once a level
    // has sunk below 22.5.
    if (s.AgrarNiveau < 22.5F) berichtHinzufuegen(s, kKlageBauern);
    if (s.HandelNiveau < 22.5F) berichtHinzufuegen(s, kKlageHandel);
    if (s.KulturNiveau < 22.5F) berichtHinzufuegen(s, kKlageKultur);
    return a;
}

void provinzWirtschaft(Spielstand &s, Zufall &z, const Aufwand &a, int p) {
    Land &l = s.land(p);
    const int n = provinzAnzahl(s, kBabylonien);
    const double e = l.Einwohner;
    // Soldiers do not work the fields or the workshops.
    const double w = p == kBabylonien ? e - s.Infanteristen : e;

    l.AgrarErtrag = l.Produktion = l.JustizEinnahmen = l.ZollEinnahmen = l.SteuerEinnahmen = 0;

    // The lease counts only from 500 palace acres on, and is split evenly over the realm's
    // provinces.
    const double pacht = s.PalastAecker > 499 ? static_cast<double>(s.Pachtzins) * s.PalastAecker : 0.0;
    const int32_t pachtanteil = in32(pacht / n);

    // ErnteIndex and ProduktionIndex are realm-wide fields rewritten for every province, so after
    // the realm pass they hold the last province's values.
    z.reseed();
    // With rnd below 1 the draw gives 100 to 600; a drought halves it, and spending above 30
    // raises it by half the excess (measure 50 adds 10), never below 100.
    setze(s.ErnteIndex, 100 + abrunden(501.0 * z.rnd()));
    if (duerrejahr(s.Jahr)) setze(s.ErnteIndex, s.ErnteIndex / 2.0);
    setze(s.ErnteIndex, s.ErnteIndex + (a.AgrarAufwand - 30.0) / 2.0);
    if (s.ErnteIndex < 100) s.ErnteIndex = 100;

    // Only half the working people count. Example: index 300 and 1000 workers give 300 / 3 * 500 =
    // 50000.
    setze(l.AgrarErtrag, s.ErnteIndex / 3.0 * (w * 0.5));

    // Same pattern for production: 200 to 500, halved in drought, shifted by half the distance of
    // the trade measure from 25, floor 250.
    setze(s.ProduktionIndex, 200 + abrunden(301.0 * z.rnd()));
    if (duerrejahr(s.Jahr)) setze(s.ProduktionIndex, s.ProduktionIndex / 2.0);
    setze(s.ProduktionIndex, s.ProduktionIndex + (a.HandelAufwand - 25.0) / 2.0);
    if (s.ProduktionIndex < 250) s.ProduktionIndex = 250;

    setze(l.Produktion, s.ProduktionIndex / 2.5 * (w * 0.25));

    // Both balances are measured from 300; a negative one cuts the yield in proportion to the
    // people, and either sign raises customs.
    l.AgrarBilanz = s.ErnteIndex - 300;
    l.ProduktionBilanz = s.ProduktionIndex - 300;

    // A fixed part of e / 12.5 plus a random part of up to a third of the people.
    setze(l.JustizEinnahmen, e / 12.5 + 0.667 + z.rnd() / 3.0 * e);
    // Justice level 2 multiplies by about the square root of 2, level 3 doubles; any other level
    // keeps the base amount.
    if (s.Justiz == 2) setze(l.JustizEinnahmen, l.JustizEinnahmen * 1.4142);
    if (s.Justiz == 3) setze(l.JustizEinnahmen, l.JustizEinnahmen * 2.0);

    setze(l.AgrarErtrag, l.AgrarErtrag - l.JustizEinnahmen / 3.0 - pachtanteil / 5.0);
    setze(l.Produktion, l.Produktion - l.JustizEinnahmen / 4.0);

    if (l.AgrarBilanz < 0) setze(l.AgrarErtrag, l.AgrarErtrag + l.AgrarBilanz * e / 15.0);
    if (l.ProduktionBilanz < 0) setze(l.Produktion, l.Produktion + l.ProduktionBilanz * e / 15.0);

    // The spending effect scales the yields: a measure of 50 keeps sin(pi/4), about 71 percent.
    setze(l.AgrarErtrag, l.AgrarErtrag * wirkung(s, a.AgrarAufwand));
    setze(l.Produktion, l.Produktion * wirkung(s, a.HandelAufwand));

    // Customs grow with the distance of either balance from 300. Example: balances +100 and -50
    // give 150 * e / 3.5 * Zollsatz / 100.
    setze(l.ZollEinnahmen,
          (std::abs(static_cast<double>(l.AgrarBilanz)) + std::abs(static_cast<double>(l.ProduktionBilanz))) *
              (e / 3.5) * (s.Zollsatz / 100.0));
    setze(l.ZollEinnahmen, l.ZollEinnahmen * wirkung(s, a.HandelAufwand));
    // Customs are divided by Handelsfaktor while taxes are multiplied by it below.
    setze(l.ZollEinnahmen, l.ZollEinnahmen / static_cast<double>(s.Handelsfaktor));

    setze(l.AgrarErtrag, l.AgrarErtrag - l.ZollEinnahmen / 4.0);
    // The clamps keep yields at zero or above after customs take their quarters, so taxes never
    // come from a negative yield.
    if (l.AgrarErtrag < 0) l.AgrarErtrag = 0;
    setze(l.Produktion, l.Produktion - l.ZollEinnahmen / 4.0);
    if (l.Produktion < 0) l.Produktion = 0;

    setze(l.SteuerEinnahmen, (static_cast<double>(l.AgrarErtrag) + l.Produktion) * (s.Steuersatz / 100.0));
    setze(l.SteuerEinnahmen, l.SteuerEinnahmen * static_cast<double>(s.Handelsfaktor));
    s.SteuerSumme = plus32(s.SteuerSumme, l.SteuerEinnahmen);

    // Each province pays its share of the budget by its share of the people;
    // an empty province or realm pays nothing rather than an undefined amount.
    double ausgaben = 0.0;
    if (e != 0.0 && s.EinwohnerVorjahr != 0) {
        // Example: budget 100000, 10000 people last year, a province of 2000, shares 30, 30 and
        // 40: the province pays 100000 / 5 = 20000.
        for (int32_t anteil : {s.AnteilAgrar, s.AnteilHandel, s.AnteilKultur})
            ausgaben += runde(anteil / 100.0 * s.HaushaltsSumme / (s.EinwohnerVorjahr / e));
    }

    // The lease share is divided by n once more here: the realm receives L / n in all.
    // Every other amount is whole and the share's fraction is k / n, so the
    // sum rounds as the treasury plus each amount in turn would.
    buchen(l.Kasse,
           l.SteuerEinnahmen - ausgaben + pachtanteil / static_cast<double>(n) + l.JustizEinnahmen + l.ZollEinnahmen);

    // Debts beyond 5 cost a fifth as interest: a treasury of -1000 pays 200 and ends at -1200.
    if (l.Kasse < -5) {
        const int32_t zinsen = in32(l.Kasse * -0.2);
        buchen(l.Kasse, -static_cast<int64_t>(zinsen));
        berichtHinzufuegen(s, {"Die Kasse in ", l.LandName, " ist in den Miesen.\r\nDas kostet ", geldFormat(zinsen),
                               " an Zinsen für den Wucherer."});
    }
}

// The switch point is 30 million per land whatever the cap: 1000000 people in one land give 50
// million, above 30 million, so the limit becomes the cap for that one land.
double Schuldengrenze(double einwohner, int laender, double deckelJeLand) {
    const double grenze = 50.0 * einwohner;
    return grenze > 30000000.0 * laender ? deckelJeLand * laender : grenze;
}

void fremdKasse(Spielstand &s, Zufall &z, int i) {
    Land &l = s.land(i);
    // An overlord index of 0 takes the same path as an independent land.
    const int a = l.unabhaengig() ? i : LandIndex(l.Lehnsherr);
    const double e = l.Einwohner;

    // The random change runs from -2e up to nearly +3e.
    buchen(l.Kasse, abrunden(5.0 * e * z.rnd()) - 2.0 * e);

    // A province passes its surplus to its overlord and is bailed out by him;
    // for an independent land both leave the treasury as it was.
    if (a != 0 && a != i) {
        // A province keeps at most ten times its starting population; the rest goes to the
        // overlord, and a negative treasury is moved to him and reset to 0.
        const int64_t obergrenze = 10LL * l.StartEinwohner;
        if (l.Kasse > obergrenze) {
            buchen(s.land(a).Kasse, l.Kasse - obergrenze);
            kontoSetzen(l.Kasse, obergrenze);
        }
        if (l.Kasse < 0) {
            buchen(s.land(a).Kasse, l.Kasse);
            kontoSetzen(l.Kasse, 0);
        }
        return;
    }

    const int64_t reich = reichsEinwohner(s, i);
    const int laender = provinzAnzahl(s, i);
    // Debts beyond 5 grow by 15 percent, and a treasury above the realm's own cap or above 1.5
    // billion is halved.
    if (l.Kasse < -5) buchen(l.Kasse, l.Kasse * 0.15);  // debt grows by 15 %
    const int32_t obergrenze = Schatzobergrenze(s, reich);
    if (l.Kasse > obergrenze || l.Kasse > 1500000000) buchen(l.Kasse, -(l.Kasse / 2.0));

    // Each land the break-up returns starts again with ten times its starting population.
    if (l.Kasse < -Schuldengrenze(static_cast<double>(reich), laender, 24000000.0)) {
        for (int j : reichZerbricht(s, i)) kontoSetzen(s.land(j).Kasse, 10.0 * s.land(j).StartEinwohner);
        berichtHinzufuegen(s, {l.LandName,
                               " ist nach einer schweren inneren Staatskrise zerbrochen. Alle Provinzen werden zu "
                               "selbständigen Reichen."});
    }
}

void landpreisSchritt(Spielstand &s, Zufall &z) {
    // d grows by one per decade played. Example: d = 20 gives 17 + floor(rnd * 20) + 10, that is
    // 27 to 46 for rnd below 1.
    const double d = abrunden((kStartjahr - s.Jahr) / 10.0);
    z.reseed();
    setze(s.Landpreis, 17 + abrunden(z.rnd() * (d + 10 - d / 2)) + d / 2);
}

void anleiheSchritt(Spielstand &s) {
    const int32_t vorher = s.AnleiheRestjahre;
    // The count falls every year; the repayment happens only in the year it drops from 1, after
    // which it is set to -1.
    s.AnleiheRestjahre = plus32(s.AnleiheRestjahre, -1);
    if (vorher != 1) return;
    buchen(s.babylonien().Kasse, -static_cast<int64_t>(s.AnleiheRueckzahlung));
    berichtHinzufuegen(s, {"Die Laufzeit der Anleihen ist abgelaufen.\r\n", geldFormat(s.AnleiheRueckzahlung),
                           " werden zurückgezahlt."});
    s.AnleiheRestjahre = -1;
}

void soldSchritt(Spielstand &s) {
    if (s.Infanteristen <= 0) return;
    // Each officer is paid the same kSold as a soldier and takes one palace acre.
    const int32_t k = offiziere(s.Infanteristen);
    const int64_t sold = kSold * s.Infanteristen + kSold * k;
    buchen(s.babylonien().Kasse, -sold);
    buchen(s.PalastAecker, -static_cast<int64_t>(k));
    berichtHinzufuegen(
        s, {"Die Soldaten und Offiziere erhalten ihren Sold.\r\n", geldFormat(sold), " werden ausgezahlt.\r\n",
            std::to_string(k), " Äcker Land werden den Offizieren überlassen."});
}

void streitwagenMieteSchritt(Spielstand &s) {
    if (s.Streitwagen <= 0) return;
    // The rent is the fixed kMiete for each chariot.
    const int64_t miete = kMiete * s.Streitwagen;
    buchen(s.babylonien().Kasse, -miete);
    berichtHinzufuegen(s, {"Als Miete für die Streitwagen wird bezahlt:\r\n", geldFormat(miete), "."});
}

void forschungSchritt(Spielstand &s, const Aufwand &a) {
    // This year's culture measure, not the smoothed level, decides; each such year adds one
    // letter, up to seven, while the year lies below the research year.
    if (!(a.KulturAufwand > 26.75F)) return;
    if (s.Jahr < kStreitwagenJahr && s.StreitwagenForschung.size() < 7) s.StreitwagenForschung += 'A';
    if (s.Jahr < kEisenJahr && s.EisenForschung.size() < 7) s.EisenForschung += 'A';
}

}  // namespace keltosar
