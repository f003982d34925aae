// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game loaded into a freshly started program goes on exactly as the
// game that was never saved: the same numbers drawn, the same windows, the
// same values saved after every year. The program that loads it holds
// nonsense in every value the file does not carry, so a rule that read one
// of them before the year turn computes it anew would show here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/military/kriege.h"
#include "engine/military/schlacht.h"
#include "engine/military/sieg.h"
#include "engine/persist/einstellungen.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/startup/befehle.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "temp_ordner.h"

namespace keltosar {
namespace {

// Every window as one line of text, in order; questions are declined, the
// bankruptcy window takes the first measure.
class Protokoll final : public Dialoge {
public:
    std::vector<std::string> fenster;

    void meldung(const Meldung &m) override { fenster.push_back("meldung " + m.titel + ": " + m.text); }
    bool frage(const Frage &f) override {
        fenster.push_back("frage " + f.titel + ": " + f.text);
        return false;
    }
    void verloren(const std::string &text) override { fenster.push_back("verloren " + text); }
    int pleite(const std::string &text) override {
        fenster.push_back("pleite " + text);
        return 1;
    }
    void schlacht(const SchlachtBericht &b, const Fenster &ok) override {
        fenster.push_back("schlacht " + b.LabelA + b.LabelB + b.LabelC + b.LabelD1 + b.LabelD2);
        ok();
    }
    int siegWahl(const SiegLage &l) override {
        fenster.push_back("sieg " + l.Label1);
        return kSiegFensterGeschlossen;
    }
    void result2(const std::string &text) override { fenster.push_back("result2 " + text); }
};

EchterZufall stehendeUhr(uint64_t seed) {
    return EchterZufall(seed, [] { return uint64_t{0}; });
}

std::string gespeichert(const Spielstand &s) { return spielstandText(s, s.Flag03 != kAus ? kAn : kAus).value(); }

// A program just started, which began a game of its own, and then every
// value a saved game does not carry spoiled.
Spielstand verdorbenesProgramm() {
    Spielstand p;
    programmstart(p, Optionen{});
    EchterZufall z = stehendeUhr(99);
    spielBeginnen(p, z, [&] {
        p.Spielername = "Anderer";
        p.Spieldauer = 1000;
    });
    for (int i = 1; i <= kLaender; ++i) p.land(i).SteuerEinnahmen = 987654;
    p.SchatzSumme = -123456789;
    p.ErnteIndex = 4242;
    p.ProduktionIndex = -4242;
    p.InfoLand = 13;
    p.Zufrieden = 77.0F;
    p.Gegner = LandIndex("EG");
    p.Schlachtfeld = LandIndex("EG");
    p.Angreifer = kAn;
    p.Reporter = "Verdorben";
    p.Dateien.topListe = "/keltosar-gibt-es-nicht/Top10.top";
    return p;
}

// A game at war, with an army, a loan and trade; the Top-10 list is out of
// reach, so that a game that ends writes nothing both games could share.
Spielstand kriegsspiel(EchterZufall &z) {
    Spielstand s;
    programmstart(s, Optionen{});
    s.Spielername = "Fortsetzung";
    s.Spieldauer = 500;
    NeuesSpiel(s, z);
    s.Dateien.topListe = "/keltosar-gibt-es-nicht/Top10.top";
    s.Steuersatz = 15;
    s.AnteilAgrar = 30;
    s.AnteilHandel = 30;
    s.AnteilKultur = 30;
    s.Infanteristen = 1000;
    s.Kriege(1, 1) = static_cast<int16_t>(LandIndex("AB"));
    s.Kriege(2, 1) = kKriegOffen;
    s.Kriege(1, 2) = static_cast<int16_t>(LandIndex("NA"));
    s.Kriege(2, 2) = kKriegErklaert;
    s.Handelsabkommen(1, 1) = static_cast<int16_t>(LandIndex("EG"));
    s.Handelsabkommen(2, 1) = 5;
    return s;
}

TEST(Fortsetzung, EinGeladenesSpielGehtWieDasUngespeicherteWeiter) {
    test::TempOrdner ordner;
    int runden = 0;
    for (const uint64_t seed : {3U, 17U, 40U, 41U}) {
        EchterZufall z = stehendeUhr(seed);
        Spielstand s = kriegsspiel(z);
        for (int abschnitt = 0; abschnitt < 12 && s.laeuft(); ++abschnitt) {
            // The army is brought back to strength before each save, so that
            // the war goes on for years.
            s.Infanteristen = std::max(s.Infanteristen, 1500);
            Protokoll still;
            ASSERT_TRUE(SpielSpeichern(s, "fortsetzung.kel", still));
            Spielstand geladen = verdorbenesProgramm();
            Protokoll ladeFenster;
            const Ladebericht b = SpielLaden(geladen, "fortsetzung.kel", ladeFenster);
            ASSERT_TRUE(b.geladen()) << b.grund;
            ASSERT_EQ(gespeichert(geladen), gespeichert(s));

            EchterZufall zGeladen = z;
            Protokoll dUngespeichert;
            Protokoll dGeladen;
            for (int jahr = 0; jahr < 5 && s.laeuft() && geladen.laeuft(); ++jahr) {
                Jahreswechsel(s, z, dUngespeichert);
                Jahreswechsel(geladen, zGeladen, dGeladen);
                const std::string wo = "seed " + std::to_string(seed) + ", " + std::to_string(s.Jahr) + " v. Chr.";
                ASSERT_EQ(z.gezogen(), zGeladen.gezogen()) << wo;
                ASSERT_EQ(dUngespeichert.fenster, dGeladen.fenster) << wo;
                ASSERT_EQ(gespeichert(s), gespeichert(geladen)) << wo;
                // What the year turn computes anew holds again, whatever the
                // program held before the load; a year that ends the game
                // computes them no more.
                if (!s.laeuft()) break;
                EXPECT_EQ(s.SchatzSumme, geladen.SchatzSumme) << wo;
                EXPECT_EQ(s.ErnteIndex, geladen.ErnteIndex) << wo;
                EXPECT_EQ(s.ProduktionIndex, geladen.ProduktionIndex) << wo;
                EXPECT_EQ(s.Zufrieden, geladen.Zufrieden) << wo;
                EXPECT_EQ(s.babylonien().SteuerEinnahmen, geladen.babylonien().SteuerEinnahmen) << wo;
                ++runden;
            }
        }
    }
    // The games ran long enough to say something.
    EXPECT_GT(runden, 60);
}

}  // namespace
}  // namespace keltosar
