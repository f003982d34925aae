// SPDX-License-Identifier: GPL-3.0-or-later
// The foreign powers and secession: the yearly roll, the acting land, the
// target search, the strength and debt tests, the declaration of war on
// Babylonia, the war between foreign realms with its three kinds of
// conquest, and provinces breaking away. Scripted numbers pin every draw.
#include <gtest/gtest.h>

#include "engine/events/abspaltung.h"
#include "engine/events/fremdmaechte.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"

using namespace keltosar;
using test::FakeDialoge;

namespace {

// The number that makes Int(Rnd x n) + 1 come out as k.
float wahl(int k, int n) { return (static_cast<float>(k) - 0.5F) / static_cast<float>(n); }
// The yearly roll R of 1..27.
float roll(int r) { return wahl(r, 27); }

struct Jahr {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    std::size_t gezogen = 0;

    Jahr() { s.Jahr = 1698; }
    void fremdmaechte(std::vector<float> werte) {
        SkriptZufall z(std::move(werte));
        Fremdmaechte(s, z, d);
        gezogen = z.gezogen();
        EXPECT_TRUE(realmFehler(s).empty());
    }
    void abspaltung(std::vector<float> werte) {
        SkriptZufall z(std::move(werte));
        Abspaltung(s, z, d);
        gezogen = z.gezogen();
        EXPECT_TRUE(realmFehler(s).empty());
    }
    std::string absatz() const { return s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")); }
};

// What a year without an event leaves as it was.
struct Abdruck {
    std::vector<int32_t> kassen;
    std::vector<std::string> reiche;
    Tabelle kriege, handel;
    int32_t score;
    std::string bericht;
    bool operator==(const Abdruck &) const = default;
};
Abdruck abdruck(const Spielstand &s) {
    Abdruck a{{}, {}, s.Kriege, s.Handelsabkommen, s.Score, s.Reporter.text()};
    for (int i = 1; i <= kLaender; ++i) {
        a.kassen.push_back(s.land(i).Kasse);
        a.reiche.push_back(s.land(i).Machtbereich + "/" + s.land(i).Grenzlaender + "/" + s.land(i).Lehnsherr);
    }
    return a;
}

}  // namespace

TEST(Fremdmaechte, FirstTurnDoesNothingAndDrawsNothing) {
    Jahr j;
    j.s.Jahr = 1699;
    const Abdruck vorher = abdruck(j.s);
    j.fremdmaechte({});
    EXPECT_EQ(j.gezogen, 0u);
    EXPECT_TRUE(abdruck(j.s) == vorher);
    EXPECT_TRUE(j.d.protokoll.empty());
}

TEST(Fremdmaechte, RollsWithoutAnAttack) {
    const struct {
        int r;
        std::vector<float> weiter;
        std::size_t gezogen;
    } faelle[] = {
        {18, {}, 1},
        {21, {}, 1},                       // nothing at all
        {22, {wahl(kBabylonien, 18)}, 2},  // the secession step, drawing Babylonia
        {27, {wahl(kArabien, 18)}, 2},     // ... or an independent land
    };
    for (const auto &f : faelle) {
        Jahr j;
        const Abdruck vorher = abdruck(j.s);
        std::vector<float> werte = {roll(f.r)};
        werte.insert(werte.end(), f.weiter.begin(), f.weiter.end());
        j.fremdmaechte(werte);
        EXPECT_EQ(j.gezogen, f.gezogen) << f.r;
        EXPECT_TRUE(abdruck(j.s) == vorher) << f.r;
    }
}

TEST(Fremdmaechte, RollFourIsBaktrienThreeIsAssyrien) {
    // Baktrien (R = 4) marches on Parthien, the first code of "PTPE".
    Jahr j;
    j.s.land(kBaktrien).Einwohner = 10000000;
    j.fremdmaechte({roll(4), wahl(1, 2), 0.0F, 0.0F, 0.0F, 0.0F});
    EXPECT_EQ(j.absatz(), "Parthien ist von Baktrien erobert worden.");
    EXPECT_EQ(j.s.land(kParthien).Lehnsherr, "BK");

    // Assyrien (R = 3) draws Babylonia, the third code of "ARMEBAMSSY".
    Jahr k;
    k.fremdmaechte({roll(3), wahl(3, 5)});
    EXPECT_EQ(k.absatz(), "Assyrien hat Babylonien den Krieg erklärt.");
}

TEST(Fremdmaechte, DeclarationOnBabyloniaFillsTheLowestFreeSlot) {
    Jahr j;
    j.s.Kriege(1, 1) = kMedien;
    j.s.Kriege(2, 1) = 1;
    j.s.Kriege(1, 3) = kSyrien;
    j.s.Kriege(2, 3) = 12;
    j.fremdmaechte({roll(3), wahl(3, 5)});
    EXPECT_EQ(j.gezogen, 2u);
    EXPECT_EQ(j.s.Kriege(1, 2), kAssyrien);
    EXPECT_EQ(j.s.Kriege(2, 2), 11);
    EXPECT_EQ(j.s.Score, 475);
    ASSERT_EQ(j.d.protokoll.size(), 1u);
    EXPECT_EQ(j.d.protokoll[0].titel, "Kriegserklärung");
    EXPECT_EQ(j.d.protokoll[0].text,
              "  Ein Gesandter aus Assyrien erscheint im Palast.   \r\n  Assyrien erklärt Babylonien den Krieg!");
    EXPECT_EQ(j.absatz(), "Assyrien hat Babylonien den Krieg erklärt.");

    // A province of Babylonia on the border brings the same declaration.
    Jahr p;
    einzellandErobern(p.s, kBabylonien, kMesopotamien);
    p.fremdmaechte({roll(3), wahl(4, 5)});
    EXPECT_EQ(p.s.Kriege(1, 1), kAssyrien);
    EXPECT_EQ(p.s.Kriege(2, 1), 11);
}

TEST(Fremdmaechte, NoDeclarationWhenAlreadyEnemyPartnerOrAllSlotsTaken) {
    const struct {
        const char *fall;
        std::function<void(Spielstand &)> vorbereiten;
    } faelle[] = {
        {"at war, peace offered", [](Spielstand &s) { s.Kriege(1, 4) = kAssyrien, s.Kriege(2, 4) = 12; }},
        {"trade offered", [](Spielstand &s) { s.Handelsabkommen(1, 5) = kAssyrien, s.Handelsabkommen(2, 5) = 11; }},
        {"trade running", [](Spielstand &s) { s.Handelsabkommen(1, 1) = kAssyrien, s.Handelsabkommen(2, 1) = 3; }},
        {"five wars",
         [](Spielstand &s) {
             for (int k = 1; k <= 5; ++k) s.Kriege(1, k) = static_cast<int16_t>(10 + k), s.Kriege(2, k) = 1;
         }},
    };
    for (const auto &f : faelle) {
        Jahr j;
        f.vorbereiten(j.s);
        const Abdruck vorher = abdruck(j.s);
        j.fremdmaechte({roll(3), wahl(3, 5)});
        EXPECT_TRUE(abdruck(j.s) == vorher) << f.fall;
        EXPECT_TRUE(j.d.protokoll.empty()) << f.fall;
    }
}

TEST(Fremdmaechte, StrengthAndDebtTests) {
    const struct {
        const char *fall;
        int32_t volkBA, volkAS, kasseAS;
        bool erklaert;
    } faelle[] = {
        {"400,000 against 100,000", 400000, 100000, 2500000, false},
        {"a hair more than 3.5 times", 875001, 250000, 2500000, false},
        {"exactly 3.5 times", 875000, 250000, 2500000, true},
        {"below -7 times the people", 200000, 250000, -1750001, false},
        {"exactly -7 times", 200000, 250000, -1750000, true},
    };
    for (const auto &f : faelle) {
        Jahr j;
        j.s.babylonien().Einwohner = f.volkBA;
        j.s.land(kAssyrien).Einwohner = f.volkAS;
        j.s.land(kAssyrien).Kasse = f.kasseAS;
        j.fremdmaechte({roll(3), wahl(3, 5)});
        EXPECT_EQ(j.s.Kriege(1, 1) == kAssyrien, f.erklaert) << f.fall;
        EXPECT_EQ(j.s.Score, f.erklaert ? 475 : 500) << f.fall;
    }
}

// The open point of the foreign powers: a province drawn does not act, its
// overlord does; Babylonia's provinces stay quiet.
TEST(Fremdmaechte, ADrawnProvinceLetsItsOverlordAct) {
    Jahr j;
    einzellandErobern(j.s, kHethitien, kAssyrien);  // Grenzlaender MEARSYKIZY ARMEBAMSSY: BA is the 8th of 10
    j.fremdmaechte({roll(3), wahl(8, 10)});
    EXPECT_EQ(j.s.Kriege(1, 1), kHethitien);
    ASSERT_EQ(j.d.protokoll.size(), 1u);
    EXPECT_EQ(j.d.protokoll[0].text,
              "  Ein Gesandter aus Hethitien erscheint im Palast.   \r\n  Hethitien erklärt Babylonien den Krieg!");

    Jahr b;
    einzellandErobern(b.s, kBabylonien, kAssyrien);
    const Abdruck vorher = abdruck(b.s);
    b.fremdmaechte({roll(3)});
    EXPECT_EQ(b.gezogen, 1u);
    EXPECT_TRUE(abdruck(b.s) == vorher);
}

// The search draws again on the realm's own lands: Hethitien with Kilikien
// has the border MEARSYKIZY HTSYZY; Kilikien (4th) and Hethitien (6th) are
// its own, Medien (1st) is not. Medien is too strong to attack, so the
// year ends after the search.
TEST(Fremdmaechte, TargetSearchSkipsTheRealmsOwnLands) {
    Jahr j;
    einzellandErobern(j.s, kHethitien, kKilikien);
    j.s.land(kMedien).Einwohner = 4000000;
    const Abdruck vorher = abdruck(j.s);
    j.fremdmaechte({roll(6), wahl(4, 8), wahl(6, 8), wahl(1, 8)});
    EXPECT_EQ(j.gezogen, 4u);
    EXPECT_TRUE(abdruck(j.s) == vorher);
}

// A realm whose whole border is its own (here the whole world, in a lost
// game) has no target: the search must not run for ever.
TEST(Fremdmaechte, TargetSearchEndsWhenNoLandLiesOutside) {
    Jahr j;
    j.s.SpielLaeuft = kAus;
    for (int i = 1; i <= kLaender; ++i) {
        if (i != kHethitien) {
            ASSERT_TRUE(einzellandErobern(j.s, kHethitien, i));
        }
    }
    const Abdruck vorher = abdruck(j.s);
    j.fremdmaechte({roll(6), 0.0F, 0.0F, 0.0F});
    EXPECT_EQ(j.gezogen, 1u);
    EXPECT_TRUE(abdruck(j.s) == vorher);
    // Drawn through one of its provinces, the same.
    j.fremdmaechte({roll(12), 0.0F});
    EXPECT_EQ(j.gezogen, 1u);
}

// Ägypten against Palästina in 1698: no chariots, no iron. The defender's q
// comes first (35), then the attacker's (70); Egypt sends its soldiers
// divided by 1.8. Palästina falls: a single land, taken with its
// neighbours written twice; its treasury is lost; Babylonia's ties with it end.
TEST(Fremdmaechte, AegyptenConquersASingleLand) {
    Jahr j;
    j.s.Kriege(1, 2) = kPalaestina;
    j.s.Kriege(2, 2) = 1;
    j.s.Handelsabkommen(1, 4) = kPalaestina;
    j.s.Handelsabkommen(2, 4) = 6;
    j.s.Kriege(1, 3) = kMedien;
    j.s.Kriege(2, 3) = 1;
    j.fremdmaechte({roll(5), wahl(1, 3), 0.0F, 0.99F, 0.0F, 0.99F});
    EXPECT_EQ(j.gezogen, 6u);
    // Soldiers 1,517 and 9,405 (16,928 / 1.8): 75 each and 75 per officer.
    EXPECT_EQ(j.s.land(kAegypten).Kasse, 17250000 - 705375 - 7725);
    EXPECT_EQ(j.s.land(kPalaestina).Kasse, 0);  // 385,025 left after the war, lost with the land
    EXPECT_EQ(j.s.land(kPalaestina).Machtbereich, "");
    EXPECT_EQ(j.s.land(kPalaestina).Lehnsherr, "EG");
    EXPECT_EQ(j.s.land(kAegypten).Machtbereich, "EGPA");
    EXPECT_EQ(j.s.land(kAegypten).Grenzlaender, "PANAZYPHNAEGZYPHNAEGZY");
    EXPECT_EQ(j.s.Kriege(1, 2), 0);
    EXPECT_EQ(j.s.Handelsabkommen(1, 4), 0);
    EXPECT_EQ(j.s.Handelsabkommen(2, 4), 0);
    EXPECT_EQ(j.s.Kriege(1, 3), kMedien);
    EXPECT_EQ(j.absatz(), "Palästina ist von Ägypten erobert worden.");
    EXPECT_TRUE(j.d.protokoll.empty());
}

// In 1200 both sides have chariots and iron: each army draws its q and then
// its chariots, Egypt halves its chariots abroad, and the chariots cost 750
// each, the computed sum rounded half to even (351,800 - 111,562.5).
TEST(Fremdmaechte, ChariotsAreDrawnAfterEachArmy) {
    Jahr j;
    j.s.Jahr = 1200;
    j.fremdmaechte({roll(5), wahl(1, 3), 0.0F, 0.5F, 0.99F, 0.25F, 0.0F, 0.99F});
    EXPECT_EQ(j.gezogen, 8u);
    EXPECT_EQ(j.s.land(kAegypten).Kasse, 15155194);
    EXPECT_EQ(j.s.land(kPalaestina).Lehnsherr, "EG");
    EXPECT_EQ(j.s.land(kPalaestina).Kasse, 0);  // 240,238 after the war
}

// Palästina, grown to 2,000,000, against Ägypten: at home Egypt fields its
// full army, and with the dice 12 against 1 it holds. Both have paid; no
// message, no report.
TEST(Fremdmaechte, DefenderHoldsAfterBothHavePaid) {
    Jahr j;
    j.s.land(kPalaestina).Einwohner = 2000000;
    const std::string bericht = j.s.Reporter.text();
    j.fremdmaechte({roll(11), wahl(3, 4), 0.0F, 0.99F, 0.99F, 0.0F});
    EXPECT_EQ(j.gezogen, 6u);
    EXPECT_EQ(j.s.land(kAegypten).Kasse, 17250000 - 75 * 34884 - 75 * (348 + 34));
    EXPECT_EQ(j.s.land(kPalaestina).Kasse, -1732375);
    EXPECT_EQ(j.s.land(kAegypten).Machtbereich, "EG");
    EXPECT_EQ(j.s.land(kPalaestina).Machtbereich, "PA");
    EXPECT_EQ(j.s.Reporter.text(), bericht);
    EXPECT_TRUE(j.d.protokoll.empty());
}

// Syrien, grown to 2,000,000, against the realm of Hethitien with Kilikien
// and Medien (Befestigung 5). Taking the head frees the provinces and ends
// Babylonia's war and agreement with Hethitien; taking the province Kilikien
// sends its treasury to Hethitien and leaves the war in place.
TEST(Fremdmaechte, ConquestOfAHeadAndOfAProvince) {
    for (const bool kopf : {true, false}) {
        Jahr j;
        einzellandErobern(j.s, kHethitien, kKilikien);
        einzellandErobern(j.s, kHethitien, kMedien);
        j.s.land(kSyrien).Einwohner = 2000000;
        j.s.Kriege(1, 1) = kMedien;
        j.s.Kriege(2, 1) = 1;
        j.s.Kriege(1, 2) = kHethitien;
        j.s.Kriege(2, 2) = 1;
        j.s.Handelsabkommen(1, 3) = kHethitien;
        j.s.Handelsabkommen(2, 3) = 5;
        // KIHTARASMSNAPHZY: Kilikien is the first code, Hethitien the second.
        j.fremdmaechte({roll(16), wahl(kopf ? 2 : 1, 8), 0.99F, 0.0F, 0.0F, 0.99F});
        EXPECT_EQ(j.gezogen, 6u);
        EXPECT_EQ(j.s.land(kSyrien).Kasse, -1743825);
        EXPECT_EQ(j.s.Kriege(1, 1), kMedien);
        if (kopf) {
            EXPECT_EQ(j.absatz(),
                      "Hethitien ist von Syrien erobert worden. Alle Provinzen werden zu selbständigen Staaten.");
            EXPECT_EQ(j.s.land(kSyrien).Machtbereich, "SYHT");
            EXPECT_EQ(j.s.land(kSyrien).Grenzlaender, "KIHTARASMSNAPHZYMEARSYKIZY");
            for (int frei : {kKilikien, kMedien}) {
                EXPECT_EQ(j.s.land(frei).Lehnsherr, "0");
                EXPECT_EQ(j.s.land(frei).Machtbereich, j.s.land(frei).LandKuerzel);
                EXPECT_EQ(j.s.land(frei).Grenzlaender, j.s.land(frei).Nachbarn);
            }
            EXPECT_EQ(j.s.land(kHethitien).Lehnsherr, "SY");
            EXPECT_EQ(j.s.land(kHethitien).Kasse, 0);  // 9,571,150 after the war, lost
            EXPECT_EQ(j.s.land(kKilikien).Kasse, 2465000);
            EXPECT_EQ(j.s.Kriege(1, 2), 0);
            EXPECT_EQ(j.s.Handelsabkommen(1, 3), 0);
        } else {
            EXPECT_EQ(j.absatz(), "Kilikien ist von Syrien erobert worden.");
            EXPECT_EQ(j.s.land(kSyrien).Machtbereich, "SYKI");
            EXPECT_EQ(j.s.land(kSyrien).Grenzlaender, "KIHTARASMSNAPHZYHTSYZY");
            EXPECT_EQ(j.s.land(kHethitien).Machtbereich, "HTME");
            EXPECT_EQ(j.s.land(kHethitien).Grenzlaender, "MEARSYKIZYPTPEASARHT");
            EXPECT_EQ(j.s.land(kKilikien).Lehnsherr, "SY");
            EXPECT_EQ(j.s.land(kKilikien).Kasse, 0);
            EXPECT_EQ(j.s.land(kHethitien).Kasse, 9571150 + 2465000);
            EXPECT_EQ(j.s.Kriege(1, 2), kHethitien);
            EXPECT_EQ(j.s.Handelsabkommen(1, 3), kHethitien);
        }
    }
}

TEST(Fremdmaechte, NegativeTreasuryStaysWithTheConqueredLand) {
    Jahr j;
    einzellandErobern(j.s, kHethitien, kKilikien);
    j.s.land(kSyrien).Einwohner = 2000000;
    j.s.land(kKilikien).Kasse = -40000;
    j.fremdmaechte({roll(16), wahl(1, 8), 0.99F, 0.0F, 0.0F, 0.99F});
    EXPECT_EQ(j.s.land(kKilikien).Lehnsherr, "SY");
    EXPECT_EQ(j.s.land(kKilikien).Kasse, -40000);
}

// --- Secession ------------------------------------------------------------

TEST(Abspaltung, IndependentLandsDoNotSecede) {
    for (int y : {kBabylonien, kArabien, kSyrien}) {
        Jahr j;
        const Abdruck vorher = abdruck(j.s);
        j.abspaltung({wahl(y, 18)});
        EXPECT_EQ(j.gezogen, 1u);
        EXPECT_TRUE(abdruck(j.s) == vorher);
        EXPECT_TRUE(j.d.protokoll.empty());
    }
}

// BAMSAS loses Assyrien, with each of the five reasons.
TEST(Abspaltung, BabyloniaLosesAProvince) {
    const char *absaetze[] = {
        "Durch den gemeinen Verrat eines hohen Beamten spaltet sich die babylonische Provinz Assyrien ab und wird "
        "unabhängig.",
        "Der König gibt seinem Schwiegersohn die babylonische Provinz Assyrien als selbständiges Königreich.",
        "Nach Unruhen in der babylonischen Provinz Assyrien erklärt eine elitäre Minderheit die Unabhängigkeit.",
        "Kriegerische Nomaden besetzen die babylonische Provinz Assyrien und jagen den Statthalter aus dem Land.",
        "Der König verliert die babylonische Provinz Assyrien nach einer Wette an den Oberpriester.",
    };
    for (int m = 1; m <= 5; ++m) {
        Jahr j;
        einzellandErobern(j.s, kBabylonien, kMesopotamien);
        einzellandErobern(j.s, kBabylonien, kAssyrien);
        j.s.PalastAecker = 150000;
        j.s.Kriege(1, 1) = kAssyrien;  // an odd war with one's own province goes on
        j.s.Kriege(2, 1) = 1;
        const int32_t kasse = j.s.land(kAssyrien).Kasse;
        j.abspaltung({wahl(kAssyrien, 18), wahl(m, 5)});
        EXPECT_EQ(j.gezogen, 2u);
        EXPECT_EQ(j.absatz(), absaetze[m - 1]);
        EXPECT_EQ(j.s.babylonien().Machtbereich, "BAMS");
        EXPECT_EQ(j.s.babylonien().Grenzlaender, "MSASABSYASBAABNA");
        EXPECT_EQ(j.s.land(kAssyrien).Machtbereich, "AS");
        EXPECT_EQ(j.s.land(kAssyrien).Grenzlaender, "ARMEBAMSSY");
        EXPECT_EQ(j.s.land(kAssyrien).Lehnsherr, "0");
        EXPECT_EQ(j.s.land(kAssyrien).Kasse, kasse);
        EXPECT_EQ(j.s.PalastAecker, 100000);
        EXPECT_EQ(j.s.Score, 475);
        EXPECT_EQ(j.s.Kriege(1, 1), kAssyrien);
        ASSERT_EQ(j.d.protokoll.size(), 1u);
        EXPECT_EQ(j.d.protokoll[0].titel, "Keltosar");
        EXPECT_EQ(j.d.protokoll[0].text,
                  "  Die babylonische Provinz Assyrien ist unabhängig!   \r\n  Einzelheiten siehe im Jahres-Report.");
    }
}

TEST(Abspaltung, LastProvinceTakesThePalaceLand) {
    Jahr j;
    einzellandErobern(j.s, kBabylonien, kMesopotamien);
    j.s.land(kMesopotamien).Kasse = -70000;
    j.abspaltung({wahl(kMesopotamien, 18), wahl(3, 5)});
    EXPECT_EQ(j.s.babylonien().Machtbereich, "BA");
    EXPECT_EQ(j.s.PalastAecker, 0);
    EXPECT_EQ(j.s.land(kMesopotamien).Kasse, -70000);
}

// Reached through the foreign powers' roll: R = 22 .. 27.
TEST(Abspaltung, ForeignProvinceIsOnlyReported) {
    const char *absaetze[] = {
        "In berauschtem Zustand schenkt der Herrscher von Hethitien seiner Provinz Kilikien die Unabhängigkeit.",
        "Der Herrscher von Hethitien setzt seinen Bruder als König von Kilikien ein.",
        "Nach rebellischen Unruhen erklärt Kilikien die Unabhängigkeit von Hethitien.",
        "Rebellische Nomaden rufen die Unabhängigkeit von Kilikien gegenüber Hethitien aus.",
        "Nach einem Aufstand der Kaufleute erklärt Kilikien die Unabhängigkeit von Hethitien.",
    };
    for (int m = 1; m <= 5; ++m) {
        Jahr j;
        einzellandErobern(j.s, kHethitien, kKilikien);
        einzellandErobern(j.s, kHethitien, kMedien);
        j.s.Kriege(1, 1) = kHethitien;
        j.s.Kriege(2, 1) = 1;
        const int32_t aecker = j.s.PalastAecker;
        j.fremdmaechte({roll(21 + m), wahl(kKilikien, 18), wahl(m, 5)});
        EXPECT_EQ(j.gezogen, 3u);
        EXPECT_EQ(j.absatz(), absaetze[m - 1]);
        EXPECT_EQ(j.s.land(kHethitien).Machtbereich, "HTME");
        EXPECT_EQ(j.s.land(kHethitien).Grenzlaender, "MEARSYKIZYPTPEASARHT");
        EXPECT_EQ(j.s.land(kKilikien).Machtbereich, "KI");
        EXPECT_EQ(j.s.Score, 500);
        EXPECT_EQ(j.s.PalastAecker, aecker);
        EXPECT_EQ(j.s.Kriege(1, 1), kHethitien);
        EXPECT_TRUE(j.d.protokoll.empty());
    }
}
