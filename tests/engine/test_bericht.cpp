#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/state/bericht.h"

using namespace keltosar;

TEST(Bericht, NewestParagraphFirstWithTwoLineBreaks) {
    Spielstand s;
    s.Reporter = jahresKopf(1700);
    berichtHinzufuegen(s, "A");
    berichtHinzufuegen(s, "B");
    EXPECT_EQ(s.Reporter, "B\r\n\r\nA\r\n\r\n======   Jahres-Report des Jahres 1700 v. Chr.   ======");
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
        berichtKuerzen(bericht);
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
    berichtKuerzen(bericht);
    EXPECT_EQ(bericht.substr(0, 4), "x€");
    EXPECT_EQ(codepunkte(bericht).find(U'\uFFFD'), std::u32string::npos);
}
