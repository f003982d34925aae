// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/military/heer.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/sim/wirtschaft.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"

using namespace keltosar;
using keltosar::test::FakeDialoge;
using keltosar::test::FesterZufall;

namespace {
// Starts from the shared test game with the trade factor pinned to 1.0; every expected amount
// below is computed with that factor, and the first test checks a year turn leaves it there.
Spielstand neu() {
    Spielstand s = test::testSpiel();
    s.Handelsfaktor = 1.0F;
    return s;
}

// Searches the whole report text, so it cannot tell which year a message came from; the first test
// cuts the text itself where the year matters.
bool berichtEnthaelt(const Spielstand &s, const std::string &text) {
    return s.Reporter.text().find(text) != std::string::npos;
}
}  // namespace

// Runs one full year turn on a new game with a fixed random source and checks the three levels,
// Babylon's incomes, the treasury, the mood and score, and which complaints appear in the report.
TEST(Wirtschaft, FirstTurnOfANewGame) {
    test::TempOrdner ordner;
    Spielstand s = neu();
    FesterZufall z;
    FakeDialoge d;
    Jahreswechsel(s, z, d);

    EXPECT_FLOAT_EQ(s.AgrarNiveau, 22.0F);
    EXPECT_FLOAT_EQ(s.HandelNiveau, 24.75F);
    EXPECT_FLOAT_EQ(s.KulturNiveau, 26.4F);
    const Land &ba = s.babylonien();
    // Babylon has no harvest, production, customs or tax income in this first turn; only the lease
    // and justice below reach the treasury.
    EXPECT_EQ(ba.AgrarErtrag, 0);
    EXPECT_EQ(ba.Produktion, 0);
    EXPECT_EQ(ba.ZollEinnahmen, 0);
    EXPECT_EQ(ba.SteuerEinnahmen, 0);
    EXPECT_EQ(s.Handelsfaktor, 1.0F);
    // Justice between Round(16,000.667 x 1.4142) and Round(82,667.33 x 1.4142), and the whole
    // lease of 100,000 acres at 1 $; the court event comes after the total.
    EXPECT_GE(ba.JustizEinnahmen, 22628);
    EXPECT_LE(ba.JustizEinnahmen, 116908);
    // With the other incomes at zero, the total is the starting 2,000,000, the lease of 100,000
    // and whatever justice brought; for example, justice of 50,000 gives 2,150,000.
    EXPECT_EQ(s.SchatzSumme, 2000000 + 100000 + ba.JustizEinnahmen);
    EXPECT_NEAR(s.Zufrieden, -6.125F, 1e-5F);
    // Score and mood are exact for this fixed random source, so a change anywhere in the turn's
    // arithmetic shows up here.
    EXPECT_EQ(s.Score, 494);

    // Read from the top: the mood first; of the complaints only the farmers'.
    EXPECT_EQ(s.Reporter.text().rfind("Die Bürger verfolgen die Politik des Schatzmeisters mit großer Wut.\r\n\r\n", 0),
              0u);
    // In the first turn only the farmers complain; the officials' and scientists' complaints must
    // not appear yet.
    EXPECT_TRUE(berichtEnthaelt(s, "Die Bauern beklagen sich im Palast"));
    EXPECT_FALSE(berichtEnthaelt(s, "Die Beamten, Händler"));
    EXPECT_FALSE(berichtEnthaelt(s, "Die Wissenschaftler"));

    // The next year all three levels fall below 22.5.
    Jahreswechsel(s, z, d);
    // Each level must be below the 22.5 named above; 14.67, 18.56 and 21.12 are checked to two
    // decimals.
    EXPECT_NEAR(s.AgrarNiveau, 14.67F, 0.01F);
    EXPECT_NEAR(s.HandelNiveau, 18.56F, 0.01F);
    EXPECT_NEAR(s.KulturNiveau, 21.12F, 0.01F);
    // Cutting the report at the 1698 header restricts the search to the text that stands before
    // it.
    const auto jahr1698 = s.Reporter.text().substr(0, s.Reporter.text().find("Jahres-Report des Jahres 1698"));
    EXPECT_NE(jahr1698.find("Die Beamten, Händler"), std::string::npos);
    EXPECT_NE(jahr1698.find("Die Wissenschaftler"), std::string::npos);
    // The realm consistency check must report no errors after two turns.
    EXPECT_TRUE(realmFehler(s).empty());
}

// With 2,000,000 for 200,000 inhabitants the budget counts as full, so each measure equals its
// percentage share exactly.
TEST(Wirtschaft, FullBudgetMakesMeasuresEqualTheShares) {
    Spielstand s = neu();
    s.EinwohnerVorjahr = 200000;
    s.HaushaltsSumme = 2000000;
    s.AnteilAgrar = 40;
    s.AnteilHandel = 35;
    s.AnteilKultur = 25;
    const Aufwand a = ausgabenMassnahmen(s);
    EXPECT_FLOAT_EQ(a.AgrarAufwand, 40.0F);
    EXPECT_FLOAT_EQ(a.HandelAufwand, 35.0F);
    EXPECT_FLOAT_EQ(a.KulturAufwand, 25.0F);
    // A rise counts at once, a fall is smoothed.
    EXPECT_FLOAT_EQ(s.AgrarNiveau, 40.0F);
    EXPECT_FLOAT_EQ(s.HandelNiveau, 35.0F);
    // Culture's measure of 25 lies below its previous level, so the level only moves partway down
    // to 31.4, while the two rising levels take 40 and 35 directly.
    EXPECT_FLOAT_EQ(s.KulturNiveau, 31.4F);
}

TEST(Wirtschaft, HarvestAndProductionIndexesWithDroughtAndFloors) {
    struct Fall {
        int16_t jahr;
        float ernte, produktion;
        int32_t ernteIndex, produktionIndex;
    };
    // Each row gives the year, the first two random draws and the expected harvest and production
    // indexes; the comments on the rows name the drought and floor cases.
    const Fall faelle[] = {
        {1650, 0.99999F, 0.99999F, 600 - 15, 500 - 12},  // measures of 0 pull both down
        {1620, 0.99999F, 0.99999F, 300 - 15, 250},       // drought halves, then the floor
        {1620, 0.0F, 0.0F, 100, 250},
        {1650, 0.0F, 0.0F, 100, 250},
        {1226, 0.99999F, 0.5F, 585, 350 - 12},  // 1226 is not a drought year
        {1225, 0.99999F, 0.99999F, 285, 250},
        {818, 0.5F, 0.99999F, 175 - 15, 250},
    };
    // Each case runs Babylon's economy with all measures at zero; the third scripted value exists
    // because every case must draw exactly three numbers.
    for (const auto &f : faelle) {
        Spielstand s = neu();
        s.Jahr = f.jahr;
        SkriptZufall z({f.ernte, f.produktion, 0.5F});
        provinzWirtschaft(s, z, Aufwand{}, kBabylonien);
        EXPECT_EQ(s.ErnteIndex, f.ernteIndex) << f.jahr << " " << f.ernte;
        EXPECT_EQ(s.ProduktionIndex, f.produktionIndex) << f.jahr << " " << f.produktion;
        // The harvest balance is the index's distance from 300; for example, 585 gives 285 and the
        // floor of 100 gives -200.
        EXPECT_EQ(s.babylonien().AgrarBilanz, f.ernteIndex - 300);
        EXPECT_EQ(z.gezogen(), 3u);
    }
}

TEST(Wirtschaft, SpendingOfHundredGivesFullOutputAndTwoHundredNone) {
    // Returns Babylon's farm yield for equal farm and trade spending, with customs at zero and
    // culture spending at zero.
    auto ertrag = [](float aufwand) {
        Spielstand s = neu();
        s.Zollsatz = 0;
        SkriptZufall z({0.4F, 0.4F, 0.5F});
        provinzWirtschaft(s, z, Aufwand{aufwand, aufwand, 0.0F}, kBabylonien);
        return s.babylonien().AgrarErtrag;
    };
    // Index 300 + 35 = 335: 335 / 3 x 100,000, less a third of justice and a fifth of the lease.
    EXPECT_EQ(ertrag(100.0F), 11166667 - 23256 - 20000);
    // Doubling the spending to 200 drives the yield all the way to zero.
    EXPECT_EQ(ertrag(200.0F), 0);
}

TEST(Wirtschaft, DebtCostsTwentyPercentInterest) {
    Spielstand s = neu();
    s.babylonien().Kasse = -1000000;
    SkriptZufall z({0.5F, 0.5F, 0.5F});
    provinzWirtschaft(s, z, Aufwand{}, kBabylonien);
    // -1,000,000 + lease 100,000 + justice 69,768 = -830,232; interest 166,046.
    EXPECT_EQ(s.babylonien().Kasse, -830232 - 166046);
    // The first paragraph of the report names the interest with dots as thousands separators.
    EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")),
              "Die Kasse in Babylonien ist in den Miesen.\r\nDas kostet 166.046 $ an Zinsen für den Wucherer.");
}

TEST(Wirtschaft, ForeignTreasuries) {
    // r = 0.4 makes the random walk exactly 0: Floor(5 E 0.4) - 2 E.
    {
        Spielstand s = neu();
        s.land(1).Kasse = 1000000;  // an independent land keeps its excess
        SkriptZufall z({0.4F});
        fremdKasse(s, z, 1);
        EXPECT_EQ(s.land(1).Kasse, 1000000);
    }
    {
        Spielstand s = neu();
        einzellandErobern(s, 7, 8);
        s.land(8).Kasse = 2000000;  // a province passes its excess up
        const int32_t herr = s.land(7).Kasse;
        SkriptZufall z({0.4F});
        fremdKasse(s, z, 8);
        // The province keeps 1,450,000 and its overlord gains the other 550,000, so the two
        // together still hold the original 2,000,000.
        EXPECT_EQ(s.land(8).Kasse, 1450000);
        EXPECT_EQ(s.land(7).Kasse, herr + 550000);
    }
    {
        Spielstand s = neu();
        einzellandErobern(s, 7, 8);
        s.land(8).Kasse = -100;  // and is bailed out by its overlord
        const int32_t herr = s.land(7).Kasse;
        SkriptZufall z({0.4F});
        fremdKasse(s, z, 8);
        // The overlord pays exactly the deficit, so the province ends at zero and the overlord is
        // 100 poorer.
        EXPECT_EQ(s.land(8).Kasse, 0);
        EXPECT_EQ(s.land(7).Kasse, herr - 100);
    }
    {
        Spielstand s = neu();
        s.land(1).Kasse = -1000;  // debt of a realm head grows by 15 %
        SkriptZufall z({0.4F});
        fremdKasse(s, z, 1);
        // A head of a realm pays 15 % on its own debt: -1,000 becomes -1,150.
        EXPECT_EQ(s.land(1).Kasse, -1150);
    }
}

TEST(Wirtschaft, DebtLimits) {
    // A larger first argument can give a lower limit: 1,300,000 yields 48,000,000, while 1,100,000
    // yields 55,000,000 with the same other arguments.
    EXPECT_EQ(Schuldengrenze(1300000, 2, 24000000.0), 48000000.0);
    EXPECT_EQ(Schuldengrenze(1100000, 2, 24000000.0), 55000000.0);
    EXPECT_EQ(Schuldengrenze(1300000, 2, 30000000.0), 60000000.0);
    EXPECT_EQ(Schuldengrenze(200000, 1, 30000000.0), 10000000.0);
}

TEST(Wirtschaft, TreasuryCapAndItsOverflowRule) {
    Spielstand s = neu();
    s.Jahr = 1600;
    EXPECT_EQ(Schatzobergrenze(s, 100000), 12500000);  // (126 - 1) x 1 x 100,000
    // However large the input, the cap is never above 1,500,000,000, in 1600 and in 700 alike.
    EXPECT_EQ(Schatzobergrenze(s, 100000000), 1500000000);
    s.Jahr = 700;
    EXPECT_EQ(Schatzobergrenze(s, 2000000000), 1500000000);

    s.Jahr = 1600;
    s.land(1).Kasse = 2000000000;  // above 1,500,000,000: halved
    s.land(1).Einwohner = 25000;
    s.land(1).StartEinwohner = 25000;
    SkriptZufall z({0.4F});
    fremdKasse(s, z, 1);
    // With the random walk at zero and the population unchanged, only the halving acts:
    // 2,000,000,000 becomes 1,000,000,000.
    EXPECT_EQ(s.land(1).Kasse, 1000000000);
}

TEST(Wirtschaft, OverIndebtedForeignRealmBreaksUp) {
    Spielstand s = neu();
    einzellandErobern(s, 7, 8);
    s.land(7).Kasse = -1000000000;
    SkriptZufall z({0.4F});
    fremdKasse(s, z, 7);
    // The realm head and its former province both receive new power codes, and the province's
    // overlord is reset to "0".
    EXPECT_EQ(s.land(7).Machtbereich, "HT");
    EXPECT_EQ(s.land(8).Machtbereich, "KI");
    EXPECT_EQ(s.land(8).Lehnsherr, "0");
    // The debt is replaced by 8,000,000, and the freed province gets the same 1,450,000 a province
    // keeps in the earlier case.
    EXPECT_EQ(s.land(7).Kasse, 8000000);
    EXPECT_EQ(s.land(8).Kasse, 1450000);
    EXPECT_EQ(
        s.Reporter.text().substr(0, 110),
        "Hethitien ist nach einer schweren inneren Staatskrise zerbrochen. Alle Provinzen werden zu selbständigen "
        "Reic");
    EXPECT_TRUE(realmFehler(s).empty());
}

TEST(Wirtschaft, BreakUpEarlyInThePassFreesLaterProvinces) {
    // Kilikien (8) is a province of Arabien (1); Arabien breaks up first, so
    // Kilikien is an independent land when its own turn comes.
    Spielstand s = neu();
    einzellandErobern(s, 1, 8);
    s.land(1).Kasse = -2000000000;
    s.land(8).Kasse = 5000000;
    // One draw is scripted for each of the two foreign treasury calls, in the order the calls are
    // made.
    SkriptZufall z({0.5F, 0.5F});
    fremdKasse(s, z, 1);
    fremdKasse(s, z, 8);
    EXPECT_EQ(s.land(8).Lehnsherr, "0");
    // Reset to 1,450,000 by the break-up, then as an independent land it keeps
    // this year's gain of 72,500 instead of passing it to an overlord.
    EXPECT_EQ(s.land(8).Kasse, 1450000 + 72500);
    EXPECT_TRUE(realmFehler(s).empty());
}

TEST(Wirtschaft, YearlyPayments) {
    Spielstand s = neu();
    s.Infanteristen = 250;
    soldSchritt(s);
    EXPECT_EQ(s.babylonien().Kasse, 2000000 - 63000);
    // Two acres leave the palace land, taking it from 100,000 to 99,998.
    EXPECT_EQ(s.PalastAecker, 99998);
    EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")),
              "Die Soldaten und Offiziere erhalten ihren Sold.\r\n63.000 $ werden ausgezahlt.\r\n2 Äcker Land werden "
              "den Offizieren überlassen.");
    EXPECT_EQ(offiziere(1000), 11);
    // Fewer than 100 soldiers yield no officers at all.
    EXPECT_EQ(offiziere(99), 0);

    s.Streitwagen = 3;
    streitwagenMieteSchritt(s);
    // Three chariots cost 6,000 $, that is 2,000 $ each, taken from what the pay step left.
    EXPECT_EQ(s.babylonien().Kasse, 2000000 - 63000 - 6000);
    EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")),
              "Als Miete für die Streitwagen wird bezahlt:\r\n6.000 $.");
}

TEST(Wirtschaft, LoanCountsDownAndIsRepaidInItsLastYear) {
    Spielstand s = neu();
    s.AnleiheRestjahre = 2;
    s.AnleiheRueckzahlung = 2011357;
    anleiheSchritt(s);
    EXPECT_EQ(s.AnleiheRestjahre, 1);
    EXPECT_EQ(s.babylonien().Kasse, 2000000);
    anleiheSchritt(s);
    // The last year jumps the count from 1 to -1 and pays the whole repayment in that step.
    EXPECT_EQ(s.AnleiheRestjahre, -1);
    EXPECT_EQ(s.babylonien().Kasse, 2000000 - 2011357);
    EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")),
              "Die Laufzeit der Anleihen ist abgelaufen.\r\n2.011.357 $ werden zurückgezahlt.");
    anleiheSchritt(s);
    anleiheSchritt(s);
    // Below zero the count keeps falling, but the treasury no longer changes.
    EXPECT_EQ(s.AnleiheRestjahre, -3);
    EXPECT_EQ(s.babylonien().Kasse, 2000000 - 2011357);
}

TEST(Wirtschaft, ResearchNeedsSpendingAndItsYears) {
    struct Fall {
        int16_t jahr;
        float kultur;
        const char *wagen, *eisen;
    };
    // Each row gives the year, the culture spending and the expected progress strings; 26.75 in
    // 1599 is still too little, 26.76 is enough.
    const Fall faelle[] = {
        {1600, 50.0F, "", ""},  {1599, 26.75F, "", ""},  {1599, 26.76F, "A", ""},
        {1290, 50.0F, "A", ""}, {1289, 50.0F, "A", "A"},
    };
    for (const auto &f : faelle) {
        Spielstand s = neu();
        s.Jahr = f.jahr;
        forschungSchritt(s, Aufwand{0.0F, 0.0F, f.kultur});
        EXPECT_EQ(s.StreitwagenForschung, f.wagen) << f.jahr << " " << f.kultur;
        EXPECT_EQ(s.EisenForschung, f.eisen) << f.jahr << " " << f.kultur;
    }
    Spielstand s = neu();
    s.Jahr = 1000;
    s.StreitwagenForschung = "AAAAAAA";
    s.EisenForschung = "1AAAAAA";
    // Progress strings that are already complete stay exactly as they were.
    forschungSchritt(s, Aufwand{0.0F, 0.0F, 30.0F});
    EXPECT_EQ(s.StreitwagenForschung, "AAAAAAA");
    EXPECT_EQ(s.EisenForschung, "1AAAAAA");
}

TEST(Wirtschaft, LandPriceRisesWithTheDecades) {
    const std::tuple<int16_t, float, int32_t> faelle[] = {
        {1700, 0.0F, 17},
        {1691, 0.99999F, 26},
        {700, 0.0F, 67},
        {700, 0.99999F, 126},
        {1685, 0.5F, 22} /* 22.5 rounds to even */,
    };
    // Each case draws exactly one random number for the price.
    for (const auto &[jahr, r, preis] : faelle) {
        Spielstand s = neu();
        s.Jahr = jahr;
        SkriptZufall z({r});
        landpreisSchritt(s, z);
        EXPECT_EQ(s.Landpreis, preis) << jahr << " " << r;
    }
}
