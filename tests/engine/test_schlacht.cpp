// SPDX-License-Identifier: GPL-3.0-or-later
// The battle, driven by scripted numbers: which numbers it draws in which
// order, the enemy's army and its cost, the outcome rows with their single-
// and double-precision edges, the losses, and what "OK" hands over to.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/base/zahlen.h"
#include "engine/military/schlacht.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"

using namespace keltosar;

namespace {

const char *kAusgeloescht =
    "Die babylonische Armee konnte gegen die Übermacht des Gegners nichts ausrichten. Ruhmlos ausgelöscht wurde sie.";
const char *kFlucht = "Welch ein Leid brachte dieser Streit! Die babylonische Armee wurde in die Flucht geschlagen.";
const char *kGemetzel =
    "Welch ein Gemetzel war dieser Kampf! So viele tapfere Streiter matt! Verloren ist die Schlacht.";
const char *kGrandios = "Ein grandioser Sieg für die babylonische Armee! Zertreten wurde das gegnerische Heer!";
const char *kRuhmreich = "Welch ein ruhmreicher Sieg! Am Ende floh das gegnerische Heer!";
const char *kTapfer = "Der tapfere Kampf unserer Armee konnte die Schlacht endlich zum Sieg wenden.";
const char *kPatt = "Keinen Sieger, nur Verlierer sah das Feld. Die Schlacht endete mit einem Patt.";
const char *kNichtAngetretenText =
    "Die babylonische Armee trat nicht an. Somit wurde das gegnerische Heer nicht aufgehalten.";

// The number that makes a twelve-sided die show `augen`.
float wuerfel(int augen) { return (static_cast<float>(augen) - 0.5F) / 12.0F; }

// A new game in which Babylonia's army of `infanteristen` meets the realm of `gegner`.
Spielstand gegen(int gegner, int32_t infanteristen, float kraftBabylon, float kraftGegner) {
    Spielstand s = test::testSpiel();
    s.Flag02 = kAus;
    s.Gegner = gegner;
    s.Schlachtfeld = gegner;
    s.Angreifer = kAus;
    s.Infanteristen = infanteristen;
    s.babylonien().Kampfkraft = kraftBabylon;
    s.land(gegner).Kampfkraft = kraftGegner;
    return s;
}

// The orders the fixtures write into the state.
Schlachtbefehl befehl(const Spielstand &s) { return {s.Gegner, s.Schlachtfeld, s.Angreifer}; }

// Runs the battle with exactly the given numbers: one more or one fewer
// drawn fails the test.
SchlachtBericht berechnen(Spielstand &s, std::vector<float> zahlen) {
    const std::size_t anzahl = zahlen.size();
    SkriptZufall z(std::move(zahlen));
    SchlachtBericht b;
    EXPECT_NO_THROW(b = schlachtBerechnen(s, z, befehl(s)));
    EXPECT_EQ(z.gezogen(), anzahl);
    EXPECT_TRUE(realmFehler(s).empty());
    return b;
}

}  // namespace

// 1700, Assyrien (strength 3) against 1,000 Babylonians (strength 2): r1 = 0.5
// gives D = 53 - 3 = 50 and 250,000 / 50 = 5,000 soldiers; no chariots and
// no iron yet. V = 0.2; the dice 12 and 1 give 0.2 x 14 = 2.8 against
// (1 + 3) / 0.2 = 20, a ratio of 0.14: the army is wiped out.
TEST(Schlacht, AVanishedArmyFromStartToEnd) {
    Spielstand s = gegen(kAssyrien, 1000, 2.0F, 3.0F);
    const SchlachtBericht b = berechnen(s, {0.5F, wuerfel(12), wuerfel(1), wuerfel(7), wuerfel(7)});

    EXPECT_EQ(b.LabelA, "Eine Schlacht in Assyrien 1700");
    EXPECT_EQ(b.Label2, "Assyrien");
    EXPECT_EQ(b.EinwohnerGegner, 250000);
    EXPECT_EQ(b.EinwohnerReich, 200000);
    EXPECT_EQ(b.SoldatenGegner, 5000);
    EXPECT_EQ(b.StreitwagenGegner, 0);
    // 5,000 soldiers, 55 officers, no chariots, at 75 each.
    EXPECT_EQ(s.land(kAssyrien).Kasse, 2500000 - 375000 - 4125);
    EXPECT_EQ(b.LabelB, "Babylonien entsendet 1000 Soldaten.\r\n\r\nAssyrien entsendet 5000 Soldaten.\r\n\r\n");
    EXPECT_FLOAT_EQ(b.KraftBabylon, 2.8F);
    EXPECT_FLOAT_EQ(b.KraftGegner, 20.0F);
    EXPECT_FLOAT_EQ(b.Sieger, 0.14F);
    EXPECT_EQ(b.LabelC, kAusgeloescht);
    // 0.7 x 5,000 - 3 is more than the army; 0.3 x 1,000 - 3 = 297.
    EXPECT_EQ(b.VerlustSoldaten, 1000);
    EXPECT_EQ(b.VerlustSoldatenGegner, 297);
    EXPECT_EQ(b.LabelD1, "Soldaten:  1000");
    EXPECT_EQ(b.LabelD2, "Soldaten:  297");
    EXPECT_EQ(b.LabelE1, "");
    EXPECT_EQ(b.LabelE2, "");
    EXPECT_FALSE(b.streitwagenBabylon);
    EXPECT_FALSE(b.streitwagenGegner);
    EXPECT_EQ(b.VerlustStreitwagen, 0);  // 0 x 0.7 - 5 is no loss
    EXPECT_FALSE(b.klang);

    EXPECT_EQ(s.land(kAssyrien).Einwohner, 249703);
    EXPECT_EQ(s.babylonien().Einwohner, 199000);
    EXPECT_EQ(s.Infanteristen, 0);
    EXPECT_EQ(s.Streitwagen, 0);
    EXPECT_EQ(s.Todesfaelle, 5180 + 1000);
    // The battle itself moves no strength and pays nothing of Babylonia's.
    EXPECT_EQ(s.babylonien().Kampfkraft, 2.0F);
    EXPECT_EQ(s.babylonien().Kasse, 2000000);
}

// 1500, Hethitien with its province Kilikien (945,000 people, strength 5)
// against 40,000 Babylonians with 500 chariots and iron, from a realm of
// Babylonien and Mesopotamien. Both sides field chariots; the losses of
// people are shared out by the lands' populations.
TEST(Schlacht, AVictoryWithChariotsAndIronOverRealmsOfTwoLands) {
    Spielstand s = gegen(kHethitien, 40000, 2.0F, 5.0F);
    s.Jahr = 1500;
    s.Streitwagen = 500;
    s.EisenForschung = "1AAAAAA";
    s.Schlachtfeld = kKilikien;
    ASSERT_TRUE(einzellandErobern(s, kHethitien, kKilikien));
    ASSERT_TRUE(einzellandErobern(s, kBabylonien, kMesopotamien));
    const SchlachtBericht b = berechnen(s, {0.25F, 0.5F, wuerfel(12), wuerfel(1), wuerfel(3), wuerfel(9)});

    EXPECT_EQ(b.LabelA, "Eine Schlacht in Kilikien 1500");
    EXPECT_EQ(b.Label2, "Hethitien");
    // D = 44 - 5 = 39; 945,000 / 39 x 1.000511^200 = 26,837.
    EXPECT_EQ(b.SoldatenGegner, 26837);
    // Strength 5 has chariots from 1589: 945,000 x (0.002475 + 0.5 / 1000).
    EXPECT_EQ(b.StreitwagenGegner, 2811);
    EXPECT_EQ(s.land(kHethitien).Kasse, 11200000 - 26837 * 75 - 294 * 75 - 2811 * 750);
    EXPECT_EQ(s.land(kKilikien).Kasse, 2465000);
    EXPECT_EQ(b.LabelB,
              "Babylonien entsendet 40000 Soldaten.\r\nBabylonien setzt 500 Streitwagen ein.\r\n"
              "Hethitien entsendet 26837 Soldaten.\r\nHethitien setzt 2811 Streitwagen ein.");
    EXPECT_TRUE(b.streitwagenBabylon);
    EXPECT_TRUE(b.streitwagenGegner);
    // Strengths 2 + 4 + 3 and 5 + 3; V = 41,500 / 35,270.
    EXPECT_FLOAT_EQ(b.KraftBabylon, 24.709385F);
    EXPECT_FLOAT_EQ(b.KraftGegner, 7.6489158F);
    EXPECT_FLOAT_EQ(b.Sieger, 3.2304428F);
    EXPECT_EQ(b.LabelC, kRuhmreich);
    EXPECT_EQ(b.VerlustSoldaten, 10732);        // 0.4 x 26,837 - 3
    EXPECT_EQ(b.VerlustSoldatenGegner, 23997);  // 0.6 x 40,000 - 3
    // The chariots fight on the bare strengths 2 and 5: a ratio of 0.666 is the third row.
    EXPECT_FLOAT_EQ(b.SiegerStreitwagen, 0.66644025F);
    EXPECT_EQ(b.VerlustStreitwagen, 250);         // 500 x 0.51 - 5
    EXPECT_EQ(b.VerlustStreitwagenGegner, 1372);  // 2,811 x 0.49 - 5
    EXPECT_EQ(b.LabelE1, "Streitwagen:  250");
    EXPECT_EQ(b.LabelE2, "Streitwagen:  1372");

    EXPECT_EQ(s.land(kHethitien).Einwohner, 779685);
    EXPECT_EQ(s.land(kKilikien).Einwohner, 141318);
    EXPECT_EQ(s.babylonien().Einwohner, 194634);
    EXPECT_EQ(s.land(kMesopotamien).Einwohner, 194634);
    EXPECT_EQ(s.Infanteristen, 40000 - 10732);
    EXPECT_EQ(s.Streitwagen, 250);
}

// r1 always; r2 only when the enemy has chariots; the strengths before any
// bonus decide chariots and iron, compared in single precision.
TEST(Schlacht, EnemyChariotsAndIronByYearAndStrength) {
    struct Fall {
        float staerke;
        int16_t jahr;
        bool streitwagen;
        float kraft;  // the enemy's strength after its bonuses
    };
    const Fall faelle[] = {
        {1.0F, 1550, false, 1.0F},
        {1.0F, 1549, true, 4.0F},
        {6.0F, 1600, false, 6.0F},
        {6.0F, 1599, true, 9.0F},
        {1.0F, 1240, true, 4.0F},
        {1.0F, 1239, true, 8.0F},
        {6.0F, 1290, true, 9.0F},
        {6.0F, 1289, true, 13.0F},
        // 10 x 2.7 is 27 in single precision: no chariots before 1566. In
        // double it would be a hair above 27 and let them come in 1567.
        {2.7F, 1567, false, 2.7F},
        {2.7F, 1566, true, 5.7F},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.staerke << " in " << f.jahr);
        Spielstand s = gegen(kAssyrien, 0, 2.0F, f.staerke);
        s.Jahr = f.jahr;
        std::vector<float> zahlen = {0.5F};
        if (f.streitwagen) zahlen.push_back(0.0F);
        const SchlachtBericht b = berechnen(s, zahlen);
        EXPECT_EQ(b.StreitwagenGegner > 0, f.streitwagen);
        EXPECT_EQ(b.streitwagenGegner, f.streitwagen);
        EXPECT_FLOAT_EQ(b.KraftGegner, f.kraft);
    }
}

// The full order of one battle: r1, r2, Babylonia's die, the enemy's die,
// then the chariot dice in the same order. Each number is told apart by
// what it did.
TEST(Schlacht, DrawsInTheirOrder) {
    Spielstand s = gegen(kAssyrien, 1000, 2.0F, 3.0F);
    s.Jahr = 1500;
    s.Streitwagen = 100;
    const SchlachtBericht b = berechnen(s, {0.99F, 0.25F, wuerfel(5), wuerfel(2), wuerfel(11), wuerfel(4)});
    // r1 = 0.99: D = floor(70.64) - 3 = 67.
    EXPECT_EQ(b.SoldatenGegner, static_cast<int32_t>(std::nearbyint(250000.0 / 67 * std::pow(1.000511, 200))));
    // r2 = 0.25: 250,000 x 0.002725.
    EXPECT_EQ(b.StreitwagenGegner, 681);
    const double v = (1000.0 + 300.0) / (b.SoldatenGegner + 3.0 * 681);
    EXPECT_FLOAT_EQ(b.KraftBabylon, static_cast<float>(v * (5 + 2 + 3)));
    EXPECT_FLOAT_EQ(b.KraftGegner, static_cast<float>((2 + 3 + 3) / v));
    const double w = 1100.0 / (681 + b.SoldatenGegner);
    EXPECT_FLOAT_EQ(b.SiegerStreitwagen, static_cast<float>(w * (11 + 2) / ((4 + 3) / w)));
}

// Babylonia's army meets the enemy's in an exact ratio (V = 1 unless the
// case says otherwise): the rows are tested in order, the battle ratio in
// single precision, and two overrides rewrite the text afterwards.
TEST(Schlacht, OutcomeRows) {
    struct Fall {
        const char *name;
        float kraftBabylon, kraftGegner;
        int babylonWurf, gegnerWurf;
        int32_t infanteristen, soldatenGegner;
        float sieger;
        const char *text;
        int32_t verlust, verlustGegner;
    };
    const Fall faelle[] = {
        {"below 0.25", 1.0F, 3.0F, 1, 12, 1000, 1000, 0.13333334F, kAusgeloescht, 697, 297},
        {"0.4", 1.0F, 3.0F, 3, 7, 1000, 1000, 0.4F, kFlucht, 597, 397},
        // 0.45 in single precision is not below 0.45 in single precision (in
        // double it would be, and the army would flee).
        {"0.45", 2.5F, 3.0F, 2, 7, 1000, 1000, 0.45F, kGemetzel, 507, 487},
        {"0.79", 4.9F, 3.0F, 3, 7, 1000, 1000, 0.79F, kGemetzel, 507, 487},
        {"0.8", 5.0F, 3.0F, 3, 7, 1000, 1000, 0.8F, kPatt, 497, 497},
        {"1", 3.0F, 3.0F, 7, 7, 1000, 1000, 1.0F, kPatt, 497, 497},
        {"1.25", 2.5F, 3.0F, 10, 7, 1000, 1000, 1.25F, kPatt, 497, 497},
        {"1.3", 1.0F, 3.0F, 12, 7, 1000, 1000, 1.3F, kTapfer, 487, 507},
        // 5.6 / 2.5 is 2.24 in single precision, not above it.
        {"2.24", 3.6F, 1.5F, 2, 1, 1000, 1000, 2.24F, kTapfer, 487, 507},
        {"3", 3.0F, 3.0F, 12, 2, 1000, 1000, 3.0F, kRuhmreich, 397, 597},
        {"4", 8.0F, 3.0F, 12, 2, 1000, 1000, 4.0F, kRuhmreich, 397, 597},
        {"4.2", 9.0F, 3.0F, 12, 2, 1000, 1000, 4.2F, kGrandios, 297, 697},
        // A victory's shares wipe out 100 men against 210: the text is the first row's.
        {"wiped out", 6.0F, 1.0F, 12, 1, 100, 210, 2.0408163F, kAusgeloescht, 100, 48},
        // 0.6 x 500 - 3 = 297 is the whole enemy army: a grand victory.
        {"enemy wiped out", 3.0F, 3.0F, 7, 7, 500, 297, 2.8341777F, kGrandios, 116, 297},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = gegen(kAssyrien, f.infanteristen, f.kraftBabylon, f.kraftGegner);
        // r1 = 0.5 makes D = 53 - strength, rounded; the people make the wanted army.
        const auto d = static_cast<int32_t>(std::nearbyint(53.0 - f.kraftGegner));
        s.land(kAssyrien).Einwohner = d * f.soldatenGegner;
        const SchlachtBericht b =
            berechnen(s, {0.5F, wuerfel(f.babylonWurf), wuerfel(f.gegnerWurf), wuerfel(7), wuerfel(7)});
        ASSERT_EQ(b.SoldatenGegner, f.soldatenGegner);
        EXPECT_EQ(b.Sieger, f.sieger);
        EXPECT_EQ(b.LabelC, f.text);
        EXPECT_EQ(b.VerlustSoldaten, f.verlust);
        EXPECT_EQ(b.VerlustSoldatenGegner, f.verlustGegner);
        EXPECT_EQ(s.Infanteristen, f.infanteristen - f.verlust);
    }
}

// The chariots' ratio is compared in double precision: 0.45 and 2.24 as
// singles lie below resp. above the double constants.
TEST(Schlacht, ChariotRowsInDoublePrecision) {
    struct Fall {
        float kraftBabylon, kraftGegner;
        int babylonWurf, gegnerWurf;
        float sieger;
        int32_t verlust;
    };
    const Fall faelle[] = {
        {2.5F, 3.0F, 2, 7, 0.45F, 55},  // second row: 100 x 0.6 - 5 (the third would give 46)
        {3.6F, 1.5F, 2, 1, 2.24F, 35},  // fifth row: 100 x 0.4 - 5 (the sixth would give 44)
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.sieger);
        // 900 soldiers and 100 chariots against 1,000 soldiers: W = 1.
        Spielstand s = gegen(kAssyrien, 900, f.kraftBabylon, f.kraftGegner);
        s.Streitwagen = 100;
        s.land(kAssyrien).Einwohner = static_cast<int32_t>(std::nearbyint(53.0 - f.kraftGegner)) * 1000;
        const SchlachtBericht b =
            berechnen(s, {0.5F, wuerfel(7), wuerfel(7), wuerfel(f.babylonWurf), wuerfel(f.gegnerWurf)});
        ASSERT_EQ(b.SoldatenGegner, 1000);
        EXPECT_EQ(b.SiegerStreitwagen, f.sieger);
        EXPECT_EQ(b.VerlustStreitwagen, f.verlust);
        EXPECT_EQ(s.Streitwagen, 100 - f.verlust);
        EXPECT_EQ(b.LabelE1, "Streitwagen: " + zahlText(f.verlust));
    }
}

// Without infantry Babylonia does not take the field: one number drawn, no
// losses on either side, the chariots stay at home, and the enemy has still
// paid for its army.
TEST(Schlacht, NoInfantryNoBattle) {
    Spielstand s = gegen(kAssyrien, 0, 2.0F, 3.0F);
    s.Streitwagen = 50;
    const SchlachtBericht b = berechnen(s, {0.5F});
    EXPECT_EQ(b.Sieger, kNichtAngetreten);
    EXPECT_EQ(b.LabelC, kNichtAngetretenText);
    EXPECT_EQ(b.LabelD1, "Soldaten:  0");
    EXPECT_EQ(b.LabelD2, "Soldaten:  0");
    EXPECT_EQ(b.LabelE1, "Streitwagen:  0");
    EXPECT_EQ(b.LabelE2, "");
    EXPECT_TRUE(b.streitwagenBabylon);
    EXPECT_EQ(b.LabelB,
              "Babylonien entsendet 0 Soldaten.\r\nBabylonien setzt 50 Streitwagen ein.\r\n"
              "Assyrien entsendet 5000 Soldaten.\r\n\r\n");
    EXPECT_EQ(s.Streitwagen, 50);
    EXPECT_EQ(s.babylonien().Einwohner, 200000);
    EXPECT_EQ(s.land(kAssyrien).Einwohner, 250000);
    EXPECT_EQ(s.Todesfaelle, 5180);
    EXPECT_EQ(s.land(kAssyrien).Kasse, 2500000 - 379125);
    EXPECT_EQ(schlachtausgang(b.Sieger), Schlachtausgang::Niederlage);
}

// An enemy that fields nobody (no people at all, or too few for one
// soldier) counts as one soldier: the ratio stays a number, Babylonia wins
// outright and nobody dies.
TEST(Schlacht, EnemyWithoutPeople) {
    for (int32_t einwohner : {0, 10}) {
        SCOPED_TRACE(einwohner);
        Spielstand s = gegen(kHethitien, 1000, 2.0F, 5.0F);
        s.Jahr = 1000;  // late enough for chariots and iron
        ASSERT_TRUE(einzellandErobern(s, kHethitien, kKilikien));
        s.land(kHethitien).Einwohner = einwohner;
        s.land(kKilikien).Einwohner = 0;
        const SchlachtBericht b = berechnen(s, {0.5F, 0.5F, wuerfel(1), wuerfel(12), wuerfel(1), wuerfel(12)});
        EXPECT_EQ(b.SoldatenGegner, 0);
        EXPECT_EQ(b.StreitwagenGegner, 0);
        EXPECT_TRUE(std::isfinite(b.Sieger));
        EXPECT_TRUE(std::isfinite(b.SiegerStreitwagen));
        EXPECT_GT(b.Sieger, 4.0F);
        EXPECT_EQ(b.LabelC, kGrandios);
        EXPECT_EQ(b.VerlustSoldaten, 0);
        EXPECT_EQ(b.VerlustSoldatenGegner, 0);
        EXPECT_EQ(s.Infanteristen, 1000);
        EXPECT_EQ(s.land(kHethitien).Einwohner, einwohner);
        EXPECT_EQ(s.land(kKilikien).Einwohner, 0);
        EXPECT_EQ(s.babylonien().Einwohner, 200000);
    }
}

// For tiny armies "share - 3" and "share - 5" go below zero: no loss, and no
// army grows from a battle.
TEST(Schlacht, TinyArmiesLoseNothingRatherThanGrow) {
    Spielstand s = gegen(kAssyrien, 2, 2.0F, 3.0F);
    s.Streitwagen = 1;
    s.land(kAssyrien).Einwohner = 150;  // 150 / 50 = 3 soldiers
    const SchlachtBericht b = berechnen(s, {0.5F, wuerfel(7), wuerfel(7), wuerfel(7), wuerfel(7)});
    ASSERT_EQ(b.SoldatenGegner, 3);
    EXPECT_EQ(b.VerlustSoldaten, 0);
    EXPECT_EQ(b.VerlustSoldatenGegner, 0);
    EXPECT_EQ(b.VerlustStreitwagen, 0);
    EXPECT_EQ(s.Infanteristen, 2);
    EXPECT_EQ(s.Streitwagen, 1);
    EXPECT_EQ(s.land(kAssyrien).Einwohner, 150);
}

// Figures beyond 32 bits stick at the ends of the range instead of wrapping.
TEST(Schlacht, HugeFiguresSaturate) {
    Spielstand s = gegen(kHethitien, std::numeric_limits<int32_t>::max(), 2.0F, 1.0F);
    s.Jahr = 1000;
    ASSERT_TRUE(einzellandErobern(s, kHethitien, kKilikien));
    s.land(kHethitien).Einwohner = std::numeric_limits<int32_t>::max();
    s.land(kKilikien).Einwohner = std::numeric_limits<int32_t>::max();
    s.land(kHethitien).Kasse = std::numeric_limits<int32_t>::min() + 5;
    s.Todesfaelle = std::numeric_limits<int32_t>::max() - 1;
    const SchlachtBericht b = berechnen(s, {0.0F, 0.99F, wuerfel(12), wuerfel(1), wuerfel(12), wuerfel(1)});
    EXPECT_EQ(b.EinwohnerGegner, std::numeric_limits<int32_t>::max());
    EXPECT_GT(b.SoldatenGegner, 0);
    EXPECT_EQ(s.land(kHethitien).Kasse, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s.Todesfaelle, std::numeric_limits<int32_t>::max());
    EXPECT_GE(s.land(kHethitien).Einwohner, 0);
    EXPECT_GE(s.land(kKilikien).Einwohner, 0);
    EXPECT_GE(s.Infanteristen, 0);
}

// "OK" moves the strengths by the outcome and opens the window that follows
// only after a won campaign or a lost or unfought defence.
TEST(Schlacht, OkAndWhatFollows) {
    struct Fall {
        const char *name;
        int16_t angreifer;
        int32_t infanteristen;
        int babylonWurf, gegnerWurf;
        float kraftBabylon, kraftGegner;  // after "OK"
        bool folgt;
    };
    // Equal armies and strengths 3 against 3: the dice alone decide.
    const Fall faelle[] = {
        {"campaign won", kAus, 1000, 12, 1, 3.25F, 2.75F, true},
        {"campaign lost", kAus, 1000, 1, 12, 2.75F, 3.25F, false},
        {"campaign drawn", kAus, 1000, 7, 7, 3.0F, 3.0F, false},
        {"defence won", kAn, 1000, 12, 1, 3.25F, 2.75F, false},
        {"defence lost", kAn, 1000, 1, 12, 2.75F, 3.25F, true},
        {"defence drawn", kAn, 1000, 7, 7, 3.0F, 3.0F, false},
        {"not fought", kAn, 0, 0, 0, 2.75F, 3.25F, true},
        {"campaign without army", kAus, 0, 0, 0, 2.75F, 3.25F, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = gegen(kAssyrien, f.infanteristen, 3.0F, 3.0F);
        s.Angreifer = f.angreifer;
        s.land(kAssyrien).Einwohner = 50000;  // D = 50: 1,000 soldiers
        std::vector<float> zahlen = {0.5F};
        if (f.infanteristen > 0)
            zahlen.insert(zahlen.end(), {wuerfel(f.babylonWurf), wuerfel(f.gegnerWurf), wuerfel(7), wuerfel(7)});
        SkriptZufall z(zahlen);
        test::FakeDialoge d;
        int gefolgt = 0;
        float kraftBeimFolgen = 0.0F;
        const auto b = schlacht(s, z, d, befehl(s), [&](const SchlachtBericht &) {
            ++gefolgt;
            kraftBeimFolgen = s.babylonien().Kampfkraft;
        });
        ASSERT_TRUE(b.has_value());
        EXPECT_EQ(z.gezogen(), zahlen.size());
        ASSERT_EQ(d.schlachten.size(), 1U);
        EXPECT_EQ(d.schlachten[0].LabelC, b->LabelC);
        EXPECT_EQ(s.babylonien().Kampfkraft, f.kraftBabylon);
        EXPECT_EQ(s.land(kAssyrien).Kampfkraft, f.kraftGegner);
        EXPECT_EQ(gefolgt, f.folgt ? 1 : 0);
        // The follow-up sees the strengths already moved.
        if (f.folgt) {
            EXPECT_EQ(kraftBeimFolgen, f.kraftBabylon);
        }
    }
}

// A window that closes without its "OK" (it has no other way out) still
// counts as "OK", once.
TEST(Schlacht, OkHappensOnceWhateverTheWindowDid) {
    struct Schliesst final : test::FakeDialoge {
        int mal = 0;
        void schlacht(const SchlachtBericht &, const Fenster &ok) override {
            if (mal++ == 1) {
                ok();
                ok();
            }
        }
    };
    for (int erstesMal : {0, 1}) {
        Spielstand s = gegen(kAssyrien, 1000, 3.0F, 3.0F);
        s.land(kAssyrien).Einwohner = 50000;
        SkriptZufall z({0.5F, wuerfel(12), wuerfel(1), wuerfel(7), wuerfel(7)});
        Schliesst d;
        d.mal = erstesMal;
        int gefolgt = 0;
        schlacht(s, z, d, befehl(s), [&](const SchlachtBericht &) { ++gefolgt; });
        EXPECT_EQ(s.babylonien().Kampfkraft, 3.25F);
        EXPECT_EQ(gefolgt, 1);
    }
}

// Without a land to fight in or an enemy to fight, nothing happens.
TEST(Schlacht, NoBattleWithoutEnemyOrField) {
    for (auto [gegner, feld] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{19, 3}, std::pair{kBabylonien, 3}}) {
        Spielstand s = gegen(kAssyrien, 1000, 3.0F, 3.0F);
        s.Gegner = gegner;
        s.Schlachtfeld = feld;
        SkriptZufall z({});
        test::FakeDialoge d;
        EXPECT_FALSE(schlacht(s, z, d, befehl(s), {}).has_value());
        EXPECT_TRUE(d.protokoll.empty());
        EXPECT_EQ(s.Infanteristen, 1000);
    }
}

TEST(Schlacht, SoundFollowsTheOption) {
    for (int16_t flag : {kAn, kAus}) {
        Spielstand s = gegen(kAssyrien, 0, 3.0F, 3.0F);
        s.Flag02 = flag;
        EXPECT_EQ(berechnen(s, {0.5F}).klang, flag == kAn);
    }
}
