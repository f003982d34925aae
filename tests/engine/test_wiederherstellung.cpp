// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery: the running game kept after every year turn, offered again
// by the next start when the program did not end cleanly.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/persist/datei.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/verlaufsdatei.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/sim/jahreswechsel.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"
#include "testspiel.h"

using namespace keltosar;
namespace fs = std::filesystem;

namespace {

struct Lauf {
    Spielstand s = test::testSpiel(100, 0.0F, "Hammurapi");
    test::FesterZufall z;
    test::FakeDialoge d;
    void jahre(int n) {
        for (int k = 0; k < n; ++k) Jahreswechsel(s, z, d);
    }
};

}  // namespace

// A program killed after its year turns leaves the last of them behind; the
// next program finds it, names its player and year, and continues it with
// its history. While the first program runs, a second one in the same
// folder neither offers nor writes a recovery.
TEST(Wiederherstellung, TheLastYearTurnSurvivesAKill) {
    test::TempOrdner ordner;
    Lauf l;
    auto erster = std::make_unique<Wiederherstellung>(l.s.Dateien);
    ASSERT_TRUE(erster->sperren());
    EXPECT_FALSE(erster->gefunden().has_value());  // nothing left by another program
    std::vector<int32_t> gesichert;
    erster->nachSichern = [&gesichert](int32_t jahr) { gesichert.push_back(jahr); };
    l.jahre(3);
    ASSERT_TRUE(erster->sichern(l.s));
    erster->warten();
    l.jahre(1);
    ASSERT_TRUE(erster->sichern(l.s));
    erster->warten();
    EXPECT_EQ(gesichert, (std::vector<int32_t>{1697, 1696}));
    // The second year grew the history's file, written whole the first time.
    EXPECT_NE(dateiLesen(verlaufPfad(kWiederherstellungsDatei)).value_or("").find("\nnachtrag 1\n"), std::string::npos);
    EXPECT_EQ(spielstandFingerabdruck(dateiLesen(kWiederherstellungsDatei).value_or("")),
              spielstandFingerabdruck(*spielstandText(l.s, kAus)));

    Wiederherstellung zweiter(l.s.Dateien);
    EXPECT_FALSE(zweiter.sperren());
    EXPECT_FALSE(zweiter.gefunden().has_value());
    Lauf anderer;
    EXPECT_FALSE(zweiter.sichern(anderer.s));

    erster.reset();  // killed: the lock goes with the program, the files stay
    // ... and so do the temporary files of writes it did not finish.
    ASSERT_TRUE(atomarSchreiben(".Keltosar-Wiederherstellung.aB3dE9.tmp", "halb"));
    ASSERT_TRUE(atomarSchreiben(".Keltosar-Wiederherstellung.kvl.aB3dE9.tmp", "halb"));
    ASSERT_TRUE(atomarSchreiben("spiel.kel.aB3dE9.tmp", "nicht der Wiederherstellung"));
    Wiederherstellung naechster(l.s.Dateien);
    ASSERT_TRUE(naechster.sperren());
    EXPECT_FALSE(fs::exists(".Keltosar-Wiederherstellung.aB3dE9.tmp"));
    EXPECT_FALSE(fs::exists(".Keltosar-Wiederherstellung.kvl.aB3dE9.tmp"));
    EXPECT_TRUE(fs::exists("spiel.kel.aB3dE9.tmp"));
    const auto gefunden = naechster.gefunden();
    ASSERT_TRUE(gefunden.has_value());
    EXPECT_EQ(gefunden->spieler, "Hammurapi");
    EXPECT_EQ(gefunden->jahr, 1696);
    EXPECT_EQ(fortsetzungsFrage(*gefunden).text,
              "  Keltosar wurde beim letzten Mal nicht ordnungsgemäß beendet.\r\n  Soll die Amtszeit von Hammurapi "
              "im Jahr 1696 v. Chr. fortgesetzt werden?   ");

    Spielstand weiter = test::testSpiel(100, 0.0F, "Neu");
    weiter.Spielpfad = "reich.kel";
    ASSERT_TRUE(naechster.fortsetzen(weiter));
    EXPECT_EQ(*spielstandText(weiter, kAus), *spielstandText(l.s, kAus));
    EXPECT_EQ(weiter.Geschichte, l.s.Geschichte);
    EXPECT_EQ(weiter.Geschichte.jahre().size(), 4U);
    EXPECT_TRUE(weiter.laeuft());
    EXPECT_EQ(weiter.Spielpfad, "");
    EXPECT_EQ(weiter.Reporter.text(), fortsetzungsAbsatz(weiter) + "\r\n\r\n" + jahresKopf(1696));

    // Given up (or ended cleanly): nothing is offered again.
    naechster.entfernen();
    EXPECT_FALSE(fs::exists(kWiederherstellungsDatei));
    EXPECT_FALSE(fs::exists(verlaufPfad(kWiederherstellungsDatei)));
    EXPECT_FALSE(naechster.gefunden().has_value());
}

// Years handed over faster than the disk takes them are written together
// (however the worker's timing falls): the recovery ends with the newest
// year and its history holds every one.
TEST(Wiederherstellung, YearsThatComeFastAreKeptTogether) {
    test::TempOrdner ordner;
    Lauf l;
    Wiederherstellung w(l.s.Dateien);
    ASSERT_TRUE(w.sperren());
    for (int k = 0; k < 6; ++k) {
        l.jahre(1);
        ASSERT_TRUE(w.sichern(l.s));
    }
    w.warten();
    EXPECT_EQ(dateiLesen(kWiederherstellungsDatei), spielstandText(l.s, kAus));
    Verlauf v;
    ASSERT_TRUE(verlaufLesen(dateiLesen(verlaufPfad(kWiederherstellungsDatei)).value_or(""), v).gelesen);
    EXPECT_EQ(v, l.s.Geschichte);
    EXPECT_EQ(v.jahre().size(), 6U);
}

// A lost game is no reign to continue; a link in the recovery's place is
// neither written through nor removed; a recovery that does not read is
// not offered.
TEST(Wiederherstellung, OnlyARunningGameIsKeptAndOnlyInItsOwnFile) {
    test::TempOrdner ordner;
    Lauf l;
    Wiederherstellung w(l.s.Dateien);
    ASSERT_TRUE(w.sperren());
    l.jahre(1);
    ASSERT_TRUE(w.sichern(l.s));
    w.warten();
    ASSERT_TRUE(fs::exists(kWiederherstellungsDatei));
    l.s.SpielLaeuft = kAus;
    EXPECT_FALSE(w.sichern(l.s));
    EXPECT_FALSE(fs::exists(kWiederherstellungsDatei));

    ASSERT_TRUE(atomarSchreiben("fremd", "fremd"));
    fs::create_symlink("fremd", kWiederherstellungsDatei);
    l.s.SpielLaeuft = kAn;
    EXPECT_TRUE(w.sichern(l.s));
    w.warten();
    w.entfernen();
    EXPECT_TRUE(fs::is_symlink(kWiederherstellungsDatei));
    EXPECT_EQ(dateiLesen("fremd"), "fremd");
    EXPECT_FALSE(w.gefunden().has_value());

    fs::remove(kWiederherstellungsDatei);
    ASSERT_TRUE(atomarSchreiben(kWiederherstellungsDatei, "kein Spielstand"));
    EXPECT_FALSE(w.gefunden().has_value());
    Spielstand s = l.s;
    EXPECT_FALSE(w.fortsetzen(s));
    EXPECT_EQ(*spielstandText(s, kAus), *spielstandText(l.s, kAus));
}
