// SPDX-License-Identifier: GPL-3.0-or-later
// Realm changes: every change on every layout either leaves a valid realm
// layout or refuses and changes nothing; and the cases the rules spell out.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;

namespace {

constexpr int kAS = 3, kBA = 4, kHT = 7, kKI = 8, kME = 9, kMS = 10, kEG = 6;

Spielstand neueWelt() { return test::neuesReich(); }

// The realm strings of every land: what a refused change must leave alone.
std::array<std::string, 3 * kLaender> reichsStrings(const Spielstand &s) {
    std::array<std::string, 3 * kLaender> a;
    for (int i = 1; i <= kLaender; ++i) {
        const Land &l = s.land(i);
        const auto k = static_cast<std::size_t>(3 * (i - 1));
        a[k] = l.Machtbereich;
        a[k + 1] = l.Grenzlaender;
        a[k + 2] = l.Lehnsherr;
    }
    return a;
}

struct Lage {
    const char *name;
    std::function<void(Spielstand &)> aufbau;
};

// A few layouts: the new world, Babylonia with provinces, a foreign empire,
// both at once, and a realm whose provinces were taken in a different order.
const Lage kLagen[] = {
    {"neu", [](Spielstand &) {}},
    {"BAMSAS",
     [](Spielstand &s) {
         einzellandErobern(s, kBA, kMS);
         einzellandErobern(s, kBA, kAS);
     }},
    {"HTKIME",
     [](Spielstand &s) {
         einzellandErobern(s, kHT, kKI);
         einzellandErobern(s, kHT, kME);
     }},
    {"beide",
     [](Spielstand &s) {
         einzellandErobern(s, kBA, kMS);
         einzellandErobern(s, kBA, kAS);
         einzellandErobern(s, kHT, kKI, Nachbarn::zweimal);
         einzellandErobern(s, kHT, kME);
         einzellandErobern(s, kEG, 17);
     }},
};

struct Wandel {
    const char *name;
    std::function<bool(Spielstand &, int, int)> machen;  // (state, actor, land) -> done
};

const Wandel kWandel[] = {
    {"provinzFreilassen", [](Spielstand &s, int, int l) { return provinzFreilassen(s, l).has_value(); }},
    {"provinzSpaltetSichAb", [](Spielstand &s, int, int l) { return provinzSpaltetSichAb(s, l).has_value(); }},
    {"reichZerbricht", [](Spielstand &s, int, int l) { return !reichZerbricht(s, l).empty(); }},
    {"einzellandErobern", [](Spielstand &s, int a, int l) { return einzellandErobern(s, a, l); }},
    {"einzellandErobernZweimal",
     [](Spielstand &s, int a, int l) { return einzellandErobern(s, a, l, Nachbarn::zweimal); }},
    {"reichskopfErobern", [](Spielstand &s, int a, int l) { return reichskopfErobern(s, a, l).has_value(); }},
    {"provinzErobern", [](Spielstand &s, int a, int l) { return provinzErobern(s, a, l); }},
    {"erobern", [](Spielstand &s, int a, int l) { return erobern(s, a, l).has_value(); }},
};

}  // namespace

TEST(Reichswandel, EveryChangeOnEveryLayoutKeepsTheRealmsValidOrChangesNothing) {
    for (const Lage &lage : kLagen) {
        Spielstand basis = neueWelt();
        lage.aufbau(basis);
        ASSERT_EQ(realmFehler(basis), std::vector<std::string>{}) << lage.name;
        for (const Wandel &w : kWandel) {
            int gemacht = 0;
            for (int akteur = 0; akteur <= kLaender + 1; ++akteur)
                for (int land = 0; land <= kLaender + 1; ++land) {
                    Spielstand s = basis;
                    const auto vorher = reichsStrings(s);
                    const bool ok = w.machen(s, akteur, land);
                    const std::string fall = std::string(lage.name) + " " + w.name + "(" + std::to_string(akteur) +
                                             ", " + std::to_string(land) + ")";
                    if (ok) {
                        ++gemacht;
                        // Babylonia's fall ends the game; its caller says so.
                        if (!s.babylonien().unabhaengig()) s.SpielLaeuft = kAus;
                        EXPECT_EQ(realmFehler(s), std::vector<std::string>{}) << fall;
                        // A realm of one land "breaks up" into itself; every other change moves a land.
                        if (std::string(w.name) != "reichZerbricht") {
                            EXPECT_NE(reichsStrings(s), vorher) << fall << " reported a change and made none";
                        }
                    } else {
                        EXPECT_EQ(reichsStrings(s), vorher) << fall << " refused but changed the realms";
                    }
                }
            // Every change applies somewhere on every layout, but a new world has
            // no province to release.
            const std::string name = w.name;
            const bool nurMitProvinzen = name == "provinzFreilassen" || name == "provinzSpaltetSichAb" ||
                                         name == "provinzErobern" || name == "reichskopfErobern";
            if (std::string(lage.name) != "neu" || !nurMitProvinzen) {
                EXPECT_GT(gemacht, 0) << lage.name << " " << w.name;
            }
        }
    }
}

TEST(Reichswandel, ProvinceLeavingTheRealmRebuildsTheHeadInStoredOrder) {
    Spielstand s = neueWelt();
    kLagen[1].aufbau(s);
    EXPECT_EQ(provinzSpaltetSichAb(s, kAS), kBA);
    EXPECT_EQ(s.babylonien().Machtbereich, "BAMS");
    EXPECT_EQ(s.babylonien().Grenzlaender, s.land(kBA).Nachbarn + s.land(kMS).Nachbarn);
    EXPECT_EQ(s.land(kAS).Machtbereich, "AS");
    EXPECT_EQ(s.land(kAS).Grenzlaender, s.land(kAS).Nachbarn);
    EXPECT_EQ(s.land(kAS).Lehnsherr, "0");
}

TEST(Reichswandel, ConquestCasesAsTheRulesTestThem) {
    {  // a single land: Assyrien at the start of a game
        Spielstand s = neueWelt();
        const auto e = erobern(s, kBA, kAS);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->art, Eroberungsart::Einzelland);
        EXPECT_EQ(s.babylonien().Machtbereich, "BAAS");
        EXPECT_EQ(s.babylonien().Grenzlaender, "MSASABARMEBAMSSY");
        EXPECT_EQ(s.land(kAS).Machtbereich, "");
        EXPECT_EQ(s.land(kAS).Lehnsherr, "BA");
    }
    {  // a foreign conqueror writes a single land's neighbours twice
        Spielstand s = neueWelt();
        ASSERT_TRUE(erobern(s, kHT, kAS, Nachbarn::zweimal));
        EXPECT_EQ(s.land(kHT).Grenzlaender, s.land(kHT).Nachbarn + "ARMEBAMSSY" + "ARMEBAMSSY");
    }
    {  // the head of HTKIME: KI and ME go free, HT becomes Babylonian
        Spielstand s = neueWelt();
        kLagen[2].aufbau(s);
        const auto e = erobern(s, kBA, kHT);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->art, Eroberungsart::Reichskopf);
        EXPECT_EQ(e->befreit, (std::vector<int>{kKI, kME}));
        EXPECT_EQ(s.babylonien().Machtbereich, "BAHT");
        EXPECT_EQ(s.land(kHT).Lehnsherr, "BA");
        EXPECT_EQ(s.land(kHT).Machtbereich, "");
        EXPECT_EQ(s.land(kKI).Machtbereich, "KI");
        EXPECT_EQ(s.land(kME).Grenzlaender, s.land(kME).Nachbarn);
    }
    {  // the province KI of HTKIME: HT keeps HTME, the rest follows
        Spielstand s = neueWelt();
        kLagen[2].aufbau(s);
        const auto e = erobern(s, kBA, kKI);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->art, Eroberungsart::Provinz);
        EXPECT_EQ(e->alterKopf, kHT);
        EXPECT_EQ(s.land(kHT).Machtbereich, "HTME");
        EXPECT_EQ(s.land(kHT).Grenzlaender, s.land(kHT).Nachbarn + s.land(kME).Nachbarn);
        EXPECT_EQ(s.land(kKI).Lehnsherr, "BA");
    }
    {  // an invader takes MS from BAMSAS
        Spielstand s = neueWelt();
        kLagen[1].aufbau(s);
        ASSERT_TRUE(provinzErobern(s, kHT, kMS));
        EXPECT_EQ(s.babylonien().Machtbereich, "BAAS");
        EXPECT_EQ(s.babylonien().Grenzlaender, s.land(kBA).Nachbarn + s.land(kAS).Nachbarn);
        EXPECT_EQ(s.land(kMS).Lehnsherr, "HT");
        EXPECT_EQ(s.land(kHT).Machtbereich, "HTMS");
    }
}

TEST(Reichswandel, BreakUpWalksTheRealmAsItWas) {
    Spielstand s = neueWelt();
    kLagen[2].aufbau(s);
    EXPECT_EQ(reichZerbricht(s, kHT), (std::vector<int>{kHT, kKI, kME}));
    for (int i : {kHT, kKI, kME}) {
        EXPECT_EQ(s.land(i).Machtbereich, s.land(i).LandKuerzel);
        EXPECT_EQ(s.land(i).Lehnsherr, "0");
    }
    EXPECT_TRUE(reichZerbricht(s, kKI).size() == 1u);
    EXPECT_TRUE(reichZerbricht(s, 0).empty());
}
