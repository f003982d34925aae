// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/base/text.h"

using namespace keltosar;

TEST(Text, CountsAndCutsCharacters) {
    EXPECT_EQ(zeichenAnzahl("Ägypten"), 7u);
    EXPECT_EQ(zeichenAnzahl("€"), 1u);
    EXPECT_EQ(ersteZeichen("Phönikien", 3), "Phö");
    EXPECT_EQ(ersteZeichen("ab", 5), "ab");
    // A broken sequence counts as one replacement character and is never split.
    EXPECT_EQ(zeichenAnzahl("a\xC3"), 2u);
    EXPECT_EQ(ersteZeichen("a\xC3", 1), "a");
}

TEST(Text, TrimsBlanksOnly) {
    EXPECT_EQ(ohneFuehrendeLeerzeichen("  a b  "), "a b  ");
    EXPECT_EQ(getrimmt("  a b  "), "a b");
    EXPECT_EQ(getrimmt("     "), "");
    EXPECT_EQ(getrimmt("\ta"), "\ta");
}

TEST(Windows1252, RoundTripsEveryByte) {
    std::string alle;
    for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
    const std::string utf8 = ausWindows1252(alle);
    const auto zurueck = nachWindows1252(utf8);
    ASSERT_TRUE(zurueck.has_value());
    EXPECT_EQ(*zurueck, alle);
}

TEST(Windows1252, MapsGermanLettersAndRefusesWhatItCannotHold) {
    EXPECT_EQ(nachWindows1252("Größe €"), std::optional<std::string>("Gr\xF6\xDF"
                                                                     "e \x80"));
    EXPECT_EQ(ausWindows1252("\xC4gypten"), "Ägypten");
    EXPECT_FALSE(nachWindows1252("Łódź").has_value());
    EXPECT_FALSE(nachWindows1252("日本").has_value());
    EXPECT_TRUE(inWindows1252(U'ß'));
    EXPECT_FALSE(inWindows1252(U'Ł'));
}
