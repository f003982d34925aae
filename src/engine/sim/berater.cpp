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

std::string dezimal(double x, int stellen) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*f", stellen, x);
    std::string t = puffer;
    std::replace(t.begin(), t.end(), '.', ',');
    if (t == "-0" || t == "-0,0" || t == "-0,00") t.erase(0, 1);
    return t;
}

std::string jahre(int64_t n) { return gruppiert(n) + (n == 1 ? " Jahr" : " Jahren"); }

// "mit dem nächsten Jahreswechsel" or "in 3 Jahren".
std::string wann(int k) { return k <= 1 ? "mit dem nächsten Jahreswechsel" : "in " + jahre(k); }

// The measures of the next year turn: the budget it will spend per head, as
// step 15 computes them from the census.
Aufwand naechsterAufwand(const Spielstand &s, int64_t volk) {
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
    Spielstand r;
    for (int i = 1; i <= kLaender; ++i) r.land(i) = s.land(i);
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

int32_t einwohnerNach(Spielstand &r, const Aufwand &a, int p, bool schnell) {
    SkriptZufall z(schnell ? std::vector<float>{kHoch, kTief, kHoch, kTief}
                           : std::vector<float>{kTief, kHoch, kTief, kHoch});
    provinzBevoelkerung(r, z, a, p);
    return r.land(p).Einwohner;
}

void pestWarnungen(const Spielstand &s, const Aufwand &a, std::vector<Warnung> &aus) {
    for (int p : laenderIn(s.babylonien().Machtbereich)) {
        const Land &l = s.land(p);
        Spielstand r = rechenstand(s);
        Spielstand langsam = r;
        const int64_t grenze = static_cast<int64_t>(std::floor(Tragfaehigkeit(r, p) * 1.75));
        const int32_t hoechstens = einwohnerNach(r, a, p, true);
        const int32_t mindestens = einwohnerNach(langsam, a, p, false);
        const std::string vorn = "In " + l.LandName + " leben " + gruppiert(l.Einwohner) + " Menschen, und über " +
                                 gruppiert(grenze) +
                                 " (dem 1,75-Fachen der Tragfähigkeit) rafft eine schwere Pest 30 % dahin";
        if (mindestens > grenze) {
            aus.push_back({Warnungsart::Pest, Schwere::Gefahr, Abhilfe::Einnahmen,
                           vorn + ": mit dem nächsten Jahreswechsel wächst das Volk auf mindestens " +
                               gruppiert(mindestens) + ", die Pest kommt gewiss."});
            continue;
        }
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

std::string bankrottFolge(int16_t zaehler) {
    if (zaehler <= 1) return "der dritte in diesem Jahrhundert, und das Spiel wäre verloren";
    if (zaehler == 2) return "der zweite in diesem Jahrhundert; ein dritter wäre das Ende des Spiels";
    return "der erste in diesem Jahrhundert; der dritte wäre das Ende des Spiels";
}

void kassenWarnungen(const Spielstand &s, std::vector<Warnung> &aus) {
    const Haushaltslauf h = haushaltslauf(s);
    const int64_t saldo = h.einnahmen - h.ausgaben;
    const int64_t sold = 250 * (int64_t{s.Infanteristen} + offiziere(s.Infanteristen)) + 2000 * int64_t{s.Streitwagen};
    const Abhilfe abhilfe = sold > h.ausgaben - sold ? Abhilfe::Armee : Abhilfe::Ausgaben;
    const std::string lauf = "Bei den jetzigen Einnahmen und Ausgaben " +
                             (saldo < 0 ? "verliert der Staatsschatz jedes Jahr etwa " + geldFormat(-saldo)
                                        : "gewinnt der Staatsschatz jedes Jahr etwa " + geldFormat(saldo));
    if (h.jahreBisBankrott > 0 && h.jahreBisBankrott <= kBankrottNah) {
        const Schwere w = h.jahreBisBankrott <= 2 || h.zaehlerDann <= 1 ? Schwere::Gefahr : Schwere::Warnung;
        aus.push_back({Warnungsart::Staatsbankrott, w, abhilfe,
                       lauf + ", und " + wann(h.jahreBisBankrott) + " liegt er unter der Schuldengrenze von " +
                           geldFormat(-h.grenze) + ": ein Staatsbankrott, " + bankrottFolge(h.zaehlerDann) + "."});
        return;
    }
    if (saldo >= 0) return;
    // Years until the treasures of the realm are used up.
    const int64_t leer = h.schatz <= 0 ? 0 : (h.schatz + (-saldo) - 1) / (-saldo);
    std::string text = lauf + "; " +
                       (h.schatz <= 0 ? "er ist schon aufgebraucht (" + geldFormat(h.schatz) + ")"
                                      : "die " + geldFormat(h.schatz) + " reichen noch " + jahre(leer));
    if (h.jahreBisBankrott > 0)
        text += ", und in " + jahre(h.jahreBisBankrott) + " droht der Staatsbankrott.";
    else
        text += ".";
    aus.push_back({Warnungsart::Staatskasse,
                   h.jahreBisBankrott > 0 || leer <= kBankrottNah ? Schwere::Warnung : Schwere::Hinweis, abhilfe,
                   text});
}

void stimmungsWarnung(const Spielstand &s, const Aufwand &a, const Haushaltslauf &h, std::vector<Warnung> &aus) {
    // Step 27 of the next turn, at the treasure the next check will see; a
    // plague that year would cost two more points.
    const double volk = static_cast<double>(reichsEinwohner(s, kBabylonien));
    const double schatz = static_cast<double>(h.schatz + h.einnahmen - h.ausgaben) +
                          250.0 * (double{1.0} * s.Infanteristen + offiziere(s.Infanteristen)) + 2000.0 * s.Streitwagen;
    float z = 0.0F;
    auto aendere = [&](double d) { z = static_cast<float>(z + d); };
    if (schatz > 25.0 * volk) aendere(1.0);
    if (schatz < 10.0 * volk) aendere(-1.0);
    if (schatz < 0) aendere(-1.0);
    aendere(a.AgrarAufwand / 10.0);
    aendere(a.HandelAufwand / 10.0);
    const double kultur = a.KulturAufwand / 10.0;
    aendere(kultur);
    aendere(-static_cast<double>(s.Justiz));
    aendere(-s.Steuersatz / 3.63636);
    aendere(-s.Zollsatz / 3.63636);
    const int stufe = stimmungsStufe(z);
    if (stufe > 2) return;  // "ohne viel Palaver" or better
    const int64_t punkte = in32(static_cast<double>(z) + kultur);
    aus.push_back({Warnungsart::Stimmung, stufe == 0 ? Schwere::Warnung : Schwere::Hinweis, Abhilfe::Einnahmen,
                   std::string("Bei den jetzigen Sätzen und Ausgaben verfolgen die Bürger die Politik ") +
                       stimmungsWorte(stufe) + " (Zufriedenheit " + dezimal(z, 2) +
                       "), und der Punktestand ändert sich jährlich um " + dezimal(static_cast<double>(punkte), 0) +
                       "."});
}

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

bool einmarschBald(int16_t zustand) {
    // Open wars and offers of peace (which may be refused) are open again
    // when the invasions come; a declaration only the turn after.
    return zustand == kKriegOffen || zustand == kFriedenAngeboten || zustand == kFeldzugGefuehrt;
}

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
                           Abhilfe::Armee, vorn + ", und selbst das kleinste ist größer" + eigen});
        } else if (gross.soldaten > s.Infanteristen) {
            aus.push_back(
                {Warnungsart::Feind, Schwere::Warnung, Abhilfe::Armee, vorn + ", und es kann größer sein" + eigen});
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
        if (partner == 0 || s.Handelsabkommen(2, k) != 1) continue;
        aus.push_back({Warnungsart::Handelsende, Schwere::Hinweis, Abhilfe::Handel,
                       "Das Handelsabkommen mit " + s.land(partner).LandName +
                           " läuft mit dem nächsten Jahreswechsel aus; danach bringt es keinen Handel mehr."});
    }
    if (s.AnleiheRestjahre >= 1 && s.AnleiheRestjahre <= 2) {
        const int32_t kasse = s.babylonien().Kasse;
        const bool knapp = kasse < s.AnleiheRueckzahlung;
        aus.push_back({Warnungsart::Anleihe, knapp ? Schwere::Warnung : Schwere::Hinweis,
                       knapp ? Abhilfe::Ueberweisung : Abhilfe::Anleihe,
                       "Die Anleihe läuft " + wann(s.AnleiheRestjahre) + " ab, und dann werden " +
                           geldFormat(s.AnleiheRueckzahlung) + " aus der Kasse Babyloniens zurückgezahlt, die jetzt " +
                           geldFormat(kasse) + " hält."});
    }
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

Haushaltslauf haushaltslauf(const Spielstand &s) {
    Haushaltslauf h;
    const int n = provinzAnzahl(s, kBabylonien);
    const int64_t volk = reichsEinwohner(s, kBabylonien);
    for (int p : laenderIn(s.babylonien().Machtbereich)) {
        const Land &l = s.land(p);
        h.einnahmen += int64_t{l.SteuerEinnahmen} + l.JustizEinnahmen + l.ZollEinnahmen;
    }
    // The lease reaches the realm once divided by its provinces.
    if (s.PalastAecker > 499 && n > 0)
        h.einnahmen += static_cast<int64_t>(runde(static_cast<double>(s.Pachtzins) * s.PalastAecker / n));
    const double summe = s.Flag03 == kAn ? 10.0 * static_cast<double>(volk) : static_cast<double>(s.HaushaltsSumme);
    const int64_t budget =
        static_cast<int64_t>(runde(summe * (double{1.0} * s.AnteilAgrar + s.AnteilHandel + s.AnteilKultur) / 100.0));
    const int64_t sold =
        kSold * (int64_t{s.Infanteristen} + offiziere(s.Infanteristen)) + kMiete * int64_t{s.Streitwagen};
    h.ausgaben = budget + sold;
    h.schatz = reichsSchatz(s, kBabylonien);
    h.grenze = static_cast<int64_t>(Schuldengrenze(static_cast<double>(volk), n, 30000000.0));

    // The check of each year sees the treasures after the economy; the pay,
    // the rent and a loan falling due are booked after it, so they weigh on
    // the next year's check.
    int64_t schatz = h.schatz;
    int16_t zaehler = s.BankrottZaehler;
    const int64_t wirtschaft = h.einnahmen - budget;
    for (int k = 1; k <= kHorizont; ++k) {
        const int64_t jahr = int64_t{s.Jahr} - k;
        if (jahr < s.endjahr()) break;
        if (jahr % 100 == 0) zaehler = 3;
        const int64_t pruefung = schatz + wirtschaft;
        if (pruefung < -h.grenze) {
            h.jahreBisBankrott = k;
            h.zaehlerDann = zaehler;
            break;
        }
        schatz = pruefung - sold - (s.AnleiheRestjahre == k ? int64_t{s.AnleiheRueckzahlung} : 0);
    }
    return h;
}

Beratung beraten(const Spielstand &s) {
    Beratung b;
    b.jahr = s.Jahr;
    if (s.SpielLaeuft != kAn) {
        b.leer = "Das Spiel ist verloren; der Berater hat nichts mehr zu raten.";
        b.zeile = "Berater: Spiel verloren";
        return b;
    }
    const Aufwand a = naechsterAufwand(s, reichsEinwohner(s, kBabylonien));
    kassenWarnungen(s, b.warnungen);
    stimmungsWarnung(s, a, haushaltslauf(s), b.warnungen);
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
