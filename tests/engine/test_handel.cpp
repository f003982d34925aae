// SPDX-License-Identifier: GPL-3.0-or-later
// Trade agreements: the offer, the list of running agreements and the yearly
// step that answers offers, counts the years down and sets the trade factor.
#include <gtest/gtest.h>

#include "engine/diplomacy/befehle.h"
#include "engine/diplomacy/handel.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"

using namespace keltosar;
using test::FakeDialoge;

namespace {

// The yearly step with the five numbers of its five slots.
void handelsjahr(Spielstand &s, FakeDialoge &d, std::vector<float> werte) {
    SkriptZufall z(std::move(werte));
    Handelsschritt(s, z, d);
    EXPECT_EQ(z.gezogen(), 5u);
    EXPECT_TRUE(realmFehler(s).empty());
}

std::string ersterAbsatz(const Spielstand &s) {
    return s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n"));
}

std::vector<std::string> namen(const Spielstand &s, const std::vector<int> &laender) {
    std::vector<std::string> n;
    for (int i : laender) n.push_back(s.land(i).LandName);
    return n;
}

}  // namespace

TEST(Handel, NewGameOffersEveryOtherLandSortedByName) {
    const Spielstand s = test::testSpiel();
    const std::vector<std::string> erwartet = {
        "Ägypten", "Arabien",   "Armenien", "Assyrien", "Baktrien",  "Hethitien", "Kilikien", "Medien", "Mesopotamien",
        "Nabatäa", "Palästina", "Parthien", "Persien",  "Phönikien", "Saba",      "Syrien",   "Zypern"};
    EXPECT_EQ(namen(s, handelsKandidaten(s)), erwartet);
}

TEST(Handel, ListLeavesOutProvincesEnemiesAndPartners) {
    Spielstand s = test::testSpiel();
    einzellandErobern(s, kHethitien, kKilikien);  // a province of a foreign realm
    einzellandErobern(s, kBabylonien, kMedien);   // and one of Babylonia's
    s.Kriege(1, 2) = kAssyrien;
    s.Kriege(2, 2) = 11;  // only declared: still excluded
    s.Handelsabkommen(1, 4) = kSaba;
    s.Handelsabkommen(2, 4) = 11;  // only offered: still excluded
    s.Handelsabkommen(1, 5) = kArabien;
    s.Handelsabkommen(2, 5) = 3;
    const auto k = handelsKandidaten(s);
    for (int weg : {kBabylonien, kKilikien, kMedien, kAssyrien, kSaba, kArabien})
        EXPECT_EQ(std::count(k.begin(), k.end(), weg), 0) << s.land(weg).LandName;
    EXPECT_EQ(k.size(), 12u);
    EXPECT_EQ(k.front(), kAegypten);
}

// An offer in 1700, its acceptance in the turn to 1699, ten counted years,
// the expiry in the eleventh and a new offer to the same land that year.
TEST(Handel, SlotLifecycleFromOfferToExpiryAndANewOffer) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    const std::string berichtVorher = s.Reporter.text();
    const Handelsangebot a = handelAnbieten(s, kAegypten);
    ASSERT_TRUE(a.meldung);
    EXPECT_TRUE(a.gesendet);
    EXPECT_EQ(a.meldung->titel, "Handelsabkommen");
    EXPECT_EQ(a.meldung->text, "  Ein Gesandter macht sich auf den Weg nach Ägypten.   ");
    EXPECT_EQ(a.meldung->symbol, Symbol::Information);
    EXPECT_EQ(s.Handelsabkommen(1, 1), kAegypten);
    EXPECT_EQ(s.Handelsabkommen(2, 1), 11);
    EXPECT_EQ(handelsKandidaten(s).size(), 16u);
    EXPECT_EQ(s.Reporter.text(), berichtVorher);  // offering writes nothing
    // A pending offer takes a slot but is no agreement yet.
    EXPECT_EQ(handelsInfo(s).text, "  Es existieren keine Handelsabkommen.   ");
    EXPECT_EQ(handelsInfo(s).symbol, Symbol::Information);

    const int32_t kasse = s.land(kAegypten).Kasse;
    s.Jahr = 1699;
    handelsjahr(s, d, {0.4F, 0.0F, 0.0F, 0.0F, 0.0F});  // 0.4 is no refusal
    ASSERT_EQ(d.protokoll.size(), 1u);
    EXPECT_EQ(d.protokoll[0].titel, "Handelsabkommen");
    EXPECT_EQ(d.protokoll[0].text, "  Der Herrscher von Ägypten stimmt dem Handelsabkommen mit Zuversicht zu.   ");
    EXPECT_EQ(ersterAbsatz(s), "Zwischen Babylonien und Ägypten wird ein 10-jähriges Handelsabkommen vereinbart.");
    EXPECT_EQ(s.Handelsabkommen(2, 1), 10);
    EXPECT_FLOAT_EQ(s.Handelsfaktor, 1.15F);
    EXPECT_EQ(s.land(kAegypten).Kasse, kasse + 98301);
    EXPECT_EQ(s.Score, 501);
    const Meldung info = handelsInfo(s);
    EXPECT_EQ(info.text,
              "   Babylonien hat Handelsabkommen mit folgenden Ländern:     \r\n\r\n          Ägypten\r\n\r\n");
    EXPECT_EQ(info.symbol, Symbol::Ausrufezeichen);

    // Nine more counted years, 10 -> 1.
    for (int jahr = 1698; jahr >= 1690; --jahr) {
        s.Jahr = static_cast<int16_t>(jahr);
        handelsjahr(s, d, {0.9F, 0.9F, 0.9F, 0.9F, 0.9F});
        EXPECT_FLOAT_EQ(s.Handelsfaktor, 1.15F);
    }
    EXPECT_EQ(s.Handelsabkommen(2, 1), 1);
    EXPECT_EQ(s.Score, 510);
    EXPECT_EQ(d.protokoll.size(), 1u);

    // The eleventh turn: expired before it counts.
    s.Jahr = 1689;
    const int32_t kasseVorEnde = s.land(kAegypten).Kasse;
    handelsjahr(s, d, {0.9F, 0.9F, 0.9F, 0.9F, 0.9F});
    EXPECT_EQ(ersterAbsatz(s), "Das 10-jährige Handelsabkommen zwischen Babylonien und Ägypten ist ausgelaufen.");
    EXPECT_EQ(s.Handelsabkommen(1, 1), 0);
    EXPECT_EQ(s.Handelsabkommen(2, 1), 0);
    EXPECT_FLOAT_EQ(s.Handelsfaktor, 1.0F);
    EXPECT_EQ(s.Score, 510);
    EXPECT_EQ(s.land(kAegypten).Kasse, kasseVorEnde);
    EXPECT_EQ(d.protokoll.size(), 1u);

    // The same year, the partner can be asked again.
    EXPECT_TRUE(handelAnbieten(s, kAegypten).gesendet);
    EXPECT_EQ(s.Handelsabkommen(2, 1), 11);
}

TEST(Handel, RefusalFreesTheSlot) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    handelAnbieten(s, kMedien);
    handelsjahr(s, d, {0.39F, 0.0F, 0.0F, 0.0F, 0.0F});
    ASSERT_EQ(d.protokoll.size(), 1u);
    EXPECT_EQ(d.protokoll[0].text, "  Der Herrscher von Medien lehnt das Handelsabkommen leider ab.   ");
    EXPECT_EQ(s.Handelsabkommen(1, 1), 0);
    EXPECT_EQ(s.Handelsabkommen(2, 1), 0);
    EXPECT_FLOAT_EQ(s.Handelsfaktor, 1.0F);
    EXPECT_EQ(s.Score, 500);
    EXPECT_EQ(s.Reporter.text().find("Medien"), std::string::npos);
}

// Slot k answers with the k-th number, whatever the other slots hold.
TEST(Handel, EachSlotUsesItsOwnNumberInSlotOrder) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    s.Handelsabkommen(1, 2) = kMedien;
    s.Handelsabkommen(2, 2) = 11;
    s.Handelsabkommen(1, 4) = kSaba;
    s.Handelsabkommen(2, 4) = 11;
    handelsjahr(s, d, {0.1F, 0.6F, 0.1F, 0.2F, 0.9F});
    ASSERT_EQ(d.protokoll.size(), 2u);
    EXPECT_NE(d.protokoll[0].text.find("Medien stimmt"), std::string::npos);
    EXPECT_NE(d.protokoll[1].text.find("Saba lehnt"), std::string::npos);
    EXPECT_EQ(s.Handelsabkommen(1, 2), kMedien);
    EXPECT_EQ(s.Handelsabkommen(2, 2), 10);
    EXPECT_EQ(s.Handelsabkommen(1, 4), 0);
}

TEST(Handel, ThreeAgreementsGiveFactor145AndThreePointsAYear) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    s.Jahr = 1650;
    const int partner[] = {kMedien, kAegypten, kSaba};
    const int jahre[] = {10, 4, 2};
    for (int k = 0; k < 3; ++k) {
        s.Handelsabkommen(1, k + 1) = static_cast<int16_t>(partner[k]);
        s.Handelsabkommen(2, k + 1) = static_cast<int16_t>(jahre[k]);
    }
    const int32_t kasseSaba = s.land(kSaba).Kasse;
    handelsjahr(s, d, {0.0F, 0.0F, 0.0F, 0.0F, 0.0F});
    EXPECT_FLOAT_EQ(s.Handelsfaktor, 1.45F);
    EXPECT_EQ(s.Score, 503);
    EXPECT_EQ(s.land(kSaba).Kasse, kasseSaba + 100000 - 1650);
    EXPECT_TRUE(d.protokoll.empty());
    EXPECT_EQ(handelsInfo(s).text,
              "   Babylonien hat Handelsabkommen mit folgenden Ländern:     \r\n\r\n"
              "          Medien\r\n          Ägypten\r\n          Saba\r\n\r\n");
}

TEST(Handel, DialogRefusals) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    int geoeffnet = 0;
    // Four slots taken by running agreements and one by a pending offer.
    const int partner[] = {1, 2, 3, 5, 6};
    for (int k = 1; k <= 5; ++k) {
        s.Handelsabkommen(1, k) = static_cast<int16_t>(partner[k - 1]);
        s.Handelsabkommen(2, k) = static_cast<int16_t>(k == 5 ? 11 : 5);
    }
    EXPECT_FALSE(handelsabkommenBefehl(s, d, [&] { ++geoeffnet; }));
    EXPECT_EQ(geoeffnet, 0);
    ASSERT_EQ(d.protokoll.size(), 1u);
    EXPECT_EQ(d.protokoll[0].titel, "Handelsabkommen");
    EXPECT_EQ(d.protokoll[0].text, "  Du hast bereits 5 laufende Handelsabkommen !  ");
    // Inside the dialog: a full table refuses the selected land.
    const Handelsangebot voll = handelAnbieten(s, kMedien);
    EXPECT_FALSE(voll.gesendet);
    EXPECT_EQ(voll.meldung->text, "  Du hast bereits 5 laufende Handelsabkommen !  ");

    s.Handelsabkommen(1, 2) = 0;
    s.Handelsabkommen(2, 2) = 0;
    EXPECT_TRUE(handelsabkommenBefehl(s, d, [&] { ++geoeffnet; }));
    EXPECT_EQ(geoeffnet, 1);
    // A land the list does not offer: nothing.
    const Handelsangebot fremd = handelAnbieten(s, kAssyrien);
    EXPECT_FALSE(fremd.gesendet);
    EXPECT_FALSE(fremd.meldung);
    EXPECT_FALSE(handelAnbieten(s, kBabylonien).meldung);
    EXPECT_EQ(s.Handelsabkommen(1, 2), 0);

    // Every other land a province: the list is empty.
    Spielstand leer = test::testSpiel();
    for (int i = 1; i <= kLaender; ++i)
        if (i != kBabylonien && i != kHethitien) einzellandErobern(leer, kHethitien, i);
    leer.Kriege(1, 1) = kHethitien;
    leer.Kriege(2, 1) = 1;
    ASSERT_TRUE(realmFehler(leer).empty());
    EXPECT_TRUE(handelsKandidaten(leer).empty());
    const Handelsangebot nichts = handelAnbieten(leer, 0);
    EXPECT_EQ(nichts.meldung->text, "  Du kannst keine Handelsabkommen mehr abschließen!  ");
    EXPECT_FALSE(nichts.gesendet);
}

TEST(Handel, InfoCommandShowsTheList) {
    Spielstand s = test::testSpiel();
    FakeDialoge d;
    handelsInfoBefehl(s, d);
    ASSERT_EQ(d.protokoll.size(), 1u);
    EXPECT_EQ(d.protokoll[0].text, "  Es existieren keine Handelsabkommen.   ");
}
