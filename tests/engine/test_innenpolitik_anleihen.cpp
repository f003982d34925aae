// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "engine/policy/anleihen.h"
#include "engine/sim/jahreswechsel.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

// Checks the palace loan, whose limit is the lower of fifty times last year's census and
// 15,000,000 per land of the realm. Issuing reads the typed amount. It either rewrites the box, to
// empty for amounts below one or unreadable text and to the bound for amounts above it, or it
// credits Babylonia's treasury and stores amount, term and repayment. A loan with zero or more
// remaining years blocks menu and issue, a separate call adds the report paragraph, and the year
// change repays the loan. Here 198,000 × 50 = 9,900,000 stays under one land's 15,000,000, so it
// is the limit.
TEST(Anleihen, NewGameLimit) {
    const Spielstand s = neuesReich();
    const AnleiheGrenzen g = anleiheGrenzen(s);
    EXPECT_EQ(g.bevoelkerung, 9900000);
    EXPECT_EQ(g.deckel, 15000000);
    EXPECT_EQ(g.limit, 9900000);
    EXPECT_EQ(anleiheLimitText(s), "Du kannst maximal Anleihen über 9.900.000 $ ausgeben.");
    EXPECT_EQ(anleiheStartText(s), "9900000");
}

TEST(Anleihen, LimitIsTheLowerBound) {
    struct Fall {
        int32_t einwohner;
        int provinzen;
        int64_t limit;
    };
    const Fall faelle[] = {
        {198000, 0, 9900000},
        {400000, 0, 15000000},  // 20,000,000 above the cap of one land
        {400000, 1, 20000000},
        {2000000, 2, 45000000},
        // Fifty a head of 50 million is more than 32 bits hold.
        {50000000, 17, 270000000},
        {std::numeric_limits<int32_t>::max(), 0, 15000000},
    };
    // Lands are conquered in this order, so a case with k provinces conquers the first k entries;
    // seventeen entries cover the largest case.
    const int reihe[] = {kMedien, kAssyrien, 1, 2, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    for (const Fall &f : faelle) {
        Spielstand s = neuesReich();
        for (int k = 0; k < f.provinzen; ++k) einzellandErobern(s, kBabylonien, reihe[k]);
        s.EinwohnerVorjahr = f.einwohner;
        // E.g. 2,000,000 inhabitants give 100,000,000, but three lands cap at 45,000,000; even the
        // int32 maximum ends at one land's cap.
        EXPECT_EQ(anleiheGrenzen(s).limit, f.limit) << f.einwohner << " " << f.provinzen;
        // The population bound is kept in 64 bits, since 50,000,000 × 50 = 2,500,000,000 exceeds
        // int32.
        EXPECT_EQ(anleiheGrenzen(s).bevoelkerung, static_cast<int64_t>(f.einwohner) * 50);
    }
}

TEST(Anleihen, Cases) {
    struct Fall {
        int32_t einwohner;
        const char *text;
        int32_t laufzeit;
        const char *neuerText;  // nullptr: the box is left alone
        bool warnung, ausgegeben;
        int32_t betrag, rueckzahlung;
    };
    // Fractions of the amount are cut, so 1.9 issues 1 and 250000.7 issues 250,000. Repayment over
    // five years is close to amount × 1.15^5 (1,000,000 gives 2,011,357), and over ten years close
    // to × 1.1^10 (2,593,743). Term 7 is not offered and leaves everything, box included,
    // unchanged.
    const Fall faelle[] = {
        {198000, "1000000", 5, nullptr, false, true, 1000000, 2011357},
        {198000, "1000000", 10, nullptr, false, true, 1000000, 2593743},
        {198000, "9900000", 10, nullptr, false, true, 9900000, 25678056},  // 25,678,055.7
        {198000, "1.9", 5, nullptr, false, true, 1, 2},
        {198000, " 250000.7", 5, nullptr, false, true, 250000, 502839},  // 502,839.25
        {198000, "0.5", 5, "", false, false, 0, 0},
        {198000, "0", 5, "", false, false, 0, 0},
        {198000, "-1000", 5, "", false, false, 0, 0},
        {198000, "Gold", 5, "", false, false, 0, 0},
        {198000, "9900001", 5, "9900000", false, false, 0, 0},
        {400000, "16000000", 5, "15000000", false, false, 0, 0},  // below the population bound, above the cap
        {400000, "25000000", 5, "20000000", false, false, 0, 0},  // above both: the population bound first
        {400000, "15000000", 5, nullptr, false, true, 15000000, 30170355},
        {198000, "1234567890", 5, nullptr, true, false, 0, 0},
        {198000, "1e10", 5, "9900000", false, false, 0, 0},   // read, then cut to the bound
        {198000, "1000000", 7, nullptr, false, false, 0, 0},  // no such term
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        Spielstand s = neuesReich();
        s.EinwohnerVorjahr = f.einwohner;
        const auto vorher = test::abdruck(s);
        const Ausgabe a = anleiheAusgeben(s, f.text, f.laufzeit);
        // A new box text comes exactly when the amount was cleared or cut to a bound, and the
        // focus returns to the input with it.
        EXPECT_EQ(a.neuerText.has_value(), f.neuerText != nullptr);
        if (a.neuerText && f.neuerText) {
            EXPECT_EQ(*a.neuerText, f.neuerText);
        }
        EXPECT_EQ(a.fokusAufEingabe, f.neuerText != nullptr);
        // ASSERT because the title is read through the optional; only the ten-character text
        // warns.
        ASSERT_EQ(a.meldung.has_value(), f.warnung);
        if (a.meldung) {
            EXPECT_EQ(a.meldung->titel, "Texteingabe");
        }
        EXPECT_EQ(a.ausgegeben, f.ausgegeben);
        if (!f.ausgegeben) {
            // A refused or reshaped press leaves all treasuries, loan fields and the report
            // untouched.
            EXPECT_TRUE(test::abdruck(s) == vorher);
            continue;
        }
        EXPECT_EQ(s.AnleiheBetrag, f.betrag);
        EXPECT_EQ(s.AnleiheRestjahre, f.laufzeit);
        EXPECT_EQ(s.AnleiheRueckzahlung, f.rueckzahlung);
        EXPECT_EQ(s.babylonien().Kasse, vorher.kassen[kBabylonien - 1] + f.betrag);
        // The report waits for the window to close.
        EXPECT_EQ(s.Reporter.text(), vorher.bericht);
    }
}

TEST(Anleihen, SecondPressCutsToTheCap) {
    Spielstand s = neuesReich();
    s.EinwohnerVorjahr = 400000;
    // 25,000,000 exceeds both bounds; the first press cuts only to the population bound of
    // 20,000,000.
    Ausgabe a = anleiheAusgeben(s, "25000000", 5);
    ASSERT_TRUE(a.neuerText);
    // A second press on that text meets the 15,000,000 cap of one land, and a third issues it.
    a = anleiheAusgeben(s, *a.neuerText, 5);
    ASSERT_TRUE(a.neuerText);
    EXPECT_EQ(*a.neuerText, "15000000");
    a = anleiheAusgeben(s, *a.neuerText, 5);
    EXPECT_TRUE(a.ausgegeben);
    EXPECT_EQ(s.AnleiheBetrag, 15000000);
}

TEST(Anleihen, RunningLoanRefusesMenuAndIssue) {
    Spielstand s = neuesReich();
    EXPECT_EQ(s.AnleiheRestjahre, -1);
    EXPECT_FALSE(anleiheVerweigert(s));
    // Zero remaining years still counts as a running loan, and the refusal also stops a direct
    // issue without changing state.
    for (int32_t rest : {0, 1, 10}) {
        s.AnleiheRestjahre = rest;
        const auto nein = anleiheVerweigert(s);
        ASSERT_TRUE(nein) << rest;
        EXPECT_EQ(nein->titel, "Anleihen ausgeben");
        EXPECT_EQ(nein->text, "  Der Palast hat bereits eine noch laufende Anleihe ausgegeben !  ");
        EXPECT_EQ(nein->symbol, Symbol::Information);
        const auto vorher = test::abdruck(s);
        EXPECT_FALSE(anleiheAusgeben(s, "1000", 5).ausgegeben);
        EXPECT_TRUE(test::abdruck(s) == vorher);
    }
    s.AnleiheRestjahre = -40;  // years without a loan keep counting down
    EXPECT_FALSE(anleiheVerweigert(s));
}

TEST(Anleihen, ReportParagraphOnlyForAnIssuedLoan) {
    Spielstand s = neuesReich();
    const std::string bericht = s.Reporter.text();
    anleiheBerichten(s);  // closed without a loan
    EXPECT_EQ(s.Reporter.text(), bericht);

    ASSERT_TRUE(anleiheAusgeben(s, "1000000", 10).ausgegeben);
    anleiheBerichten(s);
    // Amount and repayment are printed with dot groups, lines end in CRLF.
    EXPECT_EQ(test::ersterAbsatz(s),
              "Der Palast hat Anleihen ausgegeben in Höhe von:\r\n1.000.000 $. Laufzeit: 10 Jahre.\r\n"
              "Am Fälligkeitstermin sind zurückzuzahlen: 2.593.743 $.");
}

TEST(Anleihen, FiveYearLoanIsRepaidInTheFifthTurn) {
    test::TempOrdner ordner;
    Spielstand s = neuesReich();
    test::FesterZufall z;
    test::FakeDialoge d;
    // Fixed answers for the dialogs the year changes may raise, twenty of each.
    d.antworten.assign(20, true);
    d.pleiteWahlen.assign(20, 1);
    ASSERT_TRUE(anleiheAusgeben(s, "1000000", 5).ausgegeben);
    anleiheBerichten(s);
    const std::string repaid = "Die Laufzeit der Anleihen ist abgelaufen.\r\n2.011.357 $ werden zurückgezahlt.";
    for (int jahr = 1; jahr <= 5; ++jahr) {
        Jahreswechsel(s, z, d);
        // The repayment line appears only in the fifth year's report.
        EXPECT_EQ(s.Reporter.text().find(repaid) != std::string::npos, jahr == 5) << jahr;
    }
    // After repayment the remaining years are back at -1, so the menu opens again.
    EXPECT_EQ(s.AnleiheRestjahre, -1);
    EXPECT_FALSE(anleiheVerweigert(s));
}
