// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/state/bericht.h"
#include "engine/state/spielstand.h"

using namespace keltosar;

namespace {

// The report of one text, cut as the year turn cuts it.
std::string gekuerzt(std::string text) {
    Bericht bericht(std::move(text));
    berichtKuerzen(bericht);
    return bericht.text();
}

}  // namespace

TEST(Bericht, NewestParagraphFirstWithTwoLineBreaks) {
    Spielstand s;
    s.Reporter = jahresKopf(1700);
    berichtHinzufuegen(s, "A");
    berichtHinzufuegen(s, "B");
    EXPECT_EQ(s.Reporter.text(), "B\r\n\r\nA\r\n\r\n======   Jahres-Report des Jahres 1700 v. Chr.   ======");
}

TEST(Bericht, CutsAtTheLimitCountingCharacters) {
    struct Fall {
        std::size_t laenge;
        std::string zeichen;
        std::size_t erwartet;
    };
    const Fall faelle[] = {
        {18600, "x", 18600},  // at the limit: untouched
        {18601, "x", 17600},  // one over: 17,594 + "  ...."
        {18601, "ä", 17600},  // two bytes each, still counted as characters
        {9301, "ä", 9301},    // 18,602 bytes but only 9,301 characters
        {40000, "x", 17600},
    };
    for (const auto &f : faelle) {
        std::string bericht;
        for (std::size_t i = 0; i < f.laenge; ++i) bericht += f.zeichen;
        bericht = gekuerzt(bericht);
        EXPECT_EQ(zeichenAnzahl(bericht), f.erwartet) << f.laenge << " x " << f.zeichen;
        if (f.erwartet == 17600) {
            EXPECT_EQ(bericht.substr(bericht.size() - 6), "  ....");
            EXPECT_EQ(zeichenAnzahl(bericht.substr(0, bericht.size() - 6)), 17594u);
        }
    }
}

TEST(Bericht, NeverCutsInsideACharacter) {
    std::string bericht = "x";
    for (int i = 0; i < 18600; ++i) bericht += "€";
    bericht = gekuerzt(bericht);
    EXPECT_EQ(bericht.substr(0, 4), "x€");
    EXPECT_EQ(codepunkte(bericht).find(U'\uFFFD'), std::u32string::npos);
}

// The report held in pieces reads, counts and cuts exactly as one text would:
// years of paragraphs of every kind of character, cut after each year's
// header, against the whole text cut by counting it from the start.
TEST(Bericht, PiecesGiveTheTextOfOneString) {
    const std::string bausteine[] = {"x", "ä", "€", "\r\n", " ", "\xC3", "\x80", "𒀭"};
    uint32_t zustand = 12345;
    auto naechste = [&](uint32_t bis) {
        zustand = zustand * 1664525U + 1013904223U;
        return (zustand >> 8) % bis;
    };
    for (const std::string alt : {"", "ALT", "Ende ohne Zeichen \xE2\x82"}) {
        Bericht bericht;
        bericht = alt;
        std::string erwartet = alt;
        for (int jahr = 0; jahr < 400; ++jahr) {
            const int absaetze = static_cast<int>(naechste(5));
            for (int a = 0; a <= absaetze; ++a) {
                std::string absatz;
                const uint32_t laenge = naechste(a == 0 ? 60 : 400);
                for (uint32_t k = 0; k < laenge; ++k) absatz += bausteine[naechste(std::size(bausteine))];
                bericht.voranstellen(absatz);
                erwartet = absatz + "\r\n\r\n" + erwartet;
            }
            berichtKuerzen(bericht);
            if (zeichenAnzahl(erwartet) > 18600) erwartet = ersteZeichen(erwartet, 17594) + "  ....";
            ASSERT_EQ(bericht.text(), erwartet) << alt << ", year " << jahr;
            ASSERT_EQ(bericht.zeichen(), zeichenAnzahl(erwartet));
            ASSERT_EQ(bericht.bytes(), erwartet.size());
            ASSERT_EQ(bericht.anfang(300), erwartet.substr(0, 300));
        }
    }
}

// The cut falls exactly on the end of a piece, inside the two line breaks
// after a paragraph, and inside a paragraph.
TEST(Bericht, CutsAtEveryPlaceOfAPiece) {
    for (std::size_t vorne : {17590U, 17592U, 17594U, 17595U, 17597U}) {
        Bericht bericht(std::string(3000, 'a'));
        bericht.voranstellen(std::string(vorne - 4, 'b'));  // with its line breaks: `vorne` characters
        berichtKuerzen(bericht);
        const std::string ganz = std::string(vorne - 4, 'b') + "\r\n\r\n" + std::string(3000, 'a');
        EXPECT_EQ(bericht.text(), ganz.substr(0, 17594) + "  ....") << vorne;
        EXPECT_EQ(bericht.zeichen(), 17600U);
    }
}
