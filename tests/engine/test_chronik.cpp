// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/chronik.h"

using namespace keltosar;

namespace {

// Runs the chronicle in one year on a report that holds only "ALT".
std::string berichtIm(int16_t jahr) {
    // The report starts as just "ALT", so the result shows whether Chronik added anything. When it
    // does, the news comes first, then "\r\n\r\n", then the old text.
    Spielstand s;
    s.Jahr = jahr;
    s.Reporter = "ALT";
    Chronik(s);
    return s.Reporter.text();
}

}  // namespace

TEST(Chronik, TableHas51YearsEachOnceInTheOrderOfPlay) {
    // The table has 51 rows, running from 1690 down to 704.
    ASSERT_EQ(kChronikTabelle.size(), 51u);
    EXPECT_EQ(kChronikTabelle.front().jahr, 1690);
    EXPECT_EQ(kChronikTabelle.back().jahr, 704);
    // Each year must be strictly smaller than the one before it, because a game's years count
    // down. This proves that no year appears twice and that the rows come in the order of play.
    for (std::size_t k = 1; k < kChronikTabelle.size(); ++k)
        EXPECT_GT(kChronikTabelle[k - 1].jahr, kChronikTabelle[k].jahr) << "row " << k;
    for (const auto &e : kChronikTabelle) {
        EXPECT_FALSE(e.text.empty()) << e.jahr;
        // Only the year 1000 has a second line.
        EXPECT_EQ(e.text.find("\r\n") != std::string_view::npos, e.jahr == 1000) << e.jahr;
    }
}

TEST(Chronik, AddsTheNewsOfItsYearOnly) {
    struct Fall {
        int16_t jahr;
        std::string bericht;
    };
    // 1600 has a row, while its neighbours 1601 and 1599 get nothing. 1700 lies above the first
    // row (1690) and 703 below the last row (704), so both leave the report untouched.
    const Fall faelle[] = {
        {1600,
         "Völker im Nordosten haben eine neue Waffengattung eingeführt: den Streitwagen. Unsere Wissenschaftler "
         "arbeiten daran, sowas auch bald in Babylonien einführen zu können.\r\n\r\nALT"},
        {1601, "ALT"},
        {1599, "ALT"},
        {1000,
         "Die im heutigen Mexiko siedelnden Olmeken errichten eine Hauptstadt mit Tempelpyramide.\r\n"
         "Anfänge der etruskischen Hochkultur im Norden Italiens.\r\n\r\nALT"},
        {1290,
         "Völker aus Asien haben Waffen aus Eisen entwickelt. Unsere Wissenschaftler arbeiten daran, sowas auch bald "
         "in Babylonien einführen zu können.\r\n\r\nALT"},
        {1226, "Man meldet einen Vulkanausbruch des Ätna auf Sizilien.\r\n\r\nALT"},
        {1225,
         "Eine Völkerwanderung der «Seevölker» durch Südeuropa, Griechenland und Teile Kleinasiens führt zu einer "
         "griechischen Expansion.\r\n\r\nALT"},
        {704, "In Assyrien wird Ninive aufwendig zur Residenz und Metropole ausgebaut.\r\n\r\nALT"},
        {1700, "ALT"},
        {703, "ALT"},
    };
    for (const Fall &f : faelle) EXPECT_EQ(berichtIm(f.jahr), f.bericht) << f.jahr;

    // rfind with position 0 only checks whether the text starts with the given prefix. Only the
    // opening of the 1686 news is checked here.
    EXPECT_EQ(berichtIm(1686).rfind("Keltosar, König von Babylonien", 0), 0u);
}

TEST(Chronik, LongestGameSeesEveryRowOnceAndAShortOneTheFirstFive) {
    Spielstand s;
    std::vector<int> jahreMitNachricht;
    // One Spielstand is kept across every year from 1699 down to 700, so the report keeps growing.
    // A change in its length marks a year that added news.
    for (int16_t jahr = 1699; jahr >= 700; --jahr) {
        s.Jahr = jahr;
        const std::size_t vorher = s.Reporter.text().size();
        Chronik(s);
        if (s.Reporter.text().size() != vorher) jahreMitNachricht.push_back(jahr);
    }
    // 51 years with news, the same as the table's 51 rows, shows that each row fires exactly once
    // in a full game.
    ASSERT_EQ(jahreMitNachricht.size(), 51u);
    // The first five news years are the ones a short game, ending early, would still see.
    EXPECT_EQ(std::vector<int>(jahreMitNachricht.begin(), jahreMitNachricht.begin() + 5),
              (std::vector<int>{1690, 1686, 1661, 1628, 1600}));
}
