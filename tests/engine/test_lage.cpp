// SPDX-License-Identifier: GPL-3.0-or-later
// What the world map and the situation window show: the realms and their
// heads, every war in plain words with the lands a campaign could reach,
// trade slots, the army with its limit, the loan, and the campaign's
// conditions, which must agree with the refusals the command itself gives.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/zahlen.h"
#include "engine/military/armee.h"
#include "engine/military/befehle.h"
#include "engine/military/feldzug.h"
#include "engine/military/kriege.h"
#include "engine/military/lage.h"
#include "engine/state/beziehungen.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"
#include "testspiel.h"

using namespace keltosar;
using test::neuesReich;

namespace {

std::vector<std::string> namen(const Spielstand &s, const std::vector<int> &laender) {
    std::vector<std::string> n;
    for (int l : laender) n.push_back(s.land(l).LandName);
    return n;
}

}  // namespace

// Mesopotamien heads Syrien and Ägypten, Babylonia holds Assyrien; each
// war state reads as the player would say it, and the map marks every land
// of the enemy's realm with it.
TEST(Lage, WarsInEveryState) {
    struct Fall {
        const char *name;
        int feind;
        int16_t zustand;
        const char *text;
        std::vector<std::string> ziele;
    };
    const std::vector<Fall> faelle = {
        {"open, bordering",
         kMesopotamien,
         kKriegOffen,
         "Offener Krieg, bereit für einen Feldzug",
         {"Mesopotamien", "Syrien"}},
        {"open, out of reach",
         kHethitien,
         kKriegOffen,
         "Offener Krieg, doch kein Land des Gegners grenzt an dein Reich",
         {}},
        {"envoy on the way",
         kMedien,
         kKriegErklaert,
         "Kriegserklärung unterwegs, ein Feldzug ist frühestens nächstes Jahr möglich",
         {}},
        {"peace offered",
         kMesopotamien,
         kFriedenAngeboten,
         "Friedensangebot unterwegs, die Antwort kommt mit dem nächsten Jahreswechsel",
         {}},
        {"campaign fought",
         kMesopotamien,
         kFeldzugGefuehrt,
         "Feldzug in diesem Jahr schon geführt, nächstes Jahr wieder möglich",
         {}},
        {"arrived inside a turn",
         kArabien,
         kKriegAngekommen,
         "Kriegserklärung angekommen, bereit für einen Feldzug",
         {"Arabien"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich({kAssyrien});
        s.Infanteristen = 100;
        ASSERT_TRUE(einzellandErobern(s, kMesopotamien, kSyrien));
        ASSERT_TRUE(einzellandErobern(s, kMesopotamien, kAegypten));
        // A damaged slot naming no land is left out, not read past the lands.
        s.Kriege(1, 1) = 25;
        s.Kriege(2, 1) = kKriegOffen;
        s.Kriege(1, 3) = static_cast<int16_t>(f.feind);
        s.Kriege(2, 3) = f.zustand;

        const Weltlage w = weltlage(s);
        ASSERT_EQ(w.kriege.size(), 1U);
        EXPECT_EQ(w.kriege[0].platz, 3);
        EXPECT_EQ(w.kriege[0].feindName, s.land(f.feind).LandName);
        EXPECT_EQ(w.kriege[0].zustandText, f.text);
        EXPECT_EQ(namen(s, w.kriege[0].ziele), f.ziele);
        for (int i = 1; i <= kLaender; ++i) {
            SCOPED_TRACE(s.land(i).LandName);
            EXPECT_EQ(w.land(i).krieg, reichVon(s, i) == f.feind ? f.zustand : 0);
        }
        // The situation window reads the very same list.
        const Lagebericht b = lagebericht(s);
        ASSERT_EQ(b.kriege.size(), 1U);
        EXPECT_EQ(b.kriege[0].zustandText, f.text);
    }
}

// Every land stands in exactly one realm; Babylonia's comes first, the
// others follow by their heads' names, each with its lands in realm order.
TEST(Lage, RealmsAndTheirHeads) {
    Spielstand s = neuesReich({kAssyrien, kArabien});
    ASSERT_TRUE(einzellandErobern(s, kMesopotamien, kSyrien));
    ASSERT_TRUE(einzellandErobern(s, kMesopotamien, kAegypten));
    ASSERT_TRUE(einzellandErobern(s, kPersien, kMedien));

    const Weltlage w = weltlage(s);
    ASSERT_FALSE(w.reiche.empty());
    EXPECT_TRUE(w.reiche[0].babylonien);
    EXPECT_EQ(namen(s, w.reiche[0].laender), (std::vector<std::string>{"Babylonien", "Assyrien", "Arabien"}));
    EXPECT_EQ(w.reiche.size(), 18U - 5U);

    std::vector<int> gezaehlt(kLaender + 1, 0);
    std::vector<int> haeupter;
    for (const ReichsLage &r : w.reiche) {
        EXPECT_EQ(r.hauptName, s.land(r.haupt).LandName);
        EXPECT_TRUE(s.land(r.haupt).unabhaengig());
        for (int l : r.laender) {
            ++gezaehlt.at(static_cast<std::size_t>(l));
            EXPECT_EQ(w.land(l).reich, r.haupt) << s.land(l).LandName;
        }
        if (!r.babylonien) haeupter.push_back(r.haupt);
    }
    for (int i = 1; i <= kLaender; ++i) EXPECT_EQ(gezaehlt.at(static_cast<std::size_t>(i)), 1) << s.land(i).LandName;
    EXPECT_EQ(haeupter, nachName(s, haeupter));
    const auto meso =
        std::find_if(w.reiche.begin(), w.reiche.end(), [](const ReichsLage &r) { return r.haupt == kMesopotamien; });
    ASSERT_NE(meso, w.reiche.end());
    EXPECT_EQ(namen(s, meso->laender), (std::vector<std::string>{"Mesopotamien", "Syrien", "Ägypten"}));

    // The line the map shows for a land: whose it is, its war, its trade.
    s.Infanteristen = 100;
    s.Kriege(1, 2) = kMesopotamien;
    s.Kriege(2, 2) = kKriegOffen;
    s.Handelsabkommen(1, 1) = kZypern;
    s.Handelsabkommen(2, 1) = 7;
    const Weltlage mitKrieg = weltlage(s);
    EXPECT_EQ(mitKrieg.land(kSyrien).text,
              "Syrien (SY), eine Provinz des Reichs Mesopotamien. Krieg mit Babylonien: "
              "Offener Krieg, bereit für einen Feldzug.");
    EXPECT_EQ(mitKrieg.land(kZypern).text,
              "Zypern (ZY), ein selbständiger Staat. Handelsabkommen: läuft noch 7 Jahre.");
    EXPECT_EQ(mitKrieg.land(kAssyrien).text, "Assyrien (AS), eine Provinz des Reichs Babylonien.");
}

TEST(Lage, TradeSlots) {
    Spielstand s = neuesReich();
    s.Handelsabkommen(1, 1) = kHethitien;
    s.Handelsabkommen(2, 1) = kHandelsangebot;
    s.Handelsabkommen(1, 2) = kPersien;
    s.Handelsabkommen(2, 2) = 10;
    s.Handelsabkommen(1, 4) = kZypern;
    s.Handelsabkommen(2, 4) = 1;

    const Weltlage w = weltlage(s);
    ASSERT_EQ(w.handel.size(), 3U);
    struct Erwartet {
        int platz;
        const char *name;
        bool angebot;
        const char *text;
    };
    const Erwartet erwartet[] = {
        {1, "Hethitien", true, "Angebot unterwegs, die Antwort kommt mit dem nächsten Jahreswechsel"},
        {2, "Persien", false, "läuft noch 10 Jahre"},
        {4, "Zypern", false, "läuft mit dem nächsten Jahreswechsel aus"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(erwartet[i].name);
        EXPECT_EQ(w.handel[i].platz, erwartet[i].platz);
        EXPECT_EQ(w.handel[i].partnerName, erwartet[i].name);
        EXPECT_EQ(w.handel[i].angebot, erwartet[i].angebot);
        EXPECT_EQ(w.handel[i].text, erwartet[i].text);
    }
    EXPECT_EQ(w.land(kHethitien).handel, kHandelsangebot);
    EXPECT_EQ(w.land(kPersien).handel, 10);
    EXPECT_EQ(w.land(kZypern).handel, 1);
    EXPECT_EQ(w.land(kMedien).handel, 0);
    EXPECT_EQ(lagebericht(s).handel.size(), 3U);
}

// The army's figures, its yearly cost, and the limits the army window
// itself computes on opening.
TEST(Lage, ArmyAndItsLimit) {
    struct Fall {
        const char *name;
        std::vector<int> provinzen;
        int16_t jahr;
        int32_t infanteristen, streitwagen;
        bool streitwagenErfunden;
        int64_t kosten;
        int32_t offiziere;
    };
    const std::vector<Fall> faelle = {
        {"new game", {}, 1700, 0, 0, false, 0, 0},
        {"a thousand soldiers", {}, 1700, 1000, 0, false, 250000 + 11 * 250, 11},
        {"three lands and chariots", {kAssyrien, kArabien}, 1500, 250, 10, true, 250 * 250 + 2 * 250 + 10 * 2000, 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        for (int p : f.provinzen) ASSERT_TRUE(einzellandErobern(s, kBabylonien, p));
        s.Jahr = f.jahr;
        s.Infanteristen = f.infanteristen;
        s.Streitwagen = f.streitwagen;
        s.StreitwagenForschung = f.streitwagenErfunden ? "1" : "0";
        const Lagebericht b = lagebericht(s);
        const ArmeeFenster fenster = armeeOeffnen(s);
        EXPECT_EQ(b.offiziere, f.offiziere);
        EXPECT_EQ(b.kostenProJahr, f.kosten);
        EXPECT_EQ(b.aeckerProJahr, f.offiziere);
        EXPECT_EQ(b.maxInfanteristen, fenster.MaxInfanteristen);
        EXPECT_EQ(b.maxStreitwagen, fenster.MaxStreitwagen);
        EXPECT_EQ(b.maxStreitwagen > 0, f.streitwagenErfunden);
        ASSERT_GE(b.armeeZeilen.size(), 4U);
        EXPECT_EQ(b.armeeZeilen[3], "Die Armee darf in diesem Jahr höchstens " + gruppiert(fenster.MaxInfanteristen) +
                                        " Infanteristen zählen.");
    }
    // A new game: the limit is a fiftieth of its 200,000 people.
    EXPECT_EQ(lagebericht(neuesReich()).maxInfanteristen, 4000);
}

TEST(Lage, Loan) {
    Spielstand s = neuesReich();
    EXPECT_EQ(lagebericht(s).anleihe, "Der Palast hat keine Anleihe ausgegeben.");
    s.AnleiheBetrag = 1000000;
    s.AnleiheRestjahre = 4;
    s.AnleiheRueckzahlung = 2011357;
    EXPECT_EQ(lagebericht(s).anleihe,
              "Anleihe über 1.000.000 $, noch 4 Jahre; am Fälligkeitstermin sind 2.011.357 $ zurückzuzahlen.");
    s.AnleiheRestjahre = 1;
    EXPECT_EQ(lagebericht(s).anleihe,
              "Anleihe über 1.000.000 $, noch 1 Jahr; am Fälligkeitstermin sind 2.011.357 $ zurückzuzahlen.");
}

// Each condition met or not, and the answer of the command: the first
// condition not met is the refusal the menu command gives, word for word.
TEST(Lage, CampaignConditionsMatchTheRefusals) {
    struct Fall {
        const char *name;
        std::vector<std::pair<int, int16_t>> kriege;
        int32_t infanteristen;
        std::vector<bool> erfuellt;
    };
    const std::vector<Fall> faelle = {
        {"no war", {}, 100, {false, true, false, false, false}},
        {"chariots alone", {{kAssyrien, kKriegOffen}}, 0, {true, false, true, true, true}},
        {"envoy on the way", {{kAssyrien, kKriegErklaert}}, 100, {true, true, false, true, false}},
        {"peace offered", {{kAssyrien, kFriedenAngeboten}}, 100, {true, true, true, false, false}},
        {"envoy and peace",
         {{kAssyrien, kKriegErklaert}, {kMedien, kFriedenAngeboten}},
         100,
         {true, true, true, true, false}},
        {"open war out of reach", {{kAegypten, kKriegOffen}}, 100, {true, true, true, true, false}},
        {"campaigned this year", {{kAssyrien, kFeldzugGefuehrt}}, 100, {true, true, true, true, false}},
        {"open war in reach",
         {{kAegypten, kKriegOffen}, {kAssyrien, kKriegOffen}},
         100,
         {true, true, true, true, true}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        test::kriegeEintragen(s, f.kriege);
        s.Infanteristen = f.infanteristen;
        const Lagebericht b = lagebericht(s);
        ASSERT_EQ(b.feldzug.size(), f.erfuellt.size());
        for (std::size_t i = 0; i < f.erfuellt.size(); ++i) EXPECT_EQ(b.feldzug[i].erfuellt, f.erfuellt[i]) << i;

        const auto verweigert = feldzugVerweigert(s);
        if (verweigert)
            EXPECT_EQ(b.feldzugAntwort, verweigert->text);
        else if (feldzugZiele(s).empty())
            EXPECT_EQ(b.feldzugAntwort, feldzugStarten(s, 0).meldung->text);
        else
            EXPECT_EQ(b.feldzugAntwort, "");
        // The four tests of the menu command, in its order, decide its answer.
        const bool alleVier = f.erfuellt[0] && f.erfuellt[1] && f.erfuellt[2] && f.erfuellt[3];
        EXPECT_EQ(verweigert.has_value(), !alleVier);
    }
}

// "Bereit für einen Feldzug" is promised exactly where the menu command
// would march against that enemy: it refuses nothing and its window offers
// a land whose campaign fights that realm. Syria out of reach, an army of
// chariots only and a war campaigned this year are where the windows and
// the command once disagreed.
TEST(Lage, ReadyForACampaignIsWhatTheCommandDoes) {
    struct Fall {
        const char *name;
        std::vector<int> provinzen;
        std::vector<std::pair<int, int16_t>> kriege;
        int32_t infanteristen;
        std::vector<bool> bereit;  // per war, in slot order
    };
    const std::vector<Fall> faelle = {
        {"Syria out of reach", {}, {{kSyrien, kKriegOffen}}, 100, {false}},
        {"Syria beside Assyria", {kAssyrien}, {{kSyrien, kKriegOffen}}, 100, {true}},
        {"Assyria open", {}, {{kAssyrien, kKriegOffen}, {kSyrien, kKriegOffen}}, 100, {true, false}},
        {"chariots alone", {}, {{kAssyrien, kKriegOffen}}, 0, {false}},
        {"campaigned this year", {}, {{kAssyrien, kFeldzugGefuehrt}, {kArabien, kKriegOffen}}, 100, {false, true}},
        {"envoy on the way", {}, {{kAssyrien, kKriegErklaert}}, 100, {false}},
        {"peace offered", {}, {{kAssyrien, kFriedenAngeboten}}, 100, {false}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        for (int p : f.provinzen) ASSERT_TRUE(einzellandErobern(s, kBabylonien, p));
        test::kriegeEintragen(s, f.kriege);
        s.Infanteristen = f.infanteristen;
        s.Streitwagen = 50;

        // What the command does: its refusal, or the realms its window's lands lead to.
        std::vector<int> gegner;
        SkriptZufall z({});
        test::FakeDialoge d;
        feldzugBefehl(s, z, d, [&] {
            for (int land : feldzugZiele(s)) {
                Spielstand probe = s;
                if (const auto befehl = feldzugStarten(probe, land).befehl) gegner.push_back(befehl->Gegner);
            }
            return std::optional<Schlachtbefehl>{};
        });

        const Weltlage w = weltlage(s);
        const Lagebericht b = lagebericht(s);
        ASSERT_EQ(w.kriege.size(), f.bereit.size());
        ASSERT_EQ(b.kriege.size(), f.bereit.size());
        bool einer = false;
        for (std::size_t i = 0; i < f.bereit.size(); ++i) {
            const KriegsLage &k = w.kriege[i];
            SCOPED_TRACE(k.feindName);
            const bool marschiert = std::find(gegner.begin(), gegner.end(), k.feind) != gegner.end();
            EXPECT_EQ(marschiert, f.bereit[i]);
            EXPECT_EQ(k.bereit, marschiert);
            EXPECT_EQ(k.zustandText.find("bereit für einen Feldzug") != std::string::npos, marschiert) << k.zustandText;
            EXPECT_EQ(b.kriege[i].zustandText, k.zustandText);
            // The map's line for every land of that realm says the same.
            for (int land = 1; land <= kLaender; ++land) {
                if (reichVon(s, land) != k.feind) continue;
                EXPECT_EQ(w.land(land).text.find("bereit für einen Feldzug") != std::string::npos, marschiert)
                    << w.land(land).text;
            }
            einer = einer || marschiert;
        }
        // "Ein Feldzug ist möglich" exactly when some war is ready.
        EXPECT_EQ(b.feldzugAntwort.empty(), einer) << b.feldzugAntwort;
    }
}

// Every figure of the army section is grouped as money is ("207.047
// Einwohner" beside "1.516.500 $"), and a palace whose officers took more
// acres than it had says so in words instead of showing a negative count.
TEST(Lage, FiguresReadAsGerman) {
    struct Fall {
        const char *name;
        int32_t infanteristen, streitwagen, palast;
        std::vector<std::string> zeilen;  // lines that must appear as they stand
    };
    const std::vector<Fall> faelle = {
        {"new game",
         0,
         0,
         100000,
         {"Infanteristen: 0, davon geführt von 0 Offizieren", "Streitwagen: 0",
          "Die Armee darf in diesem Jahr höchstens 4.000 Infanteristen zählen.",
          "Jeder neue Offizier erhält einen Acker Palastland; der Palast hat 100.000 Äcker."}},
        {"a large army",
         12345,
         1500,
         1,
         {"Infanteristen: 12.345, davon geführt von 135 Offizieren", "Streitwagen: 1.500",
          "Sold und Miete pro Jahr: 6.120.000 $, dazu 135 Äcker Palastland für die Offiziere",
          "Jeder neue Offizier erhält einen Acker Palastland; der Palast hat 1 Acker."}},
        {"palace in debt",
         1000,
         0,
         -868,
         {"Jeder neue Offizier erhält einen Acker Palastland; doch der Palast hat kein Land mehr: den "
          "Offizieren sind 868 Äcker mehr überlassen, als er besaß. Ohne Land bringt er keine Pacht, und für "
          "neue Offiziere steht kein Acker bereit."}},
        {"palace one acre short",
         1000,
         0,
         -1,
         {"Jeder neue Offizier erhält einen Acker Palastland; doch der Palast hat kein Land mehr: den "
          "Offizieren ist 1 Acker mehr überlassen, als er besaß. Ohne Land bringt er keine Pacht, und für "
          "neue Offiziere steht kein Acker bereit."}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesReich();
        s.Infanteristen = f.infanteristen;
        s.Streitwagen = f.streitwagen;
        s.PalastAecker = f.palast;
        const Lagebericht b = lagebericht(s);
        for (const std::string &zeile : f.zeilen)
            EXPECT_NE(std::find(b.armeeZeilen.begin(), b.armeeZeilen.end(), zeile), b.armeeZeilen.end()) << zeile;
        for (const std::string &zeile : b.armeeZeilen) {
            EXPECT_EQ(zeile.find('-'), std::string::npos) << zeile;
            int ziffern = 0;
            for (char c : zeile) {
                ziffern = (c >= '0' && c <= '9') ? ziffern + 1 : 0;
                EXPECT_LT(ziffern, 4) << zeile;
                if (ziffern >= 4) break;
            }
        }
    }
    // The people, whose line depends on the years, grouped as well.
    Spielstand s = neuesReich();
    const Lagebericht b = lagebericht(s);
    EXPECT_TRUE(std::any_of(b.armeeZeilen.begin(), b.armeeZeilen.end(),
                            [](const std::string &z) { return z.rfind("Dein Reich hat 200.000 Einwohner", 0) == 0; }));
}
