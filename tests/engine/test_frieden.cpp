// SPDX-License-Identifier: GPL-3.0-or-later
// Peace offers and the yearly war step: answers in slot order, the passage
// of the war states, and the drift and bounds of every land's Kampfkraft.
#include <gtest/gtest.h>

#include "engine/military/befehle.h"
#include "engine/military/frieden.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"

using namespace keltosar;
using test::FakeDialoge;

namespace {

void krieg(Spielstand &s, int platz, int feind, int16_t zustand) {
    s.Kriege(1, platz) = static_cast<int16_t>(feind);
    s.Kriege(2, platz) = zustand;
}

// The numbers of one war step: five for the slots, seventeen for the drift.
std::vector<float> zahlen(std::vector<float> plaetze, float drift = 0.5F) {
    plaetze.resize(5, 0.99F);
    plaetze.resize(5 + 17, drift);
    return plaetze;
}

void kriegsjahr(Spielstand &s, FakeDialoge &d, const std::vector<float> &werte) {
    SkriptZufall z(werte);
    Kriegsschritt(s, z, d);
    EXPECT_EQ(z.gezogen(), 22u);
    EXPECT_TRUE(realmFehler(s).empty());
}

std::vector<std::string> namen(const Spielstand &s, const std::vector<int> &laender) {
    std::vector<std::string> n;
    for (int i : laender) n.push_back(s.land(i).LandName);
    return n;
}

}  // namespace

TEST(Frieden, MenuWithoutWarShowsOnlyItsMessage) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    int geoeffnet = 0;
    EXPECT_FALSE(friedenBefehl(s, d, [&] { ++geoeffnet; }));
    EXPECT_EQ(geoeffnet, 0);
    ASSERT_EQ(d.protokoll.size(), 1u);
    EXPECT_EQ(d.protokoll[0].titel, "Frieden schließen");
    EXPECT_EQ(d.protokoll[0].text, "  Babylonien befindet sich nicht im Krieg !   ");
}

TEST(Frieden, OnlyOpenWarsAreOfferedSortedByName) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    krieg(s, 1, kZypern, 1);
    krieg(s, 2, kMedien, 11);  // declared this year
    krieg(s, 3, kAegypten, 1);
    krieg(s, 4, kSyrien, 15);    // a campaign this year
    krieg(s, 5, kArmenien, 12);  // an offer on its way
    EXPECT_EQ(namen(s, friedensKandidaten(s)), (std::vector<std::string>{"Ägypten", "Zypern"}));

    const std::string bericht = s.Reporter.text();
    const int32_t score = s.Score;
    const Friedensangebot a = friedenAnbieten(s, kZypern);
    EXPECT_TRUE(a.gesendet);
    ASSERT_TRUE(a.meldung);
    EXPECT_EQ(a.meldung->titel, "Frieden schließen");
    EXPECT_EQ(a.meldung->text, "  Ein Gesandter macht sich auf den Weg nach Zypern.   ");
    EXPECT_EQ(s.Kriege(2, 1), 12);
    EXPECT_EQ(namen(s, friedensKandidaten(s)), (std::vector<std::string>{"Ägypten"}));
    EXPECT_EQ(s.Reporter.text(), bericht);
    EXPECT_EQ(s.Score, score);

    // Not in the list: a campaign enemy, a pending offer, a land at peace.
    for (int land : {kSyrien, kArmenien, kMedien, kAssyrien}) {
        const Friedensangebot nein = friedenAnbieten(s, land);
        EXPECT_FALSE(nein.gesendet);
        EXPECT_FALSE(nein.meldung);
    }
    EXPECT_TRUE(friedenAnbieten(s, kAegypten).gesendet);
    const Friedensangebot leer = friedenAnbieten(s, 0);
    EXPECT_FALSE(leer.gesendet);
    EXPECT_EQ(leer.meldung->text, "  Du kannst zur Zeit keinen Frieden schließen!  ");
}

TEST(Frieden, WarDeclaredThisYearOpensTheDialogWithAnEmptyList) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    krieg(s, 1, kMedien, 11);
    int geoeffnet = 0;
    EXPECT_TRUE(friedenBefehl(s, d, [&] { ++geoeffnet; }));
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_TRUE(d.protokoll.empty());
    EXPECT_TRUE(friedensKandidaten(s).empty());
    EXPECT_EQ(friedenAnbieten(s, 0).meldung->text, "  Du kannst zur Zeit keinen Frieden schließen!  ");
    EXPECT_EQ(s.Kriege(2, 1), 11);
}

// Two offers answered in slot order, each with the number of its own slot.
TEST(Frieden, AnswersComeInSlotOrder) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    krieg(s, 1, kMedien, 12);
    krieg(s, 2, kSyrien, 1);
    krieg(s, 3, kAegypten, 12);
    kriegsjahr(s, d, zahlen({0.4F, 0.1F, 0.39F}));
    ASSERT_EQ(d.protokoll.size(), 2u);
    EXPECT_EQ(d.protokoll[0].titel, "Frieden schließen");
    EXPECT_EQ(d.protokoll[0].text, "  Der Herrscher von Medien nimmt den Friedensvertrag an.  ");
    EXPECT_EQ(d.protokoll[1].text,
              "  Der Herrscher von Ägypten lehnt einen Frieden ab.   \r\n  Der Krieg geht weiter.");
    EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n")),
              "Zwischen Babylonien und Medien wird ein Friedensvertrag geschlossen.");
    EXPECT_EQ(s.Kriege(1, 1), 0);
    EXPECT_EQ(s.Kriege(2, 1), 0);
    EXPECT_EQ(s.Kriege(1, 3), kAegypten);
    EXPECT_EQ(s.Kriege(2, 3), 1);  // refused: peace can be offered again next year
    EXPECT_EQ(s.Kriege(2, 2), 1);
    EXPECT_EQ(s.Score, 500);
}

TEST(Frieden, WarStatesMoveOnInTheWarStep) {
    const struct { int16_t vorher, nachher; } faelle[] = {{11, 2}, {1, 1}, {12, 1}, {15, 1}};
    for (const auto &f : faelle) {
        Spielstand s = test::testSpiel();
        FakeDialoge d;
        krieg(s, 4, kMedien, f.vorher);
        kriegsjahr(s, d, zahlen({0.0F, 0.0F, 0.0F, 0.0F, 0.0F}));  // any offer is refused
        EXPECT_EQ(s.Kriege(1, 4), kMedien);
        EXPECT_EQ(s.Kriege(2, 4), f.nachher) << f.vorher;
    }
}

TEST(Frieden, KampfkraftDriftsInLandOrderWithinItsBounds) {
    const struct {
        float vorher, zahl, nachher;
    } faelle[] = {
        {5.9F, 0.8F, 5.0F},  // 6.2 is above 6: back to 5
        {0.7F, 0.3F, 1.0F},  // 0.5 is below 0.6: up to 1
        {5.5F, 1.0F - 0x1p-24F, 6.0F - 0x1p-24F},
        {6.0F, 0.5F, 6.0F},  // the bounds themselves stay
        {0.6F, 0.5F, 0.6F},
        {6.25F, 0.5F, 5.0F},  // a battle pushed it beyond: cut even without drift
        {0.35F, 0.5F, 1.0F},
    };
    for (const auto &f : faelle) {
        Spielstand s = test::testSpiel();
        FakeDialoge d;
        for (int i = 1; i <= kLaender; ++i) s.land(i).Kampfkraft = f.vorher;
        kriegsjahr(s, d, zahlen({}, f.zahl));
        for (int i = 1; i <= kLaender; ++i) {
            if (i == kBabylonien) continue;
            EXPECT_FLOAT_EQ(s.land(i).Kampfkraft, f.nachher) << f.vorher << " land " << i;
        }
    }

    // Each foreign land takes the next number: Arabien the first, Zypern the last.
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    std::vector<float> werte(5, 0.0F);
    for (int n = 0; n < 17; ++n) werte.push_back(static_cast<float>(n) / 20.0F);
    std::array<float, kLaender + 1> vorher{};
    for (int i = 1; i <= kLaender; ++i) vorher[static_cast<std::size_t>(i)] = s.land(i).Kampfkraft;
    kriegsjahr(s, d, werte);
    int n = 0;
    for (int i = 1; i <= kLaender; ++i) {
        if (i == kBabylonien) continue;
        const double erwartet = vorher[static_cast<std::size_t>(i)] + (static_cast<float>(n) / 20.0F - 0.5);
        EXPECT_FLOAT_EQ(s.land(i).Kampfkraft, kampfkraftBegrenzt(static_cast<float>(erwartet))) << i;
        ++n;
    }
}

TEST(Frieden, BabyloniasStrengthFollowsItsSpendingLevels) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    // Three levels of 33 add 99/130 - 0.5, about 0.26.
    kriegsjahr(s, d, zahlen({}));
    EXPECT_EQ(s.babylonien().Kampfkraft, static_cast<float>(2.0 + 99.0 / 130.0 - 0.5));

    // 80, 80 and 80: about 1.35 a year until it passes 6 and drops to 5.
    s.AgrarNiveau = s.HandelNiveau = s.KulturNiveau = 80.0F;
    s.babylonien().Kampfkraft = 2.0F;
    std::vector<float> staerken;
    for (int jahr = 0; jahr < 4; ++jahr) {
        kriegsjahr(s, d, zahlen({}));
        staerken.push_back(s.babylonien().Kampfkraft);
    }
    const double schritt = 240.0 / 130.0 - 0.5;
    EXPECT_FLOAT_EQ(staerken[0], static_cast<float>(2.0 + schritt));
    EXPECT_FLOAT_EQ(staerken[1], static_cast<float>(static_cast<double>(staerken[0]) + schritt));
    EXPECT_FLOAT_EQ(staerken[2], 5.0F);  // 6.04 is above 6
    EXPECT_FLOAT_EQ(staerken[3], 5.0F);  // and from 5 it passes 6 at once

    // Levels summing to less than 65 lower it; at the bottom it jumps to 1.
    s.AgrarNiveau = s.HandelNiveau = s.KulturNiveau = 0.0F;
    s.babylonien().Kampfkraft = 1.0F;
    kriegsjahr(s, d, zahlen({}));
    EXPECT_FLOAT_EQ(s.babylonien().Kampfkraft, 1.0F);  // 0.5 is below 0.6
    s.babylonien().Kampfkraft = 1.2F;
    kriegsjahr(s, d, zahlen({}));
    EXPECT_FLOAT_EQ(s.babylonien().Kampfkraft, 0.7F);
}
