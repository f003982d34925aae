// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "engine/policy/landverkauf.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

namespace {
// Both refusal texts keep their padding spaces. The table stores these very pointers, and the
// title and symbol checks tell the two apart by address, so a row must use the constant and not an
// equal literal.
const char *kNichtBuchbar = "   Dieser Verkauf läßt sich leider nicht buchen...   ";
const char *kZuGross = "   Dieser Eingabewert ist zu groß für eine Berechnung...   ";
}  // namespace

// Each row starts from a fresh realm, sets price and palace acres, sells the typed text once, then
// checks message, focus, treasury gain, acres and price. Proceeds are the amount times the old
// price: 150 at 20 gives 3000. The new price is rounded to the nearest whole, so 20 - 20/21.5 =
// 19.07 becomes 19. 99 acres leave it at 20.
TEST(Landverkauf, Cases) {
    struct Fall {
        int32_t preis, aecker;
        const char *text;
        const char *meldung;  // nullptr for none
        bool fokus;
        int32_t erloes, aeckerNachher, preisNachher;
    };
    // Text that reads as zero, as nothing or as no number books nothing and only returns focus to
    // the input. Negative amounts, more than the palace owns and a palace with no acres give
    // kNichtBuchbar with focus. 1234567890 gives kZuGross and leaves focus alone. Leading blanks
    // and trailing letters are ignored, so " 150abc" sells 150.
    const Fall faelle[] = {
        {20, 100000, "150", nullptr, false, 3000, 99850, 19},      // 20 - 20/21.5 = 19.07
        {20, 100000, "10000", nullptr, false, 200000, 90000, 16},  // 20 - 3.72 = 16.28
        {20, 100000, "9999", nullptr, false, 199980, 90001, 17},   // 20 - 20/7.1667 = 17.21
        {20, 100000, "5000", nullptr, false, 100000, 95000, 17},
        {20, 100000, "4999", nullptr, false, 99980, 95001, 18},  // 20 - 20/10.75 = 18.14
        {20, 100000, "1000", nullptr, false, 20000, 99000, 18},
        {20, 100000, "999", nullptr, false, 19980, 99001, 19},
        {20, 100000, "100", nullptr, false, 2000, 99900, 19},
        {20, 100000, "99", nullptr, false, 1980, 99901, 20},
        {20, 100000, "99.9", nullptr, false, 1980, 99901, 20},   // floored to 99, price unchanged
        {43, 100000, "100", nullptr, false, 4300, 99900, 41},    // 43 - 2 = 41 exactly
        {20, 100000, "100000", nullptr, false, 2000000, 0, 16},  // everything may go
        {20, 100000, " 150abc", nullptr, false, 3000, 99850, 19},
        {20, 100000, "0", nullptr, true, 0, 100000, 20},
        {20, 100000, "0.9", nullptr, true, 0, 100000, 20},
        {20, 100000, "", nullptr, true, 0, 100000, 20},
        {20, 100000, "Acker", nullptr, true, 0, 100000, 20},
        {20, 100000, "-0.5", kNichtBuchbar, true, 0, 100000, 20},  // floored to -1
        {20, 100000, "-150", kNichtBuchbar, true, 0, 100000, 20},
        {20, 100000, "100001", kNichtBuchbar, true, 0, 100000, 20},
        {20, 0, "1", kNichtBuchbar, true, 0, 0, 20},
        {20, 100000, "1234567890", kZuGross, false, 0, 100000, 20},
        {20, 100000, "1e10", kNichtBuchbar, true, 0, 100000, 20},  // more than the palace owns
    };
    for (const Fall &f : faelle) {
        Spielstand s = neuesReich();
        s.Landpreis = f.preis;
        s.PalastAecker = f.aecker;
        const int32_t kasse = s.babylonien().Kasse;
        const std::string bericht = s.Reporter.text();
        const Verkauf v = landVerkaufen(s, f.text);
        SCOPED_TRACE(f.text);
        ASSERT_EQ(v.meldung.has_value(), f.meldung != nullptr);
        if (v.meldung) {
            EXPECT_EQ(v.meldung->text, f.meldung);
            EXPECT_EQ(v.meldung->titel, f.meldung == kZuGross ? "Texteingabe" : "Landverkauf");
            EXPECT_EQ(v.meldung->symbol, f.meldung == kZuGross ? Symbol::Ausrufezeichen : Symbol::Information);
        }
        EXPECT_EQ(v.fokusAufEingabe, f.fokus);
        EXPECT_EQ(s.babylonien().Kasse - kasse, f.erloes);
        EXPECT_EQ(s.PalastAecker, f.aeckerNachher);
        EXPECT_EQ(s.Landpreis, f.preisNachher);
        // A sale counts as booked exactly when the acres changed, and only a booked sale writes to
        // the report. A refused or empty input leaves the report as it was.
        EXPECT_EQ(v.gebucht, f.aeckerNachher != f.aecker);
        EXPECT_EQ(s.Reporter.text() == bericht, !v.gebucht);
    }
}

// The report uses the plural even for one acre, and its first paragraph holds the latest sale.
// Prices compound: the sale of 1 leaves 20, the first 150 drop it to 19, and the next 150 are
// priced at 19 and drop it to 18.
TEST(Landverkauf, ReportAlwaysSaysAeckerAndSalesCompound) {
    Spielstand s = neuesReich();
    s.Landpreis = 20;
    ASSERT_TRUE(landVerkaufen(s, "1").gebucht);
    EXPECT_EQ(test::ersterAbsatz(s), "Der Palast hat 1 Äcker Land verkauft.");
    ASSERT_TRUE(landVerkaufen(s, "150").gebucht);
    ASSERT_TRUE(landVerkaufen(s, "150").gebucht);
    EXPECT_EQ(s.Landpreis, 18);  // 19 - 19/21.5 = 18.12
    EXPECT_EQ(test::ersterAbsatz(s), "Der Palast hat 150 Äcker Land verkauft.");
}

TEST(Landverkauf, AfterSellingEverythingNothingMoreCanBeSold) {
    Spielstand s = neuesReich();
    ASSERT_TRUE(landVerkaufen(s, "100000").gebucht);
    EXPECT_EQ(s.PalastAecker, 0);
    const Verkauf v = landVerkaufen(s, "1");
    ASSERT_TRUE(v.meldung);
    EXPECT_EQ(v.meldung->text, kNichtBuchbar);
}

// Kasse sits 10 below the int32 maximum, so 1 acre at 20 would overflow it. The sale is refused
// with the usual text, and the snapshot shows that nothing was changed.
TEST(Landverkauf, ATreasuryThatCannotHoldTheProceedsRefusesTheSale) {
    Spielstand s = neuesReich();
    s.Landpreis = 20;
    s.babylonien().Kasse = std::numeric_limits<int32_t>::max() - 10;
    const auto vorher = test::abdruck(s);
    const Verkauf v = landVerkaufen(s, "1");
    ASSERT_TRUE(v.meldung);
    EXPECT_EQ(v.meldung->text, kNichtBuchbar);
    EXPECT_TRUE(test::abdruck(s) == vorher);
}

// Each tuple is the old price, the acres sold and the expected price. The fall grows in steps with
// the amount: 100 acres take 1 from 20 and 10,000 take 4. At 17 the fall of 3.16 leaves 13.84,
// which rounds up to 14. A price of 0 stays 0.
TEST(Landverkauf, PriceFallByAmount) {
    const std::tuple<int32_t, int32_t, int32_t> faelle[] = {
        {20, 1, 20},    {20, 99, 20},    {20, 100, 19},   {20, 1000, 18},
        {20, 5000, 17}, {20, 10000, 16}, {17, 10000, 14},  // 17 - 3.16 = 13.84
        {0, 10000, 0},
    };
    for (const auto &[p, n, neu] : faelle) EXPECT_EQ(landpreisNachVerkauf(p, n), neu) << p << " " << n;
}

// Acres take the singular only for exactly one; zero keeps the plural.
TEST(Landverkauf, Labels) {
    Spielstand s = neuesReich();
    s.Landpreis = 20;
    EXPECT_EQ(verkaufspreisText(s), "Der Landpreis pro Acker beträgt: 20 $.");
    EXPECT_EQ(palastLandText(s), "Der Palast besitzt 100000 Äcker Land.");
    s.PalastAecker = 1;
    EXPECT_EQ(palastLandText(s), "Der Palast besitzt 1 Acker Land.");
    s.PalastAecker = 0;
    EXPECT_EQ(palastLandText(s), "Der Palast besitzt 0 Äcker Land.");
}
