// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/persist/datei.h"
#include "engine/persist/topliste.h"
#include "engine/policy/pleite.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/sim/spielende.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"

using namespace keltosar;
using keltosar::test::FakeDialoge;
using keltosar::test::FesterZufall;

namespace {
Spielstand neu() {
    Spielstand s = test::testSpiel();
    s.EinwohnerVorjahr = 200000;
    return s;
}
}  // namespace

TEST(Staatsbankrott, DebtLimitOfTheRealm) {
    struct Fall {
        int32_t schatz;
        int32_t einwohner;
        int laender;
        bool bankrott;
    };
    const Fall faelle[] = {
        {-10000000, 200000, 1, false},
        {-10000001, 200000, 1, true},
        {-60000000, 2000000, 2, false},  // 100,000,000 is capped at 60,000,000
        {-60000001, 2000000, 2, true},
    };
    for (const auto &f : faelle) {
        Spielstand s = neu();
        if (f.laender == 2) einzellandErobern(s, kBabylonien, 10);
        s.EinwohnerVorjahr = f.einwohner;
        s.SchatzSumme = f.schatz;
        FesterZufall z;
        FakeDialoge d;
        d.pleiteWahlen = {0};
        EXPECT_FALSE(staatsbankrottPruefen(s, z, d));
        EXPECT_EQ(s.BankrottZaehler, f.bankrott ? 2 : 3) << f.schatz;
        EXPECT_EQ(d.protokoll.size(), f.bankrott ? 1u : 0u) << f.schatz;
    }
}

TEST(Staatsbankrott, MeasureBringsMoneyAndClosingBringsNothing) {
    Spielstand s = neu();
    s.SchatzSumme = -12000000;
    SkriptZufall z({0.0F});
    FakeDialoge d;
    d.pleiteWahlen = {1};
    staatsbankrottPruefen(s, z, d);
    ASSERT_EQ(d.protokoll.size(), 2u);
    EXPECT_EQ(d.protokoll[0].text, "Staatsschatz:  -12.000.000 $");
    EXPECT_EQ(d.protokoll[1].titel, "Pleite im Staatshaushalt");
    EXPECT_EQ(d.protokoll[1].text, "Die einmalige Vermögens-Sondersteuer erbrachte:\r\n6.000.000 $");
    EXPECT_EQ(s.babylonien().Kasse, 8000000);
    EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")), d.protokoll[1].text);

    // The close box: no money, no message, no paragraph, but the count is used.
    Spielstand t = neu();
    t.SchatzSumme = -12000000;
    const std::string bericht = t.Reporter.text();
    FakeDialoge d2;
    d2.pleiteWahlen = {0};
    staatsbankrottPruefen(t, z, d2);
    EXPECT_EQ(t.BankrottZaehler, 2);
    EXPECT_EQ(t.babylonien().Kasse, 2000000);
    EXPECT_EQ(t.Reporter.text(), bericht);
    EXPECT_EQ(d2.protokoll.size(), 1u);
}

TEST(Staatsbankrott, LevyRanges) {
    EXPECT_EQ(pleiteSpanne(-1000000).niedrig, 500000);
    EXPECT_EQ(pleiteSpanne(-1000000).hoch, 2000000);
    EXPECT_EQ(pleiteSpanne(-3).niedrig, 2);  // 1.5 rounds to even
    EXPECT_EQ(pleiteSpanne(-3).hoch, 6);
    // Beyond what 32 bits can double: the range stays sound.
    EXPECT_EQ(pleiteSpanne(std::numeric_limits<int32_t>::min()).niedrig, 1073741824);
    EXPECT_EQ(pleiteSpanne(std::numeric_limits<int32_t>::min()).hoch, 4294967296);

    const std::pair<float, int64_t> faelle[] = {{0.0F, 500000}, {0.99999994F, 2000000}, {0.5F, 1250000}};
    for (const auto &[r, betrag] : faelle) {
        Spielstand s = neu();
        s.SchatzSumme = -1000000;
        SkriptZufall z({r});
        FakeDialoge d;
        EXPECT_EQ(pleiteMassnahme(s, z, d, 3), betrag) << r;
        EXPECT_EQ(d.protokoll[0].text.substr(0, 52), "Die freiwillige Kollekte während des Neujahrsfestes");
    }
    Spielstand s = neu();
    s.SchatzSumme = std::numeric_limits<int32_t>::min();
    s.babylonien().Kasse = 0;
    SkriptZufall z({0.99999994F});
    FakeDialoge d;
    pleiteMassnahme(s, z, d, 2);
    EXPECT_EQ(s.babylonien().Kasse, std::numeric_limits<int32_t>::max());
}

TEST(Staatsbankrott, ThirdBankruptcyOfACenturyLosesTheGame) {
    test::TempOrdner ordner;
    Spielstand s = neu();
    s.Score = 1000;
    s.SchatzSumme = -20000000;
    FesterZufall z;
    FakeDialoge d;
    d.pleiteWahlen = {2, 3};
    EXPECT_FALSE(staatsbankrottPruefen(s, z, d, Top10Eintrag));
    EXPECT_FALSE(staatsbankrottPruefen(s, z, d, Top10Eintrag));
    EXPECT_TRUE(staatsbankrottPruefen(s, z, d, Top10Eintrag));
    EXPECT_EQ(s.BankrottZaehler, 0);
    EXPECT_EQ(s.SpielLaeuft, kAus);
    EXPECT_EQ(s.Score, 100);
    EXPECT_EQ(d.protokoll.back().art, "verloren");
    EXPECT_EQ(d.protokoll.back().text.substr(0, 48), "Dreimal Staatsbankrott in nur einem Jahrhundert!");
    // The Top-10 entry holds the reduced score.
    EXPECT_EQ(dateiLesen(kTopDatei), std::optional<std::string>(" 1 \r\nJemand,1000,100\r\n"));
    EXPECT_EQ(s.TopEingetragen, kAn);
}

TEST(Staatsbankrott, CenturyResetComesBeforeTheCheckOfTheSameTurn) {
    test::TempOrdner ordner;
    Spielstand s = neu();
    s.Jahr = 1501;
    s.BankrottZaehler = 1;
    s.babylonien().Kasse = -500000000;
    FesterZufall z;
    FakeDialoge d;
    d.pleiteWahlen = {0};
    Jahreswechsel(s, z, d);
    EXPECT_EQ(s.Jahr, 1500);
    EXPECT_EQ(s.BankrottZaehler, 2);
    EXPECT_TRUE(s.laeuft());

    // A third bankruptcy ends the turn before the mood: no mood paragraph that year.
    s.BankrottZaehler = 1;
    d.pleiteWahlen.clear();
    Jahreswechsel(s, z, d);
    EXPECT_FALSE(s.laeuft());
    const std::string jahr1499 = s.Reporter.text().substr(0, s.Reporter.text().find("Jahres-Report des Jahres 1499"));
    EXPECT_EQ(jahr1499.find("Die Bürger verfolgen"), std::string::npos);

    // From now on every turn only shows the lost-game window again.
    const int32_t score = s.Score;
    Jahreswechsel(s, z, d);
    EXPECT_EQ(s.Score, score - 900);
    EXPECT_EQ(s.Jahr, 1499);
}

TEST(Spielende, TimeLimitEntersTheTopTenOnce) {
    test::TempOrdner ordner;
    Spielstand s = neu();
    s.Spieldauer = 100;
    s.Jahr = 1600;
    s.Score = 777;
    FesterZufall z;
    FakeDialoge d;
    Jahreswechsel(s, z, d, Top10Eintrag);
    EXPECT_EQ(dateiLesen(kTopDatei), std::optional<std::string>(" 1 \r\nJemand,100,777\r\n"));
    // Extended and ended again: no second entry.
    s.Spieldauer = 250;
    s.Jahr = 1450;
    Jahreswechsel(s, z, d, Top10Eintrag);
    EXPECT_EQ(dateiLesen(kTopDatei), std::optional<std::string>(" 1 \r\nJemand,100,777\r\n"));
}

// The turn says when a game ends; only the port its caller hands in keeps a
// list. Without one no file is written and the game is not marked entered.
TEST(Spielende, TheTurnHandsTheEndOfTheGameToItsPort) {
    test::TempOrdner ordner;
    int eintraege = 0;
    const TopEintragen zaehlen = [&](Spielstand &, Dialoge &) { ++eintraege; };
    FesterZufall z;
    FakeDialoge d;

    Spielstand s = neu();
    s.Spieldauer = 100;
    s.Jahr = 1600;
    Jahreswechsel(s, z, d);
    EXPECT_FALSE(std::filesystem::exists(kTopDatei));
    EXPECT_EQ(s.TopEingetragen, kAus);
    Jahreswechsel(s, z, d, zaehlen);
    EXPECT_EQ(eintraege, 1);

    // A third bankruptcy of the century: the lost-game window, then the entry.
    Spielstand t = neu();
    t.SchatzSumme = -20000000;
    t.BankrottZaehler = 1;
    d.protokoll.clear();
    EXPECT_TRUE(staatsbankrottPruefen(t, z, d, [&](Spielstand &, Dialoge &dd) {
        ++eintraege;
        EXPECT_EQ(&dd, &d);
        ASSERT_FALSE(d.protokoll.empty());
        EXPECT_EQ(d.protokoll.back().art, "verloren");
    }));
    EXPECT_EQ(eintraege, 2);
    EXPECT_FALSE(std::filesystem::exists(kTopDatei));
}

namespace {
// Records what the history holds when the lost-game window shows.
struct VerlaufBeimFenster : FakeDialoge {
    const Spielstand *s = nullptr;
    std::vector<std::pair<std::size_t, int64_t>> gesehen;  // years recorded, last score
    void verloren(const std::string &text) override {
        const auto &jahre = s->Geschichte.jahre();
        gesehen.emplace_back(jahre.size(), jahre.empty() ? 0 : jahre.back().zahlen.score);
        FakeDialoge::verloren(text);
    }
};
}  // namespace

// A game lost to a third bankruptcy: when its window shows, the lost year
// is in the history already, carrying the score after the penalty, which
// is also what the Top-10 list enters. A later turn of the lost game costs
// another 900 points and records no year.
TEST(Spielende, TheLostYearCarriesTheScoreAfterThePenalty) {
    test::TempOrdner ordner;
    Spielstand s = neu();
    s.Jahr = 1520;
    s.Score = 1000;
    s.BankrottZaehler = 1;
    s.babylonien().Kasse = -500000000;
    FesterZufall z;
    VerlaufBeimFenster d;
    d.s = &s;
    int64_t eingetragen = 0;
    Jahreswechsel(s, z, d, [&](Spielstand &t, Dialoge &) { eingetragen = t.Score; });
    ASSERT_FALSE(s.laeuft());
    ASSERT_EQ(d.gesehen.size(), 1U);
    ASSERT_EQ(s.Geschichte.jahre().size(), 1U);
    EXPECT_EQ(d.gesehen[0].first, 1U);
    EXPECT_EQ(d.gesehen[0].second, s.Score);
    EXPECT_EQ(s.Geschichte.jahre().back().zahlen.score, s.Score);
    EXPECT_EQ(eingetragen, s.Score);

    const int32_t amEnde = s.Score;
    Jahreswechsel(s, z, d);
    EXPECT_EQ(s.Score, amEnde - 900);
    EXPECT_EQ(s.Geschichte.jahre().size(), 1U);
    EXPECT_EQ(s.Geschichte.jahre().back().zahlen.score, amEnde);
}
