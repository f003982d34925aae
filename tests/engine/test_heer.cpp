// SPDX-License-Identifier: GPL-3.0-or-later
// The army a realm raises for one fight, as the battle and the wars between
// foreign realms raise it: the numbers it draws, its soldiers and chariots
// at the edges of the chariot and iron thresholds, and what it pays.
#include <gtest/gtest.h>

#include <vector>

#include "engine/military/heer.h"

using namespace keltosar;

TEST(Heer, RaisedAtTheThresholds) {
    constexpr auto S = Aushebungsart::Schlacht;
    constexpr auto F = Aushebungsart::FremderKrieg;
    struct Fall {
        const char *name;
        Aushebungsart art;
        int16_t jahr;
        double volk;
        float staerke;
        std::vector<float> zahlen;  // exactly the numbers drawn
        int32_t soldaten;
        double streitwagen;
        bool eisen;
        int32_t kasse;  // after paying, from 0
    };
    const Fall faelle[] = {
        // r = 0.99: 70 - 3 = 67 people per soldier, times 1.000511^200; r = 0.25: 0.002725 chariots each.
        {"battle with chariots", S, 1500, 250000.0, 3.0F, {0.99F, 0.25F}, 4133, 681.0, false, -824100},
        // 53 - 2.5 = 50.5: the battle rounds it to 50 (half to even), a foreign war divides by it.
        {"battle rounds the divisor", S, 1700, 101000.0, 2.5F, {0.5F}, 2020, 0.0, false, -153150},
        {"foreign war does not", F, 1700, 101000.0, 2.5F, {0.5F}, 2000, 0.0, false, -151650},
        // 35 - 35 = 0 people per soldier counts as 1 in a battle.
        {"battle divisor at least 1", S, 1700, 1000.0, 35.0F, {0.0F, 0.0F}, 1000, 2.0, false, -77325},
        // Strength 1: chariots below 1550, iron below 1240. A foreign war keeps the chariots unrounded.
        {"chariots from 1549", F, 1549, 100000.0, 1.0F, {0.0F, 0.0F}, 3177, 247.5, false, -426450},
        {"no chariots in 1550", F, 1550, 100000.0, 1.0F, {0.5F}, 2076, 0.0, false, -157350},
        {"iron from 1239", F, 1239, 100000.0, 1.0F, {0.5F, 0.5F}, 2434, 297.5, true, -407625},
        {"no iron in 1240", F, 1240, 100000.0, 1.0F, {0.5F, 0.5F}, 2433, 297.5, false, -407550},
        // Strength 6: chariots from the year after 1600.
        {"chariots from 1599", S, 1599, 100000.0, 6.0F, {0.5F, 0.5F}, 2240, 298.0, false, -393300},
        {"no chariots in 1600", S, 1600, 100000.0, 6.0F, {0.5F}, 2239, 0.0, false, -169725},
        // 10 x 2.7 is 27 in single precision: chariots from 1566, not 1567.
        {"single precision, 1566", S, 1566, 100000.0, 2.7F, {0.5F, 0.5F}, 2142, 298.0, false, -385875},
        {"single precision, 1567", S, 1567, 100000.0, 2.7F, {0.5F}, 2141, 0.0, false, -162300},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        SkriptZufall z(f.zahlen);
        const Heer h = heerAusheben(z, f.jahr, f.volk, f.staerke, f.art);
        EXPECT_EQ(z.gezogen(), f.zahlen.size());
        EXPECT_EQ(h.soldaten, f.soldaten);
        EXPECT_DOUBLE_EQ(h.streitwagen, f.streitwagen);
        EXPECT_EQ(h.mitStreitwagen, f.zahlen.size() == 2);
        EXPECT_EQ(hatStreitwagen(f.jahr, f.staerke), h.mitStreitwagen);
        EXPECT_EQ(hatEisen(f.jahr, f.staerke), f.eisen);
        Land land;
        land.Kasse = 0;
        heerBezahlen(land, h);
        EXPECT_EQ(land.Kasse, f.kasse);
    }
}
