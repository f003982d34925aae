#include <gtest/gtest.h>

#include <fstream>

#include "engine/persist/datei.h"
#include "engine/persist/topliste.h"
#include "temp_ordner.h"

using namespace keltosar;

namespace {
std::string liste(const std::vector<int32_t> &scores) {
    std::vector<TopEintrag> e;
    for (std::size_t k = 0; k < scores.size(); ++k) e.push_back({"Alt" + std::to_string(k + 1), 100, scores[k]});
    return topListeText(e);
}

void schreibe(const std::string &inhalt) { std::ofstream(kTopDatei, std::ios::binary) << inhalt; }

Spielstand spiel(const std::string &name, int32_t score) {
    Spielstand s;
    s.Spielername = name;
    s.Spieldauer = 250;
    s.Score = score;
    return s;
}

std::vector<int32_t> scores() {
    std::vector<int32_t> ergebnis;
    for (const auto &e : topListeLesen(kTopDatei).eintraege) ergebnis.push_back(e.score);
    return ergebnis;
}
}  // namespace

TEST(TopListe, FirstEntryWritesTheFile) {
    test::TempOrdner ordner;
    Spielstand s = spiel("Sumu-abum", 494);
    Top10Eintrag(s);
    EXPECT_EQ(dateiLesen(kTopDatei), std::optional<std::string>(" 1 \r\nSumu-abum,250,494\r\n"));
    EXPECT_EQ(s.TopEingetragen, kAn);
}

TEST(TopListe, OrderingCases) {
    struct Fall {
        std::vector<int32_t> vorher;
        int32_t score;
        std::vector<int32_t> nachher;
        int neuAn;  // 0-based place of the new entry, -1 when not entered
    };
    const Fall faelle[] = {
        {{900, 700, 500}, 800, {900, 800, 700, 500}, 1},
        {{900, 700, 500}, -50, {900, 700, 500, -50}, 3},
        {{900, 700, 500}, 700, {900, 700, 700, 500}, 1},  // a tie goes above
        {{1000, 900, 800, 700, 600, 500, 450, 420, 410, 400},
         399,
         {1000, 900, 800, 700, 600, 500, 450, 420, 410, 400},
         -1},
        {{1000, 900, 800, 700, 600, 500, 450, 420, 410, 400},
         400,
         {1000, 900, 800, 700, 600, 500, 450, 420, 410, 400},
         9},
        {{1000, 900, 800, 700, 600, 500, 450, 420, 410, 400},
         2000,
         {2000, 1000, 900, 800, 700, 600, 500, 450, 420, 410},
         0},
    };
    for (const auto &f : faelle) {
        test::TempOrdner ordner;
        schreibe(liste(f.vorher));
        const std::string vorher = *dateiLesen(kTopDatei);
        Spielstand s = spiel("Neu", f.score);
        Top10Eintrag(s);
        EXPECT_EQ(scores(), f.nachher) << f.score;
        EXPECT_EQ(s.TopEingetragen, kAn);
        if (f.neuAn < 0) {
            EXPECT_EQ(dateiLesen(kTopDatei), vorher);
        } else {
            EXPECT_EQ(topListeLesen(kTopDatei).eintraege[static_cast<std::size_t>(f.neuAn)].name, "Neu") << f.score;
        }
    }
}

TEST(TopListe, EnteredOncePerGame) {
    test::TempOrdner ordner;
    Spielstand s = spiel("Einmal", 10);
    Top10Eintrag(s);
    s.Score = 20;
    Top10Eintrag(s);
    EXPECT_EQ(scores(), (std::vector<int32_t>{10}));
}

TEST(TopListe, NamesAreWindows1252AndNeverSplitALine) {
    test::TempOrdner ordner;
    Spielstand s = spiel("Jürgen Weiß", 5);
    Top10Eintrag(s);
    EXPECT_EQ(dateiLesen(kTopDatei), std::optional<std::string>(" 1 \r\nJ\xFCrgen Wei\xDF,250,5\r\n"));
    EXPECT_EQ(topListeLesen(kTopDatei).eintraege[0].name, "Jürgen Weiß");

    Spielstand t = spiel("A,\"B\"Ł", 4);
    Top10Eintrag(t);
    EXPECT_EQ(topListeLesen(kTopDatei).eintraege[1].name, "A??B??");
}

TEST(TopListe, MalformedFilesNeverCrashAndAreKeptAside) {
    const std::pair<std::string, std::size_t> faelle[] = {
        {" 3 \r\nA,100,5\r\n", 1},  // fewer lines than the count
        {" 11 \r\n", 0},            // count above ten
        {" -1 \r\n", 0},
        {" 2 \r\nA,100\r\nB,100,3\r\n", 0},      // missing field
        {" 1 \r\nA,100,99999999999999\r\n", 0},  // score beyond 32 bits
        {" 1 \r\nA,hundert,5\r\n", 0},
        {" 1e999 \r\n", 0},
        {std::string("\x00\xff\xfe junk", 8), 0},
        {" 2.5 \r\nA,100,1\r\nB,100,2\r\n", 0},
    };
    for (const auto &[inhalt, gelesen] : faelle) {
        test::TempOrdner ordner;
        schreibe(inhalt);
        const TopListe l = topListeLesen(kTopDatei);
        EXPECT_TRUE(l.fehlerhaft) << inhalt;
        EXPECT_EQ(l.eintraege.size(), gelesen) << inhalt;
        Spielstand s = spiel("Neu", 1);
        Top10Eintrag(s);
        EXPECT_EQ(dateiLesen("Top10.top.defekt"), inhalt);
        EXPECT_FALSE(topListeLesen(kTopDatei).fehlerhaft);
        EXPECT_EQ(topListeLesen(kTopDatei).eintraege.size(), gelesen + 1);
    }
}

TEST(TopListe, CountWithoutNumberIsEmptyAndExtraLinesAreIgnored) {
    test::TempOrdner ordner;
    schreibe("\r\nA,100,5\r\n");
    EXPECT_TRUE(topListeLesen(kTopDatei).eintraege.empty());
    EXPECT_FALSE(topListeLesen(kTopDatei).fehlerhaft);
    schreibe(" 1 \r\nA,100,5\r\nwhatever follows\r\n");
    EXPECT_EQ(topListeLesen(kTopDatei).eintraege, (std::vector<TopEintrag>{{"A", 100, 5}}));
    EXPECT_FALSE(topListeLesen(kTopDatei).fehlerhaft);
}

TEST(TopListe, WindowRowsAndDeletion) {
    test::TempOrdner ordner;
    schreibe(liste({900, 700}));
    const auto zeilen = topZeilen();
    EXPECT_EQ(zeilen[0], (std::array<std::string, 3>{"Alt1", "100", "900"}));
    EXPECT_EQ(zeilen[1][2], "700");
    EXPECT_EQ(zeilen[2], (std::array<std::string, 3>{}));
    EXPECT_EQ(topLoeschenFrage().text, "Soll die Top-10-Liste tatsächlich gelöscht werden?   ");
    topListeLoeschen();
    topListeLoeschen();  // a missing file is silent
    EXPECT_EQ(topZeilen()[0], (std::array<std::string, 3>{}));
}
