// SPDX-License-Identifier: GPL-3.0-or-later
// The reign's history: what the year turn records, its bound, the companion
// file beside a saved game and the load that takes it or leaves it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/persist/datei.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/verlaufsdatei.h"
#include "engine/sim/aufzeichnung.h"
#include "engine/sim/bevoelkerung.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/bericht.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"
#include "testspiel.h"

using namespace keltosar;
using keltosar::test::FakeDialoge;
using keltosar::test::FesterZufall;

namespace {

struct Spiel {
    Spielstand s = test::testSpiel(1000);
    FesterZufall z;
    FakeDialoge d;
    void jahre(int n) {
        for (int k = 0; k < n; ++k) Jahreswechsel(s, z, d);
    }
};

std::size_t vorkommen(const std::string &text, const std::string &was) {
    std::size_t n = 0;
    for (auto p = text.find(was); p != std::string::npos; p = text.find(was, p + was.size())) ++n;
    return n;
}

VerlaufJahr jahrMit(int32_t jahr, std::string text) {
    VerlaufJahr j;
    j.zahlen.jahr = jahr;
    j.zahlen.score = 500;
    j.zahlen.stimmung = 6;
    j.bericht = std::move(text);
    return j;
}

}  // namespace

// Read newest first, the years' texts are exactly the report as long as the
// report was never cut; each year holds its own header once, and its row
// holds the figures as they stood when the year ended.
TEST(Verlauf, EveryYearIsRecordedWithItsFiguresAndTheReportItAdded) {
    Spiel g;
    g.s.Steuersatz = 20;  // a mood other than the start's
    const std::string anfang = g.s.Reporter.text();
    g.jahre(5);
    const auto &jahre = g.s.Geschichte.jahre();
    ASSERT_EQ(jahre.size(), 5U);
    std::string zusammen;
    for (std::size_t k = 0; k < jahre.size(); ++k) {
        const VerlaufJahr &j = jahre[k];
        EXPECT_EQ(j.zahlen.jahr, 1699 - static_cast<int>(k));
        EXPECT_EQ(vorkommen(j.bericht, "Jahres-Report des Jahres "), k == 0 ? 2U : 1U) << j.zahlen.jahr;
        EXPECT_NE(j.bericht.find(jahresKopf(j.zahlen.jahr)), std::string::npos);
        ASSERT_GE(j.zahlen.stimmung, 0);
        // The level is the one whose words the report used that year.
        EXPECT_NE(j.bericht.find(stimmungsWorte(j.zahlen.stimmung)), std::string::npos) << j.zahlen.jahr;
        EXPECT_FALSE(j.berichtVerworfen);
        zusammen = j.bericht + zusammen;
    }
    EXPECT_EQ(zusammen, g.s.Reporter.text());
    EXPECT_TRUE(jahre[0].bericht.ends_with(anfang)) << "the start of the game belongs to the first year";
    EXPECT_EQ(jahre.back().zahlen, verlaufZahlen(g.s, true));
    EXPECT_EQ(jahre.back().zahlen.kasse, g.s.babylonien().Kasse);
    EXPECT_EQ(jahre.back().zahlen.score, g.s.Score);
    EXPECT_EQ(jahre.back().zahlen.laender, 1);
}

// What the player writes into the report between two turns (a command's
// paragraph) belongs to the next year; a report past its cut still gives
// every year whole.
TEST(Verlauf, ParagraphsBetweenTurnsAndTheReportsCutLoseNothing) {
    Spiel g;
    g.jahre(1);
    berichtHinzufuegen(g.s, "Ein Absatz zwischen zwei Jahren.");
    g.jahre(1);
    EXPECT_NE(g.s.Geschichte.jahre()[1].bericht.find("Ein Absatz zwischen zwei Jahren."), std::string::npos);

    // Fill the report beyond its 18,600 characters: the cut of the next turn
    // takes the old text, the year keeps all it added.
    const std::string lang(2000, 'x');
    for (int k = 0; k < 12; ++k) berichtHinzufuegen(g.s, lang);
    g.jahre(3);
    const auto &jahre = g.s.Geschichte.jahre();
    ASSERT_EQ(jahre.size(), 5U);
    EXPECT_EQ(vorkommen(jahre[2].bericht, lang), 12U);
    EXPECT_LT(g.s.Reporter.zeichen(), 18700U);
    for (std::size_t k = 0; k < jahre.size(); ++k)
        EXPECT_NE(jahre[k].bericht.find(jahresKopf(jahre[k].zahlen.jahr)), std::string::npos);
}

TEST(Verlauf, AYearLostToBankruptcyIsRecordedWithoutAMood) {
    test::TempOrdner ordner;
    Spiel g;
    g.s.Jahr = 1501;
    g.s.BankrottZaehler = 1;
    g.s.babylonien().Kasse = -500000000;
    g.d.pleiteWahlen = {0};
    g.jahre(1);
    g.s.BankrottZaehler = 1;
    g.jahre(1);
    ASSERT_FALSE(g.s.laeuft());
    ASSERT_EQ(g.s.Geschichte.jahre().size(), 2U);
    EXPECT_EQ(g.s.Geschichte.jahre()[1].zahlen.jahr, 1499);
    EXPECT_EQ(g.s.Geschichte.jahre()[1].zahlen.stimmung, kKeineStimmung);
    EXPECT_NE(g.s.Geschichte.jahre()[1].bericht.find(jahresKopf(1499)), std::string::npos);
    EXPECT_EQ(g.s.Geschichte.jahre()[1].bericht.find("Die Bürger verfolgen"), std::string::npos);
    // A lost game's further turns play no year and record none.
    g.jahre(1);
    EXPECT_EQ(g.s.Geschichte.jahre().size(), 2U);
    // A new game starts a new history.
    NeuesSpiel(g.s, g.z);
    EXPECT_TRUE(g.s.Geschichte.empty());
}

TEST(Verlauf, MoodLevelsFollowTheReportsThresholds) {
    const struct {
        float zufrieden;
        int stufe;
    } faelle[] = {
        {100.0F, 7}, {5.26F, 7},  {5.25F, 6},  {3.76F, 6},  {3.75F, 5},  {2.25F, 4},         {0.75F, 3},
        {0.0F, 3},   {-0.75F, 2}, {-2.25F, 1}, {-3.75F, 0}, {-50.0F, 0}, {std::nanf(""), 0},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(stimmungsStufe(f.zufrieden), f.stufe) << f.zufrieden;
        EXPECT_NE(std::string(stimmungsSatz(f.zufrieden)).find(stimmungsWorte(f.stufe)), std::string::npos)
            << f.zufrieden;
    }
    EXPECT_STREQ(stimmungsWorte(kKeineStimmung), "");
    EXPECT_STREQ(stimmungsWorte(kStimmungsStufen), "");
}

// Beyond the bound the oldest texts go first and their rows stay; the
// newest year keeps its text whatever its size.
TEST(Verlauf, TextsOfTheOldestYearsAreDroppedBeyondTheBound) {
    Verlauf v(100);
    v.anhaengen(jahrMit(1699, std::string(40, 'a')));
    v.anhaengen(jahrMit(1698, std::string(40, 'b')));
    EXPECT_EQ(v.verworfen(), 0U);
    v.anhaengen(jahrMit(1697, std::string(40, 'c')));
    ASSERT_EQ(v.jahre().size(), 3U);
    EXPECT_TRUE(v.jahre()[0].berichtVerworfen);
    EXPECT_EQ(v.jahre()[0].bericht, "");
    EXPECT_EQ(v.jahre()[0].zahlen.jahr, 1699);
    EXPECT_EQ(v.jahre()[1].bericht, std::string(40, 'b'));
    EXPECT_EQ(v.textBytes(), 80U);
    v.anhaengen(jahrMit(1696, std::string(500, 'd')));
    EXPECT_EQ(v.verworfen(), 3U);
    EXPECT_EQ(v.jahre().back().bericht.size(), 500U);
    EXPECT_EQ(v.textBytes(), 500U);
}

TEST(Verlaufsdatei, CompanionNameBesideTheSavedGame) {
    const struct {
        const char *spiel;
        const char *begleiter;
    } faelle[] = {
        {"Spiel.kel", "Spiel.kvl"}, {"Autosave.kel", "Autosave.kvl"}, {"ordner.d/spiel", "ordner.d/spiel.kvl"},
        {"alt.kvl", "alt.kvl.kvl"}, {"/tmp/a b.KEL", "/tmp/a b.kvl"},
    };
    for (const auto &f : faelle) EXPECT_EQ(verlaufPfad(f.spiel), std::filesystem::path(f.begleiter)) << f.spiel;
}

TEST(Verlaufsdatei, WrittenHistoryReadsBackYearForYear) {
    Spiel g;
    g.s.Spielername = "Jürgen Weiß";
    g.jahre(20);
    Verlauf v(g.s.Geschichte);
    VerlaufJahr verworfen = jahrMit(1679, "");
    verworfen.berichtVerworfen = true;
    verworfen.zahlen.schatz = -int64_t{18} * std::numeric_limits<int32_t>::max();
    verworfen.zahlen.stimmung = kKeineStimmung;
    v.anhaengen(verworfen);
    v.anhaengen(jahrMit(1678, ""));  // a year with an empty text is not a dropped one
    const std::string text = verlaufText(v);
    EXPECT_TRUE(text.starts_with("Keltosar-Verlauf 3\njahre " + std::to_string(v.jahre().size()) + "\n1699 "))
        << text.substr(0, 80);
    Verlauf zurueck;
    const VerlaufLesebericht b = verlaufLesen(text, zurueck);
    ASSERT_TRUE(b.gelesen) << b.zeile << ": " << b.grund;
    EXPECT_EQ(zurueck, v);
    ASSERT_GE(zurueck.jahre().size(), 3U);
    EXPECT_TRUE(zurueck.jahre()[zurueck.jahre().size() - 2].berichtVerworfen);
    EXPECT_FALSE(zurueck.jahre().back().berichtVerworfen);
    EXPECT_EQ(verlaufText(zurueck), text);

    Verlauf leer;
    ASSERT_TRUE(verlaufLesen(verlaufText(Verlauf()), leer).gelesen);
    EXPECT_TRUE(leer.empty());
}

namespace {

// A small file and its pieces, so each damage can be made at its place;
// `versiegeln1` gives a damaged body a checksum that fits, so the reader's
// other checks are reached.
std::string koerper(const std::string &zeilen) { return "Keltosar-Verlauf 1\n" + zeilen; }
// Seals with the checksum of version 1, FNV-1a 64, as the format says;
// the reader checks every line the same in both versions.
std::string versiegeln1(const std::string &k) {
    uint64_t h = 14695981039346656037ULL;
    for (const char c : k) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return k + "pruefsumme " + hex + "\n";
}

// A damaged file: the line where the reader must stop, and why.
struct Schaden {
    const char *name;
    std::string bytes;
    int zeile;
    const char *grund;
};

// Each is refused at its line with its reason, and the history it was
// read into stays as it was.
void abgelehnt(const std::vector<Schaden> &faelle) {
    for (const Schaden &f : faelle) {
        Verlauf v;
        v.anhaengen(jahrMit(1234, "bleibt"));
        const Verlauf vorher = v;
        const VerlaufLesebericht b = verlaufLesen(f.bytes, v);
        EXPECT_FALSE(b.gelesen) << f.name;
        EXPECT_EQ(b.zeile, f.zeile) << f.name << ": " << b.grund;
        EXPECT_NE(b.grund.find(f.grund), std::string::npos) << f.name << ": " << b.grund;
        EXPECT_EQ(v, vorher) << f.name;
    }
}

}  // namespace

TEST(Verlaufsdatei, DamageIsRefusedWithItsLineAndLeavesTheHistoryAsItWas) {
    const std::string gut = koerper(
        "jahre 2\n1699 520 1000 2000 3000 6 1 0 0 0 0 5\nabc\r\n\n1698 530 1000 2000 "
        "3000 -1 1 10 2 1 5 -1\n");
    {
        Verlauf v;
        ASSERT_TRUE(verlaufLesen(versiegeln1(gut), v).gelesen);
        ASSERT_EQ(v.jahre().size(), 2U);
        EXPECT_EQ(v.jahre()[0].bericht, "abc\r\n");
        EXPECT_EQ(v.jahre()[1].zahlen.handel, 5);
    }
    const auto ersetzt = [&](const std::string &was, const std::string &wodurch) {
        std::string t = gut;
        t.replace(t.find(was), was.size(), wodurch);
        return versiegeln1(t);
    };
    abgelehnt({
        {"empty", "", 1, "not a history file"},
        {"a saved game", "\"Keltosar\"\r\n", 1, "not a history file"},
        {"another version", versiegeln1("Keltosar-Verlauf 4\njahre 0\n"), 1, "not a history file"},
        {"CR LF lines", ersetzt("Keltosar-Verlauf 1\n", "Keltosar-Verlauf 1\r\n"), 1, "not a history file"},
        {"no year count", versiegeln1(koerper("jahre\n")), 2, "year count"},
        {"year count too large", versiegeln1(koerper("jahre 4097\n")), 2, "year count out of range"},
        {"negative year count", versiegeln1(koerper("jahre -1\n")), 2, "year count out of range"},
        {"fewer years than counted", ersetzt("jahre 2", "jahre 3"), 7, "not a whole number"},
        {"eleven numbers", ersetzt("1699 520 ", "1699 "), 3, "fewer than twelve"},
        {"thirteen numbers", ersetzt(" 1 10 2", " 1 1 10 2"), 6, "more than twelve"},
        {"two blanks", ersetzt("1699 520", "1699  520"), 3, "not a whole number"},
        {"a plus sign", ersetzt(" 520 ", " +520 "), 3, "not a whole number"},
        {"a leading zero", ersetzt(" 520 ", " 0520 "), 3, "not a whole number"},
        {"a letter", ersetzt(" 3000 6", " 3000 x"), 3, "not a whole number"},
        {"a huge number", ersetzt(" 520 ", " 99999999999999999999999 "), 3, "not a whole number"},
        {"score beyond 32 bits", ersetzt(" 520 ", " 2147483648 "), 3, "score out of range"},
        {"year beyond 16 bits", ersetzt("1699 ", "40000 "), 3, "year out of range"},
        {"mood beyond its levels", ersetzt(" 3000 6", " 3000 8"), 3, "mood out of range"},
        {"negative population", ersetzt(" 2000 3000 6", " 2000 -3 6"), 3, "population out of range"},
        {"nineteen lands", ersetzt(" 6 1 0", " 6 19 0"), 3, "lands out of range"},
        {"six wars", ersetzt(" 2 1 5 -1", " 2 6 5 -1"), 6, "wars out of range"},
        {"report length below -1", ersetzt(" 5 -1", " 5 -2"), 6, "report length out of range"},
        {"years running backwards", ersetzt("\n1698 ", "\n1700 "), 6, "do not run as the game does"},
        {"report longer than said", ersetzt("0 0 5\nabc", "0 0 4\nabc"), 5, "not a whole number"},
        {"report shorter than said", ersetzt("0 0 5\nabc\r\n\n", "0 0 5\nab\r\n\n"), 6,
         "does not end where its length says"},
        {"report without its line end", ersetzt("abc\r\n\n", "abc\r\nx"), 5, "does not end where its length says"},
        {"report not UTF-8", ersetzt("abc\r\n", "a\xC3(c\r\n"), 4, "not UTF-8"},
        {"cut inside a report", koerper("jahre 1\n1699 520 1000 2000 3000 6 1 0 0 0 0 50\nabc"), 4,
         "ends inside a report"},
        {"no checksum", gut, 7, "checksum is missing"},
        {"a figure changed after sealing",
         [&] {
             std::string t = versiegeln1(gut);
             t.replace(t.find(" 520 "), 5, " 521 ");
             return t;
         }(),
         7, "does not match"},
        {"bytes after the checksum", versiegeln1(gut) + "x", 8, "after the checksum"},
    });
}

// The checksum of version 2, pinned by values computed apart from this
// code; a file of either version with the other's checksum is damaged.
// The game wrote version 2 until its files could grow; it still reads them.
TEST(Verlaufsdatei, ChecksumOfVersionTwoAndFilesOfVersionOne) {
    Verlauf keiner;
    keiner.anhaengen(jahrMit(1234, "bleibt nicht"));
    ASSERT_TRUE(verlaufLesen("Keltosar-Verlauf 2\njahre 0\npruefsumme aa37ff91fd7981e7\n", keiner).gelesen);
    EXPECT_TRUE(keiner.empty());
    Verlauf v;
    VerlaufJahr jahr = jahrMit(1699, "\xC3\xA4 und \xE2\x82\xAC");
    jahr.zahlen = {1699, 520, 1000, 2000, 3000, 6, 1, 0, 0, 0, 0};
    v.anhaengen(jahr);
    const std::string koerper2 =
        "Keltosar-Verlauf 2\njahre 1\n1699 520 1000 2000 3000 6 1 0 0 0 0 10\n\xC3\xA4 und \xE2\x82\xAC\n";
    ASSERT_EQ(koerper2.size(), 77U);  // nine whole words and a rest of five bytes
    Verlauf gelesen2;
    const VerlaufLesebericht b2 = verlaufLesen(koerper2 + "pruefsumme c610a8dbdfe4ee94\n", gelesen2);
    ASSERT_TRUE(b2.gelesen) << b2.zeile << ": " << b2.grund;
    EXPECT_EQ(gelesen2, v);

    // Version 1: the same lines, FNV-1a over the bytes.
    const std::string koerper1 = "Keltosar-Verlauf 1" + koerper2.substr(std::string("Keltosar-Verlauf 2").size());
    Verlauf gelesen;
    const VerlaufLesebericht b1 = verlaufLesen(versiegeln1(koerper1), gelesen);
    ASSERT_TRUE(b1.gelesen) << b1.zeile << ": " << b1.grund;
    EXPECT_EQ(gelesen, v);

    const struct {
        const char *name;
        std::string datei;
    } falsch[] = {
        {"version 2 with the checksum of version 1", versiegeln1(koerper2)},
        {"version 1 with the checksum of version 2", koerper1 + "pruefsumme c610a8dbdfe4ee94\n"},
        {"one bit flipped in the last word", koerper2.substr(0, 75) + "\xAD\n" + "pruefsumme c610a8dbdfe4ee94\n"},
        {"a figure changed in a middle word",
         std::string(koerper2).replace(koerper2.find(" 520 "), 5, " 521 ") + "pruefsumme c610a8dbdfe4ee94\n"},
    };
    for (const auto &f : falsch) {
        Verlauf w;
        const VerlaufLesebericht b = verlaufLesen(f.datei, w);
        EXPECT_FALSE(b.gelesen) << f.name;
        EXPECT_NE(b.grund.find("checksum"), std::string::npos) << f.name << ": " << b.grund;
    }
}

// Version 3 as the game writes it whole and then grows it, pinned by
// checksums computed apart from this code: the function of version 2 over
// every byte of the file before each seal.
TEST(Verlaufsdatei, VersionThreeIsWrittenWholeAndGrowsBySupplements) {
    test::TempOrdner ordner;
    EXPECT_EQ(verlaufText(Verlauf()), "Keltosar-Verlauf 3\njahre 0\npruefsumme 85630036ca27d7d5\n");
    Verlauf v;
    VerlaufJahr jahr = jahrMit(1699, "\xC3\xA4 und \xE2\x82\xAC");
    jahr.zahlen = {1699, 520, 1000, 2000, 3000, 6, 1, 0, 0, 0, 0};
    v.anhaengen(jahr);
    const std::string ganz =
        "Keltosar-Verlauf 3\njahre 1\n1699 520 1000 2000 3000 6 1 0 0 0 0 10\n\xC3\xA4 und \xE2\x82\xAC\n"
        "pruefsumme f3999dd53d398790\n";
    EXPECT_EQ(verlaufText(v), ganz);
    ASSERT_TRUE(verlaufSpeichern(v, "reich.kvl"));
    EXPECT_EQ(dateiLesen("reich.kvl"), ganz);

    VerlaufJahr naechstes = jahrMit(1698, "neu");
    naechstes.zahlen = {1698, 530, 900, 1900, 3100, 7, 1, 0, 0, 0, 0};
    v.anhaengen(naechstes);
    ASSERT_TRUE(verlaufSpeichern(v, "reich.kvl"));
    const std::string gewachsen =
        ganz + "nachtrag 1\n1698 530 900 1900 3100 7 1 0 0 0 0 3\nneu\npruefsumme 2dd9993bf09d2f3d\n";
    EXPECT_EQ(dateiLesen("reich.kvl"), gewachsen);
    Verlauf zurueck;
    const VerlaufLesebericht b = verlaufLesen(gewachsen, zurueck);
    ASSERT_TRUE(b.gelesen) << b.zeile << ": " << b.grund;
    EXPECT_EQ(zurueck, v);

    // Saved again with no year since: the file stays as it is.
    ASSERT_TRUE(verlaufSpeichern(v, "reich.kvl"));
    EXPECT_EQ(dateiLesen("reich.kvl"), gewachsen);

    // Damage in a supplement is refused at its line, like any other.
    abgelehnt({
        {"cut inside the supplement", gewachsen.substr(0, gewachsen.size() - 30), 8, "ends inside a report"},
        {"a supplement without its seal", ganz + "nachtrag 1\n1698 530 900 1900 3100 7 1 0 0 0 0 3\nneu\n", 9,
         "checksum is missing"},
        {"an empty supplement", ganz + "nachtrag 0\npruefsumme 0000000000000000\n", 6, "no supplement"},
        {"a supplement sealed over itself only",
         ganz + "nachtrag 1\n1698 530 900 1900 3100 7 1 0 0 0 0 3\nneu\npruefsumme f3999dd53d398790\n", 9,
         "does not match"},
        {"a year of the supplement running backwards",
         std::string(gewachsen).replace(gewachsen.find("\n1698 "), 6, "\n1700 "), 7, "do not run as the game does"},
        {"a supplement after a seal of version 2",
         "Keltosar-Verlauf 2\njahre 0\npruefsumme aa37ff91fd7981e7\nnachtrag 1\n", 4, "after the checksum"},
    });
}

// A save adds to a file only while it is exactly as the last save left it
// and no older year changed; in every other case the whole file is written
// and reads back as the history.
TEST(Verlaufsdatei, ASaveAddsOnlyToTheFileItLeft) {
    test::TempOrdner ordner;
    Verlauf v;
    for (int32_t jahr = 1700; jahr > 1690; --jahr) v.anhaengen(jahrMit(jahr, "Jahr " + std::to_string(jahr)));
    const auto gespeichertWieGelesen = [&v](const char *pfad) {
        const auto bytes = dateiLesen(pfad);
        Verlauf gelesen;
        return bytes && verlaufLesen(*bytes, gelesen).gelesen && gelesen == v;
    };
    const auto naechstesJahr = [&v] {
        const int32_t jahr = v.jahre().back().zahlen.jahr - 1;
        v.anhaengen(jahrMit(jahr, "Jahr " + std::to_string(jahr)));
    };
    const struct {
        const char *name;
        std::function<void()> dazwischen;
        bool angehaengt;
    } faelle[] = {
        {"a year later", [] {}, true},
        {"the file rewritten by someone else",
         [] { ASSERT_TRUE(atomarSchreiben("reich.kvl", verlaufText(Verlauf()))); }, false},
        {"the file cut by a byte",
         [] { std::filesystem::resize_file("reich.kvl", std::filesystem::file_size("reich.kvl") - 1); }, false},
        {"the file gone", [] { std::filesystem::remove("reich.kvl"); }, false},
        {"saved elsewhere in between", [&v] { ASSERT_TRUE(verlaufSpeichern(v, "anders.kvl")); }, false},
        {"all cleared and played anew",
         [&v] {
             const Verlauf alt = v;
             v.leeren();
             for (const VerlaufJahr &j : alt.jahre()) v.anhaengen(j);
         },
         false},
    };
    for (const auto &f : faelle) {
        ASSERT_TRUE(verlaufSpeichern(v, "reich.kvl")) << f.name;
        f.dazwischen();
        naechstesJahr();
        ASSERT_TRUE(verlaufSpeichern(v, "reich.kvl")) << f.name;
        const std::string datei = dateiLesen("reich.kvl").value_or("");
        EXPECT_EQ(datei.find("\nnachtrag ") != std::string::npos, f.angehaengt) << f.name;
        if (!f.angehaengt) {
            EXPECT_EQ(datei, verlaufText(v)) << f.name;
        }
        EXPECT_TRUE(gespeichertWieGelesen("reich.kvl")) << f.name;
        std::filesystem::remove("reich.kvl");
    }

    // An older year's text dropped for the bound: the whole file again.
    Verlauf eng(40);
    eng.anhaengen(jahrMit(1700, std::string(30, 'a')));
    ASSERT_TRUE(verlaufSpeichern(eng, "eng.kvl"));
    eng.anhaengen(jahrMit(1699, std::string(30, 'b')));
    ASSERT_TRUE(eng.jahre().front().berichtVerworfen);
    ASSERT_TRUE(verlaufSpeichern(eng, "eng.kvl"));
    EXPECT_EQ(dateiLesen("eng.kvl"), verlaufText(eng));
}

namespace {

struct Gespeichert {
    test::TempOrdner ordner;
    Spiel g;
    Gespeichert() {
        g.jahre(6);
        EXPECT_TRUE(SpielSpeichern(g.s, "reich.kel", g.d));
    }
    // A fresh program loads the file; the dialogs answer every message.
    Ladebericht laden(Spielstand &t) {
        FakeDialoge d;
        return SpielLaden(t, "reich.kel", d);
    }
};

}  // namespace

TEST(Verlaufsdatei, SaveAndLoadKeepTheHistoryAndTheNextYearContinuesIt) {
    Gespeichert f;
    ASSERT_TRUE(std::filesystem::exists("reich.kvl"));
    Spielstand t = test::testSpiel(100);
    t.Geschichte.anhaengen(jahrMit(1699, "ein anderes Spiel"));
    const Ladebericht b = f.laden(t);
    ASSERT_TRUE(b.geladen());
    EXPECT_EQ(b.verlaufHinweis, "");
    EXPECT_EQ(b.verlaufGrund, "");
    EXPECT_EQ(t.Geschichte, f.g.s.Geschichte);

    // The year after the load takes the continuation paragraph with it.
    FesterZufall z;
    FakeDialoge d;
    Jahreswechsel(t, z, d);
    ASSERT_EQ(t.Geschichte.jahre().size(), 7U);
    EXPECT_EQ(t.Geschichte.jahre()[6].zahlen.jahr, 1693);
    EXPECT_NE(t.Geschichte.jahre()[6].bericht.find(fortsetzungsAbsatz(t)), std::string::npos);
    EXPECT_EQ(t.Geschichte.jahre()[6].bericht, t.Reporter.text());

    // The automatic save writes its companion too.
    EXPECT_TRUE(autosaveSpeichern(t, d));
    Verlauf auto_;
    const auto bytes = dateiLesen(verlaufPfad(t.Dateien.autosave));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_TRUE(verlaufLesen(*bytes, auto_).gelesen);
    EXPECT_EQ(auto_, t.Geschichte);
}

// Without its companion, or with one that is damaged, unreadable or of
// another game, the game loads all the same and its history starts at its
// year; only what was there and could not be taken is told.
// Saving the game again years later adds those years to its history's
// file and leaves the rest as it was; the load takes the grown file whole.
TEST(Verlaufsdatei, SavingAgainAddsTheYearsSinceAndLoadsAsOne) {
    Gespeichert f;
    const auto vorher = dateiLesen("reich.kvl");
    f.g.jahre(3);
    const Speicherbericht gespeichert = SpielSpeichern(f.g.s, "reich.kel", f.g.d);
    ASSERT_TRUE(gespeichert.spiel && gespeichert.verlauf);
    const auto nachher = dateiLesen("reich.kvl");
    ASSERT_TRUE(vorher && nachher);
    EXPECT_TRUE(nachher->starts_with(*vorher));
    EXPECT_EQ(nachher->substr(vorher->size(), 11), "nachtrag 3\n");
    Spielstand t = test::testSpiel(100);
    const Ladebericht b = f.laden(t);
    ASSERT_TRUE(b.geladen());
    EXPECT_EQ(b.verlaufGrund, "");
    EXPECT_EQ(t.Geschichte, f.g.s.Geschichte);
    EXPECT_EQ(t.Geschichte.jahre().size(), 9U);

    // The loaded game, a year on, adds that year to the file it came from.
    FesterZufall z;
    FakeDialoge d;
    Jahreswechsel(t, z, d);
    const auto geladenVorher = dateiLesen("reich.kvl");
    ASSERT_TRUE(SpielSpeichern(t, "reich.kel", d).verlauf);
    const auto geladenNachher = dateiLesen("reich.kvl");
    ASSERT_TRUE(geladenVorher && geladenNachher);
    EXPECT_EQ(geladenNachher->substr(0, geladenVorher->size()), *geladenVorher);
    EXPECT_EQ(geladenNachher->substr(geladenVorher->size(), 11), "nachtrag 1\n");
    Spielstand u = test::testSpiel(100);
    ASSERT_TRUE(f.laden(u).geladen());
    EXPECT_EQ(u.Geschichte, t.Geschichte);

    // A file of version 2 is not grown: the first save writes version 3 whole.
    ASSERT_TRUE(atomarSchreiben("reich.kvl", "Keltosar-Verlauf 2\njahre 0\npruefsumme aa37ff91fd7981e7\n"));
    Spielstand alt = test::testSpiel(100);
    ASSERT_TRUE(f.laden(alt).geladen());
    ASSERT_TRUE(SpielSpeichern(alt, "reich.kel", d).verlauf);
    EXPECT_EQ(dateiLesen("reich.kvl"), verlaufText(alt.Geschichte));
}

TEST(Verlaufsdatei, ACompanionThatCannotBeWrittenIsToldAndLeavesNoOlderOne) {
    Gespeichert f;
    // A folder where the companion belongs: the game is written, its
    // history cannot be, and what stood there is gone, so no later load
    // takes an older history for this game.
    std::filesystem::remove("reich.kvl");
    std::filesystem::create_directory("reich.kvl");
    f.g.jahre(1);
    const Speicherbericht b = SpielSpeichern(f.g.s, "reich.kel", f.g.d);
    EXPECT_TRUE(b.spiel);
    EXPECT_FALSE(b.verlauf);
    EXPECT_FALSE(std::filesystem::exists("reich.kvl"));
    Spielstand t = test::testSpiel(100);
    const Ladebericht l = f.laden(t);
    ASSERT_TRUE(l.geladen());
    EXPECT_EQ(t.Jahr, 1693);
    EXPECT_TRUE(t.Geschichte.empty());
    EXPECT_EQ(l.verlaufHinweis, "");

    // A game that cannot be written tries no companion.
    const Speicherbericht nichts = SpielSpeichern(f.g.s, "fehlt/reich.kel", f.g.d);
    EXPECT_FALSE(nichts.spiel);
    EXPECT_FALSE(nichts.verlauf);
}

TEST(Verlaufsdatei, TheEmergencySaveKeepsTheHistoryBesideIt) {
    test::TempOrdner ordner;
    Spiel g;
    g.jahre(3);
    ASSERT_TRUE(notfallSpeichern(g.s));
    const auto bytes = dateiLesen(verlaufPfad(g.s.Dateien.notfall));
    ASSERT_TRUE(bytes.has_value());
    Verlauf v;
    ASSERT_TRUE(verlaufLesen(*bytes, v).gelesen);
    EXPECT_EQ(v, g.s.Geschichte);
    EXPECT_EQ(v.jahre().size(), 3U);
}

TEST(Verlaufsdatei, LoadWithoutAGoodCompanionStartsTheHistoryAtTheGamesYear) {
    const struct {
        const char *name;
        std::function<void()> anrichten;
        bool hinweis;
    } faelle[] = {
        {"missing", [] { std::filesystem::remove("reich.kvl"); }, false},
        {"damaged",
         [] {
             std::string b = *dateiLesen("reich.kvl");
             b[b.size() / 2] ^= 0x20;
             ASSERT_TRUE(atomarSchreiben("reich.kvl", b));
         },
         true},
        {"cut short", [] { ASSERT_TRUE(atomarSchreiben("reich.kvl", dateiLesen("reich.kvl")->substr(0, 100))); }, true},
        {"a folder",
         [] {
             std::filesystem::remove("reich.kvl");
             std::filesystem::create_directory("reich.kvl");
         },
         true},
        {"of another year",
         [] {
             Verlauf v;
             v.anhaengen(jahrMit(1600, "anderswo"));
             ASSERT_TRUE(atomarSchreiben("reich.kvl", verlaufText(v)));
         },
         true},
    };
    for (const auto &fall : faelle) {
        Gespeichert f;
        fall.anrichten();
        Spielstand t = test::testSpiel(100);
        t.Geschichte.anhaengen(jahrMit(1699, "ein anderes Spiel"));
        const Ladebericht b = f.laden(t);
        ASSERT_TRUE(b.geladen()) << fall.name;
        EXPECT_EQ(t.Jahr, 1694) << fall.name;
        EXPECT_TRUE(t.Geschichte.empty()) << fall.name;
        EXPECT_EQ(b.verlaufGrund.empty(), !fall.hinweis) << fall.name << ": " << b.verlaufGrund;
        EXPECT_EQ(b.verlaufHinweis.empty(), !fall.hinweis) << fall.name;
        if (fall.hinweis) {
            EXPECT_EQ(b.verlaufHinweis,
                      "Der Verlauf dieses Spiels ließ sich nicht lesen; er beginnt neu mit dem Jahr 1694 v. Chr.");
        }
        // The history goes on from the loaded year.
        FesterZufall z;
        FakeDialoge d;
        Jahreswechsel(t, z, d);
        ASSERT_EQ(t.Geschichte.jahre().size(), 1U) << fall.name;
        EXPECT_EQ(t.Geschichte.jahre()[0].zahlen.jahr, 1693) << fall.name;
    }
}
