// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/eingabe.h"
#include "engine/base/zahlen.h"

using namespace keltosar;

// runde rounds exact halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4; the same holds
// below zero, so -2.5 gives -2. 2.4999 is not a half and goes to the nearer 2.
TEST(Runde, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(runde(2.5), 2.0);
    EXPECT_EQ(runde(3.5), 4.0);
    EXPECT_EQ(runde(-2.5), -2.0);
    EXPECT_EQ(runde(-3.5), -4.0);
    EXPECT_EQ(runde(0.5), 0.0);
    EXPECT_EQ(runde(2.4999), 2.0);
    // abrunden goes toward minus infinity: -0.5 gives -1, where cutting off the fraction would
    // give 0.
    EXPECT_EQ(abrunden(-0.5), -1.0);
}

// in32 rounds half to even and then clamps to the int32 range, so 1234.5 gives 1234 and ±1e12
// stick at the ends. NaN gives 0, and infinity counts as too large.
TEST(In32, RoundsAndSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(in32(1234.5), 1234);
    EXPECT_EQ(in32(1e12), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(in32(-1e12), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(in32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(in32(std::numeric_limits<double>::infinity()), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(in16(40000.0), 32767);
    // -1.5 lies halfway between -1 and -2; half to even picks -2.
    EXPECT_EQ(in16(-1.5), -2);
    // plus32 stops at the end of the range instead of wrapping: min plus -900 stays min. Inside
    // the range it is plain addition, so 500 - 900 gives -400.
    EXPECT_EQ(plus32(std::numeric_limits<int32_t>::min(), -900), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(plus32(500, -900), -400);
}

TEST(Buchen, WholeAndComputedAmountsStickAtTheEnds) {
    struct Fall {
        int32_t konto;
        double betrag;
        int32_t erwartet;
    };
    // A computed amount is added first and the sum rounded: 5 + 0.5 gives 6, not 5 + 0.
    for (const Fall &f :
         {Fall{5, 0.5, 6}, Fall{4, 0.5, 4}, Fall{-5, -0.5, -6}, Fall{2147483000, 1e12, 2147483647},
          Fall{-2147483000, -1e12, -2147483647 - 1}, Fall{7, std::numeric_limits<double>::quiet_NaN(), 7}}) {
        int32_t k = f.konto;
        buchen(k, f.betrag);
        EXPECT_EQ(k, f.erwartet) << f.konto << " + " << f.betrag;
    }
    // The whole-number overloads clamp as well. Max + 1 stays max. Adding the int64 minimum lands
    // on the int32 minimum instead of wrapping, and the int64 maximum brings it back to max. Max -
    // 7 gives 2147483640.
    int32_t k = 2147483647;
    buchen(k, int64_t{1});
    EXPECT_EQ(k, 2147483647);
    buchen(k, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(k, -2147483647 - 1);
    buchen(k, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(k, 2147483647);
    buchen(k, int32_t{-7});
    EXPECT_EQ(k, 2147483640);
}

// A transfer moves one amount: what leaves the payer reaches the receiver,
// however near either account stands to an end of the range.
TEST(Umbuchen, MovesTheSameAmountOutAndIn) {
    // umbuchen returns how much really moved, as int64. The whole-range case moves -kMin + kMax =
    // 2147483648 + 2147483647 = 4294967295, which no int32 can hold.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Fall {
        int32_t von, nach;
        int64_t betrag, bewegt;
    };
    const Fall faelle[] = {
        {500, 100, 300, 300},                                   // an ordinary transfer
        {-500, 100, 300, 300},                                  // a payer in debt pays deeper into it
        {100, kMax - 10, 300, 10},                              // the receiver takes only what it can hold
        {kMin + 10, 0, 300, 10},                                // the payer gives only what it has before the end
        {kMin, kMax, 537481088, 0},                             // both at their ends: nothing moves
        {kMax, kMin, int64_t{1} << 40, -int64_t{kMin} + kMax},  // the whole range, no more
        {500, 100, -300, 0},                                    // a negative amount moves nothing
    };
    // Fresh copies for each case, because umbuchen writes both accounts in place.
    for (const Fall &f : faelle) {
        int32_t von = f.von;
        int32_t nach = f.nach;
        EXPECT_EQ(umbuchen(von, nach, f.betrag), f.bewegt) << f.von << " -> " << f.nach << ": " << f.betrag;
        // The check is done in 64 bits because `bewegt` may exceed 32 bits. In the whole-range
        // case, kMax - 4294967295 = -2147483648 = kMin, and kMin + 4294967295 = kMax.
        EXPECT_EQ(int64_t{von}, f.von - f.bewegt);
        EXPECT_EQ(int64_t{nach}, f.nach + f.bewegt);
    }
}

// kontoSetzen replaces the account rather than adding to it. It clamps whole numbers at the int32
// ends and rounds doubles half to even (2.5 gives 2). Unlike buchen, a NaN sets the account to 0
// instead of leaving it alone.
TEST(KontoSetzen, RoundsAndSticksAtTheEnds) {
    int32_t k = 5;
    kontoSetzen(k, int32_t{-7});
    EXPECT_EQ(k, -7);
    kontoSetzen(k, int64_t{1} << 40);
    EXPECT_EQ(k, std::numeric_limits<int32_t>::max());
    kontoSetzen(k, -(int64_t{1} << 40));
    EXPECT_EQ(k, std::numeric_limits<int32_t>::min());
    kontoSetzen(k, 2.5);
    EXPECT_EQ(k, 2);
    kontoSetzen(k, std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(k, 0);
}

// Groups of three digits are split by points, the minus sign comes before the first digit, and "
// $" follows. The int64 minimum has no positive int64 counterpart, yet every digit of it is
// expected.
TEST(GeldFormat, GroupsThousandsWithPoints) {
    const std::pair<int64_t, const char *> faelle[] = {
        {0, "0 $"},
        {5, "5 $"},
        {999, "999 $"},
        {1000, "1.000 $"},
        {-5000, "-5.000 $"},
        {2000000, "2.000.000 $"},
        {-999999, "-999.999 $"},
        {std::numeric_limits<int32_t>::max(), "2.147.483.647 $"},
        {std::numeric_limits<int32_t>::min(), "-2.147.483.648 $"},
        {std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808 $"},
    };
    for (const auto &[betrag, text] : faelle) EXPECT_EQ(geldFormat(betrag), text) << betrag;
}

// Non-negative numbers get a blank where negatives get their minus, so the sign always takes one
// place. This is checked for both the 32-bit and the 64-bit overload.
TEST(ZahlText, LeadingBlankOrMinus) {
    EXPECT_EQ(zahlText(0), " 0");
    EXPECT_EQ(zahlText(5), " 5");
    EXPECT_EQ(zahlText(-5), "-5");
    EXPECT_EQ(zahlText(int64_t{1700}), " 1700");
}

// An empty `wert` means the input must be refused; 0 means it is read as zero.
struct EingabeFall {
    const char *text;
    std::optional<double> wert;
};

// A case's name says what is typed, for the test list: "07_Plus7",
// "10_leer", "17_Minus_5" (a blank is "_"); the number keeps names apart.
std::string eingabeName(std::size_t nummer, std::string_view text) {
    // gtest allows only letters, digits and underscores in parameter names, so every other
    // character is spelt out or turned into "_". Numbers below 10 get a leading zero: index 6 with
    // "-.5" gives "06_MinusPunkt5".
    std::string name = (nummer < 10 ? "0" : "") + std::to_string(nummer) + "_";
    if (text.empty()) return name + "leer";
    for (char c : text) {
        // The cast to unsigned char keeps bytes above 127, such as UTF-8 lead bytes, out of
        // isalnum's undefined negative range.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            name += c;
        } else {
            switch (c) {
                case '.':
                    name += "Punkt";
                    break;
                case ',':
                    name += "Komma";
                    break;
                case '-':
                    name += "Minus";
                    break;
                case '+':
                    name += "Plus";
                    break;
                default:
                    name += "_";
                    break;
            }
        }
    }
    return name;
}

class Texteingabe : public ::testing::TestWithParam<EingabeFall> {};

TEST_P(Texteingabe, ReadsTheLeadingNumberOrRefuses) {
    // Refused and read must agree before the value is compared, so the dereference below only runs
    // when both sides hold a value.
    const auto &fall = GetParam();
    const auto wert = texteingabe(fall.text);
    ASSERT_EQ(wert.has_value(), fall.wert.has_value()) << '"' << fall.text << '"';
    if (wert) {
        EXPECT_DOUBLE_EQ(*wert, *fall.wert) << '"' << fall.text << '"';
    }
}

// Blanks are dropped anywhere, so "1 5 0" gives 150. Only the leading number is read: "12abc"
// gives 12, "1,5" gives 1 and "1.2.3" gives 1.2. D works like e as an exponent ("2D2" gives 200).
// Text with no number is worth 0 and is not refused, which covers "abc", "" and "--5". The only
// refusal is length: "2147483647" fits 32 bits but has ten characters. "1e-999" underflows to 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Texteingabe,
    ::testing::Values(EingabeFall{"150", 150.0}, EingabeFall{"  150  ", 150.0}, EingabeFall{"1 5 0", 150.0},
                      EingabeFall{"99.9", 99.9}, EingabeFall{"-0.5", -0.5}, EingabeFall{".5", 0.5},
                      EingabeFall{"-.5", -0.5}, EingabeFall{"+7", 7.0}, EingabeFall{"12abc", 12.0},
                      EingabeFall{"abc", 0.0}, EingabeFall{"", 0.0}, EingabeFall{"1,5", 1.0}, EingabeFall{"1.2.3", 1.2},
                      EingabeFall{"1e3", 1000.0}, EingabeFall{"2D2", 200.0}, EingabeFall{"1e", 1.0},
                      EingabeFall{"1e-2", 0.01}, EingabeFall{"- 5", -5.0}, EingabeFall{"--5", 0.0},
                      EingabeFall{"123456789", 123456789.0}, EingabeFall{"  123456789  ", 123456789.0},
                      // Longer than nine characters once trimmed.
                      EingabeFall{"1234567890", std::nullopt}, EingabeFall{"1 2 3 4 5 6", std::nullopt},
                      // Short texts whose value leaves the 32-bit range are read all the
                      // same; each command holds them against its own bounds.
                      EingabeFall{"1e10", 1e10}, EingabeFall{"-3e9", -3e9}, EingabeFall{"2.5e9", 2.5e9},
                      EingabeFall{"9e999", std::numeric_limits<double>::infinity()},
                      EingabeFall{"-1e999", -std::numeric_limits<double>::infinity()},
                      EingabeFall{"2147483647", std::nullopt}, EingabeFall{"2.147e9", 2.147e9},
                      EingabeFall{"1e-999", 0.0}),
    [](const ::testing::TestParamInfo<EingabeFall> &fall) { return eingabeName(fall.index, fall.param.text); });

// The optional second argument sets the limit: "12345" passes a limit of 6, and seven digits do
// not.
TEST(Texteingabe, CountsCharactersNotBytes) {
    // Nine umlauts are eighteen bytes but nine characters: not too long, worth 0.
    EXPECT_EQ(texteingabe("äääääääää"), 0.0);
    EXPECT_FALSE(texteingabe("ääääääääää").has_value());
    EXPECT_EQ(texteingabe("12345", 6), 12345.0);
    EXPECT_FALSE(texteingabe("1234567", 6).has_value());
}

// passtIn32 rounds half to even before the range test. 2147483647.5 becomes 2^31, one past the
// maximum. -2147483648.5 becomes -2^31, which still fits. NaN and the infinities never fit.
TEST(Texteingabe, FitsThirtyTwoBitsOnceRounded) {
    const std::pair<double, bool> faelle[] = {
        {2147483647.0, true},
        {2147483647.4, true},
        {2147483647.5, false},  // rounds to 2^31
        {-2147483648.0, true},
        {-2147483648.5, true},  // half to even: -2^31
        {-2147483649.0, false},
        {1e10, false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {0.0, true},
    };
    for (const auto &[wert, passt] : faelle) EXPECT_EQ(passtIn32(wert), passt) << wert;
}

// The refusal window's title, exact text (blanks included) and icon are all fixed here.
TEST(Texteingabe, RefusalMessage) {
    const Meldung m = texteingabeZuGross();
    EXPECT_EQ(m.titel, "Texteingabe");
    EXPECT_EQ(m.text, "   Dieser Eingabewert ist zu groß für eine Berechnung...   ");
    EXPECT_EQ(m.symbol, Symbol::Ausrufezeichen);
}
