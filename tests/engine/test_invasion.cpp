// SPDX-License-Identifier: GPL-3.0-or-later
// Foreign invasions: which war invades where, one number per slot whatever
// it holds, the battle with the foreign army as attacker, and `Result2`:
// the army leaves, plunders, or conquers a province or Babylonia itself,
// which frees every war and trade slot and loses the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/base/zahlen.h"
#include "engine/military/frieden.h"
#include "engine/military/invasion.h"
#include "engine/persist/topliste.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"

using namespace keltosar;
using test::FakeDialoge;

namespace {

// The number that makes Int(Rnd x n) + 1 come out as k.
float wahl(int k, int n) { return (static_cast<float>(k) - 0.5F) / static_cast<float>(n); }

constexpr float kEinfall = 0.61F;  // above 0.6: the army marches in
constexpr float kRuhe = 0.6F;      // not above: it stays at home
constexpr float kSchlacht = 0.5F;  // r1 of a battle without chariots, without Babylonian infantry

struct Lage {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    std::size_t gezogen = 0;

    Lage() { s.Flag02 = kAus; }
    void krieg(int platz, int feind, int16_t zustand = kKriegOffen) {
        s.Kriege(1, platz) = static_cast<int16_t>(feind);
        s.Kriege(2, platz) = zustand;
    }
    void invasion(std::vector<float> werte) {
        SkriptZufall z(std::move(werte));
        Invasionsschritt(s, z, d);
        gezogen = z.gezogen();
        EXPECT_TRUE(realmFehler(s).empty());
    }
    std::string absatz() const { return s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")); }
    std::vector<std::string> arten() const {
        std::vector<std::string> a;
        for (const auto &p : d.protokoll) a.push_back(p.art);
        return a;
    }
};

// What the enemy pays for the army it raised for the battle.
int64_t heerKosten(const SchlachtBericht &b) {
    const int64_t s = b.SoldatenGegner;
    return 75 * s + 75 * (s / 100 + s / 1000) + 750 * static_cast<int64_t>(b.StreitwagenGegner);
}

// Five numbers for the five slots with the invasion's own draws after slot `nach`.
std::vector<float> zahlen(std::vector<float> plaetze, std::size_t nach = 0, std::vector<float> einschub = {}) {
    plaetze.resize(5, kRuhe);
    plaetze.insert(plaetze.begin() + static_cast<std::ptrdiff_t>(nach) + 1, einschub.begin(), einschub.end());
    return plaetze;
}

}  // namespace

TEST(Invasion, BattlefieldIsTheFirstLandOfTheRealmOnTheEnemysBorder) {
    const struct {
        const char *fall;
        std::vector<int> reich;  // provinces of Babylonia in the order they were taken
        int feind;
        int ziel;
    } faelle[] = {
        {"Babylonia alone against Assyrien", {}, kAssyrien, kBabylonien},
        {"BAMSAS against Syrien: Mesopotamien comes before Assyrien",
         {kMesopotamien, kAssyrien},
         kSyrien,
         kMesopotamien},
        {"BAASMS against Syrien: now Assyrien comes first", {kAssyrien, kMesopotamien}, kSyrien, kAssyrien},
        {"Zypern does not border the realm", {kMesopotamien, kAssyrien}, kZypern, 0},
        // Nabatäa's border PHSYMSABEGPA holds "SA" only across two codes.
        {"a code counts only as a whole unit", {kSaba}, kNabataea, 0},
    };
    for (const auto &f : faelle) {
        Lage l;
        for (int p : f.reich) einzellandErobern(l.s, kBabylonien, p);
        EXPECT_EQ(invasionsZiel(l.s, f.feind), f.ziel) << f.fall;
    }
}

// A war that does not reach the realm still takes its number; the numbers
// at or below 0.6 bring no invasion but set the battlefield.
TEST(Invasion, OneNumberPerSlotAndTheBattlefieldIsSetWithoutAnInvasion) {
    Lage l;
    l.krieg(2, kZypern);
    l.krieg(4, kAssyrien);
    l.krieg(5, kMedien, kFriedenAngeboten);
    l.invasion({0.99F, 0.99F, 0.99F, kRuhe, 0.99F});
    EXPECT_EQ(l.gezogen, 5u);
    EXPECT_TRUE(l.d.protokoll.empty());
    EXPECT_EQ(l.s.Schlachtfeld, kBabylonien);
    EXPECT_EQ(l.s.Gegner, 0);
    EXPECT_EQ(l.s.Angreifer, kAus);
    EXPECT_EQ(l.s.Kriege(2, 5), kFriedenAngeboten);
}

// Declared in 1700, the war becomes 2 in the war step and 1 here, with no
// invasion in its first turn whatever the numbers.
TEST(Invasion, AWarDeclaredThisYearNeverInvadesInItsFirstTurn) {
    Lage l;
    l.krieg(1, kAssyrien, kKriegErklaert);
    SkriptZufall z(std::vector<float>(22, 0.99F));
    Kriegsschritt(l.s, z, l.d);
    EXPECT_EQ(l.s.Kriege(2, 1), kKriegAngekommen);
    l.invasion({0.99F, 0.99F, 0.99F, 0.99F, 0.99F});
    EXPECT_EQ(l.gezogen, 5u);
    EXPECT_EQ(l.s.Kriege(2, 1), kKriegOffen);
    EXPECT_TRUE(l.d.protokoll.empty());
    EXPECT_EQ(l.s.Schlachtfeld, 0);
}

// Without infantry Babylonia does not take the field: the battle draws only
// r1, and Result2 follows. Syrien takes Mesopotamien from BAMSAS with a
// throw of 6 against its Befestigung 4.
TEST(Invasion, LosingAProvince) {
    Lage l;
    einzellandErobern(l.s, kBabylonien, kMesopotamien);
    einzellandErobern(l.s, kBabylonien, kAssyrien);
    l.krieg(3, kSyrien);
    const int32_t kasseMS = l.s.land(kMesopotamien).Kasse;
    const int32_t kasseSY = l.s.land(kSyrien).Kasse;
    l.invasion(zahlen({kRuhe, kRuhe, kEinfall}, 2, {kSchlacht, wahl(6, 8), wahl(6, 6)}));
    EXPECT_EQ(l.gezogen, 8u);
    EXPECT_EQ(l.arten(), (std::vector<std::string>{"meldung", "schlacht", "result2"}));
    EXPECT_EQ(l.d.protokoll[0].titel, "Kriegerischer Angriff");
    EXPECT_EQ(l.d.protokoll[0].text, "   Eine Armee aus Syrien marschiert in Mesopotamien ein!   ");
    EXPECT_EQ(l.d.schlachten[0].Sieger, -1.0F);
    EXPECT_EQ(l.d.protokoll[2].titel, "Ein fremdes Heer im Reich");
    EXPECT_EQ(l.d.protokoll[2].text,
              "Das fremde Heer aus Syrien versucht Mesopotamien zu erobern...\r\nMesopotamien ist erobert!\r\n");
    EXPECT_EQ(l.absatz(),
              "Das fremde Heer aus Syrien versucht Mesopotamien zu erobern...\r\nMesopotamien ist erobert!");
    EXPECT_EQ(l.s.Gegner, kSyrien);
    EXPECT_EQ(l.s.Schlachtfeld, kMesopotamien);
    EXPECT_EQ(l.s.Angreifer, kAn);

    EXPECT_EQ(l.s.babylonien().Machtbereich, "BAAS");
    EXPECT_EQ(l.s.babylonien().Grenzlaender, "MSASABARMEBAMSSY");
    EXPECT_EQ(l.s.land(kMesopotamien).Lehnsherr, "SY");
    EXPECT_EQ(l.s.land(kMesopotamien).Machtbereich, "");
    EXPECT_EQ(l.s.land(kSyrien).Machtbereich, "SYMS");
    EXPECT_EQ(l.s.land(kSyrien).Grenzlaender, "KIHTARASMSNAPHZYSYASBAABNA");
    EXPECT_EQ(l.s.PalastAecker, 66667);  // 2 x 33,333.33
    EXPECT_EQ(l.s.Score, 400);
    EXPECT_EQ(l.s.land(kMesopotamien).Kasse, 0);
    EXPECT_EQ(l.s.land(kSyrien).Kasse, kasseSY - heerKosten(l.d.schlachten[0]) + kasseMS);
    EXPECT_FLOAT_EQ(l.s.babylonien().Kampfkraft, 1.75F);
    EXPECT_FLOAT_EQ(l.s.land(kSyrien).Kampfkraft, 3.25F);
    EXPECT_TRUE(l.s.laeuft());
    EXPECT_EQ(l.s.Kriege(1, 3), kSyrien);
}

TEST(Invasion, TheArmyLeavesPlundersOrFails) {
    const struct {
        const char *fall;
        std::vector<float> result2;
        int32_t kasseBA;
        std::string text;
        int32_t beute;
    } faelle[] = {
        {"leaves",
         {wahl(2, 8)},
         2000000,
         "Das fremde Heer aus Assyrien hat Babylonien unverrichteter Dinge wieder verlassen. Welch ein Glück für die "
         "Bevölkerung nach dieser Schmach!\r\n",
         0},
        {"plunders half",
         {wahl(3, 8), 0.5F},
         2000000,
         "Das fremde Heer aus Assyrien hat Babylonien verwüstet und die Städte geplündert.\r\nDer Schaden ist hoch: "
         "1.000.000 $\r\n",
         1000000},
        // A land in debt is plundered from the amount of its debt, deeper into it.
        {"plunders a debt",
         {wahl(5, 8), 0.25F},
         -50000,
         "Das fremde Heer aus Assyrien hat Babylonien verwüstet und die Städte geplündert.\r\nDer Schaden ist hoch: "
         "12.500 $\r\n",
         12500},
        // Befestigung 3: a throw of 2 fails.
        {"fails to conquer",
         {wahl(8, 8), wahl(2, 6)},
         2000000,
         "Das fremde Heer aus Assyrien versucht Babylonien zu erobern...\r\nBabylonien hält dem Eroberungsversuch "
         "stand!\r\n",
         0},
    };
    for (const auto &f : faelle) {
        Lage l;
        l.krieg(1, kAssyrien);
        l.s.babylonien().Kasse = f.kasseBA;
        const int32_t kasseAS = l.s.land(kAssyrien).Kasse;
        std::vector<float> einschub = {kSchlacht};
        einschub.insert(einschub.end(), f.result2.begin(), f.result2.end());
        l.invasion(zahlen({kEinfall}, 0, einschub));
        EXPECT_EQ(l.gezogen, 6u + f.result2.size()) << f.fall;
        ASSERT_EQ(l.d.protokoll.size(), 3u) << f.fall;
        EXPECT_EQ(l.d.protokoll[2].text, f.text) << f.fall;
        EXPECT_EQ(l.absatz(), f.text.substr(0, f.text.size() - 2)) << f.fall;
        EXPECT_EQ(l.s.babylonien().Kasse, f.kasseBA - f.beute) << f.fall;
        ASSERT_EQ(l.d.schlachten.size(), 1u);
        EXPECT_EQ(l.s.land(kAssyrien).Kasse, kasseAS - heerKosten(l.d.schlachten[0]) + f.beute) << f.fall;
        EXPECT_EQ(l.s.babylonien().Machtbereich, "BA") << f.fall;
        EXPECT_EQ(l.s.Score, 500) << f.fall;
        EXPECT_TRUE(l.s.laeuft()) << f.fall;
    }
}

// Near the ends of the range the invader carries off what its treasury can
// still hold and the plundered land can still give: the same amount leaves
// the one and reaches the other, and the window names that amount.
TEST(Invasion, PlunderMovesWhatBothTreasuriesCanBear) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Fall {
        int32_t kasseBA, kasseAS;
        float zahl;
        int32_t beute;
    };
    const Fall faelle[] = {
        {kMin, kMax, 0.25F, 0},              // both at their ends: nothing moves
        {2000000, kMax - 1000, 0.5F, 1000},  // the invader's treasury is all but full
        {kMin + 10, 0, 0.5F, 10},            // the land is as deep in debt as it can be
        {-2000000000, 2000000000, 0.5F, kMax - 2000000000},
        {2000000, 5000000, 0.5F, 1000000},  // far from the ends: the whole amount
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.kasseBA) + " / " + std::to_string(f.kasseAS));
        Spielstand s = test::testSpiel();
        s.babylonien().Kasse = f.kasseBA;
        s.land(kAssyrien).Kasse = f.kasseAS;
        SkriptZufall z({wahl(4, 8), f.zahl});
        const std::string text = result2Oeffnen(s, z, Schlachtbefehl{kAssyrien, kBabylonien, kAn});
        EXPECT_EQ(z.gezogen(), 2u);
        EXPECT_EQ(int64_t{s.babylonien().Kasse}, int64_t{f.kasseBA} - f.beute);
        EXPECT_EQ(int64_t{s.land(kAssyrien).Kasse}, int64_t{f.kasseAS} + f.beute);
        EXPECT_EQ(text,
                  "Das fremde Heer aus Assyrien hat Babylonien verwüstet und die Städte geplündert.\r\nDer Schaden "
                  "ist hoch: " +
                      geldFormat(f.beute) + "\r\n");
    }
}

// A Babylonian army that wins the defence: no Result2, nothing lost.
TEST(Invasion, WonDefenceOpensNoResult) {
    Lage l;
    l.krieg(1, kAssyrien);
    l.s.Infanteristen = 100000;
    l.invasion(zahlen({kEinfall}, 0, {kSchlacht, 0.99F, 0.0F, 0.99F, 0.0F}));
    EXPECT_EQ(l.gezogen, 10u);
    EXPECT_EQ(l.arten(), (std::vector<std::string>{"meldung", "schlacht"}));
    EXPECT_GT(l.d.schlachten[0].Sieger, 1.25F);
    EXPECT_EQ(l.s.babylonien().Machtbereich, "BA");
}

// Babylonia alone falls to Assyrien; a second invasion the same year finds
// nothing left, and the remaining slots still draw their numbers.
TEST(Invasion, LosingBabyloniaAlone) {
    Lage l;
    l.krieg(1, kAssyrien);
    l.krieg(2, kMesopotamien);
    l.krieg(4, kArabien, kKriegAngekommen);
    l.s.Handelsabkommen(1, 3) = kMedien;
    l.s.Handelsabkommen(2, 3) = 7;
    l.s.Handelsabkommen(1, 5) = kSaba;
    l.s.Handelsabkommen(2, 5) = 11;
    const int32_t kasseAS = l.s.land(kAssyrien).Kasse;
    l.invasion(zahlen({kEinfall, 0.99F, 0.99F, 0.99F, 0.99F}, 0, {kSchlacht, wahl(7, 8), wahl(3, 6)}));
    EXPECT_EQ(l.gezogen, 8u);
    EXPECT_EQ(l.arten(), (std::vector<std::string>{"meldung", "schlacht", "result2"}));
    EXPECT_EQ(l.d.protokoll[2].text,
              "Das fremde Heer aus Assyrien versucht Babylonien zu erobern...\r\nBabylonien ist erobert!\r\n"
              "Babylonien wurde zerschlagen.\r\n");
    EXPECT_FALSE(l.s.laeuft());
    EXPECT_EQ(l.s.babylonien().Lehnsherr, "AS");
    EXPECT_EQ(l.s.babylonien().Machtbereich, "");
    EXPECT_EQ(l.s.land(kAssyrien).Machtbereich, "ASBA");
    EXPECT_EQ(l.s.land(kAssyrien).Grenzlaender, "ARMEBAMSSYMSASAB");
    EXPECT_EQ(l.s.Kriege, Tabelle{});
    EXPECT_EQ(l.s.Handelsabkommen, Tabelle{});
    EXPECT_EQ(l.s.babylonien().Kasse, 0);
    EXPECT_EQ(l.s.land(kAssyrien).Kasse, kasseAS - heerKosten(l.d.schlachten[0]) + 2000000);
    EXPECT_EQ(l.s.PalastAecker, 0);
    EXPECT_EQ(l.s.Score, 400);
}

// Arabien borders Babylonia itself: the realm BAMSAS breaks up.
TEST(Invasion, LosingBabyloniaWithItsProvinces) {
    Lage l;
    einzellandErobern(l.s, kBabylonien, kMesopotamien);
    einzellandErobern(l.s, kBabylonien, kAssyrien);
    l.krieg(5, kArabien);
    l.s.babylonien().Kasse = -300;
    l.invasion(zahlen({kRuhe, kRuhe, kRuhe, kRuhe, kEinfall}, 4, {kSchlacht, wahl(6, 8), wahl(4, 6)}));
    EXPECT_EQ(l.gezogen, 8u);
    EXPECT_EQ(l.absatz(),
              "Das fremde Heer aus Arabien versucht Babylonien zu erobern...\r\nBabylonien ist erobert!\r\n"
              "Babylonien wurde zerschlagen. Alle Provinzen werden zu selbständigen Reichen.");
    EXPECT_FALSE(l.s.laeuft());
    for (int frei : {kMesopotamien, kAssyrien}) {
        EXPECT_EQ(l.s.land(frei).Lehnsherr, "0");
        EXPECT_EQ(l.s.land(frei).Machtbereich, l.s.land(frei).LandKuerzel);
        EXPECT_EQ(l.s.land(frei).Grenzlaender, l.s.land(frei).Nachbarn);
    }
    EXPECT_EQ(l.s.babylonien().Lehnsherr, "AB");
    EXPECT_EQ(l.s.land(kArabien).Machtbereich, "ABBA");
    EXPECT_EQ(l.s.babylonien().Kasse, -300);  // a debt stays with the land
    EXPECT_EQ(l.s.Kriege, Tabelle{});
}

// The whole year turn: the conquest of Babylonia stops it after the
// invasions, with the lost-game window and the Top-10 entry, and no economy.
TEST(Invasion, ConquestEndsTheYearTurnAsLost) {
    test::TempOrdner ordner;
    Lage l;
    l.krieg(1, kAssyrien);
    std::vector<float> werte(5, 0.9F);        // trade
    werte.insert(werte.end(), 5 + 17, 0.5F);  // war step: slots and drift
    const auto invasion = zahlen({kEinfall}, 0, {kSchlacht, wahl(8, 8), wahl(6, 6)});
    werte.insert(werte.end(), invasion.begin(), invasion.end());
    SkriptZufall z(werte);
    const std::string bericht = l.s.Reporter.text();
    Jahreswechsel(l.s, z, l.d, Top10Eintrag);
    EXPECT_EQ(z.gezogen(), werte.size());
    EXPECT_EQ(l.s.Jahr, 1699);
    EXPECT_EQ(l.arten(), (std::vector<std::string>{"meldung", "schlacht", "result2", "verloren"}));
    EXPECT_EQ(l.d.protokoll[3].text.rfind("Babylonien wurde von einer fremden Macht erobert!", 0), 0u);
    EXPECT_EQ(l.s.Score, 500 - 100 - 900);
    // The history's last year carries the score after the loss, as the
    // Top-10 list does, not the one before the penalty.
    ASSERT_FALSE(l.s.Geschichte.empty());
    EXPECT_EQ(l.s.Geschichte.jahre().back().zahlen.jahr, 1699);
    EXPECT_EQ(l.s.Geschichte.jahre().back().zahlen.score, l.s.Score);
    EXPECT_EQ(l.s.TopEingetragen, kAn);
    EXPECT_TRUE(std::filesystem::exists("Top10.top"));
    // The year's report is the header and the invasion, no mood paragraph.
    EXPECT_EQ(l.s.Reporter.text(),
              "Das fremde Heer aus Assyrien versucht Babylonien zu erobern...\r\nBabylonien ist erobert!"
              "\r\nBabylonien wurde zerschlagen.\r\n\r\n======   Jahres-Report des Jahres 1699 v. Chr.   "
              "======\r\n\r\n" +
                  bericht);
    EXPECT_TRUE(realmFehler(l.s).empty());
}

// A later year: the trade step, the war step, the foreign powers (here a
// roll of 18, which does nothing) and then the invasions, each with its own
// numbers in this order.
TEST(Invasion, YearTurnRunsTradeWarForeignPowersThenInvasions) {
    test::TempOrdner ordner;
    Lage l;
    l.krieg(1, kAssyrien);
    l.s.Jahr = 1690;
    std::vector<float> werte(5, 0.9F);        // trade
    werte.insert(werte.end(), 5 + 17, 0.5F);  // war step
    werte.push_back(wahl(18, 27));            // foreign powers: nothing this year
    const auto invasion = zahlen({kEinfall}, 0, {kSchlacht, wahl(8, 8), wahl(6, 6)});
    werte.insert(werte.end(), invasion.begin(), invasion.end());
    SkriptZufall z(werte);
    Jahreswechsel(l.s, z, l.d);
    EXPECT_EQ(z.gezogen(), werte.size());
    EXPECT_EQ(l.arten(), (std::vector<std::string>{"meldung", "schlacht", "result2", "verloren"}));
    EXPECT_NE(l.d.protokoll[2].text.find("Babylonien wurde zerschlagen."), std::string::npos);
    EXPECT_FALSE(l.s.laeuft());
    EXPECT_TRUE(realmFehler(l.s).empty());
}
