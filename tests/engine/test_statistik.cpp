// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"
#include "engine/views/statistik.h"
#include "fake_dialoge.h"

using namespace keltosar;

namespace {
// A land-price draw of 0.3 and a length of 100 give the figures expected below, including a land
// price of 20.
Spielstand neu() { return test::testSpiel(100, 0.3F); }
}  // namespace

// The seven figures come back as strings with a leading blank. The first and fourth are the new
// game's 200000 inhabitants and last year's 198000.
TEST(Statistik, NewGameFigures) {
    Spielstand s = neu();
    EXPECT_EQ(volksinfoWerte(s),
              (std::array<std::string, 7>{" 200000", " 6660", " 5180", " 198000", " 4040", " 3520", " 0"}));
    EXPECT_EQ(statistikUeberschrift("Die Bevölkerung deines Machtbereichs", s),
              "Die Bevölkerung deines Machtbereichs 1700");
    // SchatzSumme is zeroed first to show that finanzWerte writes the treasury sum back into the
    // state. Income is the lease of 100000 plus taxes of 1000000.
    s.SchatzSumme = 0;
    const FinanzWerte f = finanzWerte(s);
    EXPECT_EQ(f.summeAusgaben, 0);
    EXPECT_EQ(f.pacht, 100000);
    EXPECT_EQ(f.summeEinnahmen, 100000 + 1000000);
    EXPECT_EQ(f.staatsschatz, 2000000);
    EXPECT_EQ(s.SchatzSumme, 2000000);
    EXPECT_EQ(landpreisText(s), "Der Landpreis pro Acker beträgt: 20 $");
}

// Each share is floored: 999 × 33 / 100 = 329.67 gives 329, and 999 × 34 / 100 = 339.66 gives 339.
// The total is 997, two below the budget.
TEST(Statistik, ExpensesFloorTheShareOfTheBudget) {
    Spielstand s = neu();
    s.HaushaltsSumme = 999;
    s.AnteilAgrar = 33;
    s.AnteilHandel = 33;
    s.AnteilKultur = 34;
    const FinanzWerte f = finanzWerte(s);
    EXPECT_EQ(f.agrar, 329);
    EXPECT_EQ(f.handel, 329);
    EXPECT_EQ(f.kultur, 339);
    EXPECT_EQ(f.summeAusgaben, 997);
}

// Lands are ordered by name, so Ägypten (6) comes before Assyrien (3). The sum adds the four realm
// treasuries, Ägypten's 17250000 among them.
TEST(Statistik, AccountListIsSortedByNameAndSumsTheRealm) {
    Spielstand s = neu();
    EXPECT_EQ(reichslaenderNachName(s), (std::vector<int>{4}));
    for (int p : {10, 3, 6}) einzellandErobern(s, kBabylonien, p);
    EXPECT_EQ(reichslaenderNachName(s),
              (std::vector<int>{6, 3, 4, 10}));  // Ägypten, Assyrien, Babylonien, Mesopotamien
    EXPECT_EQ(schatzSummeBerechnen(s), 2000000 + 2000000 + 2500000 + 17250000);
}

// The agriculture bar uses the average balance, (-150 + -250) / 2 = -200, so it sits at 152 - 200
// / 1.9672. A zero average leaves the other two bars at 152.
TEST(Statistik, EconomyBarsFollowTheAverageBalance) {
    Spielstand s = neu();
    einzellandErobern(s, kBabylonien, 10);
    s.babylonien().AgrarBilanz = -150;
    s.land(10).AgrarBilanz = -250;
    s.babylonien().ProduktionBilanz = 0;
    s.land(10).ProduktionBilanz = 0;
    const auto balken = wirtschaftsBalken(s);
    EXPECT_NEAR(balken[0], 152.0 - 200.0 / 1.9672, 1e-3);
    EXPECT_EQ(balken[1], 152.0F);
    EXPECT_EQ(balken[2], 152.0F);
}
