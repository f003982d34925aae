// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/sim/jahreswechsel.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"

using namespace keltosar;
using keltosar::test::FakeDialoge;
using keltosar::test::FesterZufall;

namespace {
// Builds a game with a fixed random source and scripted dialogs. The name and duration are set
// before NeuesSpiel builds the game, and weiter runs one year turn on the same state.
struct Runde {
    test::TempOrdner ordner;  // a game at its end writes the Top-10 file
    Spielstand s;
    FesterZufall z;
    FakeDialoge d;

    explicit Runde(int32_t dauer = 100) {
        s.Spielername = "Jemand";
        s.Spieldauer = dauer;
        NeuesSpiel(s, z);
    }
    void weiter() { Jahreswechsel(s, z, d); }
};
}  // namespace

// Years count down, so the first turn goes from 1700 to 1699. The new header and a blank line sit
// directly above the old report, and only the end of the report is compared. The year is shown
// once, no dialog opens and the busy depth is back at 0.
TEST(Jahreswechsel, FirstTurnPutsTheNewHeaderAboveTheStartOfTheReport) {
    Runde r;
    const std::string start = r.s.Reporter.text();
    r.weiter();
    EXPECT_EQ(r.s.Jahr, 1699);
    const std::string kopf = "======   Jahres-Report des Jahres 1699 v. Chr.   ======\r\n\r\n" + start;
    ASSERT_GE(r.s.Reporter.text().size(), kopf.size());
    EXPECT_EQ(r.s.Reporter.text().substr(r.s.Reporter.text().size() - kopf.size()), kopf);
    EXPECT_EQ(r.d.angezeigteJahre, (std::vector<int16_t>{1699}));
    EXPECT_EQ(r.d.beschaeftigtTiefe, 0);
    EXPECT_TRUE(r.d.protokoll.empty());
    EXPECT_TRUE(realmFehler(r.s).empty());
}

// Flag03 is switched on here but not in the next test, where the budget is left as it was set.
// Here the budget sum comes out at 4,000,000 for 400,000 inhabitants of the previous year.
TEST(Jahreswechsel, CountsTheRealmAndResetsTheYearlyFigures) {
    Runde r;
    einzellandErobern(r.s, kBabylonien, 10);
    r.s.land(10).Kasse = -500000;
    r.s.Flag03 = kAn;
    r.s.Zufrieden = 3.0F;
    r.weiter();
    EXPECT_EQ(r.s.EinwohnerVorjahr, 400000);
    EXPECT_EQ(r.s.HaushaltsSumme, 4000000);
    // Mesopotamien went through the realm pass: its debt cost interest.
    EXPECT_NE(r.s.Reporter.text().find("Die Kasse in Mesopotamien ist in den Miesen."), std::string::npos);
}

TEST(Jahreswechsel, BudgetStaysWhenItDoesNotFollowThePopulation) {
    Runde r;
    r.s.HaushaltsSumme = 123;
    r.weiter();
    EXPECT_EQ(r.s.HaushaltsSumme, 123);
}

// Four treasuries of 2,000,000,000 would sum to 8,000,000,000; the total stops at the int32
// maximum.
TEST(Jahreswechsel, TreasuryTotalSaturatesInsteadOfOverflowing) {
    Runde r;
    for (int p : {10, 3, 1}) einzellandErobern(r.s, kBabylonien, p);
    for (int p : {4, 10, 3, 1}) r.s.land(p).Kasse = 2000000000;
    r.weiter();
    EXPECT_EQ(r.s.SchatzSumme, std::numeric_limits<int32_t>::max());
}

// Reaching 1600 sets the bankruptcy counter back to 3. The next turn hits the 100-year limit
// counted from 1700: year, report and counter stay, and an end window opens, again on every later
// turn.
TEST(Jahreswechsel, CenturyResetsTheBankruptcyCounterThenTheTimeLimitStops) {
    Runde r(100);
    r.s.Jahr = 1601;
    r.s.BankrottZaehler = 1;
    r.weiter();
    EXPECT_EQ(r.s.Jahr, 1600);
    EXPECT_EQ(r.s.BankrottZaehler, 3);

    r.s.BankrottZaehler = 2;
    const std::string bericht = r.s.Reporter.text();
    r.weiter();
    EXPECT_EQ(r.s.Jahr, 1600);
    EXPECT_EQ(r.s.Reporter.text(), bericht);
    EXPECT_EQ(r.s.BankrottZaehler, 2);
    ASSERT_EQ(r.d.protokoll.size(), 1u);
    EXPECT_EQ(r.d.protokoll[0].titel, "Spielende !");
    EXPECT_EQ(r.d.protokoll[0].text,
              "   Genug gespielt, oder...\r\n   Nach 100 Jahren endet dieses Spiel.   \r\n\r\n"
              "   Ich hoffe, es hat Spaß gemacht...");

    r.weiter();  // and again, every time
    EXPECT_EQ(r.d.protokoll.size(), 2u);
    EXPECT_EQ(r.s.Jahr, 1600);
}

// 1501 is no full century, so the counter keeps its value.
TEST(Jahreswechsel, NoCenturyResetOutsideFullCenturies) {
    Runde r(250);
    r.s.Jahr = 1502;
    r.s.BankrottZaehler = 1;
    r.weiter();
    EXPECT_EQ(r.s.BankrottZaehler, 1);
}

// Raising the duration to 250 lets 1600 pass to 1599 with no window.
TEST(Jahreswechsel, ExtendedGameGoesOnAfterTheTimeLimit) {
    Runde r(100);
    r.s.Jahr = 1600;
    r.s.Spieldauer = 250;
    r.weiter();
    EXPECT_EQ(r.s.Jahr, 1599);
    EXPECT_TRUE(r.d.protokoll.empty());
}

// A game that is no longer running neither advances the year nor writes the report. Each turn
// shows only the lost window and takes 900 points, so two turns leave 500 - 1800. A counter of 0
// picks the bankruptcy text and an overlord AS picks the conquest text; with both, the bankruptcy
// text comes first.
TEST(Jahreswechsel, LostGameOnlyShowsTheLostWindowAndCostsPointsEveryTime) {
    struct Fall {
        int16_t bankrott;
        const char *lehnsherr;
        const char *anfang;
    };
    const Fall faelle[] = {
        {0, "0", "Dreimal Staatsbankrott in nur einem Jahrhundert!\r\n\r\nDas hält"},
        {2, "AS", "Babylonien wurde von einer fremden Macht erobert!\r\n\r\nDer König"},
        {0, "AS", "Dreimal Staatsbankrott"},  // both: the bankruptcy text wins
    };
    for (const auto &f : faelle) {
        Runde r;
        r.s.SpielLaeuft = kAus;
        r.s.BankrottZaehler = f.bankrott;
        r.s.babylonien().Lehnsherr = f.lehnsherr;
        const std::string bericht = r.s.Reporter.text();
        r.weiter();
        r.weiter();
        EXPECT_EQ(r.s.Score, 500 - 2 * 900);
        EXPECT_EQ(r.s.Jahr, 1700);
        EXPECT_EQ(r.s.Reporter.text(), bericht);
        ASSERT_EQ(r.d.protokoll.size(), 2u);
        EXPECT_EQ(r.d.protokoll[0].art, "verloren");
        EXPECT_EQ(r.d.protokoll[0].text.rfind(f.anfang, 0), 0u) << r.d.protokoll[0].text;
        EXPECT_EQ(r.d.protokoll[0].text.substr(r.d.protokoll[0].text.size() - 30), "Du hast dieses Spiel verloren!");
        EXPECT_TRUE(r.d.angezeigteJahre.empty());
    }
}

// The report is padded so that, with the header and its four break characters, it reaches 18,601
// characters. After the turn, the part from the header on is cut to 17,600 characters, ending in
// two spaces and four dots.
TEST(Jahreswechsel, ReportIsCutRightAfterTheHeader) {
    Runde r;
    const std::size_t kopf = jahresKopf(1699).size() + 4;
    r.s.Reporter = std::string(18601 - kopf, 'x');  // with the header and its breaks: 18,601
    r.weiter();
    // The year's later paragraphs stand in front of the cut report.
    const auto kopfStelle = r.s.Reporter.text().find("======   Jahres-Report des Jahres 1699");
    ASSERT_NE(kopfStelle, std::string::npos);
    EXPECT_EQ(r.s.Reporter.text().size() - kopfStelle, 17600u);
    EXPECT_EQ(r.s.Reporter.text().substr(r.s.Reporter.text().size() - 6), "  ....");
}
