// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "als_nutzer.h"
#include "engine/persist/datei.h"
#include "engine/persist/einstellungen.h"

using namespace keltosar;
namespace fs = std::filesystem;

namespace {
// Gives each test its own empty folder under the temp directory. The folder name joins the random
// seed and the test name, so different tests never share a folder.
class Einstellungen : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("kelto-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Leftovers from an earlier run with the same seed and test name are cleared before the
        // folder is made again.
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }
    // SetUp never creates this file, so each test starts with the settings file missing.
    fs::path datei() const { return ordner_ / kEinstellungsDatei; }
    void schreibe(const std::string &inhalt) const { std::ofstream(datei(), std::ios::binary) << inhalt; }

    fs::path ordner_;
};
}  // namespace

TEST_F(Einstellungen, ReadsFlagsAndFallsBackToDefaults) {
    // Here "standard" means the defaults: 0 for the first value and -1 for the second.
    const Optionen standard{0, -1};
    EXPECT_EQ(einstellungenLesen(datei()), standard) << "missing file";
    // Each line must hold a whole integer, with blanks allowed around it. 0 reads as 0 and any
    // other integer reads as -1. A bad line or a missing line gives both defaults rather than half
    // a result. For example, "1\r\n0" gives {-1, 0}, while "-1\r\n" alone gives {0, -1}.
    const std::pair<std::string, Optionen> faelle[] = {
        {"0\r\n0\r\n", {0, 0}},
        {"-1\r\n-1\r\n", {-1, -1}},
        {"1\r\n0\r\n", {-1, 0}},       // any number but 0 is on
        {"7\n0", {-1, 0}},             // plain line ends and no final break
        {" -1 \r\n 0 \r\n", {-1, 0}},  // blanks around the number
        {"-1\r\n", standard},          // missing line
        {"", standard},
        {"ja\r\n0\r\n", standard},  // not a number
        {"-1\r\nnein\r\n", standard},
        {"1x\r\n0\r\n", standard},
        {std::string("\x00\xff\r\n\x01", 5), standard},
        // Words that from_chars reads as numbers are none here.
        {"nan\r\n0\r\n", standard},
        {"0\r\ninf\r\n", standard},
        {"-infinity\r\n-1\r\n", standard},
        {"1e999\r\n0\r\n", standard},
    };
    // The same file is overwritten for each case.
    for (const auto &[inhalt, erwartet] : faelle) {
        schreibe(inhalt);
        EXPECT_EQ(einstellungenLesen(datei()), erwartet) << '"' << inhalt << '"';
    }
}

// What is no readable settings file gives the defaults at once: no
// exception, no waiting on a pipe, no reading without end.
TEST_F(Einstellungen, UnusableFilesGiveTheDefaults) {
    const Optionen standard{0, -1};
    const std::pair<const char *, std::function<void(const fs::path &)>> faelle[] = {
        {"a folder", [](const fs::path &p) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path &p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const fs::path &p) { fs::create_symlink("/dev/zero", p); }},
        {"good lines, then far more than a settings file holds",
         [](const fs::path &p) {
             // The file opens with two valid lines, so only the size limit can make it fall back.
             // The kEinstellungenHoechstGroesse newlines after those lines push the file past that
             // limit.
             std::ofstream(p, std::ios::binary) << "0\r\n0\r\n" << std::string(kEinstellungenHoechstGroesse, '\n');
         }},
    };
    for (const auto &[name, anlegen] : faelle) {
        SCOPED_TRACE(name);
        // remove_all clears whatever the previous case left, which may be a folder, a pipe or a
        // link.
        fs::remove_all(datei());
        anlegen(datei());
        EXPECT_EQ(einstellungenLesen(datei()), standard);
    }
    fs::remove_all(datei());
    schreibe("0\r\n0\r\n");
    fs::permissions(datei(), fs::perms::none);
    // The folder is opened to everyone, so the ordinary user reaches it and fails only on the file
    // itself.
    fs::permissions(ordner_, fs::perms::all);
    // alsNutzer runs the check as an ordinary user and gives no result when there is no such user.
    // In that case the test is skipped.
    const auto ergebnis = test::alsNutzer([this] {
        return einstellungenLesen(datei()) == Optionen{0, -1} ? std::string() : std::string("not the defaults");
    });
    if (!ergebnis) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(*ergebnis, "");
}

TEST_F(Einstellungen, WritesBothLinesWithCrLf) {
    ASSERT_TRUE(einstellungenSchreiben(datei(), {-1, 0}));
    EXPECT_EQ(dateiLesen(datei()), std::optional<std::string>("-1\r\n0\r\n"));
    // A nonzero second value such as 5 is written back as -1. Reading the file then gives {0, -1}.
    ASSERT_TRUE(einstellungenSchreiben(datei(), {0, 5}));
    EXPECT_EQ(dateiLesen(datei()), std::optional<std::string>("0\r\n-1\r\n"));
    EXPECT_EQ(einstellungenLesen(datei()), (Optionen{0, -1}));
}

TEST_F(Einstellungen, FailedWriteReportsFalseAndLeavesNoTemporaryFile) {
    // A folder standing where the file should be cannot be replaced by a file.
    fs::create_directories(datei());
    EXPECT_FALSE(einstellungenSchreiben(datei(), {-1, -1}));
    EXPECT_TRUE(fs::is_directory(datei()));
    // This is the fixed temporary name that a save would otherwise leave behind.
    EXPECT_FALSE(fs::exists(ordner_ / "Kelto.ini.tmp"));
    // Nor under any other temporary name.
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner_), fs::directory_iterator()), 1);
    // A path whose parent folder is missing is also reported as a failure.
    EXPECT_FALSE(einstellungenSchreiben(ordner_ / "fehlt" / kEinstellungsDatei, {-1, -1}));
}

TEST(Zeilen, SplitsAtEveryKindOfLineEnd) {
    // "\r\n", "\n" and a lone "\r" each end a line.
    EXPECT_EQ(zeilen("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A final line break adds no empty line after it. The empty line between two breaks is kept,
    // so "a\r\n\r\n" gives "a" and "".
    EXPECT_EQ(zeilen("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    // Empty input gives no lines at all, not a single empty line.
    EXPECT_TRUE(zeilen("").empty());
}
