// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "als_nutzer.h"
#include "engine/persist/datei.h"
#include "engine/persist/topliste.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"

using namespace keltosar;

namespace {
// Builds list text from the given scores, in the given order, with names Alt1, Alt2 and so on, and
// length 100.
std::string liste(const std::vector<int32_t> &scores) {
    std::vector<TopEintrag> e;
    for (std::size_t k = 0; k < scores.size(); ++k) e.push_back({"Alt" + std::to_string(k + 1), 100, scores[k]});
    return topListeText(e);
}

// Binary mode writes the bytes unchanged, so CRLF and malformed content reach the reader as given.
void schreibe(const std::string &inhalt) { std::ofstream(kTopDatei, std::ios::binary) << inhalt; }

// Only the name, a length of 250 and the score matter to the list.
Spielstand spiel(const std::string &name, int32_t score) {
    Spielstand s;
    s.Spielername = name;
    s.Spieldauer = 250;
    s.Score = score;
    return s;
}

// An entry in the ordinary case: no message for the player.
void eintragen(Spielstand &s) {
    test::FakeDialoge d;
    // An ordinary entry succeeds without opening any dialog.
    EXPECT_TRUE(Top10Eintrag(s, d));
    EXPECT_TRUE(d.protokoll.empty());
}

// Scores are collected in the order the file holds them.
std::vector<int32_t> scores() {
    std::vector<int32_t> ergebnis;
    for (const auto &e : topListeLesen(kTopDatei).eintraege) ergebnis.push_back(e.score);
    return ergebnis;
}
}  // namespace

// The file starts with the count line " 1 ", followed by one "name,length,score" line, all ending
// in CRLF.
TEST(TopListe, FirstEntryWritesTheFile) {
    test::TempOrdner ordner;
    Spielstand s = spiel("Sumu-abum", 494);
    eintragen(s);
    EXPECT_EQ(dateiLesen(kTopDatei), std::optional<std::string>(" 1 \r\nSumu-abum,250,494\r\n"));
    EXPECT_EQ(s.TopEingetragen, kAn);
}

// A new score goes above any equal score, and a full list of ten drops its last entry. A score
// below the tenth is not entered, yet the game is still marked as entered and the file is left
// byte for byte. A score equal to the tenth takes place 9 and pushes the old 400 out.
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
        // The file as written is kept to check that a case which is not entered leaves it
        // unchanged.
        const std::string vorher = *dateiLesen(kTopDatei);
        Spielstand s = spiel("Neu", f.score);
        eintragen(s);
        EXPECT_EQ(scores(), f.nachher) << f.score;
        EXPECT_EQ(s.TopEingetragen, kAn);
        if (f.neuAn < 0) {
            EXPECT_EQ(dateiLesen(kTopDatei), vorher);
        } else {
            EXPECT_EQ(topListeLesen(kTopDatei).eintraege[static_cast<std::size_t>(f.neuAn)].name, "Neu") << f.score;
        }
    }
}

// The first entry sets TopEingetragen, so the second call adds nothing despite the higher score.
TEST(TopListe, EnteredOncePerGame) {
    test::TempOrdner ordner;
    Spielstand s = spiel("Einmal", 10);
    eintragen(s);
    s.Score = 20;
    eintragen(s);
    EXPECT_EQ(scores(), (std::vector<int32_t>{10}));
}

// Names are stored in Windows-1252, so ü and ß take one byte each. Comma, both double quotes and Ł
// are each written as "?", so the line keeps exactly three fields.
TEST(TopListe, NamesAreWindows1252AndNeverSplitALine) {
    test::TempOrdner ordner;
    Spielstand s = spiel("Jürgen Weiß", 5);
    eintragen(s);
    EXPECT_EQ(dateiLesen(kTopDatei), std::optional<std::string>(" 1 \r\nJ\xFCrgen Wei\xDF,250,5\r\n"));
    EXPECT_EQ(topListeLesen(kTopDatei).eintraege[0].name, "Jürgen Weiß");

    Spielstand t = spiel("A,\"B\"Ł", 4);
    eintragen(t);
    EXPECT_EQ(topListeLesen(kTopDatei).eintraege[1].name, "A??B??");
}

// Each case pairs malformed content with the number of entries still read before the fault.
// Entering a game must copy the broken file verbatim to Top10.top.defekt and write a clean list
// holding those entries plus the new one.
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
        eintragen(s);
        EXPECT_EQ(dateiLesen("Top10.top.defekt"), inhalt);
        EXPECT_FALSE(topListeLesen(kTopDatei).fehlerhaft);
        EXPECT_EQ(topListeLesen(kTopDatei).eintraege.size(), gelesen + 1);
    }
}

// An empty count line gives an empty list that is not marked faulty. Lines beyond the count are
// ignored.
TEST(TopListe, CountWithoutNumberIsEmptyAndExtraLinesAreIgnored) {
    test::TempOrdner ordner;
    schreibe("\r\nA,100,5\r\n");
    EXPECT_TRUE(topListeLesen(kTopDatei).eintraege.empty());
    EXPECT_FALSE(topListeLesen(kTopDatei).fehlerhaft);
    schreibe(" 1 \r\nA,100,5\r\nwhatever follows\r\n");
    EXPECT_EQ(topListeLesen(kTopDatei).eintraege, (std::vector<TopEintrag>{{"A", 100, 5}}));
    EXPECT_FALSE(topListeLesen(kTopDatei).fehlerhaft);
}

// topZeilen yields rows of name, length and score, and rows past the list are empty. Deleting a
// missing file raises nothing.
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

// A list that is there but cannot be read counts as empty for the rules, and
// the new list of one would wipe everybody's entries: it stays as it is, the
// player is told once, and the game is not marked, so a later try can enter it.
TEST(TopListe, UnreadableListIsNeverReplaced) {
    namespace fs = std::filesystem;
    const std::string zehn = liste({1000, 900, 800, 700, 600, 500, 450, 420, 410, 400});
    struct Fall {
        const char *name;
        std::function<void()> anlegen;
    };
    const Fall faelle[] = {
        {"a folder", [] { fs::create_directory(kTopDatei); }},
        {"a pipe", [] { ASSERT_EQ(::mkfifo(kTopDatei, 0600), 0); }},
        {"a link to an endless device", [] { fs::create_symlink("/dev/zero", kTopDatei); }},
        {"far larger than a list", [&] { schreibe(zehn + std::string(kTopHoechstGroesse, '\n')); }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        test::TempOrdner ordner;
        f.anlegen();
        // symlink_status reads the link itself rather than /dev/zero, so a replaced link would be
        // noticed.
        const auto art = fs::symlink_status(kTopDatei).type();
        // Reading with twice the cap lets the oversized file be compared whole before and after.
        const auto vorher = dateiLesen(kTopDatei, 2 * kTopHoechstGroesse);

        Spielstand s = spiel("Neu", 2000);
        test::FakeDialoge d;
        EXPECT_FALSE(Top10Eintrag(s, d));
        ASSERT_EQ(d.protokoll.size(), 1U);
        EXPECT_EQ(d.protokoll[0].titel, topNichtGelesen().titel);
        EXPECT_EQ(d.protokoll[0].text, topNichtGelesen().text);
        EXPECT_EQ(s.TopEingetragen, kAus);
        EXPECT_EQ(fs::symlink_status(kTopDatei).type(), art);
        EXPECT_EQ(dateiLesen(kTopDatei, 2 * kTopHoechstGroesse), vorher);
        // Only the list path itself may be in the folder: no .defekt copy and no new file.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);  // nothing put aside
        // The window shows it blank, as an unreadable list always was.
        EXPECT_EQ(topZeilen()[0], (std::array<std::string, 3>{}));
    }
}

// The same for the case the rules meant: a list without read permission.
TEST(TopListe, ListWithoutReadPermissionIsNeverReplaced) {
    namespace fs = std::filesystem;
    test::TempOrdner ordner;
    const std::string zehn = liste({1000, 900, 800, 700, 600, 500, 450, 420, 410, 400});
    schreibe(zehn);
    // With every permission removed, the list exists but cannot be read.
    fs::permissions(kTopDatei, fs::perms::none);
    fs::permissions(ordner.pfad(), fs::perms::all);  // the folder itself would let the new list in
    // The checks run as another user. Each failure returns its own label, and an empty string
    // means all checks passed.
    const auto ergebnis = test::alsNutzer([] {
        Spielstand s = spiel("Neu", 2000);
        test::FakeDialoge d;
        if (Top10Eintrag(s, d)) return std::string("entered");
        if (d.protokoll.size() != 1 || d.protokoll[0].text != topNichtGelesen().text) return std::string("no message");
        return s.TopEingetragen == kAus ? std::string() : std::string("marked as entered");
    });
    // Without a user to switch to, the permission test cannot run and is skipped.
    if (!ergebnis) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(*ergebnis, "");
    EXPECT_EQ(dateiLesen(kTopDatei), zehn);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

// A list that cannot be written tells the player, and the game stays
// unentered until a later try succeeds; the list is where the caller says.
TEST(TopListe, FailedWriteTellsThePlayerAndAllowsALaterTry) {
    namespace fs = std::filesystem;
    test::TempOrdner ordner;
    Spielstand s = spiel("Neu", 2000);
    s.Dateien.topListe = "fehlt/Top10.top";
    test::FakeDialoge d;
    EXPECT_FALSE(Top10Eintrag(s, d));
    ASSERT_EQ(d.protokoll.size(), 1U);
    EXPECT_EQ(d.protokoll[0].titel, "Keltosar Top 10");
    EXPECT_EQ(d.protokoll[0].text, topNichtGeschrieben().text);
    EXPECT_EQ(s.TopEingetragen, kAus);

    // Once the folder exists, the retry enters the game and sets the mark. The default kTopDatei
    // is never created.
    fs::create_directory("fehlt");
    d.protokoll.clear();
    EXPECT_TRUE(Top10Eintrag(s, d));
    EXPECT_TRUE(d.protokoll.empty());
    EXPECT_EQ(s.TopEingetragen, kAn);
    EXPECT_EQ(topListeLesen("fehlt/Top10.top").eintraege.size(), 1U);
    EXPECT_FALSE(fs::exists(kTopDatei));
}

TEST(TopListe, ReadOnlyFolderKeepsTheListAndTellsThePlayer) {
    namespace fs = std::filesystem;
    test::TempOrdner ordner;
    fs::create_directory("fest");
    const std::string drei = liste({900, 700, 500});
    std::ofstream("fest/Top10.top", std::ios::binary) << drei;
    // A folder without write permission keeps the existing file readable but lets no new list be
    // written into it.
    fs::permissions("fest", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto ergebnis = test::alsNutzer([] {
        Spielstand s = spiel("Neu", 800);
        s.Dateien.topListe = "fest/Top10.top";
        test::FakeDialoge d;
        if (Top10Eintrag(s, d)) return std::string("entered");
        if (d.protokoll.size() != 1 || d.protokoll[0].text != topNichtGeschrieben().text)
            return std::string("no message");
        return s.TopEingetragen == kAus ? std::string() : std::string("marked as entered");
    });
    // Write permission is restored before any skip or assertion, so the folder is writable again
    // whatever the outcome.
    fs::permissions("fest", fs::perms::owner_all);
    if (!ergebnis) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(*ergebnis, "");
    EXPECT_EQ(dateiLesen("fest/Top10.top"), drei);
}

// Deleting the list must not remove a directory that carries the list's name.
TEST(TopListe, DeletingLeavesAFolderOfThatNameAlone) {
    test::TempOrdner ordner;
    std::filesystem::create_directory(kTopDatei);
    topListeLoeschen();
    EXPECT_TRUE(std::filesystem::is_directory(kTopDatei));
}
