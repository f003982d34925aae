#include "engine/state/neuesspiel.h"

#include <set>

#include "engine/base/zahlen.h"
#include "engine/sim/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"

namespace keltosar {

void NeuesSpiel(Spielstand &s, Zufall &z) {
    s.Jahr = kStartjahr;
    for (int i = 1; i <= kLaender; ++i) {
        const LandDaten &d = kLandTabelle[static_cast<std::size_t>(i - 1)];
        Land &l = s.land(i);
        l.LandName = d.name;
        l.LandKuerzel = d.kuerzel;
        l.Hauptstadt = d.hauptstadt;
        l.Nachbarn = d.nachbarn;
        l.Einwohner = l.StartEinwohner = d.startEinwohner;
        l.Kampfkraft = d.kampfkraft;
        l.Befestigung = d.befestigung;
    }
    for (int i = 1; i <= kLaender; ++i) {
        Land &l = s.land(i);
        l.LandNr = i;
        l.Kasse = 10 * l.Einwohner;
        alsEigenesReich(s, i);
    }
    // The rich lands start with more silver than their people alone would give.
    for (int i = 1; i <= kLaender; ++i) {
        const double faktor = kLandTabelle[static_cast<std::size_t>(i - 1)].kassenFaktor;
        if (faktor != 1.0) s.land(i).Kasse = in32(s.land(i).Kasse * faktor);
    }

    s.PalastAecker = 100000;
    s.babylonien().AgrarErtrag = 300000;
    s.babylonien().Produktion = 45000;
    s.HaushaltsSumme = s.babylonien().Kasse;

    s.Infanteristen = 0;
    s.Streitwagen = 0;
    s.EisenForschung.clear();
    s.StreitwagenForschung.clear();
    s.AgrarNiveau = s.HandelNiveau = s.KulturNiveau = 33.0F;
    s.Handelsabkommen.leeren();
    s.Kriege.leeren();

    z.reseed();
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
    if (s.Spielername.empty()) s.Spielername = "Jemand";

    s.Reporter = jahresKopf(s.Jahr);
    berichtHinzufuegen(s, ernennungsAbsatz(s));
    berichtHinzufuegen(s, "Die Bürger verfolgen die Politik des Schatzkanzlers mit großer Hoffnung.");
    s.TopEingetragen = kAus;
}

std::vector<std::string> realmFehler(const Spielstand &s) {
    std::vector<std::string> fehler;
    auto melde = [&](const Land &l, const std::string &was) { fehler.push_back(l.LandKuerzel + ": " + was); };

    for (int i = 1; i <= kLaender; ++i) {
        const Land &l = s.land(i);
        int fundstellen = 0;
        for (int j = 1; j <= kLaender; ++j)
            for (auto c : codes(s.land(j).Machtbereich))
                if (c == l.LandKuerzel) ++fundstellen;
        if (fundstellen != 1) melde(l, "stands in " + std::to_string(fundstellen) + " realms");

        if (l.unabhaengig()) {
            if (codeAn(l.Machtbereich, 1) != l.LandKuerzel)
                melde(l, "independent but its realm does not start with it");
            if (l.Machtbereich.size() % 2 != 0) melde(l, "realm list of odd length");
            // Conquests may append a neighbour list twice, so only the set of
            // codes is fixed: the neighbours of all lands of the realm.
            std::set<std::string_view> erwartet;
            for (int p : landIndizes(l.Machtbereich)) {
                for (auto c : codes(s.land(p).Nachbarn)) erwartet.insert(c);
                if (p != i && s.land(p).Lehnsherr != l.LandKuerzel)
                    melde(s.land(p), "in the realm of " + l.LandKuerzel + " but its overlord differs");
            }
            const auto grenze = codes(l.Grenzlaender);
            if (std::set<std::string_view>(grenze.begin(), grenze.end()) != erwartet)
                melde(l, "border list does not match its realm");
        } else {
            if (!l.Machtbereich.empty()) melde(l, "province with a realm of its own");
            const int herr = LandIndex(l.Lehnsherr);
            if (herr == 0)
                melde(l, "overlord is no land");
            else if (!s.land(herr).unabhaengig())
                melde(l, "overlord is a province itself");
            else if (!enthaeltCode(s.land(herr).Machtbereich, l.LandKuerzel))
                melde(l, "missing from its overlord's realm");
        }
    }
    if (s.laeuft() && !s.babylonien().unabhaengig()) fehler.emplace_back("BA: not independent while the game runs");
    return fehler;
}

}  // namespace keltosar
