// SPDX-License-Identifier: GPL-3.0-or-later
// The war around the battle: declarations and the war table, the war list,
// the campaign with its refusals and targets, and the victory choices with
// plunder and the three kinds of conquest.
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/zahlen.h"
#include "engine/military/befehle.h"
#include "engine/military/feldzug.h"
#include "engine/military/kriege.h"
#include "engine/military/sieg.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

namespace {

// Slot by slot: enemy and state.
void kriege(Spielstand &s, std::initializer_list<std::pair<int, int16_t>> plaetze) {
    int k = 1;
    for (auto [feind, zustand] : plaetze) {
        s.Kriege(1, k) = static_cast<int16_t>(feind);
        s.Kriege(2, k) = zustand;
        ++k;
    }
}

std::vector<std::string> namen(const Spielstand &s, const std::vector<int> &laender) {
    std::vector<std::string> n;
    for (int l : laender) n.push_back(s.land(l).LandName);
    return n;
}

float wuerfel(int augen) { return (static_cast<float>(augen) - 0.5F) / 12.0F; }

// Everything a refusal must leave alone.
struct Abdruck {
    Tabelle kriege;
    int32_t score, infanteristen, gegner, schlachtfeld;
    test::Abdruck rest;
    bool operator==(const Abdruck &) const = default;
};
Abdruck abdruck(const Spielstand &s) {
    return {s.Kriege, s.Score, s.Infanteristen, s.Gegner, s.Schlachtfeld, test::abdruck(s)};
}

}  // namespace

// --- Declarations and the war table ---------------------------------------

TEST(Kriegserklaerung, CandidatesSortedByName) {
    Spielstand s = neuesReich();
    EXPECT_EQ(namen(s, kriegsKandidaten(s)),
              (std::vector<std::string>{"Ägypten", "Arabien", "Armenien", "Assyrien", "Baktrien", "Hethitien",
                                        "Kilikien", "Medien", "Mesopotamien", "Nabatäa", "Palästina", "Parthien",
                                        "Persien", "Phönikien", "Saba", "Syrien", "Zypern"}));

    // Not offered: provinces of any realm, enemies, and partners of any trade
    // slot whatever its state.
    ASSERT_TRUE(einzellandErobern(s, kHethitien, kKilikien));
    ASSERT_TRUE(einzellandErobern(s, kBabylonien, kMesopotamien));
    kriege(s, {{kSyrien, kKriegOffen}});
    s.Handelsabkommen(1, 3) = kAegypten;
    s.Handelsabkommen(2, 3) = 11;
    s.Handelsabkommen(1, 5) = kMedien;
    s.Handelsabkommen(2, 5) = 4;
    EXPECT_EQ(namen(s, kriegsKandidaten(s)),
              (std::vector<std::string>{"Arabien", "Armenien", "Assyrien", "Baktrien", "Hethitien", "Nabatäa",
                                        "Palästina", "Parthien", "Persien", "Phönikien", "Saba", "Zypern"}));
}

TEST(Kriegserklaerung, FillsTheLowestFreeSlot) {
    Spielstand s = neuesReich();
    kriege(s, {{kAegypten, kKriegOffen}, {0, 0}, {kMedien, kFriedenAngeboten}});
    const Kriegserklaerung k = kriegErklaeren(s, kAssyrien);
    EXPECT_TRUE(k.erklaert);
    ASSERT_TRUE(k.meldung.has_value());
    EXPECT_EQ(k.meldung->titel, "Kriegserklärung");
    EXPECT_EQ(k.meldung->text, "  Ein Gesandter macht sich auf den Weg nach Assyrien.   ");
    EXPECT_EQ(k.meldung->symbol, Symbol::Information);
    EXPECT_EQ(s.Kriege(1, 2), kAssyrien);
    EXPECT_EQ(s.Kriege(2, 2), kKriegErklaert);
    EXPECT_EQ(s.Kriege(1, 4), 0);
    EXPECT_EQ(s.Score, 450);
    EXPECT_EQ(test::ersterAbsatz(s), "Babylonien hat Assyrien den Krieg erklärt.");
    const auto danach = kriegsKandidaten(s);
    EXPECT_EQ(std::count(danach.begin(), danach.end(), kAssyrien), 0);

    // Several in a row, in one opening of the window.
    EXPECT_TRUE(kriegErklaeren(s, kArabien).erklaert);
    EXPECT_EQ(s.Kriege(1, 4), kArabien);
    EXPECT_EQ(s.Score, 400);
}

TEST(Kriegserklaerung, RefusalsChangeNothing) {
    // Five wars, some of them declared by others: the menu refuses, and so
    // does the window.
    Spielstand s = neuesReich();
    kriege(s, {{1, kKriegOffen}, {2, kKriegErklaert}, {3, kFriedenAngeboten}, {5, kFeldzugGefuehrt}, {6, 11}});
    const Abdruck vorher = abdruck(s);
    test::FakeDialoge d;
    bool geoeffnet = false;
    EXPECT_FALSE(kriegserklaerungBefehl(s, d, [&] { geoeffnet = true; }));
    EXPECT_FALSE(geoeffnet);
    ASSERT_EQ(d.protokoll.size(), 1U);
    EXPECT_EQ(d.protokoll[0].text, "  Du hast bereits 5 Kriege erklärt !  ");
    const Kriegserklaerung sechste = kriegErklaeren(s, kHethitien);
    EXPECT_FALSE(sechste.erklaert);
    EXPECT_EQ(sechste.meldung->text, "  Du hast bereits 5 Kriege erklärt !  ");
    EXPECT_TRUE(abdruck(s) == vorher);

    // Nobody left to declare war on: every other land a province of Ägypten,
    // which is at war already.
    Spielstand t = neuesReich();
    for (int i = 1; i <= kLaender; ++i) {
        if (i != kBabylonien && i != kAegypten) {
            ASSERT_TRUE(einzellandErobern(t, kAegypten, i));
        }
    }
    kriege(t, {{kAegypten, kKriegOffen}});
    ASSERT_TRUE(kriegsKandidaten(t).empty());
    const Abdruck leer = abdruck(t);
    const Kriegserklaerung keiner = kriegErklaeren(t, 0);
    EXPECT_EQ(keiner.meldung->text, "  Du kannst keinen Krieg mehr erklären!  ");
    EXPECT_TRUE(abdruck(t) == leer);

    // A land the list does not offer changes nothing, silently.
    Spielstand u = neuesReich();
    const Abdruck frisch = abdruck(u);
    EXPECT_FALSE(kriegErklaeren(u, kBabylonien).meldung.has_value());
    EXPECT_TRUE(abdruck(u) == frisch);
}

TEST(Kriegserklaerung, WarListShowsEveryState) {
    Spielstand s = neuesReich();
    const Meldung keiner = kriegsInfo(s);
    EXPECT_EQ(keiner.titel, "Kriegs-Info");
    EXPECT_EQ(keiner.text, "  Babylonien befindet sich nicht im Krieg.   ");
    EXPECT_EQ(keiner.symbol, Symbol::Information);

    kriege(s, {{kAssyrien, kKriegErklaert}, {0, 0}, {kAegypten, kFriedenAngeboten}, {kMedien, kFeldzugGefuehrt}});
    const Meldung liste = kriegsInfo(s);
    EXPECT_EQ(liste.text,
              "   Babylonien befindet sich im Krieg mit folgenden Ländern:     \r\n\r\n"
              "          Assyrien\r\n          Ägypten\r\n          Medien\r\n\r\n");
    EXPECT_EQ(liste.symbol, Symbol::Ausrufezeichen);
}

// --- Campaign ---------------------------------------------------------------

TEST(Feldzug, RefusalsInTheirOrder) {
    const char *kKeinKrieg = "  Babylonien befindet sich nicht im Krieg !   ";
    const char *kKeineArmee = "  Du hast keine Armee aufgestellt !  ";
    const char *kUnterwegs =
        "  Der Gesandte mit der Kriegserklärung ist noch unterwegs !   \r\n  Ein Feldzug ist frühestens nächstes "
        "Jahr möglich.";
    const char *kFrieden =
        "  Ein Gesandter ist mit einem Friedensangebot unterwegs !   \r\n  Man warte erstmal die Antwort ab...";
    struct Fall {
        const char *name;
        std::vector<std::pair<int, int16_t>> kriege;
        int32_t infanteristen, streitwagen;
        const char *meldung;  // nullptr: the window opens
    };
    const std::vector<Fall> faelle = {
        {"no war, no army", {}, 0, 0, kKeinKrieg},
        {"no war", {}, 100, 0, kKeinKrieg},
        {"chariots alone", {{kAssyrien, kKriegOffen}}, 0, 50, kKeineArmee},
        {"envoy on the way, no army", {{kAssyrien, kKriegErklaert}}, 0, 0, kKeineArmee},
        {"envoy on the way", {{kAssyrien, kKriegErklaert}, {kMedien, kKriegErklaert}}, 100, 0, kUnterwegs},
        {"peace offered", {{kAssyrien, kFriedenAngeboten}}, 100, 0, kFrieden},
        {"envoy and peace", {{kAssyrien, kKriegErklaert}, {kMedien, kFriedenAngeboten}}, 100, 0, nullptr},
        {"open war", {{kAssyrien, kKriegOffen}}, 100, 50, nullptr},
        {"campaigned this year", {{kAssyrien, kFeldzugGefuehrt}}, 100, 0, nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        test::kriegeEintragen(s, f.kriege);
        s.Infanteristen = f.infanteristen;
        s.Streitwagen = f.streitwagen;
        s.Gegner = 5;
        const Abdruck vorher = abdruck(s);
        SkriptZufall z({});
        test::FakeDialoge d;
        bool geoeffnet = false;
        EXPECT_FALSE(feldzugBefehl(s, z, d, [&] {
            geoeffnet = true;
            return std::optional<Schlachtbefehl>{};
        }));
        EXPECT_EQ(geoeffnet, f.meldung == nullptr);
        if (f.meldung != nullptr) {
            ASSERT_EQ(d.protokoll.size(), 1U);
            EXPECT_EQ(d.protokoll[0].titel, "Feldzug");
            EXPECT_EQ(d.protokoll[0].text, f.meldung);
            EXPECT_TRUE(abdruck(s) == vorher);
        } else {
            // Opened and closed without a target: no battle.
            EXPECT_TRUE(d.protokoll.empty());
            EXPECT_EQ(s.Gegner, 0);
            EXPECT_EQ(s.Kriege, vorher.kriege);
        }
    }
}

// The targets: every land of a realm at open war that borders the realm, sorted by name.
TEST(Feldzug, Targets) {
    Spielstand s = neuesReich();
    kriege(s, {{kAegypten, kKriegOffen}});
    EXPECT_TRUE(feldzugZiele(s).empty());
    const Feldzugstart leer = feldzugStarten(s, 0);
    EXPECT_FALSE(leer.befehl.has_value());
    ASSERT_TRUE(leer.meldung.has_value());
    EXPECT_EQ(leer.meldung->titel, "Feldzug");
    EXPECT_EQ(leer.meldung->text, "  Du kannst zur Zeit keinen Feldzug durchführen!  ");

    // Mesopotamien heads Syrien and Ägypten; once Assyrien is Babylonian,
    // Syrien borders the realm too, Ägypten still does not.
    ASSERT_TRUE(einzellandErobern(s, kMesopotamien, kSyrien));
    ASSERT_TRUE(einzellandErobern(s, kMesopotamien, kAegypten));
    kriege(s, {{kMesopotamien, kKriegOffen}, {kMedien, kKriegErklaert}, {kArabien, kFeldzugGefuehrt}});
    EXPECT_EQ(namen(s, feldzugZiele(s)), std::vector<std::string>{"Mesopotamien"});
    ASSERT_TRUE(einzellandErobern(s, kBabylonien, kAssyrien));
    EXPECT_EQ(namen(s, feldzugZiele(s)), (std::vector<std::string>{"Mesopotamien", "Syrien"}));
    // Medien borders the realm now, but its envoy is still on the way.
    ASSERT_TRUE(enthaeltCode(s.babylonien().Grenzlaender, "ME"));

    // The target names the realm it belongs to.
    const Feldzugstart start = feldzugStarten(s, kSyrien);
    ASSERT_TRUE(start.befehl.has_value());
    EXPECT_EQ(start.befehl->Gegner, kMesopotamien);
    EXPECT_EQ(start.befehl->Schlachtfeld, kSyrien);
    EXPECT_EQ(start.befehl->Angreifer, kAus);
    EXPECT_EQ(s.Schlachtfeld, kSyrien);
    EXPECT_EQ(s.Gegner, kMesopotamien);
    // A land the list does not offer changes nothing.
    s.Gegner = 0;
    EXPECT_FALSE(feldzugStarten(s, kAegypten).befehl.has_value());
    EXPECT_EQ(s.Gegner, 0);
}

namespace {

// 4,000 Babylonians (strength 2) march into Assyrien at open war (strength
// 3, 5,000 soldiers at r1 = 0.5). The dice 12 and 2 win: 0.8 x 14 against
// 5 / 0.8 gives 1.792.
struct Feldzuglauf {
    Spielstand s = neuesReich();
    test::FakeDialoge d;
    std::vector<float> zahlen;

    explicit Feldzuglauf(bool gewinnen) {
        kriege(s, {{kMedien, kKriegOffen}, {kAssyrien, kKriegOffen}});
        s.Infanteristen = 4000;
        zahlen = {0.5F, wuerfel(gewinnen ? 12 : 1), wuerfel(gewinnen ? 2 : 12), wuerfel(7), wuerfel(7)};
    }
    bool fuehren(std::vector<float> nachher = {}) {
        zahlen.insert(zahlen.end(), nachher.begin(), nachher.end());
        SkriptZufall z(zahlen);
        const bool gefochten = feldzugBefehl(s, z, d, [&] { return feldzugStarten(s, kAssyrien).befehl; });
        EXPECT_EQ(z.gezogen(), zahlen.size());
        EXPECT_TRUE(realmFehler(s).empty());
        return gefochten;
    }
};

}  // namespace

TEST(Feldzug, ALostCampaignMarksTheWar) {
    Feldzuglauf lauf(false);
    EXPECT_TRUE(lauf.fuehren());
    ASSERT_EQ(lauf.d.protokoll.size(), 1U);
    EXPECT_EQ(lauf.d.protokoll[0].art, "schlacht");
    EXPECT_EQ(lauf.s.Kriege(2, 2), kFeldzugGefuehrt);
    EXPECT_EQ(lauf.s.Kriege(2, 1), kKriegOffen);
    EXPECT_EQ(lauf.s.Angreifer, kAus);
    EXPECT_EQ(lauf.s.babylonien().Kampfkraft, 1.75F);
    // Once a year: Assyrien is no target any more.
    EXPECT_TRUE(feldzugZiele(lauf.s).empty());
}

TEST(Feldzug, AWonCampaignOpensTheChoices) {
    struct Fall {
        const char *name;
        int wahl;
        std::vector<float> nachher;
        int16_t zustand;  // of the war with Assyrien afterwards; 0 when it ended
        const char *meldung;
    };
    const std::vector<Fall> faelle = {
        {"withdraw", kAbziehen, {}, kFeldzugGefuehrt, nullptr},
        {"close box", kSiegFensterGeschlossen, {}, kFeldzugGefuehrt, nullptr},
        {"plunder",
         kPluendern,
         {0.5F},
         kFeldzugGefuehrt,
         "Die babylonische Armee hat Assyrien verwüstet und geplündert.   \r\nMan packt ein: 1.060.437 $\r\n\r\n"},
        // Befestigung 4: a throw of 4 takes the land and ends the war.
        {"conquered",
         kEroberungsversuch,
         {0.5F},
         0,
         "Die babylonische Armee versucht Assyrien zu erobern...   \r\nAssyrien ist erobert!\r\n\r\n"},
        {"held",
         kEroberungsversuch,
         {0.49F},
         kFeldzugGefuehrt,
         "Die babylonische Armee versucht Assyrien zu erobern...   \r\nAssyrien hält dem Eroberungsversuch "
         "stand!\r\n"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Feldzuglauf lauf(true);
        lauf.d.siegWahlen = {f.wahl};
        EXPECT_TRUE(lauf.fuehren(f.nachher));
        EXPECT_EQ(lauf.s.babylonien().Kampfkraft, 2.25F);
        ASSERT_GE(lauf.d.protokoll.size(), 2U);
        EXPECT_EQ(lauf.d.protokoll[0].art, "schlacht");
        EXPECT_EQ(lauf.d.protokoll[1].art, "sieg");
        EXPECT_EQ(lauf.d.protokoll[1].titel, "Eine gewonnene Schlacht");
        EXPECT_EQ(
            lauf.d.protokoll[1].text,
            "Die babylonische Armee hat eine Schlacht in Assyrien gewonnen.\r\nWas möchtest du als nächstes tun?");
        EXPECT_EQ(lauf.s.Kriege(1, 2), f.zustand == 0 ? 0 : kAssyrien);
        EXPECT_EQ(lauf.s.Kriege(2, 2), f.zustand);
        EXPECT_EQ(lauf.s.Kriege(2, 1), kKriegOffen);  // the other war is untouched
        if (f.meldung == nullptr) {
            EXPECT_EQ(lauf.d.protokoll.size(), 2U);
        } else {
            ASSERT_EQ(lauf.d.protokoll.size(), 3U);
            EXPECT_EQ(lauf.d.protokoll[2].titel, "Eine gewonnene Schlacht");
            EXPECT_EQ(lauf.d.protokoll[2].text, f.meldung);
        }
    }
}

// --- Victory: plunder and conquest -----------------------------------------

namespace {

// Babylonia has just won in `feld`, a land of the realm of `gegner`.
Spielstand gewonnen(int gegner, int feld) {
    Spielstand s = neuesReich();
    s.Gegner = gegner;
    s.Schlachtfeld = feld;
    kriege(s, {{kAegypten, kKriegOffen}, {gegner, kKriegOffen}});
    return s;
}

std::optional<Meldung> waehlen(Spielstand &s, int wahl, std::vector<float> zahlen) {
    const std::size_t anzahl = zahlen.size();
    SkriptZufall z(std::move(zahlen));
    const auto m = siegAusfuehren(s, z, {s.Gegner, s.Schlachtfeld, kAus}, wahl);
    EXPECT_EQ(z.gezogen(), anzahl);
    EXPECT_TRUE(realmFehler(s).empty());
    return m;
}

}  // namespace

TEST(Sieg, PlunderTakesFromDebtsToo) {
    struct Fall {
        int32_t kasse;
        float zahl;
        int32_t beute;
    };
    const Fall faelle[] = {
        {2500000, 0.5F, 1250000},
        {-50000, 0.99999994F, 49999},  // the largest number below 1
        {-50000, 0.0F, 0},
        {0, 0.7F, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.kasse);
        Spielstand s = gewonnen(kAssyrien, kAssyrien);
        s.land(kAssyrien).Kasse = f.kasse;
        const auto m = waehlen(s, kPluendern, {f.zahl});
        const std::string absatz =
            "Die babylonische Armee hat Assyrien verwüstet und geplündert.   \r\nMan packt ein: " + geldFormat(f.beute);
        EXPECT_EQ(s.land(kAssyrien).Kasse, f.kasse - f.beute);
        EXPECT_EQ(s.babylonien().Kasse, 2000000 + f.beute);
        EXPECT_EQ(test::ersterAbsatz(s), absatz);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->text, absatz + "\r\n\r\n");
        EXPECT_EQ(m->symbol, Symbol::Ausrufezeichen);
        EXPECT_EQ(s.Kriege(1, 2), kAssyrien);  // plunder ends no war
    }
}

// Near the ends of the range the plunder is what Babylonia's treasury can
// still hold and the plundered land can still give: the same amount leaves
// the one and reaches the other, and the message says that amount.
TEST(Sieg, PlunderMovesWhatBothTreasuriesCanBear) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    struct Fall {
        int32_t kasse, schatz;
        float zahl;
        int32_t beute;
    };
    const Fall faelle[] = {
        {kMin, kMax, 0.25F, 0},              // both at their ends: nothing moves
        {2000000, kMax - 1000, 0.5F, 1000},  // the royal treasury is all but full
        {kMin + 10, 0, 0.5F, 10},            // the land is as deep in debt as it can be
        {-2000000000, 2000000000, 0.5F, kMax - 2000000000},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::to_string(f.kasse) + " / " + std::to_string(f.schatz));
        Spielstand s = gewonnen(kAssyrien, kAssyrien);
        s.land(kAssyrien).Kasse = f.kasse;
        s.babylonien().Kasse = f.schatz;
        const auto m = waehlen(s, kPluendern, {f.zahl});
        EXPECT_EQ(int64_t{s.land(kAssyrien).Kasse}, int64_t{f.kasse} - f.beute);
        EXPECT_EQ(int64_t{s.babylonien().Kasse}, int64_t{f.schatz} + f.beute);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->text, "Die babylonische Armee hat Assyrien verwüstet und geplündert.   \r\nMan packt ein: " +
                               geldFormat(f.beute) + "\r\n\r\n");
    }
}

TEST(Sieg, WithdrawingDoesNothing) {
    for (int wahl : {kAbziehen, kSiegFensterGeschlossen}) {
        Spielstand s = gewonnen(kAssyrien, kAssyrien);
        const Abdruck vorher = abdruck(s);
        EXPECT_FALSE(waehlen(s, wahl, {}).has_value());
        EXPECT_TRUE(abdruck(s) == vorher);
    }
}

// The three kinds of conquest, each through its realm transaction.
TEST(Sieg, Conquest) {
    struct Land {
        int land;
        const char *machtbereich, *grenzlaender, *lehnsherr;
    };
    struct Fall {
        const char *name;
        int gegner, feld;
        std::vector<int> provinzen;  // of the enemy's realm before
        float wurf;
        bool kriegVorbei;
        std::string absatz;
        std::vector<Land> danach;
    };
    const std::vector<Fall> faelle = {
        {"a realm of one land",
         kAssyrien,
         kAssyrien,
         {},
         0.5F,  // a throw of 4 against Befestigung 4
         true,
         "Die babylonische Armee versucht Assyrien zu erobern...   \r\nAssyrien ist erobert!",
         {{kBabylonien, "BAAS", "MSASABARMEBAMSSY", "0"}, {kAssyrien, "", nullptr, "BA"}}},
        {"the home land of HTKIME",
         kHethitien,
         kHethitien,
         {kKilikien, kMedien},
         0.7F,  // 5 against 5
         true,
         "Die babylonische Armee versucht Hethitien zu erobern...   \r\nHethitien ist erobert!\r\nHethitien wurde "
         "zerschlagen. Alle Provinzen werden zu selbständigen Reichen.",
         {{kBabylonien, "BAHT", "MSASABMEARSYKIZY", "0"},
          {kHethitien, "", nullptr, "BA"},
          {kKilikien, "KI", "HTSYZY", "0"},
          {kMedien, "ME", "PTPEASARHT", "0"}}},
        {"the province KI of HTKIME",
         kHethitien,
         kKilikien,
         {kKilikien, kMedien},
         0.4F,  // 3 against 3
         false,
         "Die babylonische Armee versucht Kilikien zu erobern...   \r\nKilikien ist erobert!",
         {{kBabylonien, "BAKI", "MSASABHTSYZY", "0"},
          {kHethitien, "HTME", "MEARSYKIZYPTPEASARHT", "0"},
          {kKilikien, "", nullptr, "BA"},
          {kMedien, "", nullptr, "HT"}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = gewonnen(f.gegner, f.feld);
        for (int p : f.provinzen) ASSERT_TRUE(einzellandErobern(s, f.gegner, p));
        const auto m = waehlen(s, kEroberungsversuch, {f.wurf});
        EXPECT_EQ(test::ersterAbsatz(s), f.absatz);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->titel, "Eine gewonnene Schlacht");
        EXPECT_EQ(m->text, f.absatz + "\r\n\r\n");
        EXPECT_EQ(s.PalastAecker, 200000);
        EXPECT_EQ(s.Score, 600);
        EXPECT_EQ(s.Kriege(1, 2), f.kriegVorbei ? 0 : f.gegner);
        EXPECT_EQ(s.Kriege(2, 2), f.kriegVorbei ? 0 : kKriegOffen);
        EXPECT_EQ(s.Kriege(1, 1), kAegypten);
        for (const Land &l : f.danach) {
            SCOPED_TRACE(s.land(l.land).LandName);
            EXPECT_EQ(s.land(l.land).Machtbereich, l.machtbereich);
            if (l.grenzlaender != nullptr) {
                EXPECT_EQ(s.land(l.land).Grenzlaender, l.grenzlaender);
            }
            EXPECT_EQ(s.land(l.land).Lehnsherr, l.lehnsherr);
        }
        // The conquered land keeps its own treasury and people.
        EXPECT_EQ(s.land(f.feld).Kasse, neuesReich().land(f.feld).Kasse);
    }
}

// The fortification decides: a level of 6 falls only to a six, a level
// above 6 never; a failed attempt costs 10 points and nothing else.
TEST(Sieg, FortificationAgainstTheDie) {
    struct Fall {
        int16_t befestigung;
        float zahl;
        bool erobert;
    };
    const Fall faelle[] = {
        {6, 0.99F, true},
        {6, 0.83F, false},  // 6 and 5
        {7, 0.99F, false},
        {1, 0.0F, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.befestigung << " / " << f.zahl);
        Spielstand s = gewonnen(kAssyrien, kAssyrien);
        s.land(kAssyrien).Befestigung = f.befestigung;
        const Abdruck vorher = abdruck(s);
        const auto m = waehlen(s, kEroberungsversuch, {f.zahl});
        EXPECT_EQ(s.land(kAssyrien).Lehnsherr, f.erobert ? "BA" : "0");
        if (!f.erobert) {
            EXPECT_EQ(s.Score, 490);
            EXPECT_EQ(m->text,
                      "Die babylonische Armee versucht Assyrien zu erobern...   \r\nAssyrien hält dem "
                      "Eroberungsversuch stand!\r\n");
            EXPECT_EQ(test::ersterAbsatz(s),
                      "Die babylonische Armee versucht Assyrien zu erobern...   \r\nAssyrien hält dem "
                      "Eroberungsversuch stand!");
            EXPECT_EQ(s.PalastAecker, vorher.rest.aecker);
            EXPECT_EQ(s.Kriege, vorher.kriege);
            EXPECT_EQ(s.babylonien().Machtbereich, "BA");
        }
    }
}

// A conquered land joins the realm pass of the next year turn.
TEST(Sieg, TheYearTurnRunsTheConqueredProvince) {
    Spielstand s = gewonnen(kAssyrien, kAssyrien);
    ASSERT_TRUE(waehlen(s, kEroberungsversuch, {0.99F}).has_value());
    ASSERT_EQ(s.land(kAssyrien).JustizEinnahmen, 0);
    test::FesterZufall z;
    test::FakeDialoge d;
    Jahreswechsel(s, z, d);
    EXPECT_TRUE(realmFehler(s).empty());
    EXPECT_GT(s.land(kAssyrien).JustizEinnahmen, 0);
    EXPECT_EQ(s.babylonien().Machtbereich, "BAAS");
}
