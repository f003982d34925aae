#include <gtest/gtest.h>

#include "engine/sim/bevoelkerung.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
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
    provinzAnhaengen(s, kBabylonien, 10);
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
    EXPECT_NE(s.Reporter.find("Eine Pest wird aus Ägypten gemeldet.\r\n25% der Bevölkerung wurden dahingerafft."),
              std::string::npos);
    EXPECT_NE(
        s.Reporter.find("Eine schwere Pest wird aus Armenien gemeldet.\r\n30% der Bevölkerung wurden dahingerafft."),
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
        EXPECT_EQ(s.Reporter.substr(0, s.Reporter.find("\r\n\r\n")), f.satz);
    }
}
