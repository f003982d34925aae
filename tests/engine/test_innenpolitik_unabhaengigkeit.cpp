// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "engine/policy/unabhaengigkeit.h"
#include "fake_dialoge.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

// Babylonia with no provinces gets an Information refusal instead of the menu, and once a province
// is held there is no refusal. The list is sorted by name, not by conquest order: Medien, Assyrien
// and Aegypten are offered as Aegypten, Assyrien, Medien.
TEST(Unabhaengigkeit, MenuNeedsAProvince) {
    Spielstand s = neuesReich();
    const auto nein = unabhaengigkeitVerweigert(s);
    ASSERT_TRUE(nein);
    EXPECT_EQ(nein->titel, "Provinz die Unabhängigkeit schenken");
    EXPECT_EQ(nein->text, "  Babylonien hat keine weiteren Provinzen !  ");
    EXPECT_EQ(nein->symbol, Symbol::Information);
    einzellandErobern(s, kBabylonien, kMedien);
    EXPECT_FALSE(unabhaengigkeitVerweigert(s));
    EXPECT_EQ(provinzenNachName(s), std::vector<int>{kMedien});
    einzellandErobern(s, kBabylonien, kAssyrien);
    einzellandErobern(s, kBabylonien, kAegypten);
    EXPECT_EQ(provinzenNachName(s), (std::vector<int>{kAegypten, kAssyrien, kMedien}));
}

// Each row conquers its provinces in the given order, answers the one confirmation with yes and
// releases one province. The freed land keeps no overlord, only its own code and neighbours, and
// its treasury goes to Babylonia. Palace acres lose one share per land held before the release:
// 100,000 with three lands leaves 2 x 33,333.33, rounded to 66,667.
TEST(Unabhaengigkeit, Releases) {
    struct Fall {
        std::vector<int> reich;  // provinces in the order they were attached
        int provinz;
        int32_t aecker;
        std::string machtbereich, grenzlaender;
    };
    // Babylonia's border string is its members' neighbour strings joined in Machtbereich order.
    // Releasing Medien from the realm of Medien and Assyrien therefore leaves BA's string followed
    // by AS's.
    const std::string nachbarnBA = "MSASAB";
    const std::string nachbarnAS = "ARMEBAMSSY";
    const std::string nachbarnME = "PTPEASARHT";
    const Fall faelle[] = {
        {{kMedien}, kMedien, 50000, "BA", nachbarnBA},
        {{kMedien, kAssyrien}, kMedien, 66667, "BAAS", nachbarnBA + nachbarnAS},  // 2 x 33,333.33
        {{kMedien, kAssyrien}, kAssyrien, 66667, "BAME", nachbarnBA + nachbarnME},
        {{kMedien, kAssyrien, kSyrien}, kAssyrien, 75000, "BAMESY", nachbarnBA + nachbarnME + "KIHTARASMSNAPHZY"},
    };
    for (const Fall &f : faelle) {
        // An empty list starts Babylonia alone, so the conquests below fix the member order.
        Spielstand s = neuesReich({});
        for (int p : f.reich) einzellandErobern(s, kBabylonien, p);
        ASSERT_TRUE(realmFehler(s).empty());
        const int32_t kasseBA = s.babylonien().Kasse;
        const int32_t kasseP = s.land(f.provinz).Kasse;
        test::FakeDialoge d;
        d.antworten = {true};

        const Freigabe fr = unabhaengigkeitSchenken(s, d, f.provinz);
        SCOPED_TRACE(s.land(f.provinz).LandName);
        EXPECT_TRUE(fr.freigegeben);
        EXPECT_FALSE(fr.meldung);
        ASSERT_EQ(d.protokoll.size(), 1U);
        EXPECT_EQ(d.protokoll[0].titel, "Provinz die Unabhängigkeit schenken");
        EXPECT_EQ(d.protokoll[0].text, " Soll die Provinz " + s.land(f.provinz).LandName + " unabhängig werden ?    ");

        const Land &p = s.land(f.provinz);
        EXPECT_EQ(p.Lehnsherr, "0");
        EXPECT_EQ(p.Machtbereich, p.LandKuerzel);
        EXPECT_EQ(p.Grenzlaender, p.Nachbarn);
        EXPECT_EQ(p.Kasse, 0);
        EXPECT_EQ(s.babylonien().Kasse, kasseBA + kasseP);
        EXPECT_EQ(s.babylonien().Machtbereich, f.machtbereich);
        EXPECT_EQ(s.babylonien().Grenzlaender, f.grenzlaender);
        // The expected score is 500 less 200 for the one release.
        EXPECT_EQ(s.Score, 500 - 200);
        EXPECT_EQ(s.PalastAecker, f.aecker);
        EXPECT_EQ(test::ersterAbsatz(s),
                  "Der Schatzkanzler schenkt der Provinz " + p.LandName + " die Unabhängigkeit.");
        EXPECT_EQ(realmFehler(s), std::vector<std::string>{});
    }
}

// Answering no still asks the question once, but nothing the snapshot covers changes.
TEST(Unabhaengigkeit, NoChangesNothing) {
    Spielstand s = neuesReich({kMedien, kAssyrien});
    const auto vorher = test::abdruck(s);
    test::FakeDialoge d;
    d.antworten = {false};
    const Freigabe f = unabhaengigkeitSchenken(s, d, kMedien);
    EXPECT_FALSE(f.freigegeben);
    EXPECT_FALSE(f.meldung);
    EXPECT_EQ(d.protokoll.size(), 1U);
    EXPECT_TRUE(test::abdruck(s) == vorher);
}

TEST(Unabhaengigkeit, EmptyListAndLandsThatAreNoProvince) {
    Spielstand s = neuesReich({kMedien});
    test::FakeDialoge d;
    d.antworten = {true};
    ASSERT_TRUE(unabhaengigkeitSchenken(s, d, kMedien).freigegeben);
    EXPECT_TRUE(provinzenNachName(s).empty());

    // The list is empty now: the button only says so.
    const auto vorher = test::abdruck(s);
    const Freigabe leer = unabhaengigkeitSchenken(s, d, 0);
    ASSERT_TRUE(leer.meldung);
    EXPECT_EQ(leer.meldung->titel, "Provinz die Unabhängigkeit schenken");
    EXPECT_EQ(leer.meldung->text, "  Du hast keine Provinzen mehr!  ");
    EXPECT_EQ(leer.meldung->symbol, Symbol::Information);

    // Babylonia itself, a foreign land, a land already released and an index
    // of no land are never offered: nothing is asked and nothing changes.
    for (int land : {kBabylonien, kAegypten, kMedien, 19, -1}) {
        const Freigabe f = unabhaengigkeitSchenken(s, d, land);
        EXPECT_FALSE(f.freigegeben) << land;
        EXPECT_FALSE(f.meldung) << land;
    }
    // The single logged question is the one for Medien. Neither the empty-list message nor the
    // refused lands asked anything.
    EXPECT_EQ(d.protokoll.size(), 1U);
    EXPECT_TRUE(test::abdruck(s) == vorher);
    EXPECT_TRUE(realmFehler(s).empty());
}

// Four provinces are freed one by one, each time the first by name. n counts the lands in the
// realm before each release, Babylonia included, so the acres go 100,000, 80,000, 60,000, 40,000,
// 20,000, and the realm stays consistent after every step.
TEST(Unabhaengigkeit, ReleasingOneAfterAnotherKeepsTheRealmSound) {
    Spielstand s = neuesReich({kMedien, kAssyrien, kSyrien, kAegypten});
    test::FakeDialoge d;
    d.antworten = {true, true, true, true};
    int32_t aecker = s.PalastAecker;
    for (int n = 5; n > 1; --n) {
        const std::vector<int> liste = provinzenNachName(s);
        ASSERT_EQ(liste.size(), static_cast<std::size_t>(n - 1));
        ASSERT_TRUE(unabhaengigkeitSchenken(s, d, liste.front()).freigegeben);
        // This is the same share rule as in the table above; nearbyint rounds to nearest under the
        // default rounding mode, which matches 66,667.
        aecker = static_cast<int32_t>(std::nearbyint((n - 1) * (aecker / static_cast<double>(n))));
        EXPECT_EQ(s.PalastAecker, aecker);
        EXPECT_EQ(realmFehler(s), std::vector<std::string>{});
    }
    EXPECT_EQ(s.babylonien().Machtbereich, "BA");
    EXPECT_EQ(s.Score, 500 - 4 * 200);
    EXPECT_EQ(s.PalastAecker, 20000);
}
