#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/persist/datei.h"
#include "engine/persist/einstellungen.h"

using namespace keltosar;
namespace fs = std::filesystem;

namespace {
class Einstellungen : public ::testing::Test {
protected:
    void SetUp() override {
        ordner_ = fs::temp_directory_path() /
                  ("kelto-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner_);
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }
    fs::path datei() const { return ordner_ / kEinstellungsDatei; }
    void schreibe(const std::string &inhalt) const { std::ofstream(datei(), std::ios::binary) << inhalt; }

    fs::path ordner_;
};
}  // namespace

TEST_F(Einstellungen, ReadsFlagsAndFallsBackToDefaults) {
    const Optionen standard{0, -1};
    EXPECT_EQ(einstellungenLesen(datei()), standard) << "missing file";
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
    };
    for (const auto &[inhalt, erwartet] : faelle) {
        schreibe(inhalt);
        EXPECT_EQ(einstellungenLesen(datei()), erwartet) << '"' << inhalt << '"';
    }
}

TEST_F(Einstellungen, WritesBothLinesWithCrLf) {
    ASSERT_TRUE(einstellungenSchreiben(datei(), {-1, 0}));
    EXPECT_EQ(dateiLesen(datei()), std::optional<std::string>("-1\r\n0\r\n"));
    ASSERT_TRUE(einstellungenSchreiben(datei(), {0, 5}));
    EXPECT_EQ(dateiLesen(datei()), std::optional<std::string>("0\r\n-1\r\n"));
    EXPECT_EQ(einstellungenLesen(datei()), (Optionen{0, -1}));
}

TEST_F(Einstellungen, FailedWriteReportsFalseAndLeavesNoTemporaryFile) {
    // A folder standing where the file should be cannot be replaced by a file.
    fs::create_directories(datei());
    EXPECT_FALSE(einstellungenSchreiben(datei(), {-1, -1}));
    EXPECT_TRUE(fs::is_directory(datei()));
    EXPECT_FALSE(fs::exists(ordner_ / "Kelto.ini.tmp"));
    EXPECT_FALSE(einstellungenSchreiben(ordner_ / "fehlt" / kEinstellungsDatei, {-1, -1}));
}

TEST(Zeilen, SplitsAtEveryKindOfLineEnd) {
    EXPECT_EQ(zeilen("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(zeilen("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(zeilen("").empty());
}
