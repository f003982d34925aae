// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>

#include "engine/base/zufall.h"

using namespace keltosar;

// Over 100000 draws, every value must stay in [0, 1) and the mean within 0.01 of 0.5. gezogen
// counts every draw.
TEST(EchterZufall, StaysInTheHalfOpenInterval) {
    EchterZufall z(42);
    double summe = 0;
    for (int i = 0; i < 100000; ++i) {
        const float r = z.rnd();
        ASSERT_GE(r, 0.0F);
        ASSERT_LT(r, 1.0F);
        summe += r;
    }
    EXPECT_NEAR(summe / 100000, 0.5, 0.01);
    EXPECT_EQ(z.gezogen(), 100000u);
}

TEST(EchterZufall, SameSeedAndClockGiveTheSameNumbers) {
    // The clock is handed in as a function. Fixing both the seed and the clock at 7 makes the two
    // sequences after reseed identical.
    auto uhr = [] { return uint64_t{7}; };
    EchterZufall a(5, uhr), b(5, uhr);
    a.reseed();
    b.reseed();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.rnd(), b.rnd());
}

TEST(EchterZufall, ReseedsWithinOneClockTickStillDiffer) {
    // The clock never moves here, yet 50 reseeds give 50 different first draws, so each reseed
    // must bring in something besides the clock reading.
    EchterZufall z(1, [] { return uint64_t{123456}; });
    std::set<float> erste;
    for (int i = 0; i < 50; ++i) {
        z.reseed();
        erste.insert(z.rnd());
    }
    EXPECT_EQ(erste.size(), 50u);
}

// reseed neither skips nor restarts the scripted list. A draw past its end throws ZufallErschoepft
// and is not counted, so gezogen stays at 3.
TEST(SkriptZufall, ReturnsItsValuesInOrderAndIgnoresReseeds) {
    SkriptZufall z({0.5F, 0.0F, 0.999F});
    EXPECT_EQ(z.rnd(), 0.5F);
    z.reseed();
    EXPECT_EQ(z.rnd(), 0.0F);
    EXPECT_EQ(z.rnd(), 0.999F);
    EXPECT_EQ(z.gezogen(), 3u);
    EXPECT_THROW(z.rnd(), ZufallErschoepft);
    EXPECT_EQ(z.gezogen(), 3u);
}

// The constructor checks every value against the half-open interval: 1.0 lies outside it, and NaN
// fails any comparison.
TEST(SkriptZufall, RefusesValuesOutsideTheInterval) {
    EXPECT_THROW(SkriptZufall({1.0F}), std::invalid_argument);
    EXPECT_THROW(SkriptZufall({-0.1F}), std::invalid_argument);
    EXPECT_THROW(SkriptZufall({std::numeric_limits<float>::quiet_NaN()}), std::invalid_argument);
}
