// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic writes: what the readers refuse to open, and
// what a save leaves standing beside its target.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <vector>

#include "../fuzz/leser_pruefung.h"
#include "als_nutzer.h"
#include "engine/persist/datei.h"
#include "temp_ordner.h"

using namespace keltosar;
namespace fs = std::filesystem;

namespace {

void schreibe(const fs::path &datei, const std::string &inhalt) { std::ofstream(datei, std::ios::binary) << inhalt; }

std::set<std::string> namenIm(const fs::path &ordner) {
    std::set<std::string> namen;
    for (const auto &e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
    return namen;
}

fs::perms rechte(const fs::path &p) { return fs::status(p).permissions() & fs::perms::all; }

}  // namespace

// Only a plain file within the limit is read; everything else is reported
// without blocking, throwing or reading without end.
TEST(Datei, ReadsOnlyPlainFilesWithinTheLimit) {
    test::TempOrdner ordner;
    schreibe("klein", "abc");
    schreibe("grenze", std::string(100, 'x'));
    schreibe("zu_gross", std::string(101, 'x'));
    fs::create_directory("ordner");
    ASSERT_EQ(::mkfifo("rohr", 0600), 0);
    fs::create_symlink("klein", "zeiger");
    fs::create_symlink("/dev/zero", "null_ohne_ende");
    fs::create_symlink("weg", "ins_leere");

    struct Fall {
        const char *datei;
        Lesestand stand;
        std::string bytes;
    };
    const Fall faelle[] = {
        {"klein", Lesestand::Gelesen, "abc"},
        {"grenze", Lesestand::Gelesen, std::string(100, 'x')},
        {"zeiger", Lesestand::Gelesen, "abc"},  // a link to a plain file is read through
        {"fehlt", Lesestand::Fehlt, ""},
        {"ins_leere", Lesestand::Fehlt, ""},  // a link to nothing names no file
        {"fehlt/innen", Lesestand::Fehlt, ""},
        {"klein/innen", Lesestand::Fehlt, ""},  // a file is no folder
        {"zu_gross", Lesestand::Unlesbar, ""},
        {"ordner", Lesestand::Unlesbar, ""},          // threw std::ios_base::failure before
        {"rohr", Lesestand::Unlesbar, ""},            // hung for ever before
        {"null_ohne_ende", Lesestand::Unlesbar, ""},  // ran out of memory before
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.datei);
        const Dateiinhalt inhalt = dateiEinlesen(f.datei, 100);
        EXPECT_EQ(inhalt.stand, f.stand) << inhalt.grund;
        EXPECT_EQ(inhalt.bytes, f.bytes);
        EXPECT_EQ(inhalt.stand == Lesestand::Gelesen, inhalt.grund.empty()) << inhalt.grund;
        EXPECT_EQ(dateiLesen(f.datei, 100).has_value(), f.stand == Lesestand::Gelesen);
    }
}

TEST(Datei, FileWithoutReadPermissionIsUnreadableNotMissing) {
    test::TempOrdner ordner;
    schreibe("geheim", "abc");
    fs::permissions("geheim", fs::perms::none);
    const auto ergebnis = test::alsNutzer([] {
        const Dateiinhalt inhalt = dateiEinlesen("geheim", 100);
        return inhalt.stand == Lesestand::Unlesbar ? std::string()
                                                   : "stand " + std::to_string(static_cast<int>(inhalt.stand));
    });
    if (!ergebnis) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(*ergebnis, "");
}

// The temporary file has a name of its own, so a file that happens to carry
// the old fixed name is left alone, and nothing is left behind.
TEST(Datei, SaveTouchesNoOtherFile) {
    test::TempOrdner ordner;
    schreibe("spiel.kel.tmp", "fremde Datei");
    schreibe("spiel.kel", "alt");
    ASSERT_TRUE(atomarSchreiben("spiel.kel", "neu"));
    EXPECT_EQ(dateiLesen("spiel.kel"), "neu");
    EXPECT_EQ(dateiLesen("spiel.kel.tmp"), "fremde Datei");
    EXPECT_EQ(namenIm("."), (std::set<std::string>{"spiel.kel", "spiel.kel.tmp"}));

    // Two saves of the same name one after the other, as the autosave does.
    ASSERT_TRUE(atomarSchreiben("spiel.kel", "neuer"));
    EXPECT_EQ(dateiLesen("spiel.kel"), "neuer");
    EXPECT_EQ(namenIm(".").size(), 2U);
}

// A link under the name is never written through, whether it leads to a
// file, to another link or to nothing: the file it leads to stays as it was,
// nothing is made where a dangling one points, and the link stays. An
// existing plain file keeps its permissions, a new one gets the usual ones.
TEST(Datei, SaveNeverGoesThroughALinkAndKeepsPermissions) {
    test::TempOrdner ordner;
    fs::create_directory("spiele");
    schreibe("spiele/echt.kel", "alt");
    fs::permissions("spiele/echt.kel", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("spiele/echt.kel", "verweis.kel");
    fs::create_symlink("verweis.kel", "verweis2.kel");
    fs::create_symlink("spiele/neu.kel", "vorweg.kel");
    for (const char *name : {"verweis.kel", "verweis2.kel", "vorweg.kel"}) {
        EXPECT_EQ(platzVon(name), Platz::Verknuepfung) << name;
        EXPECT_FALSE(atomarSchreiben(name, "neu")) << name;
        EXPECT_FALSE(dateiEntfernen(name)) << name;
        EXPECT_TRUE(fs::is_symlink(name)) << name;
    }
    EXPECT_EQ(dateiLesen("spiele/echt.kel"), "alt");
    EXPECT_EQ(namenIm("spiele"), (std::set<std::string>{"echt.kel"}));
    EXPECT_EQ(namenIm("."), (std::set<std::string>{"spiele", "verweis.kel", "verweis2.kel", "vorweg.kel"}));

    ASSERT_TRUE(atomarSchreiben("spiele/echt.kel", "neu"));
    EXPECT_EQ(dateiLesen("spiele/echt.kel"), "neu");
    EXPECT_EQ(rechte("spiele/echt.kel"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const mode_t maske = ::umask(022);
    ASSERT_TRUE(atomarSchreiben("frisch.kel", "x"));
    ::umask(maske);
    EXPECT_EQ(rechte("frisch.kel"),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(dateiEntfernen("frisch.kel"));
    EXPECT_TRUE(dateiEntfernen("frisch.kel"));  // nothing there is nothing left
    EXPECT_FALSE(fs::exists("frisch.kel"));
}

// Only a plain file is ever replaced: never a folder, and never a device or
// a pipe that a link points to.
TEST(Datei, SaveRefusesWhatIsNoPlainFile) {
    test::TempOrdner ordner;
    fs::create_directories("ordner.kel/innen");
    ASSERT_EQ(::mkfifo("rohr", 0600), 0);
    fs::create_symlink("rohr", "zum_rohr.kel");
    EXPECT_FALSE(atomarSchreiben("ordner.kel", "x"));
    EXPECT_FALSE(atomarSchreiben("zum_rohr.kel", "x"));
    EXPECT_FALSE(atomarSchreiben("rohr", "x"));
    for (const char *name : {"ordner.kel", "zum_rohr.kel", "rohr"}) EXPECT_FALSE(dateiEntfernen(name)) << name;
    EXPECT_EQ(platzVon("ordner.kel"), Platz::Ordner);
    EXPECT_EQ(platzVon("rohr"), Platz::Anderes);
    EXPECT_TRUE(fs::is_directory("ordner.kel/innen"));
    EXPECT_TRUE(fs::is_fifo("rohr"));
    EXPECT_TRUE(fs::is_symlink("zum_rohr.kel"));
    EXPECT_EQ(namenIm("."), (std::set<std::string>{"ordner.kel", "rohr", "zum_rohr.kel"}));
}

// After a power cut some file systems leave an empty file where a save was
// renamed in: the bytes must reach the disk before the rename, and the
// folder's new entry after it. Only a trace of the system calls shows this;
// without strace (or where it may not trace) the test is skipped.
TEST(Datei, SaveIsFlushedBeforeTheRenameAndTheFolderAfter) {
    test::TempOrdner ordner;
    ASSERT_EQ(std::system(KELTOSAR_DATEI_SCHREIBER " ohne_spur.kel Inhalt"), 0);
    if (std::system("strace -V >/dev/null 2>&1") != 0) GTEST_SKIP() << "no strace";
    std::system("strace -f -qq -e trace=fsync,fdatasync,rename,renameat,renameat2 -o spur.txt " KELTOSAR_DATEI_SCHREIBER
                " spiel.kel Inhalt 2>/dev/null");
    const auto spur = dateiLesen("spur.txt");
    if (!spur || spur->empty()) GTEST_SKIP() << "strace may not trace here";
    ASSERT_EQ(dateiLesen("spiel.kel"), "Inhalt");

    std::vector<std::string> aufrufe;
    const std::regex aufruf(R"((fsync|fdatasync|rename\w*)\()");
    for (const std::string &zeile : zeilen(*spur)) {
        std::smatch m;
        if (std::regex_search(zeile, m, aufruf))
            aufrufe.push_back(m[1].str().rfind("rename", 0) == 0 ? "rename" : "sync");
    }
    EXPECT_EQ(aufrufe, (std::vector<std::string>{"sync", "rename", "sync"})) << *spur;
}

TEST(Datei, SaveIntoAReadOnlyFolderFailsAndKeepsTheOldFile) {
    test::TempOrdner ordner;
    fs::create_directory("fest");
    schreibe("fest/spiel.kel", "alt");
    fs::permissions("fest", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const auto ergebnis = test::alsNutzer(
        [] { return atomarSchreiben("fest/spiel.kel", "neu") ? std::string("the save succeeded") : std::string(); });
    fs::permissions("fest", fs::perms::owner_all);
    if (!ergebnis) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(*ergebnis, "");
    EXPECT_EQ(dateiLesen("fest/spiel.kel"), "alt");
    EXPECT_EQ(namenIm("fest"), (std::set<std::string>{"spiel.kel"}));
}

// The seeds of the small readers' fuzzers, and whatever was kept of their
// findings, keep the readers' promises in the normal build too.
TEST(Leser, FuzzCorporaKeepTheReadersPromises) {
    const std::pair<const char *, std::string (*)(std::string_view)> korpora[] = {
        {"korpus_topliste", pruefung::topListePruefen},
        {"korpus_einstellungen", pruefung::einstellungenPruefen},
        {"korpus_eingabe", pruefung::eingabePruefen},
        {"korpus_verlauf", pruefung::verlaufPruefen},
    };
    for (const auto &[ordner, pruefen] : korpora) {
        int dateien = 0;
        for (const auto &eintrag : fs::directory_iterator(fs::path(KELTOSAR_FUZZORDNER) / ordner)) {
            const auto bytes = dateiLesen(eintrag.path());
            ASSERT_TRUE(bytes.has_value()) << eintrag.path();
            EXPECT_EQ(pruefen(*bytes), "") << eintrag.path();
            ++dateien;
        }
        EXPECT_GE(dateien, 4) << ordner;
    }
}
