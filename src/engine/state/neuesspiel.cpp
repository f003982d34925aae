// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/neuesspiel.h"

#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"

namespace keltosar {

void landTabelleSetzen(Spielstand &s) {
    for (int i = 1; i <= kLaender; ++i) {
        // Row i − 1 holds land i.
        const LandDaten &d = kLandTabelle[static_cast<std::size_t>(i - 1)];
        Land &l = s.land(i);
        l.LandName = d.name;
        l.LandKuerzel = d.kuerzel;
        l.Hauptstadt = d.hauptstadt;
        l.Nachbarn = d.nachbarn;
        l.StartEinwohner = d.startEinwohner;
        // Only constants are written; populations, treasuries and realms are left as they were.
        l.LandNr = i;
    }
}

void NeuesSpiel(Spielstand &s, Zufall &z) {
    s.Jahr = kStartjahr;
    // Names, codes and neighbours must be in place before einzelreicheAnlegen reads them.
    landTabelleSetzen(s);
    for (int i = 1; i <= kLaender; ++i) {
        const LandDaten &d = kLandTabelle[static_cast<std::size_t>(i - 1)];
        Land &l = s.land(i);
        l.Einwohner = d.startEinwohner;
        l.Kampfkraft = d.kampfkraft;
        l.Befestigung = d.befestigung;
    }
    for (int i = 1; i <= kLaender; ++i) {
        Land &l = s.land(i);
        // Uses the population set in the loop above, so this loop must come after it.
        kontoSetzen(l.Kasse, 10 * l.Einwohner);
    }
    // Every land starts as a realm of its own: no overlord, itself as its realm, its neighbours as
    // its border.
    einzelreicheAnlegen(s);
    // The rich lands start with more silver than their people alone would give.
    for (int i = 1; i <= kLaender; ++i) {
        const double faktor = kLandTabelle[static_cast<std::size_t>(i - 1)].kassenFaktor;
        // Example: Ägypten has 1,150,000 × 10 = 11,500,000, times 1.5 gives 17,250,000; lands with
        // a factor of 1.0 are not touched.
        if (faktor != 1.0) kontoSetzen(s.land(i).Kasse, s.land(i).Kasse * faktor);
    }

    kontoSetzen(s.PalastAecker, 100000);
    s.babylonien().AgrarErtrag = 300000;
    s.babylonien().Produktion = 45000;
    // Babylonia's factor is 1.0, so this is its treasury from 10 × 200,000.
    s.HaushaltsSumme = s.babylonien().Kasse;

    s.Infanteristen = 0;
    s.Streitwagen = 0;
    s.EisenForschung.clear();
    s.StreitwagenForschung.clear();
    s.AgrarNiveau = s.HandelNiveau = s.KulturNiveau = 33.0F;
    s.Handelsabkommen.leeren();
    s.Kriege.leeren();

    // Reseeded before the draw, so each new game starts a new sequence.
    z.reseed();
    // 17 plus the rounded-down tenfold draw: a draw of 0.35 gives 17 + 3 = 20.
    s.Landpreis = 17 + static_cast<int32_t>(abrunden(10.0 * z.rnd()));

    s.Score = 500;
    s.Steuersatz = 10;
    s.Zollsatz = 5;
    s.Pachtzins = 1;
    s.AnteilAgrar = s.AnteilHandel = s.AnteilKultur = 0;
    s.SteuerSumme = 5 * s.babylonien().Einwohner;
    s.Justiz = 2;
    s.AnleiheRestjahre = -1;
    s.Geburten = 6660;
    s.Todesfaelle = 5180;
    s.EinwohnerVorjahr = 198000;
    s.Einwanderer = 4040;
    s.Auswanderer = 3520;
    s.SpielLaeuft = kAn;
    s.BankrottZaehler = 3;
    // A name left by the start dialog is kept; only an empty name is replaced.
    if (s.Spielername.empty()) s.Spielername = "Jemand";

    // The assignment drops the old report and resets its written count.
    s.Reporter = jahresKopf(s.Jahr);
    s.Geschichte.leeren();
    // Each paragraph goes in front, so the text reads the citizens' line first, then the
    // appointment, then the year header.
    berichtHinzufuegen(s, ernennungsAbsatz(s));
    berichtHinzufuegen(s, "Die Bürger verfolgen die Politik des Schatzkanzlers mit großer Hoffnung.");
    s.TopEingetragen = kAus;
}

}  // namespace keltosar
