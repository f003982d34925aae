// SPDX-License-Identifier: GPL-3.0-or-later
// The reign's history: what the year turn records, its bound, the companion
// file beside a saved game and the load that takes it or leaves it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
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

// Each saved game has a companion of its own, whatever its name: before,
// "Babylon.1650" and "Babylon.1600" shared "Babylon.kvl", and saving one
// emptied the other's history.
TEST(Verlaufsdatei, EverySavedGameHasACompanionOfItsOwn) {
    const struct {
        const char *spiel;
        const char *begleiter;
        const char *frueher;
    } faelle[] = {
        {"Spiel.kel", "Spiel.kel.kvl", "Spiel.kvl"},
        {"Autosave.kel", "Autosave.kel.kvl", "Autosave.kvl"},
        {"ordner.d/spiel", "ordner.d/spiel.kvl", "ordner.d/spiel.kvl"},
        {"alt.kvl", "alt.kvl.kvl", "alt.kvl.kvl"},
        {"/tmp/a b.KEL", "/tmp/a b.KEL.kvl", "/tmp/a b.kvl"},
        {"Babylon.1650", "Babylon.1650.kvl", "Babylon.kvl"},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(verlaufPfad(f.spiel), std::filesystem::path(f.begleiter)) << f.spiel;
        EXPECT_EQ(alterVerlaufPfad(f.spiel), std::filesystem::path(f.frueher)) << f.spiel;
    }
    const char *namen[] = {"Babylon.1650", "Babylon.1600", "Babylon", "Babylon.kel", "Spiel 1.1", "Spiel 1.2"};
    for (const char *a : namen)
        for (const char *b : namen)
            if (std::string(a) != b) {
                EXPECT_NE(verlaufPfad(a), verlaufPfad(b)) << a << " / " << b;
            }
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
    VerlaufJahr verloren;
    verloren.zahlen.jahr = 1677;
    verloren.zahlen.fehlt = true;
    v.anhaengen(verloren);
    const VerlaufSiegel siegel{0x0123456789abcdefULL, 1000, "Jürgen Weiß", 0, "Arabien ist erobert!\r\n\r\n"};
    const std::string text = verlaufText(v, siegel);
    EXPECT_TRUE(text.starts_with("Keltosar-Verlauf 4\njahre " + std::to_string(v.jahre().size()) + "\n1699 "))
        << text.substr(0, 80);
    EXPECT_NE(text.find("\n1677 fehlt\nspielstand 0123456789abcdef 1000 Jürgen Weiß\noffen 24\nArabien ist "
                        "erobert!\r\n\r\n\npruefsumme "),
              std::string::npos);
    Verlauf zurueck;
    const VerlaufLesebericht b = verlaufLesen(text, zurueck);
    ASSERT_TRUE(b.gelesen) << b.zeile << ": " << b.grund;
    EXPECT_EQ(zurueck, v);
    ASSERT_EQ(b.siegel.size(), 1U);
    EXPECT_EQ(b.siegel[0], (VerlaufSiegel{siegel.spielstand, 1000, "Jürgen Weiß", v.jahre().size(), siegel.offen}));
    ASSERT_GE(zurueck.jahre().size(), 3U);
    EXPECT_TRUE(zurueck.jahre()[zurueck.jahre().size() - 3].berichtVerworfen);
    EXPECT_FALSE(zurueck.jahre()[zurueck.jahre().size() - 2].berichtVerworfen);
    EXPECT_TRUE(zurueck.jahre().back().zahlen.fehlt);
    EXPECT_EQ(verlaufText(zurueck, siegel), text);

    Verlauf leer;
    ASSERT_TRUE(verlaufLesen(verlaufText(Verlauf(), siegel), leer).gelesen);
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
        {"another version", versiegeln1("Keltosar-Verlauf 5\njahre 0\n"), 1, "not a history file"},
        {"a lost year before version 4", ersetzt("1698 530 1000 2000 3000 -1 1 10 2 1 5 -1", "1698 fehlt"), 6,
         "not a whole number"},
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

// Version 4 as the game writes it whole and then grows it, pinned by
// checksums computed apart from this code: the function of version 2 over
// every byte of the file before each seal. A save with no year since adds a
// seal of its own, for the game it was saved with.
TEST(Verlaufsdatei, VersionFourIsWrittenWholeAndGrowsBySupplements) {
    test::TempOrdner ordner;
    Verlauf v;
    VerlaufJahr jahr = jahrMit(1699, "\xC3\xA4 und \xE2\x82\xAC");
    jahr.zahlen = {1699, 520, 1000, 2000, 3000, 6, 1, 0, 0, 0, 0};
    v.anhaengen(jahr);
    const std::string ganz =
        "Keltosar-Verlauf 4\njahre 1\n1699 520 1000 2000 3000 6 1 0 0 0 0 10\n\xC3\xA4 und \xE2\x82\xAC\n"
        "spielstand 00000000000000ab 100 J\xC3\xBCrgen\noffen 0\npruefsumme 5b78055243db8d26\n";
    EXPECT_EQ(verlaufText(v, {0xab, 100, "Jürgen", 0}), ganz);
    std::optional<VerlaufAblage> ablage;
    ASSERT_EQ(verlaufSpeichern(v, "reich.kvl", {0xab, 100, "Jürgen", 0}, ablage), VerlaufSchreibfehler::Keiner);
    EXPECT_EQ(dateiLesen("reich.kvl"), ganz);

    VerlaufJahr naechstes = jahrMit(1698, "neu");
    naechstes.zahlen = {1698, 530, 900, 1900, 3100, 7, 1, 0, 0, 0, 0};
    v.anhaengen(naechstes);
    VerlaufJahr verloren;
    verloren.zahlen.jahr = 1697;
    verloren.zahlen.fehlt = true;
    v.anhaengen(verloren);
    ASSERT_EQ(verlaufSpeichern(v, "reich.kvl", {0xcd, 100, "Jürgen", 0, "Arabien ist erobert!\r\n"}, ablage),
              VerlaufSchreibfehler::Keiner);
    const std::string gewachsen = ganz +
                                  "nachtrag 2\n1698 530 900 1900 3100 7 1 0 0 0 0 3\nneu\n1697 fehlt\n"
                                  "spielstand 00000000000000cd 100 J\xC3\xBCrgen\noffen 22\nArabien ist erobert!\r\n\n"
                                  "pruefsumme 2c0ac001f983d1ff\n";
    EXPECT_EQ(dateiLesen("reich.kvl"), gewachsen);

    ASSERT_EQ(verlaufSpeichern(v, "reich.kvl", {0xef, 250, "Jürgen", 0}, ablage), VerlaufSchreibfehler::Keiner);
    const std::string versiegelt =
        gewachsen + "nachtrag 0\nspielstand 00000000000000ef 250 J\xC3\xBCrgen\noffen 0\npruefsumme e899d863cf0928c2\n";
    EXPECT_EQ(dateiLesen("reich.kvl"), versiegelt);
    Verlauf zurueck;
    const std::filesystem::path herkunft = "reich.kvl";
    const VerlaufLesebericht b = verlaufLesen(versiegelt, zurueck, &herkunft);
    ASSERT_TRUE(b.gelesen) << b.zeile << ": " << b.grund;
    EXPECT_EQ(zurueck, v);
    EXPECT_EQ(b.siegel, (std::vector<VerlaufSiegel>{{0xab, 100, "Jürgen", 1},
                                                    {0xcd, 100, "Jürgen", 3, "Arabien ist erobert!\r\n"},
                                                    {0xef, 250, "Jürgen", 3}}));
    // Read from its file, the history grows that file further.
    ASSERT_TRUE(zurueck.ablage.has_value());
    EXPECT_EQ(zurueck.ablage->laenge, versiegelt.size());

    // Damage in a supplement is refused at its line, like any other.
    abgelehnt({
        {"cut inside the supplement", gewachsen.substr(0, gewachsen.size() - 120), 9,
         "ends before all years were read"},
        {"cut inside the open text", gewachsen.substr(0, gewachsen.size() - 30), 14,
         "ends inside the report's open text"},
        {"open text longer than said", std::string(gewachsen).replace(gewachsen.find("offen 22"), 8, "offen 21"), 15,
         "checksum is missing"},
        {"a seal without its open text", ganz + "nachtrag 0\nspielstand 00000000000000ef 250 J\npruefsumme 0\n", 10,
         "not counted"},
        {"a supplement without its game",
         ganz + "nachtrag 1\n1698 530 900 1900 3100 7 1 0 0 0 0 3\nneu\npruefsumme 0000000000000000\n", 11,
         "is not named"},
        {"a seal without its checksum", ganz + "nachtrag 0\nspielstand 00000000000000ef 250 J\noffen 0\n", 11,
         "checksum is missing"},
        {"a game named in capitals", std::string(ganz).replace(ganz.find("00000000000000ab"), 16, "00000000000000AB"),
         5, "is not named"},
        {"a supplement sealed over itself only",
         ganz + "nachtrag 0\nspielstand 00000000000000ef 250 J\noffen 0\npruefsumme 5b78055243db8d26\n", 11,
         "does not match"},
        {"a year of the supplement running backwards",
         std::string(gewachsen).replace(gewachsen.find("\n1698 "), 6, "\n1700 "), 9, "do not run as the game does"},
        {"a lost year running backwards", std::string(gewachsen).replace(gewachsen.find("1697 fehlt"), 4, "1699"), 11,
         "do not run as the game does"},
    });
}

// Version 3, which the game wrote before its seals named the saved game,
// pinned as it wrote it, still reads; it is never grown, but written whole
// as version 4 by the first save.
TEST(Verlaufsdatei, VersionThreeStillReads) {
    const std::string ganz =
        "Keltosar-Verlauf 3\njahre 1\n1699 520 1000 2000 3000 6 1 0 0 0 0 10\n\xC3\xA4 und \xE2\x82\xAC\n"
        "pruefsumme f3999dd53d398790\n";
    const std::string gewachsen =
        ganz + "nachtrag 1\n1698 530 900 1900 3100 7 1 0 0 0 0 3\nneu\npruefsumme 2dd9993bf09d2f3d\n";
    Verlauf zurueck;
    const std::filesystem::path herkunft = "reich.kvl";
    const VerlaufLesebericht b = verlaufLesen(gewachsen, zurueck, &herkunft);
    ASSERT_TRUE(b.gelesen) << b.zeile << ": " << b.grund;
    EXPECT_EQ(b.version, 3);
    EXPECT_TRUE(b.siegel.empty());
    ASSERT_EQ(zurueck.jahre().size(), 2U);
    EXPECT_EQ(zurueck.jahre()[1].bericht, "neu");
    EXPECT_FALSE(zurueck.ablage.has_value());
    abgelehnt({
        {"an empty supplement", ganz + "nachtrag 0\npruefsumme 0000000000000000\n", 6, "no supplement"},
        {"a supplement after a seal of version 2",
         "Keltosar-Verlauf 2\njahre 0\npruefsumme aa37ff91fd7981e7\nnachtrag 1\n", 4, "after the checksum"},
    });
}

// A save adds to a file only while it holds exactly what the last save left
// there, read whole (not its size and time), and no older year changed; in
// every other case the whole file is written and reads back as the history.
TEST(Verlaufsdatei, ASaveAddsOnlyToTheFileItLeft) {
    test::TempOrdner ordner;
    Verlauf v;
    std::optional<VerlaufAblage> ablage;
    const VerlaufSiegel siegel{1, 100, "Tester", 0};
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
         [&] { ASSERT_TRUE(atomarSchreiben("reich.kvl", verlaufText(Verlauf(), siegel))); }, false},
        {"the file cut by a byte",
         [] { std::filesystem::resize_file("reich.kvl", std::filesystem::file_size("reich.kvl") - 1); }, false},
        {"a byte changed, its size and time put back",
         [] {
             const auto zeit = std::filesystem::last_write_time("reich.kvl");
             std::string b = *dateiLesen("reich.kvl");
             b[b.find("Jahr 1695")] = 'j';
             std::FILE *f = std::fopen("reich.kvl", "r+b");
             ASSERT_NE(f, nullptr);
             ASSERT_EQ(std::fwrite(b.data(), 1, b.size(), f), b.size());
             std::fclose(f);
             std::filesystem::last_write_time("reich.kvl", zeit);
         },
         false},
        {"a second name for the same file", [] { std::filesystem::create_hard_link("reich.kvl", "zweiter.kvl"); },
         false},
        {"the file gone", [] { std::filesystem::remove("reich.kvl"); }, false},
        {"saved elsewhere in between",
         [&] { ASSERT_EQ(verlaufSpeichern(v, "anders.kvl", siegel, ablage), VerlaufSchreibfehler::Keiner); }, false},
        {"all cleared and played anew",
         [&v] {
             const Verlauf alt = v;
             v.leeren();
             for (const VerlaufJahr &j : alt.jahre()) v.anhaengen(j);
         },
         false},
    };
    for (const auto &f : faelle) {
        ASSERT_EQ(verlaufSpeichern(v, "reich.kvl", siegel, ablage), VerlaufSchreibfehler::Keiner) << f.name;
        const auto vorher = dateiLesen("reich.kvl");
        f.dazwischen();
        naechstesJahr();
        ASSERT_EQ(verlaufSpeichern(v, "reich.kvl", siegel, ablage), VerlaufSchreibfehler::Keiner) << f.name;
        const std::string datei = dateiLesen("reich.kvl").value_or("");
        EXPECT_EQ(datei.find("\nnachtrag ") != std::string::npos, f.angehaengt) << f.name;
        if (!f.angehaengt) {
            EXPECT_EQ(datei, verlaufText(v, siegel)) << f.name;
        }
        EXPECT_TRUE(gespeichertWieGelesen("reich.kvl")) << f.name;
        // The other name of a hard link keeps what it held.
        if (std::filesystem::exists("zweiter.kvl")) {
            EXPECT_EQ(dateiLesen("zweiter.kvl"), vorher) << f.name;
            std::filesystem::remove("zweiter.kvl");
        }
        std::filesystem::remove("reich.kvl");
    }

    // A copy made before the last save went its own way: the file holds the
    // other way's year, so the copy is written whole.
    Verlauf stamm;
    std::optional<VerlaufAblage> stammAblage;
    stamm.anhaengen(jahrMit(1700, "gemeinsam"));
    const Verlauf kopie0 = stamm;
    stamm.anhaengen(jahrMit(1699, "hier"));
    ASSERT_EQ(verlaufSpeichern(stamm, "stamm.kvl", siegel, stammAblage), VerlaufSchreibfehler::Keiner);
    Verlauf kopie = kopie0;
    kopie.anhaengen(jahrMit(1699, "dort"));
    ASSERT_EQ(verlaufSpeichern(kopie, "stamm.kvl", siegel, stammAblage), VerlaufSchreibfehler::Keiner);
    EXPECT_EQ(dateiLesen("stamm.kvl"), verlaufText(kopie, siegel));

    // An older year's text dropped for the bound: the whole file again.
    Verlauf eng(40);
    std::optional<VerlaufAblage> engAblage;
    eng.anhaengen(jahrMit(1700, std::string(30, 'a')));
    ASSERT_EQ(verlaufSpeichern(eng, "eng.kvl", siegel, engAblage), VerlaufSchreibfehler::Keiner);
    eng.anhaengen(jahrMit(1699, std::string(30, 'b')));
    ASSERT_TRUE(eng.jahre().front().berichtVerworfen);
    ASSERT_EQ(verlaufSpeichern(eng, "eng.kvl", siegel, engAblage), VerlaufSchreibfehler::Keiner);
    EXPECT_EQ(dateiLesen("eng.kvl"), verlaufText(eng, siegel));
}

namespace {

constexpr const char *kBegleiter = "reich.kel.kvl";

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
    // The seal of the saved game as it stands in its file now, saved from `s`.
    VerlaufSiegel siegel(const Spielstand &s) const { return siegelFuer(s, dateiLesen("reich.kel").value_or("")); }
    VerlaufSiegel siegel() const { return siegel(g.s); }
};

// The messages a save or load showed, by title and text.
std::vector<std::string> meldungen(const FakeDialoge &d) {
    std::vector<std::string> aus;
    for (const auto &a : d.protokoll) aus.push_back(a.titel + ": " + a.text);
    return aus;
}
std::string alsText(const Meldung &m) { return m.titel + ": " + m.text; }

}  // namespace

TEST(Verlaufsdatei, SaveAndLoadKeepTheHistoryAndTheNextYearContinuesIt) {
    Gespeichert f;
    ASSERT_TRUE(std::filesystem::exists(kBegleiter));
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

// Saving the game again years later adds those years to its history's
// file and leaves the rest as it was; the load takes the grown file whole.
TEST(Verlaufsdatei, SavingAgainAddsTheYearsSinceAndLoadsAsOne) {
    Gespeichert f;
    const auto vorher = dateiLesen(kBegleiter);
    f.g.jahre(3);
    const Speicherbericht gespeichert = SpielSpeichern(f.g.s, "reich.kel", f.g.d);
    ASSERT_TRUE(gespeichert.spiel && gespeichert.verlauf);
    const auto nachher = dateiLesen(kBegleiter);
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
    const auto geladenVorher = dateiLesen(kBegleiter);
    ASSERT_TRUE(SpielSpeichern(t, "reich.kel", d).verlauf);
    const auto geladenNachher = dateiLesen(kBegleiter);
    ASSERT_TRUE(geladenVorher && geladenNachher);
    EXPECT_EQ(geladenNachher->substr(0, geladenVorher->size()), *geladenVorher);
    EXPECT_EQ(geladenNachher->substr(geladenVorher->size(), 11), "nachtrag 1\n");
    Spielstand u = test::testSpiel(100);
    ASSERT_TRUE(f.laden(u).geladen());
    EXPECT_EQ(u.Geschichte, t.Geschichte);
}

// What the report gained after the year turn (a campaign's conquest, a
// command's message) is kept beside the history by a save, and the year
// after the load records it with what the load added, newest first, as the
// yearbook promises. Before, the load's new report lost it.
TEST(Verlaufsdatei, MessagesAfterTheYearTurnSurviveASaveAndLoad) {
    Gespeichert f;
    berichtHinzufuegen(f.g.s, "Arabien ist erobert!");
    ASSERT_TRUE(SpielSpeichern(f.g.s, "reich.kel", f.g.d).verlauf);
    Spielstand t = test::testSpiel(100);
    ASSERT_TRUE(f.laden(t).geladen());
    EXPECT_EQ(t.Geschichte.offen, "Arabien ist erobert!\r\n\r\n");
    FesterZufall z;
    FakeDialoge d;
    Jahreswechsel(t, z, d);
    const std::string &jahr = t.Geschichte.jahre().back().bericht;
    ASSERT_NE(jahr.find("Arabien ist erobert!"), std::string::npos) << jahr;
    EXPECT_LT(jahr.find(fortsetzungsAbsatz(t)), jahr.find("Arabien ist erobert!"));
    EXPECT_EQ(t.Geschichte.offen, "");
    // Saved again after that year: nothing is left open, and nothing twice.
    ASSERT_TRUE(SpielSpeichern(t, "reich.kel", d).verlauf);
    Spielstand u = test::testSpiel(100);
    ASSERT_TRUE(f.laden(u).geladen());
    EXPECT_EQ(u.Geschichte, t.Geschichte);
    EXPECT_EQ(u.Geschichte.offen, "");
}

// A history the earlier versions wrote beside "reich.kel" as "reich.kvl" is
// still found while the game has no companion of the new name; the first
// save writes the new one, version 4, and leaves the old file alone.
TEST(Verlaufsdatei, AHistoryUnderTheEarlierNameIsStillFound) {
    Gespeichert f;
    Verlauf v3 = f.g.s.Geschichte;
    std::string text = verlaufText(v3, f.siegel());
    // The same years as version 3 wrote them: no seal line, its own checksum.
    const auto siegelZeile = text.rfind("spielstand ");
    text = "Keltosar-Verlauf 3" + text.substr(std::string("Keltosar-Verlauf 4").size(),
                                              siegelZeile - std::string("Keltosar-Verlauf 4").size());
    ASSERT_TRUE(atomarSchreiben(
        "reich.kvl", text + "pruefsumme " + [&] {
            char hex[17];
            std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(spielstandFingerabdruck(text)));
            return std::string(hex);
        }() + "\n"));
    std::filesystem::remove(kBegleiter);
    Spielstand t = test::testSpiel(100);
    const Ladebericht b = f.laden(t);
    ASSERT_TRUE(b.geladen());
    EXPECT_EQ(b.verlaufHinweis, "");
    EXPECT_EQ(t.Geschichte, f.g.s.Geschichte);
    const auto alt = dateiLesen("reich.kvl");
    FakeDialoge d;
    ASSERT_TRUE(SpielSpeichern(t, "reich.kel", d).verlauf);
    EXPECT_EQ(dateiLesen(kBegleiter), verlaufText(t.Geschichte, f.siegel(t)));
    EXPECT_EQ(dateiLesen("reich.kvl"), alt);

    // Under the earlier name, a file that is not this game's is passed over in silence.
    std::filesystem::remove(kBegleiter);
    Verlauf fremd;
    fremd.anhaengen(jahrMit(1500, "anderswo"));
    ASSERT_TRUE(atomarSchreiben("reich.kvl", verlaufText(fremd, {}).replace(17, 1, "3")));
    Spielstand u = test::testSpiel(100);
    const Ladebericht c = f.laden(u);
    ASSERT_TRUE(c.geladen());
    EXPECT_EQ(c.verlaufHinweis, "");
    EXPECT_TRUE(u.Geschichte.empty());
}

// Nothing of the player's is written, grown or removed through a link or in
// place of anything but a plain file; the player is told what was not
// written, and the game itself is saved wherever it can be.
TEST(Verlaufsdatei, NothingIsWrittenThroughALinkOrInPlaceOfAForeignObject) {
    namespace fs = std::filesystem;
    const struct {
        const char *name;
        const char *datei;  // what stands under a foreign name
        std::function<void(const fs::path &)> anlegen;
        bool spielGeschrieben;
    } faelle[] = {
        {"the history a link to a file outside", kBegleiter,
         [](const fs::path &aussen) { fs::create_symlink(aussen / "bashrc", kBegleiter); }, true},
        {"the history a dangling link", kBegleiter,
         [](const fs::path &aussen) { fs::create_symlink(aussen / "neu", kBegleiter); }, true},
        {"the history an empty folder", kBegleiter, [](const fs::path &) { fs::create_directory(kBegleiter); }, true},
        {"the history a pipe", kBegleiter, [](const fs::path &) { ASSERT_EQ(::mkfifo(kBegleiter, 0600), 0); }, true},
        {"the history a link to a device", kBegleiter,
         [](const fs::path &) { fs::create_symlink("/dev/null", kBegleiter); }, true},
        {"the game a link to a file outside", "reich.kel",
         [](const fs::path &aussen) { fs::create_symlink(aussen / "bashrc", "reich.kel"); }, false},
        {"the game a dangling link", "reich.kel",
         [](const fs::path &aussen) { fs::create_symlink(aussen / "neu", "reich.kel"); }, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        test::TempOrdner ordner;
        const fs::path aussen = fs::current_path() / "aussen";
        fs::create_directory(aussen);
        ASSERT_TRUE(atomarSchreiben(aussen / "bashrc", "alias ls='ls -F'\n"));
        fs::create_directory("spiel");
        fs::current_path("spiel");
        f.anlegen(aussen);
        const auto art = fs::symlink_status(f.datei).type();

        Spiel g;
        g.s.Spielername = "id>pw;";
        g.jahre(2);
        g.d.protokoll.clear();
        const Speicherbericht b = SpielSpeichern(g.s, "reich.kel", g.d);
        EXPECT_EQ(b.spiel, f.spielGeschrieben);
        EXPECT_FALSE(b.verlauf);
        // What was outside stays as it was, and nothing new appeared there.
        EXPECT_EQ(dateiLesen(aussen / "bashrc"), "alias ls='ls -F'\n");
        EXPECT_FALSE(fs::exists(fs::symlink_status(aussen / "neu")));
        EXPECT_EQ(fs::symlink_status(f.datei).type(), art);
        const fs::path platz = f.datei;
        if (f.spielGeschrieben) {
            EXPECT_EQ(meldungen(g.d),
                      (std::vector<std::string>{alsText(verlaufNichtGespeichert(platz, VerlaufSchreibfehler::Platz))}));
            EXPECT_NE(g.d.protokoll.back().text.find("„reich.kel.kvl“ steht " + platzText(platzVon(platz))),
                      std::string::npos);
            EXPECT_EQ(spielstandFingerabdruck(dateiLesen("reich.kel").value_or("")),
                      spielstandFingerabdruck(*spielstandText(g.s, kAus)));
        } else {
            EXPECT_EQ(meldungen(g.d),
                      (std::vector<std::string>{alsText(speicherFehler()),
                                                alsText(spielNichtAnSeinemPlatz(platz, Platz::Verknuepfung))}));
            EXPECT_FALSE(fs::exists(kBegleiter));
        }

        // The automatic save on exit goes through the same writer.
        FakeDialoge d;
        g.s.Dateien = Dateiorte{};
        fs::create_symlink(aussen / "bashrc", "Autosave.kel.kvl");
        EXPECT_TRUE(autosaveSpeichern(g.s, d).spiel);
        EXPECT_EQ(dateiLesen(aussen / "bashrc"), "alias ls='ls -F'\n");
        EXPECT_TRUE(fs::is_symlink("Autosave.kel.kvl"));
        // So does the emergency save, which says nothing.
        fs::create_symlink(aussen / "bashrc", "Notfall.kel.kvl");
        EXPECT_TRUE(notfallSpeichern(g.s));
        EXPECT_EQ(dateiLesen(aussen / "bashrc"), "alias ls='ls -F'\n");
        fs::current_path(ordner.pfad());
    }
}

// The file system refuses the history (a full disk): the game is saved, the
// history there before stays as it was and the player is told; the next
// load takes that history and marks the years it lacks as lost.
TEST(Verlaufsdatei, AHistoryThatCannotBeWrittenKeepsTheOneBefore) {
    Gespeichert f;
    const auto vorher = dateiLesen(kBegleiter);
    ASSERT_TRUE(vorher.has_value());
    f.g.jahre(2);
    ASSERT_TRUE(f.g.s.laeuft());
    const auto spielText = spielstandText(f.g.s, kAus);
    ASSERT_GT(vorher->size(), spielText->size() + 1024) << spielText->size();

    // No file may grow beyond the game's size: the game fits, the history does not.
    struct rlimit alt {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit eng = alt;
    eng.rlim_cur = spielText->size() + 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    FakeDialoge d;
    const Speicherbericht b = SpielSpeichern(f.g.s, "reich.kel", d);
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal);

    EXPECT_TRUE(b.spiel);
    EXPECT_FALSE(b.verlauf);
    EXPECT_EQ(dateiLesen(kBegleiter), vorher);
    EXPECT_EQ(dateiLesen("reich.kel"), spielText);
    EXPECT_EQ(
        meldungen(d),
        (std::vector<std::string>{alsText(verlaufNichtGespeichert(kBegleiter, VerlaufSchreibfehler::Schreiben))}));
    // Only the game's and its history's names are in the folder: no temporary file is left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2);

    Spielstand t = test::testSpiel(100);
    FakeDialoge l;
    const Ladebericht geladen = SpielLaden(t, "reich.kel", l);
    ASSERT_TRUE(geladen.geladen()) << geladen.zeile << ": " << geladen.grund;
    ASSERT_EQ(t.Geschichte.jahre().size(), f.g.s.Geschichte.jahre().size());
    for (std::size_t k = 0; k + 2 < t.Geschichte.jahre().size(); ++k)
        EXPECT_EQ(t.Geschichte.jahre()[k], f.g.s.Geschichte.jahre()[k]) << k;
    for (std::size_t k = t.Geschichte.jahre().size() - 2; k < t.Geschichte.jahre().size(); ++k) {
        EXPECT_TRUE(t.Geschichte.jahre()[k].zahlen.fehlt) << k;
        EXPECT_EQ(t.Geschichte.jahre()[k].zahlen.jahr, f.g.s.Geschichte.jahre()[k].zahlen.jahr) << k;
    }
    EXPECT_EQ(geladen.verlaufHinweis,
              "  Dem Verlauf „reich.kel.kvl“ fehlen die Jahre 1693 bis 1692 v. Chr.;\r\n  sie sind in ihm als "
              "verloren vermerkt.   ");
    EXPECT_EQ(l.protokoll.back().text, geladen.verlaufHinweis);
    // Saved again with room on the disk, the history is whole again, its lost years kept as lost.
    FakeDialoge w;
    ASSERT_TRUE(SpielSpeichern(t, "reich.kel", w).verlauf);
    Spielstand u = test::testSpiel(100);
    ASSERT_TRUE(f.laden(u).geladen());
    EXPECT_EQ(u.Geschichte, t.Geschichte);
}

// What a load makes of the history beside the game, case by case: a
// history that runs on past the game is cut back to it, another game's is
// refused and said so, and the history goes on from the game's year.
TEST(Verlaufsdatei, ALoadTakesOnlyItsOwnHistory) {
    // An older copy of the game put back: the history is cut back to where
    // that copy was saved, not thrown away.
    {
        Gespeichert f;
        const Verlauf damals = f.g.s.Geschichte;
        const auto altesSpiel = dateiLesen("reich.kel");
        f.g.jahre(3);
        ASSERT_TRUE(SpielSpeichern(f.g.s, "reich.kel", f.g.d).verlauf);
        ASSERT_TRUE(atomarSchreiben("reich.kel", *altesSpiel));
        Spielstand t = test::testSpiel(100);
        const Ladebericht b = f.laden(t);
        ASSERT_TRUE(b.geladen());
        EXPECT_EQ(b.verlaufHinweis, "");
        EXPECT_EQ(t.Geschichte, damals);
        FakeDialoge d;
        ASSERT_TRUE(SpielSpeichern(t, "reich.kel", d).verlauf);
        EXPECT_EQ(dateiLesen(kBegleiter), verlaufText(damals, f.siegel(t)));
    }
    // A crash after the history was written and before the game was: the
    // game on the disk is the one before, and so is the history it loads.
    {
        Gespeichert f;
        const Verlauf damals = f.g.s.Geschichte;
        f.g.jahre(2);
        const auto neu = spielstandText(f.g.s, kAus);
        ASSERT_EQ(verlaufSpeichern(f.g.s.Geschichte, kBegleiter,
                                   {spielstandFingerabdruck(*neu), f.g.s.Spieldauer, f.g.s.Spielername, 0},
                                   f.g.s.Geschichte.ablage),
                  VerlaufSchreibfehler::Keiner);
        Spielstand t = test::testSpiel(100);
        ASSERT_TRUE(f.laden(t).geladen());
        EXPECT_EQ(t.Geschichte, damals);
    }
    // Another game saved under the name, killed after its history and before
    // the game: the history that was there waits aside for the game there,
    // and the load takes it. A save that finishes leaves nothing aside.
    {
        Gespeichert f;
        const Verlauf eigen = f.g.s.Geschichte;
        Spiel anderes;
        anderes.s.Spielername = "Ein anderer";
        anderes.jahre(2);
        anderes.s.Spielpfad = "reich.kel";
        ASSERT_TRUE(SpielSpeichern(anderes.s, "anders.kel", anderes.d).spiel);
        std::filesystem::rename(kBegleiter, verlaufBeiseitePfad("reich.kel"));
        std::filesystem::copy_file("anders.kel.kvl", kBegleiter);
        Spielstand t = test::testSpiel(100);
        const Ladebericht b = f.laden(t);
        ASSERT_TRUE(b.geladen());
        EXPECT_EQ(b.verlaufHinweis, "");
        EXPECT_EQ(t.Geschichte, eigen);
        FakeDialoge d;
        ASSERT_TRUE(SpielSpeichern(t, "reich.kel", d).verlauf);
        EXPECT_FALSE(std::filesystem::exists(verlaufBeiseitePfad("reich.kel")));
        ASSERT_TRUE(SpielSpeichern(anderes.s, "reich.kel", d).verlauf);
        EXPECT_FALSE(std::filesystem::exists(verlaufBeiseitePfad("reich.kel")));
        EXPECT_EQ(dateiLesen(kBegleiter), verlaufText(anderes.s.Geschichte, f.siegel(anderes.s)));
    }
    // The same player's history, saved with another state of the same year
    // (its own save failed): taken where its year's figures are the game's.
    {
        Gespeichert f;
        f.g.s.babylonien().Kasse += 1000;  // a command between two years
        FakeDialoge d;
        ASSERT_EQ(verlaufSpeichern(f.g.s.Geschichte, kBegleiter, {12345, f.g.s.Spieldauer, f.g.s.Spielername, 0},
                                   f.g.s.Geschichte.ablage),
                  VerlaufSchreibfehler::Keiner);
        Spielstand t = test::testSpiel(100);
        const Ladebericht b = f.laden(t);
        ASSERT_TRUE(b.geladen());
        EXPECT_EQ(b.verlaufHinweis, "");
        EXPECT_EQ(t.Geschichte, f.g.s.Geschichte);
    }
    // Another game's history whose last year is this game's year: its
    // figures differ, or its player or game length does. Refused, said so,
    // and replaced by the next save.
    const struct {
        const char *name;
        std::function<void(VerlaufSiegel &, Verlauf &)> anders;
    } fremde[] = {
        {"another player", [](VerlaufSiegel &s, Verlauf &) { s.spieler = "Jemand anders"; }},
        {"another game length", [](VerlaufSiegel &s, Verlauf &) { s.dauer = 250; }},
        {"other figures in the same year",
         [](VerlaufSiegel &, Verlauf &v) {
             Verlauf w;
             for (VerlaufJahr j : v.jahre()) {
                 j.zahlen.score += 11;
                 w.anhaengen(j);
             }
             v = w;
         }},
    };
    for (const auto &fall : fremde) {
        SCOPED_TRACE(fall.name);
        Gespeichert f;
        VerlaufSiegel siegel{99, f.g.s.Spieldauer, f.g.s.Spielername, 0};
        Verlauf fremd = f.g.s.Geschichte;
        fall.anders(siegel, fremd);
        ASSERT_TRUE(atomarSchreiben(kBegleiter, verlaufText(fremd, siegel)));
        Spielstand t = test::testSpiel(100);
        const Ladebericht b = f.laden(t);
        ASSERT_TRUE(b.geladen());
        EXPECT_TRUE(t.Geschichte.empty());
        EXPECT_EQ(
            b.verlaufHinweis,
            "  Der Verlauf „reich.kel.kvl“ gehört zu einem anderen Spiel\r\n  und wird nicht übernommen.\r\n  Der "
            "Verlauf dieses Spiels beginnt neu mit dem Jahr 1694 v. Chr.;\r\n  das nächste Speichern ersetzt ihn.   ");
        FakeDialoge d;
        ASSERT_TRUE(SpielSpeichern(t, "reich.kel", d).verlauf);
        EXPECT_EQ(dateiLesen(kBegleiter), verlaufText(t.Geschichte, f.siegel(t)));
    }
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

// Without its companion, or with one that is damaged or unreadable, the game
// loads all the same and its history starts at its year; only what was
// there and could not be taken is told, and it is left where it is.
TEST(Verlaufsdatei, LoadWithoutAGoodCompanionStartsTheHistoryAtTheGamesYear) {
    const std::string neu =
        "Der Verlauf dieses Spiels beginnt neu mit dem Jahr 1694 v. Chr.;\r\n  das nächste Speichern ersetzt ihn.   ";
    const struct {
        const char *name;
        std::function<void()> anrichten;
        std::string hinweis;
    } faelle[] = {
        {"missing", [] { std::filesystem::remove(kBegleiter); }, ""},
        {"damaged",
         [] {
             std::string b = *dateiLesen(kBegleiter);
             b[b.size() / 2] ^= 0x20;
             ASSERT_TRUE(atomarSchreiben(kBegleiter, b));
         },
         "  Der Verlauf „reich.kel.kvl“ ist beschädigt.\r\n  " + neu},
        {"cut short", [] { ASSERT_TRUE(atomarSchreiben(kBegleiter, dateiLesen(kBegleiter)->substr(0, 100))); },
         "  Der Verlauf „reich.kel.kvl“ ist beschädigt.\r\n  " + neu},
        {"a folder",
         [] {
             std::filesystem::remove(kBegleiter);
             std::filesystem::create_directory(kBegleiter);
         },
         "  Der Verlauf „reich.kel.kvl“ ließ sich nicht lesen.\r\n  " + neu},
    };
    for (const auto &fall : faelle) {
        Gespeichert f;
        fall.anrichten();
        const auto art = std::filesystem::symlink_status(kBegleiter).type();
        Spielstand t = test::testSpiel(100);
        t.Geschichte.anhaengen(jahrMit(1699, "ein anderes Spiel"));
        const Ladebericht b = f.laden(t);
        ASSERT_TRUE(b.geladen()) << fall.name;
        EXPECT_EQ(t.Jahr, 1694) << fall.name;
        EXPECT_TRUE(t.Geschichte.empty()) << fall.name;
        EXPECT_EQ(b.verlaufGrund.empty(), fall.hinweis.empty()) << fall.name << ": " << b.verlaufGrund;
        EXPECT_EQ(b.verlaufHinweis, fall.hinweis) << fall.name;
        EXPECT_EQ(std::filesystem::symlink_status(kBegleiter).type(), art) << fall.name;
        // The history goes on from the loaded year.
        FesterZufall z;
        FakeDialoge d;
        Jahreswechsel(t, z, d);
        ASSERT_EQ(t.Geschichte.jahre().size(), 1U) << fall.name;
        EXPECT_EQ(t.Geschichte.jahre()[0].zahlen.jahr, 1693) << fall.name;
    }
}
