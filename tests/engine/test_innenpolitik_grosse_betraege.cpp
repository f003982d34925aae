// SPDX-License-Identifier: GPL-3.0-or-later
// Amounts of at most nine characters whose value no 32-bit number can hold.
// Only a text too long gets the input warning; any shorter one is read and
// each dialog's own bounds decide, compared without wrapping.
#include <gtest/gtest.h>

#include "engine/policy/anleihen.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/landverkauf.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

namespace {
const char *kZuGross = "   Dieser Eingabewert ist zu groß für eine Berechnung...   ";
const char *kVerkaufNicht = "   Dieser Verkauf läßt sich leider nicht buchen...   ";
const char *kUeberweisungNicht = "   Diese überweisung läßt sich leider nicht buchen...   ";
}  // namespace

TEST(GrosseBetraege, ThreeDialogsDecideByTheirOwnBounds) {
    struct Fall {
        const char *text;
        const char *verkauf;       // the land sale's message
        const char *ueberweisung;  // the transfer's message
        // The loan's amount box after one press and after a second press on
        // what the first left; nullptr where the warning came instead.
        const char *anleihe1, *anleihe2;
    };
    // The loan window of a census of 1,000,000 in a realm of two lands: the
    // population bound is 50,000,000, the cap 30,000,000.
    const Fall faelle[] = {
        {"1e10", kVerkaufNicht, kUeberweisungNicht, "50000000", "30000000"},
        {"2.5e9", kVerkaufNicht, kUeberweisungNicht, "50000000", "30000000"},
        {"2147483648", kZuGross, kZuGross, nullptr, nullptr},  // ten characters
        {" 9e9 ", kVerkaufNicht, kUeberweisungNicht, "50000000", "30000000"},
        {"1e999", kVerkaufNicht, kUeberweisungNicht, "50000000", "30000000"},  // infinite
        {"-5e9", kVerkaufNicht, kUeberweisungNicht, "", ""},
        {"-1e999", kVerkaufNicht, kUeberweisungNicht, "", ""},
        {"-2.2e9", kVerkaufNicht, kUeberweisungNicht, "", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.text);
        const bool warnung = f.verkauf == kZuGross;

        Spielstand s = neuesReich({kMedien});
        s.EinwohnerVorjahr = 1000000;
        const auto vorher = test::abdruck(s);

        const Verkauf v = landVerkaufen(s, f.text);
        ASSERT_TRUE(v.meldung);
        EXPECT_EQ(v.meldung->titel, warnung ? "Texteingabe" : "Landverkauf");
        EXPECT_EQ(v.meldung->text, f.verkauf);
        EXPECT_EQ(v.meldung->symbol, warnung ? Symbol::Ausrufezeichen : Symbol::Information);
        EXPECT_EQ(v.fokusAufEingabe, !warnung);
        EXPECT_FALSE(v.gebucht);
        EXPECT_TRUE(test::abdruck(s) == vorher);

        SkriptZufall z({0.5F});
        const Ueberweisung u = geldUeberweisen(s, z, kBabylonien, kMedien, f.text);
        ASSERT_TRUE(u.meldung);
        EXPECT_EQ(u.meldung->titel, warnung ? "Texteingabe" : "Geld überweisen");
        EXPECT_EQ(u.meldung->text, f.ueberweisung);
        EXPECT_EQ(u.fokus, warnung ? Fokus::Keiner : Fokus::Betrag);
        EXPECT_FALSE(u.gebucht);
        EXPECT_EQ(z.gezogen(), 0U);
        EXPECT_TRUE(test::abdruck(s) == vorher);

        const Ausgabe a = anleiheAusgeben(s, f.text, 5);
        EXPECT_FALSE(a.ausgegeben);
        ASSERT_EQ(a.meldung.has_value(), warnung);
        if (warnung) {
            EXPECT_EQ(a.meldung->titel, "Texteingabe");
            EXPECT_EQ(a.meldung->text, kZuGross);
            EXPECT_FALSE(a.neuerText);
            EXPECT_FALSE(a.fokusAufEingabe);
        } else {
            ASSERT_TRUE(a.neuerText);
            EXPECT_EQ(*a.neuerText, f.anleihe1);
            EXPECT_TRUE(a.fokusAufEingabe);
            const Ausgabe zweite = anleiheAusgeben(s, *a.neuerText, 5);
            ASSERT_TRUE(zweite.neuerText);
            EXPECT_EQ(*zweite.neuerText, f.anleihe2);
            EXPECT_FALSE(zweite.meldung);
            EXPECT_FALSE(zweite.ausgegeben);
        }
        EXPECT_TRUE(test::abdruck(s) == vorher);
    }
}
