// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>

#include "engine/policy/geldtransfer.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

namespace {
// Refusal for an amount above the source's treasury, below zero, or more than the destination's
// treasury can still take.
const char *kNichtBuchbar = "   Diese überweisung läßt sich leider nicht buchen...   ";
const char *kIdentisch = "   Quelle und Ziel bei dieser Überweisung sind identisch...   ";
// Input warning for a text too long to read; the budget and loan dialogs give the same text.
const char *kZuGross = "   Dieser Eingabewert ist zu groß für eine Berechnung...   ";
}  // namespace

// The menu is refused while Babylonia rules no other land and opens once Medien is conquered.
TEST(Geldtransfer, MenuNeedsAProvince) {
    Spielstand s = neuesReich();
    const auto nein = geldUeberweisenVerweigert(s);
    ASSERT_TRUE(nein);
    EXPECT_EQ(nein->titel, "Geld überweisen");
    EXPECT_EQ(nein->text, "  Babylonien hat keine weiteren Provinzen !  ");
    EXPECT_EQ(nein->symbol, Symbol::Information);
    einzellandErobern(s, kBabylonien, kMedien);
    EXPECT_FALSE(geldUeberweisenVerweigert(s));
}

TEST(Geldtransfer, ListsHoldTheRealmSortedByName) {
    const Spielstand s = neuesReich({kMedien, kAssyrien, kAegypten});
    // Every land of the realm, Babylonia included, sorted by name rather than by number.
    EXPECT_EQ(ueberweisungsLaender(s), (std::vector<int>{kAegypten, kAssyrien, kBabylonien, kMedien}));
    EXPECT_EQ(kontostandText(s, kMedien), "4.500.000 $");
    // Index 0 is no land and gives an empty text.
    EXPECT_EQ(kontostandText(s, 0), "");
}

// Each case starts from Babylonia plus Medien and one scripted draw. Fractions of the amount are
// cut, so 99.9 sends 99. Zero or unreadable text only returns focus to the amount, without a
// message. A robbed transport still takes the full amount from the source while less arrives: at
// draw 0.05, 5 leave and 2 arrive.
TEST(Geldtransfer, Cases) {
    struct Fall {
        int quelle, ziel;
        const char *text;
        float r;  // the one draw of a booked transfer
        const char *meldung;
        Fokus fokus;
        int32_t ab, an;  // change of source and destination
        bool gezogen;
    };
    // Babylonia holds 2,000,000, Medien 4,500,000; HandelNiveau 33 gives
    // N = 43, robbed for draws in (1.5/43, 2.5/43).
    const Fall faelle[] = {
        {kBabylonien, kMedien, "1000", 0.0F, "  Ein bewachter Geldtransport hat 1.000 $ transferiert.   ",
         Fokus::Keiner, -1000, 1000, true},
        {kBabylonien, kMedien, "5", 0.05F,
         "  Der Geldtransport wurde von diebischen Nomaden überfallen   !\r\n  Somit erreichen nur 2 $ das Ziel.",
         Fokus::Keiner, -5, 2, true},
        {kBabylonien, kMedien, "7", 0.05F,
         "  Der Geldtransport wurde von diebischen Nomaden überfallen   !\r\n  Somit erreichen nur 4 $ das Ziel.",
         Fokus::Keiner, -7, 4, true},
        {kBabylonien, kMedien, "2000000", 0.5F, "  Ein bewachter Geldtransport hat 2.000.000 $ transferiert.   ",
         Fokus::Keiner, -2000000, 2000000, true},
        {kBabylonien, kMedien, "99.9", 0.5F, "  Ein bewachter Geldtransport hat 99 $ transferiert.   ", Fokus::Keiner,
         -99, 99, true},
        {kBabylonien, kMedien, "2000001", 0.5F, kNichtBuchbar, Fokus::Betrag, 0, 0, false},
        {kBabylonien, kMedien, "-5", 0.5F, kNichtBuchbar, Fokus::Betrag, 0, 0, false},
        {kBabylonien, kMedien, "-0.5", 0.5F, kNichtBuchbar, Fokus::Betrag, 0, 0, false},
        {kBabylonien, kMedien, "0", 0.5F, nullptr, Fokus::Betrag, 0, 0, false},
        {kBabylonien, kMedien, "Silber", 0.5F, nullptr, Fokus::Betrag, 0, 0, false},
        {kBabylonien, kMedien, "1234567890", 0.5F, kZuGross, Fokus::Keiner, 0, 0, false},
        {kBabylonien, kBabylonien, "1000", 0.5F, kIdentisch, Fokus::Quelle, 0, 0, false},
        // The amount is checked before the two lands.
        {kBabylonien, kBabylonien, "2000001", 0.5F, kNichtBuchbar, Fokus::Betrag, 0, 0, false},
        {kMedien, kBabylonien, "4500000", 0.5F, "  Ein bewachter Geldtransport hat 4.500.000 $ transferiert.   ",
         Fokus::Keiner, -4500000, 4500000, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        Spielstand s = neuesReich({kMedien});
        SkriptZufall z({f.r});
        const int32_t quelleVorher = s.land(f.quelle).Kasse;
        const int32_t zielVorher = s.land(f.ziel).Kasse;
        const Ueberweisung u = geldUeberweisen(s, z, f.quelle, f.ziel, f.text);
        ASSERT_EQ(u.meldung.has_value(), f.meldung != nullptr);
        if (u.meldung) {
            EXPECT_EQ(u.meldung->text, f.meldung);
            // Only the too-long warning carries the input title; every other message belongs to
            // the transfer dialog.
            EXPECT_EQ(u.meldung->titel, f.meldung == kZuGross ? "Texteingabe" : "Geld überweisen");
            // Booked transfers report with an exclamation mark, refusals with the information
            // symbol.
            EXPECT_EQ(u.meldung->symbol,
                      f.gezogen || f.meldung == kZuGross ? Symbol::Ausrufezeichen : Symbol::Information);
        }
        EXPECT_EQ(u.fokus, f.fokus);
        EXPECT_EQ(u.gebucht, f.gezogen);
        // A draw is taken only for a booked transfer, after all checks pass, so refused ones leave
        // the script untouched.
        EXPECT_EQ(z.gezogen(), f.gezogen ? 1U : 0U);
        // For identical lands debit and credit would fall on one treasury, so only its unchanged
        // total is checked.
        if (f.quelle != f.ziel) {
            EXPECT_EQ(s.land(f.quelle).Kasse - quelleVorher, f.ab);
            EXPECT_EQ(s.land(f.ziel).Kasse - zielVorher, f.an);
        } else {
            EXPECT_EQ(s.land(f.quelle).Kasse, quelleVorher);
        }
    }
}

// The tabled levels give N as level plus ten, floored: 33 gives 43, -7.5 gives 2.5 and so 2, -9
// gives 1.
TEST(Geldtransfer, RobberyChanceFollowsTheTradeLevel) {
    // Over an even grid of draws the share of robberies is 1 in N for N of 3
    // or more, 1 in 4 for N = 2 (2.5 rounds to 2), and none for N of 1 or less.
    const std::tuple<float, double> faelle[] = {
        {33.0F, 1.0 / 43}, {0.0F, 1.0 / 10}, {-7.0F, 1.0 / 3}, {-7.5F, 1.0 / 4},  // N = Floor(2.5) = 2
        {-8.0F, 1.0 / 4},  {-9.0F, 0.0},     {-10.0F, 0.0},    {-50.0F, 0.0},
    };
    // 100,000 evenly spaced draws in [0, 1), each share checked within 0.0002.
    constexpr int kSchritte = 100000;
    for (const auto &[niveau, anteil] : faelle) {
        int ueberfallen = 0;
        for (int k = 0; k < kSchritte; ++k)
            if (transportUeberfallen(niveau, static_cast<float>(k) / kSchritte)) ++ueberfallen;
        EXPECT_NEAR(static_cast<double>(ueberfallen) / kSchritte, anteil, 0.0002) << niveau;
    }
    // At N = 2 the draw 0.75 gives exactly 2.5, which rounds to 2.
    EXPECT_FALSE(transportUeberfallen(-8.0F, 0.75F));
    // Just above 0.75 the value passes 2.5 and the transport is robbed, up to the largest float
    // below 1.
    EXPECT_TRUE(transportUeberfallen(-8.0F, 0.7500001F));
    EXPECT_TRUE(transportUeberfallen(-8.0F, 0.99999994F));
    // With N = 1 even the largest draw below 1 is not robbed.
    EXPECT_FALSE(transportUeberfallen(-9.0F, 0.99999994F));
}

TEST(Geldtransfer, WhatCannotBeBookedChangesNothing) {
    Spielstand s = neuesReich({kMedien});
    // A destination that could not hold the amount would lose money.
    s.land(kMedien).Kasse = std::numeric_limits<int32_t>::max() - 5;
    SkriptZufall z({0.5F});
    auto vorher = test::abdruck(s);
    // Six would wrap the destination, so it is refused and nothing changes.
    Ueberweisung u = geldUeberweisen(s, z, kBabylonien, kMedien, "6");
    ASSERT_TRUE(u.meldung);
    EXPECT_EQ(u.meldung->text, kNichtBuchbar);
    EXPECT_TRUE(test::abdruck(s) == vorher);
    EXPECT_TRUE(geldUeberweisen(s, z, kBabylonien, kMedien, "5").gebucht);
    // Five fills the treasury to exactly the int32 maximum.
    EXPECT_EQ(s.land(kMedien).Kasse, std::numeric_limits<int32_t>::max());

    // A source in debt cannot send; a land outside the realm is never offered.
    s = neuesReich({kMedien});
    // A treasury below zero cannot send even one dollar.
    s.babylonien().Kasse = -100;
    vorher = test::abdruck(s);
    u = geldUeberweisen(s, z, kBabylonien, kMedien, "1");
    ASSERT_TRUE(u.meldung);
    EXPECT_EQ(u.meldung->text, kNichtBuchbar);
    // Aegypten is not in this realm; 0 and 99 are no lands at all.
    u = geldUeberweisen(s, z, kMedien, kAegypten, "1");
    EXPECT_FALSE(u.gebucht);
    u = geldUeberweisen(s, z, kMedien, 0, "1");
    EXPECT_FALSE(u.gebucht);
    u = geldUeberweisen(s, z, 99, kMedien, "1");
    EXPECT_FALSE(u.gebucht);
    EXPECT_TRUE(test::abdruck(s) == vorher);
    // The script's single draw went to the five-dollar transfer; none of the refusals after it
    // drew.
    EXPECT_EQ(z.gezogen(), 1U);
}

TEST(Geldtransfer, ReportStaysUntouched) {
    Spielstand s = neuesReich({kMedien});
    // Draw 0.05 robs the transport, and even then no report line is written.
    SkriptZufall z({0.05F});
    const std::string bericht = s.Reporter.text();
    ASSERT_TRUE(geldUeberweisen(s, z, kMedien, kBabylonien, "1000").gebucht);
    EXPECT_EQ(s.Reporter.text(), bericht);
}
