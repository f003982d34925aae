// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/base/zufall.h"
#include "engine/startup/spielstart.h"
#include "engine/state/neuesspiel.h"
#include "testspiel.h"

using namespace keltosar;

namespace {
// Builds the shared test game with the given length, a land-price draw of 0 and the player
// "Ur-Nammu", then overrides the current year so each case can place that year against the end
// year of a length.
Spielstand spiel(int16_t jahr, int32_t dauer) {
    Spielstand s = test::testSpiel(dauer, 0.0F, "Ur-Nammu");
    s.Jahr = jahr;
    return s;
}
}  // namespace

// Each pair is the raw input and the expected name. Leading blanks are dropped, trailing blanks
// stay, and the cut is at 18 characters, not bytes: the umlaut case keeps 18 two-byte letters.
// Blanks alone leave an empty name.
TEST(Spielername, LeadingBlanksGoAndEighteenCharactersStay) {
    const std::pair<const char *, const char *> faelle[] = {
        {"Sumu-abum", "Sumu-abum"},
        {"   Nebukadnezar  ", "Nebukadnezar  "},
        {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqr"},
        {"ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüß", "ÄÖÜäöüßÄÖÜäöüßÄÖÜä"},
        {"    ", ""},
    };
    // The input is streamed into the failure message so a failing case can be told apart from the
    // others.
    for (const auto &[eingabe, name] : faelle) EXPECT_EQ(spielernameAusEingabe(eingabe), name) << eingabe;
}

// Letters with umlauts, ß, €, blank, hyphen, apostrophe and é are accepted. Comma, double quote,
// tab, newline, the code point 0x81, Ł, a CJK character and an emoji are refused.
TEST(Spielername, RefusesCharactersTheFilesCannotHold) {
    for (char32_t c : {U'A', U'ä', U'ß', U'€', U' ', U'-', U'\'', U'é'})
        EXPECT_TRUE(zeichenImNamenErlaubt(c)) << int(c);
    for (char32_t c : {U',', U'"', U'\t', U'\n', char32_t{0x81}, U'Ł', U'日', char32_t{0x1F600}})
        EXPECT_FALSE(zeichenImNamenErlaubt(c)) << int(c);
}

// An empty answer must leave both the name and the report byte for byte as they were. Any other
// answer replaces the name and puts an appointment paragraph at the top of the report.
TEST(Spielername, ChangeWritesTheAppointmentAndEmptyAnswerChangesNothing) {
    Spielstand s = spiel(1650, 250);
    const std::string vorher = s.Reporter.text();
    spielernameAendern(s, "");
    EXPECT_EQ(s.Spielername, "Ur-Nammu");
    EXPECT_EQ(s.Reporter.text(), vorher);

    spielernameAendern(s, "  Sargon");
    EXPECT_EQ(s.Spielername, "Sargon");
    // The 40 bytes hold 39 characters: "Sargon wird für 250 Jahre zum Schatzkan" has one two-byte
    // ü.
    EXPECT_EQ(s.Reporter.text().substr(0, 40), "Sargon wird für 250 Jahre zum Schatzkan");

    spielernameAendern(s, "   ");  // blanks only: an empty name, still reported
    // An all-blank answer is not treated as empty. It trims to an empty name and is still
    // reported, so the paragraph starts with the blank before "wird". The 12 bytes are 11
    // characters because of ü.
    EXPECT_EQ(s.Spielername, "");
    EXPECT_EQ(s.Reporter.text().substr(0, 12), " wird für 2");
}

// Both refusal checks return an empty optional while the game runs. Once SpielLaeuft is kAus, each
// returns a ready message with its own title, the text and the Information symbol.
TEST(Spielstart, LostGameRefusesNameAndLengthChanges) {
    Spielstand s = spiel(1650, 100);
    EXPECT_FALSE(spielernameAendernVerweigert(s));
    EXPECT_FALSE(spieldauerAendernVerweigert(s));
    s.SpielLaeuft = kAus;
    const auto name = spielernameAendernVerweigert(s);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->titel, "Spielername ändern");
    // The expected text includes the CRLF and the padding blanks, so any change to the message
    // layout fails here.
    EXPECT_EQ(name->text,
              "  Dieses Spiel wurde als verloren beendet.\r\n  Der Spielername kann daher nicht geändert werden.   ");
    const auto dauer = spieldauerAendernVerweigert(s);
    ASSERT_TRUE(dauer);
    EXPECT_EQ(dauer->titel, "Spieldauer ändern");
    EXPECT_EQ(dauer->text,
              "  Dieses Spiel wurde als verloren beendet.\r\n  Die Spieldauer kann daher nicht geändert werden.   ");
    EXPECT_EQ(dauer->symbol, Symbol::Information);
}

// waehlbar holds four flags per case, and vorschlag is the proposed length, 0 when nothing is
// offered. A length is offered only when it is not the current one and its end year still lies
// ahead. In 1601, length 100 (ending 1600) is offered; in 1500 it is not. In 700 and 701 with
// length 1000 nothing is left. In every case the proposal is the first offered length.
TEST(Spieldauer, OffersLengthsWhoseEndYearLiesAhead) {
    struct Fall {
        int16_t jahr;
        int32_t dauer;
        std::array<bool, 4> waehlbar;
        int32_t vorschlag;
    };
    const Fall faelle[] = {
        {1700, 100, {false, true, true, true}, 250},  {1500, 250, {false, false, true, true}, 500},
        {1600, 100, {false, true, true, true}, 250},  // at the time limit it can still grow
        {1601, 250, {true, false, true, true}, 100},  {700, 1000, {false, false, false, false}, 0},
        {701, 1000, {false, false, false, false}, 0},
    };
    for (const auto &f : faelle) {
        // Each case gets a fresh game, so one case's state cannot leak into the next.
        const auto wahl = spieldauerWahl(spiel(f.jahr, f.dauer));
        EXPECT_EQ(wahl.waehlbar, f.waehlbar) << f.jahr << "/" << f.dauer;
        EXPECT_EQ(wahl.vorschlag, f.vorschlag) << f.jahr << "/" << f.dauer;
    }
}

TEST(Spieldauer, ChangeWritesItsParagraphAndRefusesLengthsNotOffered) {
    Spielstand s = spiel(1500, 250);
    const std::string vorher = s.Reporter.text();
    EXPECT_FALSE(spieldauerAendern(s, 0));
    EXPECT_FALSE(spieldauerAendern(s, 100));  // 1500 is not above 1600
    EXPECT_FALSE(spieldauerAendern(s, 250));  // the current length
    EXPECT_FALSE(spieldauerAendern(s, 37));
    // None of the four refused calls may have written to the report.
    EXPECT_EQ(s.Reporter.text(), vorher);
    EXPECT_TRUE(spieldauerAendern(s, 1000));
    EXPECT_EQ(s.Spieldauer, 1000);
    // The accepted change puts its paragraph and a blank line (CRLF CRLF) in front of the earlier
    // report text.
    EXPECT_EQ(s.Reporter.text(), "Ur-Nammu hat die Spieldauer auf 1000 Jahre geändert.\r\n\r\n" + vorher);
    EXPECT_EQ(jetzigeSpieldauerText(s), "Jetzige Spieldauer: 1000 Jahre");
}

// Each question offers the opposite of the current state: kAus asks to switch on, kAn asks to
// switch off. The padding blanks and CRLF are part of the expected text.
TEST(Optionen, QuestionsFollowTheCurrentState) {
    EXPECT_EQ(soundFrage(kAus).text, "  Möchten Sie das Abspielen des Sounds     \r\n  zu Spielbeginn einschalten?");
    EXPECT_EQ(soundFrage(kAn).text, "  Möchten Sie das Abspielen des Sounds     \r\n  zu Spielbeginn ausschalten?");
    EXPECT_EQ(soundFrage(kAn).titel, "Sound-Wiedergabe");
    EXPECT_EQ(autosaveFrage(kAus).text,
              "  Möchten Sie die Autosave-Funktion\r\n  beim Beenden des Programms aktivieren?     ");
    EXPECT_EQ(autosaveFrage(kAn).text,
              "  Möchten Sie die Autosave-Funktion\r\n  beim Beenden des Programms ausschalten?     ");
    EXPECT_EQ(autosaveFrage(kAn).titel, "Autosave");
    EXPECT_EQ(neuesSpielFrage().text,
              "  Soll dieses Spiel tatsächlich abgebrochen und     \r\n  ein neues Spiel gestartet werden?");
}

// A default Spielstand is enough for the player line, which prints the stored name unchanged.
TEST(Anzeigen, YearAndPlayerLines) {
    EXPECT_EQ(jahrText(1699), "Jahr: 1699 v. Chr.");
    Spielstand s;
    s.Spielername = "Jemand";
    EXPECT_EQ(spielerText(s), "Der Schatzkanzler ist: Jemand");
}
