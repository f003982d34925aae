// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "bruch.h"
#include "engine/base/genau.h"

using namespace keltosar;
using test::Bruch;

namespace {
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr float kWinzig = std::numeric_limits<float>::denorm_min();  // 2^-149
constexpr float kRiesig = std::numeric_limits<float>::max();
constexpr float kUnendlich = std::numeric_limits<float>::infinity();
}  // namespace

TEST(GenauGerundet, HalvesGoToEvenAndOnlyExactHalves) {
    struct Fall {
        int64_t multiplikator, ganz;
        std::vector<Gewichtet> werte;
        uint32_t nenner;
        int32_t ergebnis;
    };
    const Fall faelle[] = {
        {1, 5, {}, 2, 2},
        {1, 7, {}, 2, 4},
        {1, -5, {}, 2, -2},
        {1, -7, {}, 2, -4},
        {-1, 7, {}, 2, -4},
        {181250, 3288, {}, 100000, 5960},  // 5,959.5
        {1, 0, {{1, 2.5F}}, 1, 2},
        {1, 0, {{3, -0.5F}}, 1, -2},  // -1.5
        // 0.1 is not a single: 0.1F lies a little above it, so ten of them
        // are a little above 1 and 5 × 0.1F a little above a half.
        {1, 0, {{5, 0.1F}}, 1, 1},
        {1, 0, {{-5, 0.1F}}, 1, -1},
        {10, 0, {{1, 0.05F}}, 1, 1},  // 0.05F is above 0.05 as well
        // Births of 103,750 civilians at (38.4 + 1 + 3.3 / 3.3) per thousand
        // would be 4,191.5 and go to 4,192; but 3.3F is a little below 3.3.
        {103750, 13002 + 330, {}, 330000, 4192},
        {103750, 13002, {{100, 3.3F}}, 330000, 4191},
        // The smallest single still tips a half; two of opposite sign cancel.
        {1, 5, {{1, kWinzig}}, 2, 3},
        {1, 5, {{-1, kWinzig}}, 2, 2},
        {1, 7, {{-1, kWinzig}}, 2, 3},
        {1, 5, {{1, kWinzig}, {-1, kWinzig}}, 2, 2},
        {1, 5, {{1, kRiesig}, {-1, kRiesig}, {1, kWinzig}}, 2, 3},
        {3, 1, {{1, kRiesig}, {-1, kRiesig}, {-2, kWinzig}}, 6, 0},  // 0.5 - tiny
        // Far beyond 32 bits the result sticks at the ends.
        {1, 0, {{1, kRiesig}}, 1, kMax},
        {1, 0, {{-1, kRiesig}}, 1, kMin},
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min(), {{-1, kRiesig}}, 1, kMax},
        {std::numeric_limits<int64_t>::max(), 1, {}, 0xFFFFFFFFU, kMax},  // 2,147,483,648.5...
        {1, 2147483647, {{1, 0.5F}}, 1, kMax},                            // 2^31 - 0.5 goes to the even 2^31
        {1, -2147483647, {{-1, 0.5F}}, 1, kMin},                          // -2^31 + 0.5 goes to the even -2^31
        {1, -2147483648LL, {{-3, 0.5F}}, 1, kMin},                        // -2^31 - 1.5
        {1, 2147483646, {{1, 0.5F}}, 1, 2147483646},                      // the even neighbour below
        // No exact value: the sum in double, stored like any other value.
        {1, 0, {{1, kUnendlich}}, 1, kMax},
        {-1, 0, {{1, kUnendlich}}, 1, kMin},
        {1, 0, {{1, kUnendlich}, {-1, kUnendlich}}, 1, 0},
        {1, 0, {{1, std::numeric_limits<float>::quiet_NaN()}}, 1, 0},
        {0, 0, {{1, kUnendlich}}, 1, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.multiplikator << " x (" << f.ganz << " + ...) / " << f.nenner);
        int32_t ergebnis = 0;
        switch (f.werte.size()) {
            case 0:
                ergebnis = genauGerundet(f.multiplikator, f.ganz, {}, f.nenner);
                break;
            case 1:
                ergebnis = genauGerundet(f.multiplikator, f.ganz, {f.werte[0]}, f.nenner);
                break;
            case 2:
                ergebnis = genauGerundet(f.multiplikator, f.ganz, {f.werte[0], f.werte[1]}, f.nenner);
                break;
            default:
                ergebnis = genauGerundet(f.multiplikator, f.ganz, {f.werte[0], f.werte[1], f.werte[2]}, f.nenner);
                break;
        }
        EXPECT_EQ(ergebnis, f.ergebnis);
    }
}

// Many sums of moderate size, each also worked out as a reduced fraction.
TEST(GenauGerundet, AgreesWithAnExactFraction) {
    std::mt19937_64 zufall(12);
    auto ganzzahl = [&](int64_t von, int64_t bis) {
        return von + static_cast<int64_t>(zufall() % static_cast<uint64_t>(bis - von + 1));
    };
    int haelften = 0;
    for (int k = 0; k < 20000; ++k) {
        // Levels of every kind: none, quarters (so that halves happen) and
        // singles of any 24-bit pattern between 2^-40 and 2^20.
        float werte[2];
        for (float &w : werte) {
            switch (ganzzahl(0, 2)) {
                case 0:
                    w = 0.0F;
                    break;
                case 1:
                    w = static_cast<float>(ganzzahl(-400, 400)) / 4.0F;
                    break;
                default:
                    w = std::ldexp(static_cast<float>(ganzzahl(-(1 << 24) + 1, (1 << 24) - 1)),
                                   static_cast<int>(ganzzahl(-64, -4)));
                    break;
            }
        }
        const int64_t f0 = ganzzahl(-200, 200), f1 = ganzzahl(-200, 200);
        const int64_t multiplikator = ganzzahl(-3000000, 3000000);
        const int64_t ganz = ganzzahl(-100000, 100000);
        // Half of the divisors are those of the rules or small even ones,
        // which with quarters and whole numbers often meet a half exactly.
        constexpr uint32_t kTeiler[] = {2, 4, 8, 10, 1000, 100000, 330000, 500000};
        const auto nenner = ganzzahl(0, 1) == 0 ? kTeiler[ganzzahl(0, 7)] : static_cast<uint32_t>(ganzzahl(1, 1000000));

        const Bruch wert = (Bruch(ganz) + Bruch(f0) * Bruch::von(werte[0]) + Bruch(f1) * Bruch::von(werte[1])) *
                           Bruch(multiplikator) / Bruch(static_cast<int64_t>(nenner));
        const int64_t erwartet = wert.gerundet();
        const auto gehalten = static_cast<int32_t>(std::clamp<int64_t>(erwartet, kMin, kMax));
        if (wert * 2 - Bruch(2 * erwartet) == Bruch(1) || wert * 2 - Bruch(2 * erwartet) == Bruch(-1)) ++haelften;
        const int32_t ergebnis = genauGerundet(multiplikator, ganz, {{f0, werte[0]}, {f1, werte[1]}}, nenner);
        // The same sum with two smallest singles that cancel: their scale of
        // 2^149 forces the wide numbers, which must agree to the last digit.
        const int32_t breit =
            genauGerundet(multiplikator, ganz, {{f0, werte[0]}, {f1, werte[1]}, {7, kWinzig}, {-7, kWinzig}}, nenner);
        ASSERT_EQ(breit, ergebnis);
        ASSERT_EQ(ergebnis, gehalten) << multiplikator << " x (" << ganz << " + " << f0 << " x " << werte[0] << " + "
                                      << f1 << " x " << werte[1] << ") / " << nenner;
    }
    // The sample must really contain halves, or it proves little about them.
    EXPECT_GT(haelften, 100);
}
