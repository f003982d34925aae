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

TEST(Text, CountsEveryCharacterTheDecoderReads) {
    // The count skips ASCII eight bytes at a time and reads the rest byte by
    // byte; broken sequences at every position of a run must still count as
    // the decoder reads them.
    const std::string_view stuecke[] = {"\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80",     "\xBF\xBF",
                                        "\xC3",     "\xE2\x82",     "\xF0\x9F",         "\xC0\x80", "\xED\xA0\x80",
                                        "\xF8\x80", "\xFF",         "\xE2\xC3\xA4",     "\xC3\xC3"};
    for (const auto stueck : stuecke)
        for (std::size_t vor = 0; vor < 12; ++vor)
            for (std::size_t nach = 0; nach < 3; ++nach) {
                const std::string text =
                    std::string(vor, 'a') + std::string(stueck) + std::string(nach, 'b') + std::string(stueck);
                const std::u32string alle = codepunkte(text);
                EXPECT_EQ(zeichenAnzahl(text), alle.size()) << vor << " " << nach;
                // The first n characters end where the decoder's n-th ends:
                // the rest decodes to the characters after them.
                for (std::size_t n = 0; n <= alle.size() + 1; ++n) {
                    const std::string anfang = ersteZeichen(text, n);
                    ASSERT_EQ(text.compare(0, anfang.size(), anfang), 0);
                    EXPECT_EQ(codepunkte(anfang) + codepunkte(std::string_view(text).substr(anfang.size())), alle)
                        << vor << " " << nach << " " << n;
                    EXPECT_EQ(codepunkte(anfang).size(), std::min(n, alle.size())) << vor << " " << nach << " " << n;
                }
            }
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
