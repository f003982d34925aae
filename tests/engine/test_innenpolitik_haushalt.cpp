// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "engine/policy/ausgaben.h"
#include "engine/policy/einnahmen.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

// Taxes and customs take 0 to 50, lease 0 to 20; a value outside is refused and the old one stays,
// down to the int32 minimum.
TEST(Einnahmen, SlidersStoreWithinTheirRangeAndRefuseBeyond) {
    struct Fall {
        Einnahme e;
        int32_t wert;
        bool genommen;
    };
    const Fall faelle[] = {
        {Einnahme::Steuern, 0, true},
        {Einnahme::Steuern, 50, true},
        {Einnahme::Steuern, 51, false},
        {Einnahme::Steuern, -1, false},
        {Einnahme::Zoelle, 0, true},
        {Einnahme::Zoelle, 50, true},
        {Einnahme::Zoelle, 51, false},
        {Einnahme::Pachtzinsen, 0, true},
        {Einnahme::Pachtzinsen, 20, true},
        {Einnahme::Pachtzinsen, 21, false},
        {Einnahme::Pachtzinsen, std::numeric_limits<int32_t>::min(), false},
    };
    for (const Fall &f : faelle) {
        Spielstand s = neuesReich();
        const int32_t vorher = einnahmeWert(s, f.e);
        EXPECT_EQ(einnahmeSetzen(s, f.e, f.wert), f.genommen) << f.wert;
        // A refused value leaves the stored one as it was before the call.
        EXPECT_EQ(einnahmeWert(s, f.e), f.genommen ? f.wert : vorher) << f.wert;
    }
    // Each slider writes its own variable and no other.
    Spielstand s = neuesReich();
    // New-game values are tax 10, customs 5 and lease 1; only the customs rate moves to 33.
    einnahmeSetzen(s, Einnahme::Zoelle, 33);
    EXPECT_EQ(s.Steuersatz, 10);
    EXPECT_EQ(s.Zollsatz, 33);
    EXPECT_EQ(s.Pachtzins, 1);
}

TEST(Einnahmen, SliderSteps) {
    const Schieberegler steuern = einnahmeRegler(Einnahme::Steuern);
    const Schieberegler pacht = einnahmeRegler(Einnahme::Pachtzinsen);
    EXPECT_EQ(std::make_tuple(steuern.min, steuern.max, steuern.kleinerSchritt, steuern.grosserSchritt),
              std::make_tuple(0, 50, 1, 5));
    EXPECT_EQ(std::make_tuple(pacht.min, pacht.max, pacht.kleinerSchritt, pacht.grosserSchritt),
              std::make_tuple(0, 20, 1, 2));
    const Schieberegler anteil = anteilRegler();
    EXPECT_EQ(std::make_tuple(anteil.min, anteil.max, anteil.kleinerSchritt, anteil.grosserSchritt),
              std::make_tuple(0, 100, 1, 5));
}

TEST(Einnahmen, JusticeTakesOnlyItsThreeOptions) {
    Spielstand s = neuesReich();
    // 1, 2 and 3 are the only justice settings; the loop ends on 2, which the later refusals must
    // keep.
    for (int32_t j : {3, 1, 2}) {
        EXPECT_TRUE(justizSetzen(s, j));
        EXPECT_EQ(s.Justiz, j);
    }
    for (int32_t j : {0, 4, -1}) {
        EXPECT_FALSE(justizSetzen(s, j));
        EXPECT_EQ(s.Justiz, 2);
    }
}

// The heading carries the year 1700 of a new game; rates show with a leading blank and a percent
// sign, the lease as dollars without the blank.
TEST(Einnahmen, DisplayTexts) {
    Spielstand s = neuesReich();
    EXPECT_EQ(einnahmenUeberschrift(s), "Einnahmen 1700");
    EXPECT_EQ(einnahmeAnzeige(s, Einnahme::Steuern), " 10%");
    EXPECT_EQ(einnahmeAnzeige(s, Einnahme::Zoelle), " 5%");
    EXPECT_EQ(einnahmeAnzeige(s, Einnahme::Pachtzinsen), "1 $");
    einnahmeSetzen(s, Einnahme::Steuern, 0);
    einnahmeSetzen(s, Einnahme::Pachtzinsen, 20);
    EXPECT_EQ(einnahmeAnzeige(s, Einnahme::Steuern), " 0%");
    EXPECT_EQ(einnahmeAnzeige(s, Einnahme::Pachtzinsen), "20 $");
}

// The budget box reads text of up to nine characters as a number: blanks anywhere are skipped,
// reading stops at the first letter, fractions round half to even and exponents are allowed. Ten
// or more characters, or a value beyond int32, warns and keeps the old total. Unreadable or empty
// text stores 0 without a warning.
TEST(Ausgaben, BudgetTextIsReadByTheInputRule) {
    struct Fall {
        const char *text;
        bool warnung;
        int32_t summe;  // HaushaltsSumme afterwards; it starts at 2,000,000
    };
    const Fall faelle[] = {
        {"2500000", false, 2500000},
        {"123456789", false, 123456789},      // nine digits always fit
        {"1234567890", true, 2000000},        // the tenth digit warns, the old total stays
        {"  123456789  ", false, 123456789},  // blanks around are not counted
        {"12abc", false, 12},                 // the digits before the letters
        {"abc", false, 0},
        {"", false, 0},
        {"-5000", false, -5000},
        {"2.5", false, 2},  // rounded half to even
        {"3.5", false, 4},
        {"1 000", false, 1000},          // blanks inside are skipped
        {"2.147e9", false, 2147000000},  // exponent notation within 32 bits
        {"9e9", true, 2000000},          // nine characters at most, but beyond 32 bits
        {"-3e9", true, 2000000},
        {"1e999", true, 2000000},
    };
    for (const Fall &f : faelle) {
        Spielstand s = neuesReich();
        ASSERT_EQ(s.HaushaltsSumme, 2000000);
        const auto warnung = haushaltsSummeEingeben(s, f.text);
        ASSERT_EQ(warnung.has_value(), f.warnung) << f.text;
        if (warnung) {
            EXPECT_EQ(warnung->titel, "Texteingabe");
            EXPECT_EQ(warnung->text, "   Dieser Eingabewert ist zu groß für eine Berechnung...   ");
            EXPECT_EQ(warnung->symbol, Symbol::Ausrufezeichen);
        }
        EXPECT_EQ(s.HaushaltsSumme, f.summe) << f.text;
    }
}

// Each keystroke re-reads the whole text: the ninth stores 123,456,789, the tenth makes ten
// characters, warns once and keeps it.
TEST(Ausgaben, TypingTenDigitsKeepsTheFirstNine) {
    Spielstand s = neuesReich();
    std::string text;
    int warnungen = 0;
    for (char c : std::string("1234567890")) {
        text += c;
        if (haushaltsSummeEingeben(s, text)) ++warnungen;
    }
    EXPECT_EQ(warnungen, 1);
    EXPECT_EQ(s.HaushaltsSumme, 123456789);
}

// The share is divided by 100 first and the product floored, so 29% of 100 is 0.29 × 100, a hair
// below 29, hence 28, and -999 × 0.33 = -329.67 floors to -330.
TEST(Ausgaben, AmountsDivideTheShareFirstThenFloor) {
    struct Fall {
        int32_t summe, anteil;
        int64_t betrag;
    };
    const Fall faelle[] = {
        {100, 29, 28},  // 0.29 x 100 lies a hair below 29
        {100, 30, 30},
        {2000000, 0, 0},
        {2000000, 100, 2000000},
        {999, 33, 329},    // 329.67
        {-999, 33, -330},  // floored, not cut towards zero
        {std::numeric_limits<int32_t>::max(), 100, std::numeric_limits<int32_t>::max()},
    };
    // The result is 64-bit, so the int32 maximum at 100% comes back whole.
    for (const Fall &f : faelle) EXPECT_EQ(ausgabenBetrag(f.summe, f.anteil), f.betrag) << f.summe << " " << f.anteil;
}

TEST(Ausgaben, PreviewOfTheTreasure) {
    // A new game: all shares 0, nothing spent, the treasure unchanged.
    Spielstand s = neuesReich({kMedien});
    // Opening adds every treasury of the realm: 2,000,000 for Babylonia and 4,500,000 for Medien.
    ausgabenOeffnen(s);
    EXPECT_EQ(s.SchatzSumme, 2000000 + 4500000);
    AusgabenVorschau v = ausgabenVorschau(s);
    EXPECT_EQ(v.summe, 0);
    EXPECT_EQ(v.nachher, s.SchatzSumme);
    EXPECT_EQ(anteilSummeText(s), " 0%");
    EXPECT_EQ(ausgabenUeberschrift(s), "Ausgaben 1700");
    EXPECT_EQ(haushaltsSummeText(s), "2000000");

    // 60 + 30 + 30: more than the budget, the treasure goes below zero.
    s.SchatzSumme = 1000000;
    // Shares may total more than 100%; each applies to the 2,000,000 budget on its own.
    ASSERT_TRUE(anteilSetzen(s, Bereich::Agrar, 60));
    ASSERT_TRUE(anteilSetzen(s, Bereich::Handel, 30));
    ASSERT_TRUE(anteilSetzen(s, Bereich::Kultur, 30));
    v = ausgabenVorschau(s);
    EXPECT_EQ(anteilSummeText(s), " 120%");
    EXPECT_EQ(v.agrar, 1200000);
    EXPECT_EQ(v.handel, 600000);
    EXPECT_EQ(v.kultur, 600000);
    EXPECT_EQ(v.summe, 2400000);
    // The remainder is treasure minus spending: 1,000,000 - 2,400,000 = -1,400,000, not clipped at
    // zero.
    EXPECT_EQ(v.nachher, -1400000);

    // A negative budget of the lowest value: three full shares would leave
    // the 32-bit range; the preview is exact.
    s.HaushaltsSumme = std::numeric_limits<int32_t>::min();
    anteilSetzen(s, Bereich::Agrar, 100);
    anteilSetzen(s, Bereich::Handel, 100);
    anteilSetzen(s, Bereich::Kultur, 100);
    v = ausgabenVorschau(s);
    // Three times the int32 minimum, -6,442,450,944, needs 64 bits; the treasure after becomes
    // 1,000,000 + 6,442,450,944.
    EXPECT_EQ(v.summe, 3 * static_cast<int64_t>(std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(v.nachher, 1000000 - v.summe);
}

TEST(Ausgaben, SharesAndCheckBox) {
    Spielstand s = neuesReich();
    // Shares run from 0 to 100; refused values leave the old share.
    EXPECT_FALSE(anteilSetzen(s, Bereich::Kultur, 101));
    EXPECT_FALSE(anteilSetzen(s, Bereich::Kultur, -1));
    EXPECT_EQ(s.AnteilKultur, 0);
    EXPECT_TRUE(anteilSetzen(s, Bereich::Handel, 100));
    EXPECT_EQ(s.AnteilHandel, 100);
    EXPECT_EQ(s.AnteilAgrar, 0);

    // The automatic-total box is stored in Flag03 as kAn or kAus; switching it leaves the typed
    // budget as it was.
    summeAutomatischSetzen(s, true);
    EXPECT_EQ(s.Flag03, kAn);
    EXPECT_TRUE(summeAutomatisch(s));
    summeAutomatischSetzen(s, false);
    EXPECT_EQ(s.Flag03, kAus);
    EXPECT_EQ(s.HaushaltsSumme, 2000000);
}

TEST(Ausgaben, OpeningCountsTheRealmsTreasureWithoutOverflow) {
    Spielstand s = neuesReich({kMedien, kAegypten});
    // Two maximal treasuries plus Babylonia's 2,000,000 exceed int32; the sum stops at the int32
    // maximum instead of wrapping.
    s.land(kMedien).Kasse = std::numeric_limits<int32_t>::max();
    s.land(kAegypten).Kasse = std::numeric_limits<int32_t>::max();
    ausgabenOeffnen(s);
    EXPECT_EQ(s.SchatzSumme, std::numeric_limits<int32_t>::max());
}
