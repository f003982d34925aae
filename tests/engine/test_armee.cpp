// SPDX-License-Identifier: GPL-3.0-or-later
// The army window's rules: its limits, the texts it shows while the player
// types, the input rule of six and five characters, and what "OK" books or
// refuses; and the dismissal.
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/zahlen.h"
#include "engine/military/armee.h"
#include "engine/military/befehle.h"
#include "fake_dialoge.h"
#include "test_innenpolitik_hilfe.h"

using namespace keltosar;
using test::neuesReich;

namespace {

const char *kZuGross = "   Dieser Eingabewert ist zu groß für eine Berechnung...   ";

// The variables the army may touch.
struct Heer {
    int32_t infanteristen, streitwagen, kasse, aecker;
    std::string bericht;
    bool operator==(const Heer &) const = default;
};
Heer heer(const Spielstand &s) {
    return {s.Infanteristen, s.Streitwagen, s.babylonien().Kasse, s.PalastAecker, s.Reporter.text()};
}

}  // namespace

// The limit: 1/50 of the realm's people, more above the reference
// population and less just below it, growing 0.0511 % a year; chariots:
// 0.33 % of the people, never more than the infantry limit.
TEST(Armee, Limits) {
    struct Fall {
        const char *name;
        int16_t jahr;
        int32_t einwohner;  // of Babylonia, the realm's only land
        int32_t maxInfanterie, maxStreitwagen;
        const char *label3;
    };
    const Fall faelle[] = {
        {"new game", 1700, 200000, 4000, 660, "660 Streitwagen stehen zur Verfügung."},
        {"above the reference", 1700, 250000, 6250, 825, "825 Streitwagen stehen zur Verfügung."},
        // R / 2 <= E <= 5R / 9: the formula gives 0 or less, the limit is 1.
        {"half the reference", 1700, 100000, 1, 1, "1 Streitwagen steht zur Verfügung."},
        {"0.55 of it", 1700, 110000, 1, 1, "1 Streitwagen steht zur Verfügung."},
        {"5/9 of it", 1700, 111111, 1, 1, "1 Streitwagen steht zur Verfügung."},
        {"just above 5/9", 1700, 111200, 4, 4, "4 Streitwagen stehen zur Verfügung."},
        // Below half the reference the shortfall no longer counts.
        {"below half", 1700, 99999, 2000, 330, "330 Streitwagen stehen zur Verfügung."},
        {"tiny realm", 1700, 300, 6, 1, "1 Streitwagen steht zur Verfügung."},
        // In 1600 the reference is 230,032 and armies have grown by 1.000511^100.
        {"1600", 1600, 230032, 4842, 759, "759 Streitwagen stehen zur Verfügung."},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        s.Jahr = f.jahr;
        s.babylonien().Einwohner = f.einwohner;
        const ArmeeFenster ohne = armeeOeffnen(s);
        EXPECT_EQ(ohne.MaxInfanteristen, f.maxInfanterie);
        EXPECT_EQ(ohne.Label1, "Du kannst maximal" + zahlText(f.maxInfanterie) + " Infanteristen aufstellen.");
        EXPECT_EQ(ohne.MaxStreitwagen, 0);
        EXPECT_FALSE(ohne.streitwagenVerfuegbar);

        s.StreitwagenForschung = "1AAAAAA";
        const ArmeeFenster mit = armeeOeffnen(s);
        EXPECT_TRUE(mit.streitwagenVerfuegbar);
        EXPECT_EQ(mit.MaxStreitwagen, f.maxStreitwagen);
        EXPECT_EQ(mit.Label3, f.label3);
    }
}

// The limit counts every land of the realm, people and reference alike.
TEST(Armee, LimitOfARealmOfThreeLands) {
    Spielstand s = neuesReich({kAssyrien, kMedien});
    // 900,000 people against a reference of 900,000: 18,000.
    EXPECT_EQ(armeeOeffnen(s).MaxInfanteristen, 18000);
}

TEST(Armee, WhatTheWindowShowsOnOpening) {
    Spielstand s = neuesReich();
    ArmeeFenster f = armeeOeffnen(s);
    EXPECT_EQ(f.Label00, "Die babylonische Armee aufstellen  1700");
    EXPECT_EQ(f.Text1, "0");
    EXPECT_EQ(f.Text2, "0");
    EXPECT_EQ(f.Label2, "Bei 0 Infanteristen werden 0 Offiziere ernannt.");
    EXPECT_EQ(f.Text3, "0");
    EXPECT_EQ(f.Label3, "Streitwagen werden erst ca. 1600 v. Chr. erfunden.");
    EXPECT_EQ(f.Label04, "0 Soldaten kosten pro Jahr:");
    EXPECT_EQ(f.LabelA, "0 $");
    EXPECT_EQ(f.LabelB, "0 Äcker Land");
    EXPECT_EQ(f.Label06, "0 Streitwagen kosten pro Jahr:");
    EXPECT_FALSE(f.eisenwaffen);
    EXPECT_TRUE(f.meldungen.empty());

    // 150 soldiers: the officer line is plural on opening, the costs below
    // come from the box's own edit and know the singular.
    s.Jahr = 1599;
    s.Infanteristen = 150;
    s.EisenForschung = "1AAAAAA";
    f = armeeOeffnen(s);
    EXPECT_EQ(f.Label00, "Die babylonische Armee aufstellen  1599");
    EXPECT_EQ(f.Text1, "150");
    EXPECT_EQ(f.SollInfanteristen, 150);
    EXPECT_EQ(f.Label2, "Bei 150 Infanteristen werden 1 Offiziere ernannt.");
    EXPECT_EQ(f.Label05, "1 Offizier kostet pro Jahr:");
    EXPECT_EQ(f.LabelB, "1 Acker Land");
    EXPECT_EQ(f.Label3, "Streitwagen wurden in Babylonien noch nicht eingeführt.");
    EXPECT_TRUE(f.eisenwaffen);

    // Chariots fill their box when they are available.
    s.StreitwagenForschung = "1AAAAAA";
    s.Streitwagen = 12;
    f = armeeOeffnen(s);
    EXPECT_EQ(f.Text3, "12");
    EXPECT_EQ(f.SollStreitwagen, 12);
    EXPECT_EQ(f.Label06, "12 Streitwagen kosten pro Jahr:");
    EXPECT_EQ(f.LabelD, "24.000 $");

    // An army too big for its boxes warns as the window opens and counts as none.
    s.Infanteristen = 1000000;
    s.Streitwagen = 100000;
    f = armeeOeffnen(s);
    ASSERT_EQ(f.meldungen.size(), 2U);
    EXPECT_EQ(f.meldungen[0].text, kZuGross);
    EXPECT_EQ(f.meldungen[1].titel, "Texteingabe");
    EXPECT_EQ(f.SollInfanteristen, 0);
    EXPECT_EQ(f.SollStreitwagen, 0);
}

// Every edit of the infantry box, in a row: the texts follow the number,
// singular where there is one; at most six characters; 0 or less leaves
// the displays as they were.
TEST(Armee, InfantryBox) {
    struct Schritt {
        const char *text;
        bool warnung;
        int32_t soll;
        const char *label2, *label04, *labelA, *label05, *labelC, *labelB;
    };
    const Schritt schritte[] = {
        {"1000", false, 1000, "Bei 1000 Infanteristen werden 11 Offiziere ernannt.",
         "1000 Soldaten kosten pro Jahr:", "250.000 $", "11 Offiziere kosten pro Jahr:", "2.750 $", "11 Äcker Land"},
        {"150", false, 150, "Bei 150 Infanteristen wird 1 Offizier ernannt.",
         "150 Soldaten kosten pro Jahr:", "37.500 $", "1 Offizier kostet pro Jahr:", "250 $", "1 Acker Land"},
        {"1", false, 1, "Bei 1 Infanteristen werden 0 Offiziere ernannt.", "1 Soldat kostet pro Jahr:", "250 $",
         "0 Offiziere kosten pro Jahr:", "0 $", "0 Äcker Land"},
        // Zero, nothing, a negative number: taken, but the displays stay.
        {"0", false, 0, "Bei 1 Infanteristen werden 0 Offiziere ernannt.", "1 Soldat kostet pro Jahr:", "250 $",
         "0 Offiziere kosten pro Jahr:", "0 $", "0 Äcker Land"},
        {"-5", false, -5, "Bei 1 Infanteristen werden 0 Offiziere ernannt.", "1 Soldat kostet pro Jahr:", "250 $",
         "0 Offiziere kosten pro Jahr:", "0 $", "0 Äcker Land"},
        {"999999", false, 999999, "Bei 999999 Infanteristen werden 10998 Offiziere ernannt.",
         "999999 Soldaten kosten pro Jahr:", "249.999.750 $", "10998 Offiziere kosten pro Jahr:", "2.749.500 $",
         "10998 Äcker Land"},
        // Seven characters: the warning, and the number before stays in force.
        {"1000000", true, 999999, "Bei 999999 Infanteristen werden 10998 Offiziere ernannt.",
         "999999 Soldaten kosten pro Jahr:", "249.999.750 $", "10998 Offiziere kosten pro Jahr:", "2.749.500 $",
         "10998 Äcker Land"},
        {"  250  ", false, 250, "Bei 250 Infanteristen werden 2 Offiziere ernannt.",
         "250 Soldaten kosten pro Jahr:", "62.500 $", "2 Offiziere kosten pro Jahr:", "500 $", "2 Äcker Land"},
        {"99.9", false, 99, "Bei 99 Infanteristen werden 0 Offiziere ernannt.",
         "99 Soldaten kosten pro Jahr:", "24.750 $", "0 Offiziere kosten pro Jahr:", "0 $", "0 Äcker Land"},
        {"", false, 0, "Bei 99 Infanteristen werden 0 Offiziere ernannt.", "99 Soldaten kosten pro Jahr:", "24.750 $",
         "0 Offiziere kosten pro Jahr:", "0 $", "0 Äcker Land"},
        // Six characters are read whatever their value: beyond 32 bits the
        // number sticks at the end of the range, and "OK" refuses it later.
        {"9e9999", false, 2147483647, "Bei 2147483647 Infanteristen werden 23622319 Offiziere ernannt.",
         "2147483647 Soldaten kosten pro Jahr:", "536.870.911.750 $",
         "23622319 Offiziere kosten pro Jahr:", "5.905.579.750 $", "23622319 Äcker Land"},
    };
    Spielstand s = neuesReich();
    ArmeeFenster f = armeeOeffnen(s);
    for (const Schritt &k : schritte) {
        SCOPED_TRACE(k.text);
        const auto warnung = infanterieEingeben(f, k.text);
        ASSERT_EQ(warnung.has_value(), k.warnung);
        if (warnung) {
            EXPECT_EQ(warnung->titel, "Texteingabe");
            EXPECT_EQ(warnung->text, kZuGross);
            EXPECT_EQ(warnung->symbol, Symbol::Ausrufezeichen);
        }
        EXPECT_EQ(f.Text1, k.text);
        EXPECT_EQ(f.SollInfanteristen, k.soll);
        EXPECT_EQ(f.Label2, k.label2);
        EXPECT_EQ(f.Label04, k.label04);
        EXPECT_EQ(f.LabelA, k.labelA);
        EXPECT_EQ(f.Label05, k.label05);
        EXPECT_EQ(f.LabelC, k.labelC);
        EXPECT_EQ(f.LabelB, k.labelB);
    }
}

TEST(Armee, ChariotBox) {
    struct Schritt {
        const char *text;
        bool warnung;
        int32_t soll;
        const char *label06, *labelD;
    };
    const Schritt schritte[] = {
        {"1", false, 1, "1 Streitwagen kostet pro Jahr:", "2.000 $"},
        {"12345", false, 12345, "12345 Streitwagen kosten pro Jahr:", "24.690.000 $"},
        {"123456", true, 12345, "12345 Streitwagen kosten pro Jahr:", "24.690.000 $"},
        // No test for 0 or less here: the texts follow every number.
        {"0", false, 0, "0 Streitwagen kosten pro Jahr:", "0 $"},
        {"-3", false, -3, "-3 Streitwagen kosten pro Jahr:", "-6.000 $"},
    };
    Spielstand s = neuesReich();
    s.StreitwagenForschung = "1AAAAAA";
    ArmeeFenster f = armeeOeffnen(s);
    for (const Schritt &k : schritte) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(streitwagenEingeben(f, k.text).has_value(), k.warnung);
        EXPECT_EQ(f.SollStreitwagen, k.soll);
        EXPECT_EQ(f.Label06, k.label06);
        EXPECT_EQ(f.LabelD, k.labelD);
    }
}

// "OK" pays only for what is new: soldiers and the officers of the new
// soldiers, one acre each, and the new chariots' rent.
TEST(Armee, RaisingPaysForTheNew) {
    struct Fall {
        const char *name;
        int32_t vorher, soll, wagenVorher, wagenSoll;
        int32_t kosten, acker;
        const char *absatz;  // the newest paragraph, or nullptr when none is written
    };
    const Fall faelle[] = {
        {"1000 from none", 0, 1000, 0, 0, 252750, 11,
         "Die frisch aufgestellten Soldaten und Offiziere erhalten ihren Sold.\r\n252.750 $ werden "
         "ausgezahlt.\r\n11 Äcker Land werden den Offizieren überlassen."},
        // 100 new soldiers have one officer, although the total goes from 1 to 2.
        {"150 to 250", 150, 250, 0, 0, 25250, 1,
         "Die frisch aufgestellten Soldaten und Offiziere erhalten ihren Sold.\r\n25.250 $ werden "
         "ausgezahlt.\r\n1 Äcker Land werden den Offizieren überlassen."},
        {"lowering costs nothing", 250, 100, 0, 0, 0, 0, nullptr},
        {"none at all", 0, 0, 0, 0, 0, 0, nullptr},
        {"10 chariots", 100, 100, 5, 15, 20000, 0, "Als Miete für die neuen Streitwagen wird bezahlt:\r\n20.000 $."},
        {"fewer chariots", 100, 100, 15, 5, 0, 0, nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        s.StreitwagenForschung = "1AAAAAA";
        s.Infanteristen = f.vorher;
        s.Streitwagen = f.wagenVorher;
        const std::string bericht = s.Reporter.text();
        ArmeeFenster fenster = armeeOeffnen(s);
        infanterieEingeben(fenster, std::to_string(f.soll));
        streitwagenEingeben(fenster, std::to_string(f.wagenSoll));
        const ArmeeAufstellung a = armeeAufstellen(s, fenster);
        EXPECT_FALSE(a.meldung.has_value());
        EXPECT_TRUE(a.aufgestellt);
        EXPECT_EQ(s.Infanteristen, f.soll);
        EXPECT_EQ(s.Streitwagen, f.wagenSoll);
        EXPECT_EQ(s.babylonien().Kasse, 2000000 - f.kosten);
        EXPECT_EQ(s.PalastAecker, 100000 - f.acker);
        if (f.absatz != nullptr) {
            EXPECT_EQ(test::ersterAbsatz(s), f.absatz);
        } else {
            EXPECT_EQ(s.Reporter.text(), bericht);
        }
    }
}

TEST(Armee, SoldiersAndChariotsTogetherWriteTwoParagraphs) {
    Spielstand s = neuesReich();
    s.StreitwagenForschung = "1AAAAAA";
    ArmeeFenster f = armeeOeffnen(s);
    infanterieEingeben(f, "1000");
    streitwagenEingeben(f, "10");
    ASSERT_TRUE(armeeAufstellen(s, f).aufgestellt);
    EXPECT_EQ(s.babylonien().Kasse, 2000000 - 252750 - 20000);
    EXPECT_EQ(s.Reporter.text().substr(0, s.Reporter.text().find("Hoffnung")),
              "Als Miete für die neuen Streitwagen wird bezahlt:\r\n20.000 $.\r\n\r\n"
              "Die frisch aufgestellten Soldaten und Offiziere erhalten ihren Sold.\r\n252.750 $ werden "
              "ausgezahlt.\r\n11 Äcker Land werden den Offizieren überlassen.\r\n\r\n"
              "Die Bürger verfolgen die Politik des Schatzkanzlers mit großer ");
}

// Every refusal leaves the state as it was and says where the focus goes.
TEST(Armee, Refusals) {
    const char *kSoldaten = "   Diese Anzahl an Soldaten steht nicht zur Verfügung.   ";
    const char *kWagen = "   Diese Anzahl an Streitwagen steht nicht zur Verfügung.   ";
    const char *kAecker =
        "   Für diese Anzahl an Offizieren stehen nicht\r\n   genügend Versorgungsäcker zur Verfügung.   \r\n"
        "   (Jeder Offizier erhält 1 Acker Land.)";
    struct Fall {
        const char *infanterie, *wagen;
        bool erfunden;
        int32_t aecker;
        const char *text;
        ArmeeFokus fokus;
    };
    const Fall faelle[] = {
        {"4001", "0", true, 100000, kSoldaten, ArmeeFokus::Infanterie},
        {"-1", "0", true, 100000, kSoldaten, ArmeeFokus::Infanterie},
        {"4001", "661", true, 100000, kSoldaten, ArmeeFokus::Infanterie},  // the soldiers first
        {"4000", "661", true, 100000, kWagen, ArmeeFokus::Streitwagen},
        {"4000", "-1", true, 100000, kWagen, ArmeeFokus::Streitwagen},
        // 1,000 new soldiers need 11 acres.
        {"1000", "0", false, 10, kAecker, ArmeeFokus::Infanterie},
        {"1000", "661", true, 10, kWagen, ArmeeFokus::Streitwagen},  // the chariots before the acres
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(std::string(f.infanterie) + " / " + f.wagen);
        Spielstand s = neuesReich();
        if (f.erfunden) s.StreitwagenForschung = "1AAAAAA";
        s.PalastAecker = f.aecker;
        ArmeeFenster fenster = armeeOeffnen(s);
        infanterieEingeben(fenster, f.infanterie);
        if (f.erfunden) streitwagenEingeben(fenster, f.wagen);
        const Heer vorher = heer(s);
        const ArmeeAufstellung a = armeeAufstellen(s, fenster);
        ASSERT_TRUE(a.meldung.has_value());
        EXPECT_EQ(a.meldung->titel, "Armee aufstellen");
        EXPECT_EQ(a.meldung->text, f.text);
        EXPECT_EQ(a.meldung->symbol, Symbol::Information);
        EXPECT_EQ(a.fokus, f.fokus);
        EXPECT_FALSE(a.aufgestellt);
        EXPECT_TRUE(heer(s) == vorher);
    }
    // Exactly enough acres: all of them go.
    Spielstand s = neuesReich();
    s.PalastAecker = 11;
    ArmeeFenster fenster = armeeOeffnen(s);
    infanterieEingeben(fenster, "1000");
    EXPECT_TRUE(armeeAufstellen(s, fenster).aufgestellt);
    EXPECT_EQ(s.PalastAecker, 0);
}

// An empty or non-numeric box means no army, at no cost.
TEST(Armee, EmptyEntryDismissesForFree) {
    Spielstand s = neuesReich();
    s.Infanteristen = 500;
    ArmeeFenster f = armeeOeffnen(s);
    EXPECT_FALSE(infanterieEingeben(f, "Heer").has_value());
    ASSERT_TRUE(armeeAufstellen(s, f).aufgestellt);
    EXPECT_EQ(s.Infanteristen, 0);
    EXPECT_EQ(s.babylonien().Kasse, 2000000);
}

// The treasury may go into debt and sticks at the end of 32 bits.
TEST(Armee, PayingDrivesTheTreasuryIntoDebtWithoutWrapping) {
    Spielstand s = neuesReich();
    s.babylonien().Kasse = -2147000000;
    ArmeeFenster f = armeeOeffnen(s);
    infanterieEingeben(f, "4000");
    ASSERT_TRUE(armeeAufstellen(s, f).aufgestellt);
    EXPECT_EQ(s.babylonien().Kasse, std::numeric_limits<int32_t>::min());
}

TEST(Armee, Dismissal) {
    for (auto [infanteristen, streitwagen] : {std::pair{100, 0}, std::pair{0, 5}, std::pair{0, 0}}) {
        Spielstand s = neuesReich();
        s.Infanteristen = infanteristen;
        s.Streitwagen = streitwagen;
        s.PalastAecker = 5;
        test::FakeDialoge d;
        armeeEntlassenBefehl(s, d);
        ASSERT_EQ(d.protokoll.size(), 1U);
        EXPECT_EQ(d.protokoll[0].titel, "Armee entlassen");
        EXPECT_EQ(d.protokoll[0].text, infanteristen + streitwagen > 0
                                           ? "  Alle Soldaten gehen nun ihren zivilen Berufen nach !  "
                                           : "  Du hast keine Armee aufgestellt !  ");
        EXPECT_EQ(s.Infanteristen, 0);
        EXPECT_EQ(s.Streitwagen, 0);
        EXPECT_EQ(s.PalastAecker, 5);  // no acres come back
        EXPECT_EQ(s.babylonien().Kasse, 2000000);
    }
}
