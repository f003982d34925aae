// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <random>

#include "bruch.h"
#include "engine/sim/bevoelkerung.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"

using namespace keltosar;

namespace {
Spielstand neu() {
    Spielstand s = test::testSpiel();
    // The year turn clears the yearly counters before the realm pass.
    s.Geburten = s.Todesfaelle = s.Einwanderer = s.Auswanderer = 0;
    return s;
}
}  // namespace

TEST(Bevoelkerung, ProvinceBirthsDeathsAndMigration) {
    Spielstand s = neu();
    // Dice 1, 2, 3, 4.
    SkriptZufall z({0.0F, 0.25F, 0.5F, 0.75F});
    s.Infanteristen = 10000;
    provinzBevoelkerung(s, z, Aufwand{33.0F, 33.0F, 20.0F}, kBabylonien);
    // Births of 190,000 civilians: (38.4 + 1 + 10) x 190 = 9,386.
    EXPECT_EQ(s.Geburten, 9386);
    // Deaths of all 200,000: (37.6 + 2 + 10) x 200 - 2 x 200 = 9,520.
    EXPECT_EQ(s.Todesfaelle, 9520);
    // Immigrants: (15.5 + 3 - 2 + 10) x 200 + (11.1 + 3 - 2 - 7.5 + 11) x 200 = 8,420; the land is full enough.
    EXPECT_EQ(s.Einwanderer, 8420);
    // Emigrants: (14.5 + 4 + 2.88 + 10 + 2.5) x 200 = 6,776.
    EXPECT_EQ(s.Auswanderer, 6776);
    EXPECT_EQ(s.babylonien().Einwohner, 200000 + 9386 + 8420 - 9520 - 6776);
}

namespace {
using test::Bruch;

struct Zaehlung {
    int64_t geburten = 0, tote = 0, ein = 0, aus = 0;
    bool operator==(const Zaehlung &) const = default;
};

std::ostream &operator<<(std::ostream &o, const Zaehlung &z) {
    return o << "births " << z.geburten << ", deaths " << z.tote << ", immigrants " << z.ein << ", emigrants " << z.aus;
}

struct Provinz {
    int land;
    int32_t einwohner, infanteristen;
    Aufwand aufwand;
    int32_t justiz, steuer, zoll;
    std::array<int, 4> wuerfel;
    int32_t tragfaehigkeit;
};

// Items 2 to 7 as the rule writes them, each figure an exact fraction and
// only the results rounded.
Zaehlung nachDerRegel(const Provinz &p) {
    const int64_t e = p.einwohner;
    // An army larger than the people leaves no civilians, never fewer than none.
    const int64_t w = p.land == kBabylonien ? std::max<int64_t>(0, e - p.infanteristen) : e;
    const auto [d1, d2, d3, d4] = p.wuerfel;
    const Bruch g = Bruch::von(p.aufwand.AgrarAufwand) / Bruch(33, 10);
    const Bruch h = Bruch::von(p.aufwand.KulturAufwand) / 10;
    const Bruch handel = Bruch::von(p.aufwand.HandelAufwand);
    Zaehlung z;
    z.geburten = ((Bruch(384, 10) + d1 + g) * w / 1000).gerundet();
    z.tote = ((Bruch(376, 10) + d2 + handel / Bruch(33, 10)) * e / 1000 - h * e / 1000).gerundet();
    z.ein = ((Bruch(155, 10) + d3 - p.justiz + g) * e / 1000 +
             (Bruch(111, 10) + d3 - p.justiz - Bruch(p.zoll + p.steuer, 2) + handel / 3) * e / 1000)
                .gerundet();
    const Bruch luecke = Bruch(p.tragfaehigkeit) * Bruch(6667, 10000) - e;
    if (luecke > Bruch(60)) z.ein = (Bruch(z.ein) + luecke / 50).gerundet();
    z.aus =
        ((Bruch(145, 10) + d4 + Bruch(p.justiz) * Bruch(144, 100) + p.steuer + Bruch(p.zoll, 2)) * e / 1000).gerundet();
    if (z.ein < 0) {
        z.aus -= z.ein;
        z.ein = 3;
    }
    return z;
}

// Runs the province step for p and returns what it counted.
Zaehlung imSpiel(const Provinz &p, int32_t *einwohnerDanach = nullptr) {
    Spielstand s = neu();
    Land &l = s.land(p.land);
    l.Einwohner = p.einwohner;
    l.StartEinwohner = p.tragfaehigkeit;  // carried in full in the first year
    s.Infanteristen = p.infanteristen;
    s.Justiz = p.justiz;
    s.Steuersatz = p.steuer;
    s.Zollsatz = p.zoll;
    std::vector<float> wuerfe;
    for (int d : p.wuerfel) wuerfe.push_back(static_cast<float>(d - 1) / 4.0F);
    SkriptZufall z(wuerfe);
    provinzBevoelkerung(s, z, p.aufwand, p.land);
    if (einwohnerDanach) *einwohnerDanach = l.Einwohner;
    return {s.Geburten, s.Todesfaelle, s.Einwanderer, s.Auswanderer};
}

}  // namespace

// Figures that lie exactly half-way go to the even neighbour; a sum in double
// had several of them on the other side.
TEST(Bevoelkerung, HalfWayFiguresGoToEven) {
    struct Fall {
        const char *was;
        Provinz p;
        Zaehlung erwartet;
    };
    const Fall faelle[] = {
        // New-game rates and shares: (14.5 + 3 + 2.88 + 10 + 2.5) × 181.25 =
        // 5,959.5 emigrants; double made it 5,959.
        {"emigrants 5,959.5", {kMedien, 181250, 0, {}, 2, 10, 5, {1, 1, 1, 3}, 200000}, {7141, 6996, 3099, 5960}},
        // 32.88 × 106.25 = 3,493.5; double made it 3,493.
        {"emigrants 3,493.5", {kMedien, 106250, 0, {}, 2, 10, 5, {4, 1, 2, 3}, 200000}, {4505, 4101, 2571, 3494}},
        // Immigration with the pull of empty land; double made it 1,704.
        {"immigrants with the pull",
         {kMedien, 102500, 0, {33.0F, 33.0F, 33.0F}, 5, 40, 30, {1, 2, 4, 2}, 200000},
         {5064, 4746, 1703, 8067}},
        // 21.1 × 68.831 gives 1,452 immigrants; the gap of 120,006 - 68,831 =
        // 51,175 adds 1,023.5 and makes 2,475.5; double made it 2,475.
        {"the pull lands on a half", {kMedien, 68831, 0, {}, 2, 10, 5, {3, 3, 3, 3}, 180000}, {2850, 2795, 2476, 2263}},
        // 40.4 × 101.25 = 4,090.5 births.
        {"births 4,090.5", {kMedien, 101250, 0, {}, 2, 10, 5, {2, 1, 1, 1}, 100000}, {4090, 3908, 1731, 3127}},
        // The same births in Babylonia, where 10,000 soldiers have no children.
        {"civilian births 4,090.5",
         {kBabylonien, 111250, 10000, {}, 2, 10, 5, {2, 1, 1, 1}, 100000},
         {4090, 4294, 1902, 3435}},
        // With AgrarAufwand 3.3 the rate would be 40.4 and the births 4,191.5;
        // the single 3.3F is a little less, so they are 4,191.
        {"a level at its binary value",
         {kMedien, 103750, 0, {3.3F, 0.0F, 0.0F}, 2, 10, 5, {1, 1, 1, 1}, 100000},
         {4191, 4005, 1878, 3204}},
        // (37.6 + 3 + 10 - 3.3) × 115 = 5,439.5 deaths.
        {"deaths 5,439.5",
         {kMedien, 115000, 0, {33.0F, 33.0F, 33.0F}, 2, 10, 5, {1, 3, 1, 1}, 100000},
         {5681, 5440, 4382, 3551}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(nachDerRegel(f.p), f.erwartet);
        int32_t danach = 0;
        EXPECT_EQ(imSpiel(f.p, &danach), f.erwartet);
        EXPECT_EQ(danach, f.p.einwohner + f.erwartet.geburten + f.erwartet.ein - f.erwartet.tote - f.erwartet.aus);
    }
}

// Thousands of provinces, every figure against the exact fractions.
TEST(Bevoelkerung, ProvinceFiguresAgreeWithExactFractions) {
    std::mt19937_64 zufall(2024);
    auto ganzzahl = [&](int64_t von, int64_t bis) {
        return static_cast<int32_t>(von + static_cast<int64_t>(zufall() % static_cast<uint64_t>(bis - von + 1)));
    };
    auto stufe = [&]() -> float {
        switch (ganzzahl(0, 3)) {
            case 0:
                return 0.0F;
            case 1:
                return static_cast<float>(ganzzahl(0, 400)) / 4.0F;  // quarters meet halves
            case 2:
                return static_cast<float>(ganzzahl(0, 100));
            default:
                // A share of a budget per head, as the year turn computes it.
                return static_cast<float>(static_cast<double>(ganzzahl(1, 4000000)) / ganzzahl(1000, 3000000) / 10.0 *
                                          ganzzahl(0, 100));
        }
    };
    for (int k = 0; k < 5000; ++k) {
        Provinz p{};
        p.land = ganzzahl(0, 3) == 0 ? kBabylonien : kMedien;
        // Round populations meet halves much more often than others.
        p.einwohner = ganzzahl(0, 1) == 0 ? 250 * ganzzahl(4, 8000) : ganzzahl(0, 3000000);
        p.infanteristen = p.land == kBabylonien ? ganzzahl(0, 30000) : 0;
        p.aufwand = {stufe(), stufe(), stufe()};
        p.justiz = ganzzahl(0, 5);
        p.steuer = ganzzahl(0, 60);
        p.zoll = ganzzahl(0, 60);
        p.wuerfel = {ganzzahl(1, 4), ganzzahl(1, 4), ganzzahl(1, 4), ganzzahl(1, 4)};
        p.tragfaehigkeit = ganzzahl(0, 1) == 0 ? 10000 * ganzzahl(1, 300) : ganzzahl(1000, 3000000);
        const Zaehlung erwartet = nachDerRegel(p);
        int32_t danach = 0;
        ASSERT_EQ(imSpiel(p, &danach), erwartet)
            << "land " << p.land << ", " << p.einwohner << " people, " << p.infanteristen << " soldiers, levels "
            << p.aufwand.AgrarAufwand << "/" << p.aufwand.HandelAufwand << "/" << p.aufwand.KulturAufwand;
        ASSERT_EQ(danach, p.einwohner + erwartet.geburten + erwartet.ein - erwartet.tote - erwartet.aus);
    }
}

// Levels no budget can reach and populations at the ends of the range: every
// figure sticks at the ends of 32 bits and nothing overflows.
TEST(Bevoelkerung, ExtremeInputsSaturate) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr float kRiesig = std::numeric_limits<float>::max();
    const Provinz riesig{kMedien, kMax, 0, {kRiesig, kRiesig, 0.0F}, 2, 10, 5, {4, 4, 4, 4}, kMax};
    int32_t danach = 0;
    const Zaehlung z = imSpiel(riesig, &danach);
    EXPECT_EQ(z.geburten, kMax);
    EXPECT_EQ(z.tote, kMax);
    EXPECT_EQ(z.ein, kMax);
    EXPECT_EQ(danach, kMax);

    // Negative levels drive immigration far below zero: it turns into
    // emigration, which sticks at the top.
    const Provinz negativ{kMedien, kMax, 0, {-kRiesig, -kRiesig, 0.0F}, 2, 10, 5, {1, 1, 1, 1}, 0};
    const Zaehlung n = imSpiel(negativ, &danach);
    EXPECT_EQ(n.geburten, kMin);
    EXPECT_EQ(n.tote, kMin);
    EXPECT_EQ(n.ein, 3);
    EXPECT_EQ(n.aus, kMax);
    EXPECT_EQ(danach, 3);  // (2^31 - 1) - 2^31 + 3 + 2^31 - (2^31 - 1)

    // A population below zero, soldiers beyond it, settings at their ends.
    const Provinz seltsam{kBabylonien, kMin, kMax, {1.0F, 2.0F, 3.0F}, kMax, kMax, kMin, {1, 2, 3, 4}, kMax};
    // Births: soldiers beyond the people leave no civilians, so no births at all.
    const Zaehlung w = imSpiel(seltsam);
    EXPECT_EQ(w.geburten, 0);
    // Justice at its top makes the immigration rate hugely negative, and the
    // negative population turns that into a huge inflow; emigration the other way.
    EXPECT_EQ(w.ein, kMax);
    EXPECT_EQ(w.aus, kMin);

    // Levels with no exact value are taken in double and stored as usual.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Provinz ohneWert{kMedien, 200000, 0, {nan, inf, -inf}, 2, 10, 5, {1, 1, 1, 1}, 200000};
    const Zaehlung o = imSpiel(ohneWert, &danach);
    EXPECT_EQ(o.geburten, 0);  // NaN
    EXPECT_EQ(o.tote, kMax);   // inf - (-inf) / 10
    EXPECT_EQ(o.ein, 0);       // NaN + inf
}

TEST(Bevoelkerung, NegativeImmigrationCountsAsEmigration) {
    Spielstand s = neu();
    Land &l = s.land(1);
    l.Einwohner = 1000;
    l.StartEinwohner = 1500;  // so that no empty land draws settlers
    s.Justiz = 3;
    s.Steuersatz = 15;
    s.Zollsatz = 50;
    SkriptZufall z({0.0F, 0.0F, 0.0F, 0.0F});
    provinzBevoelkerung(s, z, Aufwand{}, 1);
    // Immigration would be -10, emigration 60: they become 3 and 70.
    EXPECT_EQ(s.Einwanderer, 3);
    EXPECT_EQ(s.Auswanderer, 70);
    EXPECT_EQ(l.Einwohner, 1000 + 39 + 3 - 39 - 70);
}

// Neither an army larger than the people nor a negative budget may leave a
// province with fewer than no people.
TEST(Bevoelkerung, NeverBelowZero) {
    struct Fall {
        const char *name;
        int32_t einwohner;
        int32_t infanteristen;
        Aufwand aufwand;
        int32_t geburten;
        int32_t einwohnerNachher;  // -1: whatever the rules give, as long as it is not negative
    };
    const Fall faelle[] = {
        // No civilians: no births, however many soldiers there are.
        {"army larger than the people", 1000, 5000, Aufwand{33.0F, 33.0F, 20.0F}, 0, -1},
        {"army of every inhabitant", 1000, 1000, Aufwand{33.0F, 33.0F, 20.0F}, 0, -1},
        // A budget of -99,999,999 all on agriculture for 200,000 people:
        // births (38.4 + 1 - 5000 / 3.3) x 200 = -295,150, and the migration
        // follows them down.
        {"negative budget", 200000, 0, Aufwand{-5000.0F, 0.0F, 0.0F}, -295150, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neu();
        s.babylonien().Einwohner = f.einwohner;
        s.Infanteristen = f.infanteristen;
        SkriptZufall z({0.0F, 0.25F, 0.5F, 0.75F});
        provinzBevoelkerung(s, z, f.aufwand, kBabylonien);
        EXPECT_EQ(s.Geburten, f.geburten);
        EXPECT_GE(s.babylonien().Einwohner, 0);
        if (f.einwohnerNachher >= 0) {
            EXPECT_EQ(s.babylonien().Einwohner, f.einwohnerNachher);
        }
    }
}

TEST(Bevoelkerung, EmptyLandDrawsSettlers) {
    Spielstand s = neu();
    s.babylonien().Einwohner = 100000;  // far below two thirds of 200,000
    SkriptZufall z({0.0F, 0.0F, 0.0F, 0.0F});
    provinzBevoelkerung(s, z, Aufwand{}, kBabylonien);
    // (15.5 + 1 - 2) x 100 + (11.1 + 1 - 2 - 7.5) x 100 = 1,710, plus 33,340 / 50.
    EXPECT_EQ(s.Einwanderer, 1710 + 667);
}

TEST(Bevoelkerung, ForeignDrift) {
    const std::tuple<float, int32_t> faelle[] = {
        {0.0F, 886500},      // -1.5 % of Medien's 900,000
        {0.99999F, 916499},  // about +1.83 %
    };
    for (const auto &[r, einwohner] : faelle) {
        Spielstand s = neu();
        s.land(9).Einwohner = 900000;
        SkriptZufall z({r});
        fremdBevoelkerung(s, z, 9);
        EXPECT_NEAR(s.land(9).Einwohner, einwohner, 1) << r;
    }
    // Below two thirds of what the land can carry it grows by another 2.5 %.
    Spielstand s = neu();
    s.land(9).Einwohner = 100000;
    SkriptZufall z({0.45F});
    fremdBevoelkerung(s, z, 9);
    EXPECT_EQ(s.land(9).Einwohner, 102500);
}

TEST(Bevoelkerung, PlagueInsideAndOutsideTheRealm) {
    Spielstand s = neu();
    einzellandErobern(s, kBabylonien, 10);
    std::vector<float> wuerfe(18, 0.5F);
    wuerfe[3] = 0.0035F;           // Babylonien: 4
    wuerfe[5] = 0.0055F;           // Ägypten: 6
    wuerfe[9] = 0.0035F;           // Mesopotamien would need 10
    s.land(2).Einwohner = 300000;  // Armenien: more than 1.75 x 150,000
    SkriptZufall z(wuerfe);
    pestSchritt(s, z);
    EXPECT_EQ(s.babylonien().Einwohner, 150000);
    EXPECT_EQ(s.land(10).Einwohner, 200000);
    EXPECT_EQ(s.land(6).Einwohner, 862500);
    EXPECT_EQ(s.land(2).Einwohner, 210000);
    // Only Babylonia's dead count for the realm.
    EXPECT_EQ(s.Todesfaelle, 50000);
    EXPECT_EQ(s.Zufrieden, -2.0F);
    EXPECT_NE(
        s.Reporter.text().find("Eine Pest wird aus Ägypten gemeldet.\r\n25% der Bevölkerung wurden dahingerafft."),
        std::string::npos);
    EXPECT_NE(s.Reporter.text().find(
                  "Eine schwere Pest wird aus Armenien gemeldet.\r\n30% der Bevölkerung wurden dahingerafft."),
              std::string::npos);

    Spielstand t = neu();
    std::vector<float> nurAegypten(18, 0.5F);
    nurAegypten[5] = 0.0055F;
    SkriptZufall z2(nurAegypten);
    pestSchritt(t, z2);
    EXPECT_EQ(t.Todesfaelle, 0);
    EXPECT_EQ(t.Zufrieden, 0.0F);
}

TEST(Bevoelkerung, BothPlaguesInOneLandCountTheSevereOne) {
    Spielstand s = neu();
    s.babylonien().Einwohner = 800000;  // well above 1.75 x 200,000 even after a quarter goes
    std::vector<float> wuerfe(18, 0.5F);
    wuerfe[3] = 0.0035F;
    SkriptZufall z(wuerfe);
    pestSchritt(s, z);
    EXPECT_EQ(s.babylonien().Einwohner, 420000);
    EXPECT_EQ(s.Todesfaelle, 180000);
}

TEST(Stimmung, SentenceBoundaries) {
    const std::pair<float, const char *> faelle[] = {
        {5.26F, "euphorisch!"},
        {5.25F, "Schatzkanzlers mit großer Hoffnung."},
        {3.75F, "durchaus positiv."},
        {2.25F, "mit Spannung."},
        {0.75F, "ohne viel Palaver."},
        {-0.75F, "ziemlich entnervt."},
        {-2.25F, "weitgehend hoffnungslos."},
        {-3.75F, "Schatzmeisters mit großer Wut."},
        {-100.0F, "Schatzmeisters mit großer Wut."},
    };
    for (const auto &[wert, ende] : faelle) {
        const std::string satz = stimmungsSatz(wert);
        EXPECT_EQ(satz.substr(satz.size() - std::string(ende).size()), ende) << wert;
    }
}

TEST(Stimmung, TreasuryMeasuresAndTaxesMakeTheMood) {
    struct Fall {
        int32_t schatz;
        float aufwand;
        float zufrieden;
        int32_t score;
        const char *satz;
    };
    const Fall faelle[] = {
        {3000000, 33.0F, 3.775F, 507, "Die Bürger verfolgen die Politik des Schatzkanzlers mit großer Hoffnung."},
        {3000000, 0.0F, -6.125F, 494, "Die Bürger verfolgen die Politik des Schatzmeisters mit großer Wut."},
        {6000000, 0.0F, -5.125F, 495, "Die Bürger verfolgen die Politik des Schatzmeisters mit großer Wut."},
        {-1, 0.0F, -8.125F, 492, "Die Bürger verfolgen die Politik des Schatzmeisters mit großer Wut."},
    };
    for (const auto &f : faelle) {
        Spielstand s = neu();
        s.EinwohnerVorjahr = 200000;
        s.SchatzSumme = f.schatz;
        stimmungSchritt(s, Aufwand{f.aufwand, f.aufwand, f.aufwand});
        EXPECT_NEAR(s.Zufrieden, f.zufrieden, 1e-4F) << f.schatz;
        EXPECT_EQ(s.Score, f.score) << f.schatz;
        EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")), f.satz);
    }
}
