// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sim/berater.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/zahlen.h"
#include "engine/base/zufall.h"
#include "engine/military/heer.h"
#include "engine/military/invasion.h"
#include "engine/military/kriege.h"
#include "engine/sim/bevoelkerung.h"
#include "engine/sim/wirtschaft.h"
#include "engine/state/beziehungen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reichszahlen.h"
#include "engine/state/verlauf.h"

namespace keltosar {

namespace {

// How far ahead the treasury is followed: far enough to see a slow slide,
// near enough that the present budget still means something.
constexpr int kHorizont = 30;
// A bankruptcy this close is a warning of its own, not a line about the treasury.
constexpr int kBankrottNah = 5;
// The plague is watched this many years ahead at the fastest growth.
constexpr int kPestJahre = 3;
// The end of the game is announced this many year turns before it.
constexpr int64_t kZeitNah = 10;
// An invasion follows an open war in four years out of ten.
constexpr int kInvasionProzent = 40;

// Formats x with the given number of decimals and a German decimal comma, using "%.*f". A negative
// value that rounds to zero would print with a minus sign, so the sign is dropped for zero, one
// and two places: -0.004 at two places gives "-0.00", then "-0,00", then "0,00".
std::string dezimal(double x, int stellen) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    std::string t = puffer;
    std::replace(t.begin(), t.end(), '.', ',');
    if (t == "-0" || t == "-0,0" || t == "-0,00") t.erase(0, 1);
    return t;
}

// Only n == 1 takes the singular "Jahr". Any other count, 0 included, takes the dative plural
// "Jahren", as it follows "in" or "nach".
std::string jahre(int64_t n) { return gruppiert(n) + (n == 1 ? " Jahr" : " Jahren"); }

// "mit dem nächsten Jahreswechsel" or "in 3 Jahren".
std::string wann(int k) { return k <= 1 ? "mit dem nächsten Jahreswechsel" : "in " + jahre(k); }

// The measures of the next year turn: the budget it will spend per head, as
// step 15 computes them from the census.
Aufwand naechsterAufwand(const Spielstand &s, int64_t volk) {
    // With Flag03 on, the budget is ten per head of the census; otherwise it is the stored
    // HaushaltsSumme. b is that sum per head divided by ten, and it is 0 for an empty realm so
    // nothing is divided by zero. For example, Flag03 on with volk 1000 gives summe 10000 and b
    // 1.0, so AnteilAgrar 30 gives AgrarAufwand 30.
    const double summe = s.Flag03 == kAn ? 10.0 * static_cast<double>(volk) : static_cast<double>(s.HaushaltsSumme);
    const double b = volk != 0 ? summe / static_cast<double>(volk) / 10.0 : 0.0;
    Aufwand a;
    a.AgrarAufwand = static_cast<float>(b * s.AnteilAgrar);
    a.HandelAufwand = static_cast<float>(b * s.AnteilHandel);
    a.KulturAufwand = static_cast<float>(b * s.AnteilKultur);
    return a;
}

// The year the next turn plays: it counts down unless the time limit holds it.
int16_t naechstesJahr(const Spielstand &s) { return static_cast<int16_t>(s.Jahr > s.endjahr() ? s.Jahr - 1 : s.Jahr); }

// Only what the population step reads, so the history and the report are not copied.
Spielstand rechenstand(const Spielstand &s) {
    // Every field not copied here keeps its default value, so callers must read only lands, year,
    // army, justice and the two rates from the result.
    Spielstand r;
    for (int i = 1; i <= kLaender; ++i) r.land(i) = s.land(i);
    // Jahr counts down, so the next turn plays one year lower while that is still above endjahr().
    // For example, Jahr 500 with endjahr 480 gives 499; at 480 the year stays 480.
    r.Jahr = naechstesJahr(s);
    r.Spieldauer = s.Spieldauer;
    r.Infanteristen = s.Infanteristen;
    r.Justiz = s.Justiz;
    r.Steuersatz = s.Steuersatz;
    r.Zollsatz = s.Zollsatz;
    return r;
}

// The dice of births, deaths, immigration and emigration: the fastest
// growth throws 4, 1, 4, 1; the slowest 1, 4, 1, 4.
constexpr float kHoch = 0.99F;
constexpr float kTief = 0.0F;

// provinzBevoelkerung takes four draws as dice 1 + floor(4 × rnd): 0.99 gives 4 and 0.0 gives 1.
// The call writes into r, so calling it again on the same r grows the province a further year from
// the grown state.
int32_t einwohnerNach(Spielstand &r, const Aufwand &a, int p, bool schnell) {
    SkriptZufall z(schnell ? std::vector<float>{kHoch, kTief, kHoch, kTief}
                           : std::vector<float>{kTief, kHoch, kTief, kHoch});
    provinzBevoelkerung(r, z, a, p);
    return r.land(p).Einwohner;
}

// Builds a fresh copy of the game for each province of Babylonia's realm, so one province's
// simulated growth never feeds into another's.
void pestWarnungen(const Spielstand &s, const Aufwand &a, std::vector<Warnung> &aus) {
    for (int p : laenderIn(s.babylonien().Machtbereich)) {
        const Land &l = s.land(p);
        Spielstand r = rechenstand(s);
        Spielstand langsam = r;
        // The year turn strikes when Einwohner > Tragfaehigkeit × 1.75. Because the population is
        // whole, comparing with the floor gives the same answer: a limit of 1000.5 becomes 1000,
        // and 1001 passes while 1000 does not.
        const int64_t grenze = static_cast<int64_t>(std::floor(Tragfaehigkeit(r, p) * 1.75));
        // langsam was copied before this call changes r, so the slowest case starts from today's
        // people. r keeps the fastest next year, and the loop below grows on from it.
        const int32_t hoechstens = einwohnerNach(r, a, p, true);
        const int32_t mindestens = einwohnerNach(langsam, a, p, false);
        const std::string vorn = "In " + l.LandName + " leben " + gruppiert(l.Einwohner) + " Menschen, und über " +
                                 gruppiert(grenze) +
                                 " (dem 1,75-Fachen der Tragfähigkeit) rafft eine schwere Pest 30 % dahin";
        // Even the slowest dice cross the limit, so the plague is certain and needs no later
        // check.
        if (mindestens > grenze) {
            aus.push_back({Warnungsart::Pest, Schwere::Gefahr, Abhilfe::Einnahmen,
                           vorn + ": mit dem nächsten Jahreswechsel wächst das Volk auf mindestens " +
                               gruppiert(mindestens) + ", die Pest kommt gewiss."});
            continue;
        }
        // Only the fastest dice cross the limit next year, so the plague is possible rather than
        // certain.
        if (hoechstens > grenze) {
            aus.push_back({Warnungsart::Pest, Schwere::Warnung, Abhilfe::Einnahmen,
                           vorn + ": mit dem nächsten Jahreswechsel kann das Volk auf " + gruppiert(hoechstens) +
                               " wachsen, und dann kommt sie."});
            continue;
        }
        // Further years at the fastest growth the dice allow.
        for (int k = 2; k <= kPestJahre; ++k) {
            if (r.Jahr > r.endjahr()) --r.Jahr;
            if (einwohnerNach(r, a, p, true) > grenze) {
                aus.push_back(
                    {Warnungsart::Pest, Schwere::Hinweis, Abhilfe::Einnahmen,
                     vorn + ": wächst das Volk so schnell, wie es kann, ist die Grenze " + wann(k) + " erreicht."});
                break;
            }
        }
    }
}

// zaehler is the number of bankruptcies left in the century. At 1 or below, the coming one ends
// the game; at 2 it is the second; at 3 (the value set at each century) it is the first.
std::string bankrottFolge(int16_t zaehler) {
    if (zaehler <= 1) return "der dritte in diesem Jahrhundert, und das Spiel wäre verloren";
    if (zaehler == 2) return "der zweite in diesem Jahrhundert; ein dritter wäre das Ende des Spiels";
    return "der erste in diesem Jahrhundert; der dritte wäre das Ende des Spiels";
}

// Chooses one treasury warning, or none, from the two simulated runs; each branch returns so only
// one is added. The remedy is the army when the yearly pay exceeds the whole budget (the sum times
// the summed shares, in percent). For example, summe 100000 with shares 20 + 20 + 10 gives a
// budget of 50000, so pay of 60000 points to the army.
void kassenWarnungen(const Spielstand &s, const Haushaltslauf &h, std::vector<Warnung> &aus) {
    const int64_t sold =
        kSold * (int64_t{s.Infanteristen} + offiziere(s.Infanteristen)) + kMiete * int64_t{s.Streitwagen};
    const double summe = s.Flag03 == kAn ? 10.0 * static_cast<double>(reichsEinwohner(s, kBabylonien))
                                         : static_cast<double>(s.HaushaltsSumme);
    const double budget = summe * (double{1.0} * s.AnteilAgrar + s.AnteilHandel + s.AnteilKultur) / 100.0;
    const Abhilfe abhilfe = static_cast<double>(sold) > budget ? Abhilfe::Armee : Abhilfe::Ausgaben;
    const int64_t d = h.ersteAenderung;
    const std::string lauf = "Bei den jetzigen Sätzen und Ausgaben " +
                             (d < 0 ? "verliert der Staatsschatz in einem mittleren Jahr etwa " + geldFormat(-d)
                                    : "gewinnt der Staatsschatz in einem mittleren Jahr etwa " + geldFormat(d));
    const int gewiss = h.jahreBisBankrottGewiss;
    const int mittel = h.jahreBisBankrott;
    // The best dice still reach bankruptcy within five turns.
    const bool gewissNah = gewiss > 0 && gewiss <= kBankrottNah;
    // The certain case wins when the middling run finds no bankruptcy or finds it no earlier than
    // the best run. It is Gefahr when two turns or fewer remain, or when the bankruptcy would be
    // the third.
    if (gewissNah && (mittel == 0 || mittel >= gewiss)) {
        const Schwere w = gewiss <= 2 || h.zaehlerGewiss <= 1 ? Schwere::Gefahr : Schwere::Warnung;
        aus.push_back({Warnungsart::Staatsbankrott, w, abhilfe,
                       lauf + ", und selbst nach den besten Ernten liegen die Kassen des Reichs " + wann(gewiss) +
                           " unter der Schuldengrenze von " + geldFormat(-h.grenzeGewiss) + ": ein Staatsbankrott, " +
                           bankrottFolge(h.zaehlerGewiss) + "."});
        return;
    }
    // Only the middling run reaches bankruptcy within five turns. When the best run is also near,
    // its turn is named as the later bound.
    if (mittel > 0 && mittel <= kBankrottNah) {
        const Schwere w = (gewissNah && gewiss <= 2) || h.zaehlerDann <= 1 ? Schwere::Gefahr : Schwere::Warnung;
        const std::string spaeter = gewissNah ? ", nach den besten " + wann(gewiss) : std::string();
        aus.push_back({Warnungsart::Staatsbankrott, w, abhilfe,
                       lauf + ", und nach mittleren Ernten können die Kassen des Reichs " + wann(mittel) + spaeter +
                           " unter die Schuldengrenze von " + geldFormat(-h.grenzeDann) +
                           " fallen: ein Staatsbankrott, " + bankrottFolge(h.zaehlerDann) + "."});
        return;
    }
    // A growing treasure with no bankruptcy anywhere in the horizon needs no line. A shrinking
    // treasure, or a bankruptcy more than five turns away, still gets the Staatskasse text below.
    if (d >= 0 && h.jahreBisBankrott == 0) return;
    std::string text = lauf + "; ";
    if (h.schatz <= 0)
        text += "er ist schon aufgebraucht (" + geldFormat(h.schatz) + ")";
    else if (h.jahreBisLeer > 0)
        text += "die " + geldFormat(h.schatz) + " reichen noch " + std::to_string(h.jahreBisLeer) +
                (h.jahreBisLeer == 1 ? " Jahr" : " Jahre");
    else
        text += "die " + geldFormat(h.schatz) + " reichen noch über " + std::to_string(kHorizont) + " Jahre";
    if (h.jahreBisBankrott > 0)
        text += ", und in " + jahre(h.jahreBisBankrott) + " droht der Staatsbankrott.";
    else
        text += ".";
    // It is a Warnung if a bankruptcy lies anywhere within the horizon or the money runs out
    // within five turns; otherwise it is a Hinweis.
    const bool bald = h.jahreBisBankrott > 0 || (h.jahreBisLeer > 0 && h.jahreBisLeer <= kBankrottNah);
    aus.push_back({Warnungsart::Staatskasse, bald ? Schwere::Warnung : Schwere::Hinweis, abhilfe, text});
}

void stimmungsWarnung(const Spielstand &s, const Aufwand &a, const Haushaltslauf &h, std::vector<Warnung> &aus) {
    // Step 27 of the next turn, at the treasure the next check will see; a
    // plague that year would cost two more points.
    const double volk = static_cast<double>(reichsEinwohner(s, kBabylonien));
    // Starts from the treasure after a middling next year. It adds back 250 per soldier and
    // officer, 2000 per chariot, and a loan repayment due next turn, because wirtschaftLaufen
    // books those after the year's check.
    const double schatz = static_cast<double>(h.schatz + h.ersteAenderung) +
                          250.0 * (double{1.0} * s.Infanteristen + offiziere(s.Infanteristen)) +
                          2000.0 * s.Streitwagen +
                          (s.AnleiheRestjahre == 1 ? double{1.0} * s.AnleiheRueckzahlung : 0.0);
    // z starts at zero, so the level reflects only what the present settings add in one year, not
    // the stored mood.
    float z = 0.0F;
    // Each step is rounded to float before the next, as stimmungSchritt stores it.
    auto aendere = [&](double d) { z = static_cast<float>(z + d); };
    // The per-head thresholds: above 25 per head adds 1, below 10 subtracts 1, and below zero
    // subtracts one more. For example, 1000 people and a treasure of -500 give -2.
    if (schatz > 25.0 * volk) aendere(1.0);
    if (schatz < 10.0 * volk) aendere(-1.0);
    if (schatz < 0) aendere(-1.0);
    aendere(a.AgrarAufwand / 10.0);
    aendere(a.HandelAufwand / 10.0);
    // The culture term is counted twice: once in z and again in the points, as stimmungSchritt
    // adds Zufrieden + h to Score.
    const double kultur = a.KulturAufwand / 10.0;
    aendere(kultur);
    aendere(-static_cast<double>(s.Justiz));
    // For example, a tax rate of 20 lowers the mood by 20 / 3.63636, about 5.5.
    aendere(-s.Steuersatz / 3.63636);
    aendere(-s.Zollsatz / 3.63636);
    // stimmungsStufe returns 2 or less only for z ≤ -0.75 ("ziemlich entnervt" or worse). Level 0
    // means z ≤ -3.75, the angriest, which is the only level that raises a Warnung.
    const int stufe = stimmungsStufe(z);
    if (stufe > 2) return;  // "ohne viel Palaver" or better
    const int64_t punkte = in32(static_cast<double>(z) + kultur);
    aus.push_back({Warnungsart::Stimmung, stufe == 0 ? Schwere::Warnung : Schwere::Hinweis, Abhilfe::Einnahmen,
                   std::string("Bei den jetzigen Sätzen und Ausgaben verfolgen die Bürger die Politik ") +
                       stimmungsWorte(stufe) + " (Zufriedenheit " + dezimal(z, 2) +
                       "), und der Punktestand ändert sich jährlich um " + dezimal(static_cast<double>(punkte), 0) +
                       "."});
}

// A province shows a warning only below -5. The interest shown is a fifth of the debt: Kasse -1000
// gives 200.
void provinzWarnungen(const Spielstand &s, std::vector<Warnung> &aus) {
    for (int p : laenderIn(s.babylonien().Machtbereich)) {
        const Land &l = s.land(p);
        if (l.Kasse >= -5) continue;
        const int64_t zins = in32(l.Kasse * -0.2);
        aus.push_back({Warnungsart::Provinzschulden, Schwere::Warnung, Abhilfe::Ueberweisung,
                       "Die Kasse in " + l.LandName + " steht bei " + geldFormat(l.Kasse) +
                           ", und solange sie in den Miesen ist, kostet sie jedes Jahr ein Fünftel der Schulden an "
                           "Zinsen, jetzt " +
                           geldFormat(zins) + "."});
    }
}

// A war that is declared but not yet open returns false and is told as starting a turn later.
bool einmarschBald(int16_t zustand) {
    // Open wars and offers of peace (which may be refused) are open again
    // when the invasions come; a declaration only the turn after.
    return zustand == kKriegOffen || zustand == kFriedenAngeboten || zustand == kFeldzugGefuehrt;
}

// Walks the war table: an empty slot has country 0, and row 2 holds the war's state. Raising
// armies for the next turn's year gives the enemy's smallest and largest armies. Compared with
// Babylonia's infantry, they give Feind warnings: smallest larger is Gefahr when the invasion is
// soon, and only the largest larger is a Warnung. A declared war against a smaller army gets a
// Hinweis.
void feindWarnungen(const Spielstand &s, std::vector<Warnung> &aus) {
    const int16_t jahr = naechstesJahr(s);
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int feind = landImPlatz(s.Kriege, k);
        if (feind == 0) continue;
        const int16_t zustand = s.Kriege(2, k);
        const Land &f = s.land(feind);
        const int ziel = invasionsZiel(s, feind);
        const std::string wannText =
            einmarschBald(zustand) ? "beim nächsten Jahreswechsel" : "vom übernächsten Jahreswechsel an";
        // With no target to invade, only a declared war is worth telling; an open war without a
        // border says nothing.
        if (ziel == 0) {
            if (zustand == kKriegErklaert)
                aus.push_back({Warnungsart::Kriegserklaerung, Schwere::Hinweis, Abhilfe::Armee,
                               "Der Krieg mit " + f.LandName + " ist erklärt und wird " + wannText +
                                   " offen; noch grenzt dieses Reich nicht an Babylonien."});
            continue;
        }
        // The battle raises the enemy's army from its realm's people: the
        // lowest draw gives the largest army, the highest the smallest.
        const double volk = static_cast<double>(reichsEinwohner(s, feind));
        // Each scripted source holds two equal draws for the army's rolls; 0.0 gives the largest
        // army and 0.99 the smallest.
        SkriptZufall grossZ({0.0F, 0.0F});
        SkriptZufall kleinZ({0.99F, 0.99F});
        const Heer gross = heerAusheben(grossZ, jahr, volk, f.Kampfkraft, Aushebungsart::Schlacht);
        const Heer klein = heerAusheben(kleinZ, jahr, volk, f.Kampfkraft, Aushebungsart::Schlacht);
        const std::string vorn = "Das Heer aus " + f.LandName + " kann zwischen " + gruppiert(klein.soldaten) +
                                 " und " + gruppiert(gross.soldaten) + " Mann zählen und " + wannText + " mit " +
                                 std::to_string(kInvasionProzent) + " % Wahrscheinlichkeit in " +
                                 s.land(ziel).LandName + " einmarschieren";
        const std::string eigen = "; Babylonien hat " + gruppiert(s.Infanteristen) + " Infanteristen.";
        if (klein.soldaten > s.Infanteristen) {
            aus.push_back({Warnungsart::Feind, einmarschBald(zustand) ? Schwere::Gefahr : Schwere::Warnung,
                           Abhilfe::Armee,
                           std::string(vorn).append(", und selbst das kleinste ist größer").append(eigen)});
        } else if (gross.soldaten > s.Infanteristen) {
            aus.push_back({Warnungsart::Feind, Schwere::Warnung, Abhilfe::Armee,
                           std::string(vorn).append(", und es kann größer sein").append(eigen)});
        } else if (zustand == kKriegErklaert) {
            aus.push_back({Warnungsart::Kriegserklaerung, Schwere::Hinweis, Abhilfe::Armee,
                           "Der Krieg mit " + f.LandName + " ist erklärt und wird " + wannText +
                               " offen; sein Heer ist kleiner als das Babyloniens."});
        }
    }
}

void vertragsWarnungen(const Spielstand &s, std::vector<Warnung> &aus) {
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int partner = landImPlatz(s.Handelsabkommen, k);
        // Row 2 is the years an agreement has left; 1 means it ends with the next turn.
        // wirtschaftLaufen stops counting it from its first year for the same reason.
        if (partner == 0 || s.Handelsabkommen(2, k) != 1) continue;
        aus.push_back({Warnungsart::Handelsende, Schwere::Hinweis, Abhilfe::Handel,
                       "Das Handelsabkommen mit " + s.land(partner).LandName +
                           " läuft mit dem nächsten Jahreswechsel aus; danach bringt es keinen Handel mehr."});
    }
    // A loan due within two turns. It is tight when Babylonia's own Kasse, not the realm's total,
    // holds less than the repayment; the remedy is then to move money.
    if (s.AnleiheRestjahre >= 1 && s.AnleiheRestjahre <= 2) {
        const int32_t kasse = s.babylonien().Kasse;
        const bool knapp = kasse < s.AnleiheRueckzahlung;
        aus.push_back({Warnungsart::Anleihe, knapp ? Schwere::Warnung : Schwere::Hinweis,
                       knapp ? Abhilfe::Ueberweisung : Abhilfe::Anleihe,
                       "Die Anleihe läuft " + wann(s.AnleiheRestjahre) + " ab, und dann werden " +
                           geldFormat(s.AnleiheRueckzahlung) + " aus der Kasse Babyloniens zurückgezahlt, die jetzt " +
                           geldFormat(kasse) + " hält."});
    }
    // rest is the turns left before endjahr(). For example, Jahr 490 with endjahr 480 gives 10 and
    // a notice. At 0 or below, the game has reached its end.
    const int64_t rest = s.Jahr - s.endjahr();
    if (rest <= kZeitNah) {
        aus.push_back(
            {Warnungsart::Zeitgrenze, Schwere::Hinweis, Abhilfe::Spieldauer,
             rest <= 0
                 ? "Das Spiel hat sein Ende im Jahr " + std::to_string(s.Jahr) +
                       " v. Chr. erreicht; nur eine längere Spieldauer lässt es weitergehen."
                 : "Nach " + (rest == 1 ? std::string("einem Jahreswechsel") : gruppiert(rest) + " Jahreswechseln") +
                       " endet das Spiel im Jahr " + std::to_string(s.endjahr()) +
                       " v. Chr., und der Punktestand kommt in die Bestenliste."});
    }
}

}  // namespace

namespace {

// Only what the province economy reads, so the history and the report are not copied.
Spielstand wirtschaftsstand(const Spielstand &s, int64_t volk) {
    // Besides the copied fields, the census of the realm sets EinwohnerVorjahr and, with Flag03
    // on, the budget of ten per head.
    Spielstand r;
    for (int i = 1; i <= kLaender; ++i) r.land(i) = s.land(i);
    r.Jahr = s.Jahr;
    r.Spieldauer = s.Spieldauer;
    r.Pi = s.Pi;
    r.Infanteristen = s.Infanteristen;
    r.Justiz = s.Justiz;
    r.Steuersatz = s.Steuersatz;
    r.Zollsatz = s.Zollsatz;
    r.Pachtzins = s.Pachtzins;
    kontoSetzen(r.PalastAecker, s.PalastAecker);
    r.Handelsfaktor = s.Handelsfaktor;
    r.AnteilAgrar = s.AnteilAgrar;
    r.AnteilHandel = s.AnteilHandel;
    r.AnteilKultur = s.AnteilKultur;
    r.EinwohnerVorjahr = in32(static_cast<double>(volk));
    r.HaushaltsSumme = s.Flag03 == kAn ? in32(10.0 * static_cast<double>(volk)) : s.HaushaltsSumme;
    return r;
}

// One simulated run: the first bankruptcy turn with its counter and debt limit, the first turn in
// the red, and the change over the first year.
struct Lauf {
    int bankrott = 0;  // the turn whose check finds the bankruptcy, 0: none within the horizon
    int16_t zaehler = 0;
    int leer = 0;        // the turn after which the treasuries are below zero
    int64_t grenze = 0;  // the debt limit of the bankruptcy's year
    int64_t ersteAenderung = 0;
};

// Plays the economy and the people of the coming years with the harvest,
// the workshops and the courts all drawing `wurf` and the four dice of the
// people `wuerfel`; the pay, the rent and a loan falling due are booked
// after each year's check, as the year turn books them. The debt limit
// grows with the census of each year.
Lauf wirtschaftLaufen(const Spielstand &s, float wurf, const std::vector<float> &wuerfel) {
    // Each turn lowers the year and takes this year's census for the budget and debt limit. It
    // runs every province's economy and people, checks bankruptcy before booking pay and a due
    // loan, then records the results. It stops at the horizon, at the game's last year, or after
    // the first bankruptcy.
    Lauf lauf;
    Spielstand r = wirtschaftsstand(s, reichsEinwohner(s, kBabylonien));
    const int64_t vorher = reichsSchatz(s, kBabylonien);
    const int64_t sold =
        kSold * (int64_t{s.Infanteristen} + offiziere(s.Infanteristen)) + kMiete * int64_t{s.Streitwagen};
    int16_t zaehler = s.BankrottZaehler;
    for (int k = 1; k <= kHorizont; ++k) {
        // Stops when no turn is left before the end year, so near the end the run covers fewer
        // than kHorizont turns.
        if (r.Jahr <= s.endjahr()) break;
        --r.Jahr;
        // Reaching a century year resets the bankruptcies left to 3, as when 401 becomes 400.
        if (r.Jahr % 100 == 0) zaehler = 3;
        const int64_t volk = reichsEinwohner(r, kBabylonien);
        r.EinwohnerVorjahr = in32(static_cast<double>(volk));
        if (s.Flag03 == kAn) r.HaushaltsSumme = in32(10.0 * static_cast<double>(volk));
        const Aufwand a = naechsterAufwand(r, volk);
        // The trade step sets the factor before the economy: 0.15
        // more for each agreement still running that year;
        // offers are left out, their answer is chance.
        r.Handelsfaktor = 1.0F;
        // Counts agreements with at most 10 years whose remaining years exceed k. For example, an
        // agreement with 3 years left counts at k = 1 and 2 but not at 3; two running agreements
        // give a factor of 1.3.
        for (int platz = 1; platz <= kTabellenPlaetze; ++platz) {
            const int jahre = s.Handelsabkommen(2, platz);
            if (landImPlatz(s.Handelsabkommen, platz) > 0 && jahre <= 10 && jahre - k > 0)
                r.Handelsfaktor = static_cast<float>(r.Handelsfaktor + 0.15);
        }
        const int64_t grenze =
            static_cast<int64_t>(Schuldengrenze(static_cast<double>(volk), provinzAnzahl(r, kBabylonien), 30000000.0));
        for (int p : laenderIn(r.babylonien().Machtbereich)) {
            // Each province gets a fresh scripted source, so every province and every year draws
            // the same values.
            SkriptZufall z({wurf, wurf, wurf});
            provinzWirtschaft(r, z, a, p);
            SkriptZufall w(wuerfel);
            provinzBevoelkerung(r, w, a, p);
        }
        // Compared before pay is booked, and only the first crossing is recorded.
        if (reichsSchatz(r, kBabylonien) < -grenze && lauf.bankrott == 0) {
            lauf.bankrott = k;
            lauf.zaehler = zaehler;
            lauf.grenze = grenze;
        }
        // The army's pay and a loan due that turn come out of Babylonia's own Kasse.
        buchen(r.babylonien().Kasse, -(sold + (s.AnleiheRestjahre == k ? int64_t{s.AnleiheRueckzahlung} : 0)));
        const int64_t schatz = reichsSchatz(r, kBabylonien);
        if (k == 1) lauf.ersteAenderung = schatz - vorher;
        if (schatz < 0 && lauf.leer == 0) lauf.leer = k;
        if (lauf.bankrott > 0) break;
    }
    return lauf;
}

}  // namespace

// Runs the budget twice, middling and best, and copies the bankruptcy turn, counter and limit of
// each into the result. The first change and the turns until the money runs out come from the
// middling run.
Haushaltslauf haushaltslauf(const Spielstand &s) {
    Haushaltslauf h;
    const int64_t volk = reichsEinwohner(s, kBabylonien);
    h.schatz = reichsSchatz(s, kBabylonien);
    h.grenze =
        static_cast<int64_t>(Schuldengrenze(static_cast<double>(volk), provinzAnzahl(s, kBabylonien), 30000000.0));
    // A middling year: every die in the middle of its range.
    const Lauf mittel = wirtschaftLaufen(s, 0.5F, {0.5F, 0.5F, 0.5F, 0.5F});
    // The best years the dice allow: the richest harvest, workshops and
    // courts, and the people growing as fast as they can, which raises the
    // debt limit too.
    const Lauf gut = wirtschaftLaufen(s, 0.99F, {0.99F, 0.0F, 0.99F, 0.0F});
    h.jahreBisBankrott = mittel.bankrott;
    h.zaehlerDann = mittel.zaehler;
    h.grenzeDann = mittel.grenze;
    h.jahreBisBankrottGewiss = gut.bankrott;
    h.zaehlerGewiss = gut.zaehler;
    h.grenzeGewiss = gut.grenze;
    h.ersteAenderung = mittel.ersteAenderung;
    h.jahreBisLeer = mittel.leer;
    return h;
}

// A lost game returns at once with only the texts set. Otherwise the warnings are gathered in a
// fixed order and sorted, most severe first. stable_sort keeps the gathering order within each
// severity: treasury, mood, plague, province debts, enemies, treaties. leer is set even when
// warnings exist.
Beratung beraten(const Spielstand &s) {
    Beratung b;
    b.jahr = s.Jahr;
    if (s.SpielLaeuft != kAn) {
        b.leer = "Das Spiel ist verloren; der Berater hat nichts mehr zu raten.";
        b.zeile = "Berater: Spiel verloren";
        return b;
    }
    const Aufwand a = naechsterAufwand(s, reichsEinwohner(s, kBabylonien));
    const Haushaltslauf h = haushaltslauf(s);
    kassenWarnungen(s, h, b.warnungen);
    stimmungsWarnung(s, a, h, b.warnungen);
    pestWarnungen(s, a, b.warnungen);
    provinzWarnungen(s, b.warnungen);
    feindWarnungen(s, b.warnungen);
    vertragsWarnungen(s, b.warnungen);
    std::stable_sort(b.warnungen.begin(), b.warnungen.end(),
                     [](const Warnung &x, const Warnung &y) { return x.schwere > y.schwere; });
    const std::size_t n = b.warnungen.size();
    b.zeile =
        n == 0 ? "Berater: keine Warnung" : "Berater: " + std::to_string(n) + (n == 1 ? " Warnung" : " Warnungen");
    b.leer = "Der Berater sieht vor dem nächsten Jahreswechsel keine Gefahr für das Reich.";
    return b;
}

// Returns "" for a value outside the listed enumerators.
const char *artName(Warnungsart a) {
    switch (a) {
        case Warnungsart::Staatsbankrott:
            return "Staatsbankrott";
        case Warnungsart::Staatskasse:
            return "Staatskasse";
        case Warnungsart::Pest:
            return "Pest";
        case Warnungsart::Stimmung:
            return "Stimmung";
        case Warnungsart::Provinzschulden:
            return "Provinzschulden";
        case Warnungsart::Feind:
            return "Feind";
        case Warnungsart::Kriegserklaerung:
            return "Kriegserklaerung";
        case Warnungsart::Handelsende:
            return "Handelsende";
        case Warnungsart::Anleihe:
            return "Anleihe";
        case Warnungsart::Zeitgrenze:
            return "Zeitgrenze";
    }
    return "";
}

// Lower-case severity names for the record; returns "" for any other value.
const char *schwereName(Schwere w) {
    switch (w) {
        case Schwere::Hinweis:
            return "hinweis";
        case Schwere::Warnung:
            return "warnung";
        case Schwere::Gefahr:
            return "gefahr";
    }
    return "";
}

// Capitalized severity words for the window; returns "" for any other value.
const char *schwereWort(Schwere w) {
    switch (w) {
        case Schwere::Hinweis:
            return "Hinweis";
        case Schwere::Warnung:
            return "Warnung";
        case Schwere::Gefahr:
            return "Gefahr";
    }
    return "";
}

}  // namespace keltosar
