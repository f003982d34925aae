// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "../fuzz/spielstand_pruefung.h"
#include "engine/persist/datei.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/topliste.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "fake_dialoge.h"
#include "temp_ordner.h"

using namespace keltosar;
using keltosar::test::FakeDialoge;
using keltosar::test::FesterZufall;

namespace {

// First and last line of every save file; the quotes belong to it, since the bare character on its
// own is refused as a foreign format.
const std::string kMarkerZeile = "\"\x14\"";

// With the start sound on: a program option, which loading a game keeps.
Spielstand neuesSpiel(const std::string &name = "Sumu-abum", int32_t dauer = 100, float landpreis = 0.5F) {
    // The test game takes its length in years, the land price and the player name, in that order.
    Spielstand s = test::testSpiel(dauer, landpreis, name);
    // Flag02 is a program option, so a later load must leave whatever value the running game has,
    // which the round-trip test checks with the opposite value.
    s.Flag02 = kAn;
    return s;
}

// A game some years on: a realm of three lands, a war, a trade agreement, a
// loan, research under way, and singles that need more than seven digits.
Spielstand mittenImSpiel() {
    Spielstand s = neuesSpiel("Jürgen Weiß", 250);
    // The six turns draw from a FesterZufall built with 7, so every call of this helper starts
    // from the same seed.
    FesterZufall z(7);
    FakeDialoge d;
    // Six year turns fill the figures that a fresh game leaves at their start values, such as
    // births, deaths and budget totals.
    for (int k = 0; k < 6; ++k) Jahreswechsel(s, z, d);
    // Two conquests give Babylonien a realm of three lands, so the realm strings and overlords
    // differ from a new game.
    einzellandErobern(s, kBabylonien, 9);  // Medien
    einzellandErobern(s, kBabylonien, 3);  // Assyrien
    s.land(2).Kampfkraft = 14.666667F;     // seven digits would read back as 14.66667
    s.land(5).Kampfkraft = 12345678.0F;    // exponent style, eight digits
    s.land(6).Kampfkraft = 0.00001F;       // exponent style below 1E-04
    // One third needs all nine digits, "0.33333334", to come back to the same bits.
    s.land(7).Kampfkraft = 1.0F / 3.0F;
    s.AgrarNiveau = 24.75F;
    s.HandelNiveau = 1.15F;
    s.KulturNiveau = 2.25F;
    s.Handelsfaktor = 1.3F;
    // Kriege(row, slot): row 1 of slot 2 holds the enemy land, here 7, and row 2 holds the war
    // state, here 1.
    s.Kriege(1, 2) = 7;
    s.Kriege(2, 2) = 1;
    // Trade slot 1 with land 6, running 8 years; years from 1 to 11 are what the loader accepts.
    s.Handelsabkommen(1, 1) = 6;
    s.Handelsabkommen(2, 1) = 8;
    // The research fields are plain texts, written in quotes like the player name.
    s.EisenForschung = "AAA";
    s.StreitwagenForschung = "1AAAAAAA";
    // A loan with amount, years left and repayment, so all three loan items carry values that
    // differ from a new game.
    s.AnleiheBetrag = 500000;
    s.AnleiheRestjahre = 3;
    s.AnleiheRueckzahlung = 650000;
    // A negative treasury must be written with its sign and read back as a 32-bit whole number.
    s.land(4).Kasse = -5;
    s.Infanteristen = 2500;
    s.Streitwagen = 12;
    return s;
}

// Every item of the format, compared one by one so a failure names the value.
void gleicheItems(const Spielstand &a, const Spielstand &b) {
    // Lands are numbered from 1 to kLaender, and every field the file holds for a land is
    // compared.
    for (int i = 1; i <= kLaender; ++i) {
        const Land &x = a.land(i);
        const Land &y = b.land(i);
        SCOPED_TRACE("land " + std::to_string(i));
        EXPECT_EQ(x.Einwohner, y.Einwohner);
        // The bits are compared, not the values, because EXPECT_EQ on floats would pass 0 against
        // -0 and could not show a change in the last bit.
        EXPECT_EQ(std::memcmp(&x.Kampfkraft, &y.Kampfkraft, sizeof(float)), 0) << x.Kampfkraft << " " << y.Kampfkraft;
        EXPECT_EQ(x.Befestigung, y.Befestigung);
        EXPECT_EQ(x.Lehnsherr, y.Lehnsherr);
        EXPECT_EQ(x.Kasse, y.Kasse);
        EXPECT_EQ(x.Machtbereich, y.Machtbereich);
        EXPECT_EQ(x.Grenzlaender, y.Grenzlaender);
        EXPECT_EQ(x.JustizEinnahmen, y.JustizEinnahmen);
        EXPECT_EQ(x.ZollEinnahmen, y.ZollEinnahmen);
        EXPECT_EQ(x.AgrarErtrag, y.AgrarErtrag);
        EXPECT_EQ(x.Produktion, y.Produktion);
        EXPECT_EQ(x.AgrarBilanz, y.AgrarBilanz);
        EXPECT_EQ(x.ProduktionBilanz, y.ProduktionBilanz);
    }
    // The trade and war tables are compared whole, as two rows of slots each.
    EXPECT_EQ(a.Handelsabkommen, b.Handelsabkommen);
    EXPECT_EQ(a.Kriege, b.Kriege);
    EXPECT_EQ(a.PalastAecker, b.PalastAecker);
    EXPECT_EQ(a.HaushaltsSumme, b.HaushaltsSumme);
    EXPECT_EQ(a.Infanteristen, b.Infanteristen);
    EXPECT_EQ(a.Streitwagen, b.Streitwagen);
    EXPECT_EQ(a.EisenForschung, b.EisenForschung);
    EXPECT_EQ(a.StreitwagenForschung, b.StreitwagenForschung);
    EXPECT_EQ(a.AgrarNiveau, b.AgrarNiveau);
    EXPECT_EQ(a.HandelNiveau, b.HandelNiveau);
    EXPECT_EQ(a.KulturNiveau, b.KulturNiveau);
    EXPECT_EQ(a.Steuersatz, b.Steuersatz);
    EXPECT_EQ(a.Zollsatz, b.Zollsatz);
    EXPECT_EQ(a.Pachtzins, b.Pachtzins);
    EXPECT_EQ(a.AnteilAgrar, b.AnteilAgrar);
    EXPECT_EQ(a.AnteilHandel, b.AnteilHandel);
    EXPECT_EQ(a.AnteilKultur, b.AnteilKultur);
    EXPECT_EQ(a.SteuerSumme, b.SteuerSumme);
    EXPECT_EQ(a.Justiz, b.Justiz);
    EXPECT_EQ(a.AnleiheBetrag, b.AnleiheBetrag);
    EXPECT_EQ(a.AnleiheRestjahre, b.AnleiheRestjahre);
    EXPECT_EQ(a.AnleiheRueckzahlung, b.AnleiheRueckzahlung);
    EXPECT_EQ(a.Geburten, b.Geburten);
    EXPECT_EQ(a.Todesfaelle, b.Todesfaelle);
    EXPECT_EQ(a.EinwohnerVorjahr, b.EinwohnerVorjahr);
    EXPECT_EQ(a.Einwanderer, b.Einwanderer);
    EXPECT_EQ(a.Auswanderer, b.Auswanderer);
    EXPECT_EQ(a.BankrottZaehler, b.BankrottZaehler);
    EXPECT_EQ(a.Spieldauer, b.Spieldauer);
    EXPECT_EQ(a.Spielername, b.Spielername);
    EXPECT_EQ(a.Landpreis, b.Landpreis);
    EXPECT_EQ(a.Score, b.Score);
    EXPECT_EQ(a.Jahr, b.Jahr);
    EXPECT_EQ(a.Handelsfaktor, b.Handelsfaktor);
}

// Splits only at CRLF pairs, so a lone LF stays inside a line; text after the last CRLF becomes
// one more line, while a file that ends with CRLF gives no empty last entry.
std::vector<std::string> crlfZeilen(const std::string &text) {
    std::vector<std::string> z;
    std::size_t anfang = 0;
    for (;;) {
        const auto ende = text.find("\r\n", anfang);
        if (ende == std::string::npos) {
            // A tail without a line break is kept, so a file missing its last CRLF still yields
            // all its lines.
            if (anfang < text.size()) z.push_back(text.substr(anfang));
            return z;
        }
        z.push_back(text.substr(anfang, ende - anfang));
        // Two bytes past the CRLF pair start the next line.
        anfang = ende + 2;
    }
}

// Undoes crlfZeilen: every line, the last one too, gets a CRLF, so a split and joined save file
// comes out byte for byte the same.
std::string zusammen(const std::vector<std::string> &z) {
    std::string t;
    for (const auto &zeile : z) t += zeile + "\r\n";
    return t;
}

// value() throws std::bad_optional_access when the state cannot be written, as with a non-finite
// single, so such a state fails the calling test at once.
std::string alsText(const Spielstand &s, int16_t budget = kAus) { return spielstandText(s, budget).value(); }

// Binary mode keeps the CRLF pairs as written; the temporary stream flushes and closes at the end
// of the statement.
void schreibe(const std::string &datei, const std::string &inhalt) { std::ofstream(datei, std::ios::binary) << inhalt; }

// What a failed load must leave exactly as it was.
struct Schnappschuss {
    std::string items;
    std::string reporter;
    int16_t flag03, spielLaeuft, topEingetragen;
    // The items are taken as the text spielstandText gives with the budget option off, so any
    // changed item changes this string.
    explicit Schnappschuss(const Spielstand &s)
        : items(alsText(s)),
          reporter(s.Reporter.text()),
          flag03(s.Flag03),
          spielLaeuft(s.SpielLaeuft),
          topEingetragen(s.TopEingetragen) {}
    // Called after a refused load; each of the five captured parts must match what the game held
    // before.
    void unveraendert(const Spielstand &s) const {
        EXPECT_EQ(alsText(s), items);
        EXPECT_EQ(s.Reporter.text(), reporter);
        EXPECT_EQ(s.Flag03, flag03);
        EXPECT_EQ(s.SpielLaeuft, spielLaeuft);
        EXPECT_EQ(s.TopEingetragen, topEingetragen);
    }
};

}  // namespace

// --- Singles ---------------------------------------------------------------

TEST(Spielstandsdatei, SinglesAreWrittenWithSevenDigitsOrAsFewMoreAsReadBack) {
    // Each single with the exact text the writer must give for it.
    struct Fall {
        float wert;
        const char *text;
    };
    const Fall faelle[] = {
        {33.0F, "33"},
        {2.0F, "2"},
        {2.25F, "2.25"},
        {24.75F, "24.75"},
        {1.15F, "1.15"},
        {-2.5F, "-2.5"},
        {0.5F, "0.5"},
        {0.1F, "0.1"},
        {1234567.0F, "1234567"},
        {12345680.0F, "1.234568E+07"},
        {12345678.0F, "1.2345678E+07"},  // seven digits would give 12345680
        {10000000.0F, "1E+07"},
        {14.666667F, "14.666667"},  // seven digits would give 14.66667
        {1.0F / 3.0F, "0.33333334"},
        {0.0001F, "0.0001"},
        {0.00001F, "1E-05"},
        {-0.00012345F, "-0.00012345"},
        {FLT_MAX, "3.4028235E+38"},
        {FLT_MIN, "1.1754944E-38"},
        {0.0F, "0"},
        {-0.0F, "-0"},
    };
    // Each value is checked both ways: the writer's text, then that text read back to the very
    // same bits.
    for (const auto &f : faelle) {
        EXPECT_EQ(einfachText(f.wert), std::optional<std::string>(f.text)) << f.text;
        const auto zurueck = einfachLesen(f.text);
        ASSERT_TRUE(zurueck.has_value()) << f.text;
        EXPECT_EQ(std::memcmp(&*zurueck, &f.wert, sizeof(float)), 0) << f.text;
    }
    // Infinities and NaN have no text; the writer gives no value, which is what makes a save with
    // such a single fail.
    EXPECT_FALSE(einfachText(std::numeric_limits<float>::infinity()).has_value());
    EXPECT_FALSE(einfachText(-std::numeric_limits<float>::infinity()).has_value());
    EXPECT_FALSE(einfachText(std::numeric_limits<float>::quiet_NaN()).has_value());
}

TEST(Spielstandsdatei, EverySingleReadsBackToItsOwnBitsAndKeepsSevenDigitsWhereTheyDo) {
    // A fixed seed makes the 200000 bit patterns the same on every run; random bits reach every
    // sign, exponent and subnormal.
    std::mt19937 gen(20240601);
    int siebenReichten = 0;
    for (int k = 0; k < 200000; ++k) {
        const auto bits = static_cast<uint32_t>(gen());
        float wert;
        std::memcpy(&wert, &bits, sizeof wert);
        // Bit patterns whose exponent is all ones are infinities or NaN, about one in 256, and the
        // writer refuses them.
        if (!std::isfinite(wert)) continue;
        const auto text = einfachText(wert);
        ASSERT_TRUE(text.has_value());
        const auto zurueck = einfachLesen(*text);
        ASSERT_TRUE(zurueck.has_value()) << *text;
        ASSERT_EQ(std::memcmp(&*zurueck, &wert, sizeof wert), 0) << *text;
        // The digits of the mantissa: never more than nine.
        std::size_t ziffern = 0;
        bool fuehrend = true;
        for (char c : *text) {
            if (c == 'E') break;
            if (c < '0' || c > '9') continue;
            if (c == '0' && fuehrend) continue;
            fuehrend = false;
            ++ziffern;
        }
        // Nine significant digits are the most any float needs to read back to its own bits.
        ASSERT_LE(ziffern, 9U) << *text;
        // Where seven digits read back, the text is the seven-digit one.
        char sieben[32];
        // "%.6E" gives one digit before the point and six after, the seven-digit form.
        std::snprintf(sieben, sizeof sieben, "%.6E", static_cast<double>(wert));
        const auto mitSieben = einfachLesen(sieben);
        // Only where seven digits already read back to the same bits must the writer keep to
        // seven; elsewhere it may use eight or nine.
        if (mitSieben && std::memcmp(&*mitSieben, &wert, sizeof wert) == 0) {
            ++siebenReichten;
            ASSERT_LE(ziffern, 7U) << *text;
        }
    }
    // Guards the check above: at least one sampled value must have taken the seven-digit branch.
    EXPECT_GT(siebenReichten, 0);
}

TEST(Spielstandsdatei, ReaderTakesPlainAndExponentSinglesAndRefusesTheRest) {
    // Forms the reader takes: blanks around the number, a missing digit before or after the point,
    // a plus sign and an exponent in either case.
    const std::pair<const char *, float> gut[] = {
        {"24.75", 24.75F},
        {" 24.75 ", 24.75F},
        {".5", 0.5F},
        {"-.5", -0.5F},
        {"+3", 3.0F},
        {"5.", 5.0F},
        {"1.2E+07", 1.2E7F},
        {"1.2e+07", 1.2E7F},
        {"1E-05", 0.00001F},
        {"1E5", 1.0E5F},
        {"33", 33.0F},
        {"-0", -0.0F},
        {"3.4028235E+38", FLT_MAX},
    };
    for (const auto &[text, wert] : gut) {
        const auto w = einfachLesen(text);
        ASSERT_TRUE(w.has_value()) << text;
        EXPECT_EQ(std::memcmp(&*w, &wert, sizeof wert), 0) << text;
    }
    // Refused: empty or blank text, infinities and NaN in words, values beyond the float range or
    // too small to be held, a decimal comma, hex, doubled signs, two numbers, quotes, a 'd'
    // exponent and a character outside ASCII.
    const char *schlecht[] = {"",        " ",     "inf", "-inf",  "nan",   "infinity", "1e39", "-1e39",
                              "3.5E+38", "1e-50", "1,5", "1.2.3", "E5",    "1e",       "1e+",  "0x10",
                              "--1",     "1 2",   ".",   "-",     "\"1\"", "1d5",      "١"};
    for (const char *text : schlecht) EXPECT_FALSE(einfachLesen(text).has_value()) << text;
}

TEST(Spielstandsdatei, WholeNumbersAreRefusedBeyondTheirWidthNeverWrapped) {
    // The widest values of each width are read exactly; blanks around the number and a plus sign
    // are taken.
    EXPECT_EQ(ganz32Lesen("2147483647"), 2147483647);
    EXPECT_EQ(ganz32Lesen("-2147483648"), INT32_MIN);
    EXPECT_EQ(ganz32Lesen(" -5 "), -5);
    EXPECT_EQ(ganz32Lesen("+5"), 5);
    EXPECT_EQ(ganz16Lesen("32767"), 32767);
    EXPECT_EQ(ganz16Lesen("-32768"), -32768);
    // One past either end is refused, as are fractions, exponents, hex, two numbers and quoted
    // numbers, so no value is wrapped into range.
    for (const char *text :
         {"2147483648", "-2147483649", "99999999999999999999", "", "5.0", "1e3", "0x10", "5 5", "--5", "-", "\"5\""})
        EXPECT_FALSE(ganz32Lesen(text).has_value()) << text;
    // The 16-bit reader has its own limits; 32768 would fit 32 bits but is refused here.
    for (const char *text : {"32768", "-32769", "70000"}) EXPECT_FALSE(ganz16Lesen(text).has_value()) << text;
}

// --- The file --------------------------------------------------------------

TEST(Spielstandsdatei, KnownStateGivesTheGoldenFileByteForByte) {
    // Each changed value exercises one writing rule: a name with non-ASCII letters, singles
    // needing eight digits or an exponent, a negative treasury and two war items.
    Spielstand s = neuesSpiel("Jürgen Weiß", 250, 0.5F);
    s.land(1).Kampfkraft = 2.25F;
    s.land(2).Kampfkraft = 14.666667F;
    s.land(4).Kasse = -5;
    s.AgrarNiveau = 24.75F;
    s.HandelNiveau = 1.15F;
    s.KulturNiveau = 12345680.0F;
    s.Handelsfaktor = 1.15F;
    s.Kriege(1, 1) = 7;
    s.Kriege(2, 1) = 11;
    s.EisenForschung = "AA";
    // With the budget option on, its line is written as "-1".
    const std::string text = alsText(s, kAn);

    const auto goldenPfad = std::filesystem::path(KELTOSAR_TESTDATEN) / "spielstand.kel";
    // Rewrite only when a format change is intended, and read the diff.
    if (std::getenv("KELTOSAR_GOLDENS_SCHREIBEN") != nullptr) {
        ASSERT_TRUE(atomarSchreiben(goldenPfad, text));
    }
    const auto golden = dateiLesen(goldenPfad);
    ASSERT_TRUE(golden.has_value());
    // The whole file must match byte for byte, so any change of the format fails here first.
    EXPECT_EQ(text, *golden);

    // What the golden file says, read without the reader.
    const auto z = crlfZeilen(*golden);
    // 289 lines: the opening marker, 286 item lines, the budget option and the closing marker, as
    // the table below places them.
    ASSERT_EQ(z.size(), 289U);
    EXPECT_EQ(golden->substr(golden->size() - 2), "\r\n");
    // The marker opens the file at index 0 and closes it at index 288.
    EXPECT_EQ(z[0], kMarkerZeile);
    EXPECT_EQ(z[288], kMarkerZeile);
    // File lines, counted from 1: each land takes 13 lines, starting at 2 for land 1, so land 2's
    // Kampfkraft is at 3 + 13 = 16 and land 4's Kasse at 6 + 39 = 45.
    const std::pair<int, std::string> zeilen[] = {
        {2, "25000"},           // Einwohner(1)
        {3, "2.25"},            // Kampfkraft(1)
        {4, "6"},               // Befestigung(1)
        {5, "\"0\""},           // Lehnsherr(1)
        {6, "250000"},          // Kasse(1)
        {7, "\"AB\""},          // Machtbereich(1)
        {8, "\"NAMSBASA\""},    // Grenzlaender(1)
        {16, "14.666667"},      // Kampfkraft(2)
        {45, "-5"},             // Kasse(4)
        {238, "7"},             // Kriege(1, 1)
        {239, "11"},            // Kriege(2, 1)
        {256, "100000"},        // PalastAecker
        {260, "\"AA\""},        // EisenForschung
        {261, "\"\""},          // StreitwagenForschung
        {262, "24.75"},         // AgrarNiveau
        {263, "1.15"},          // HandelNiveau
        {264, "1.234568E+07"},  // KulturNiveau
        {274, "-1"},            // AnleiheRestjahre
        {281, "3"},             // BankrottZaehler
        {282, "250"},           // Spieldauer
        {283, "\"J\xFCrgen Wei\xDF\""},
        {284, "22"},   // Landpreis
        {285, "500"},  // Score
        {286, "-1"},   // budget option
        {287, "1700"},
        {288, "1.15"},
    };
    // The table counts file lines from 1 and the vector from 0, hence nr - 1.
    for (const auto &[nr, erwartet] : zeilen) EXPECT_EQ(z[static_cast<std::size_t>(nr - 1)], erwartet) << "line " << nr;
}

TEST(Spielstandsdatei, MidGameRoundTripReproducesEveryItemAndTheSameBytes) {
    test::TempOrdner ordner;
    FakeDialoge d;
    Spielstand alt = mittenImSpiel();
    alt.Flag03 = kAn;
    // A save that works shows no message and makes the target the game's path.
    ASSERT_TRUE(SpielSpeichern(alt, "mitte.kel", d));
    EXPECT_TRUE(d.protokoll.empty());
    EXPECT_EQ(alt.Spielpfad, "mitte.kel");
    const auto datei = dateiLesen("mitte.kel");
    ASSERT_TRUE(datei.has_value());
    EXPECT_EQ(crlfZeilen(*datei).size(), 289U);
    // The saved name is in the one-byte form, not UTF-8.
    EXPECT_NE(datei->find("\"J\xFCrgen Wei\xDF\"\r\n"), std::string::npos);

    // Another game runs when the saved one is loaded.
    Spielstand neu = neuesSpiel("Sargon", 1000, 0.0F);
    neu.Flag01 = kAn;
    neu.Flag02 = kAus;
    neu.TopEingetragen = kAn;
    // SpielLaden reads the file into the running game and shows one message.
    const Ladebericht b = SpielLaden(neu, "mitte.kel", d);
    EXPECT_TRUE(b.geladen()) << b.zeile << ": " << b.grund;
    // Every item matches the saved game, and the realm checks find nothing wrong.
    gleicheItems(alt, neu);
    EXPECT_TRUE(realmFehler(neu).empty());
    EXPECT_EQ(neu.Flag03, kAn);
    // Flag01 and Flag02 are program options and keep the loading game's values; Flag03 comes from
    // the file's budget line, TopEingetragen is cleared and the game is marked running.
    EXPECT_EQ(neu.Flag01, kAn);  // program options stay
    EXPECT_EQ(neu.Flag02, kAus);
    EXPECT_EQ(neu.TopEingetragen, kAus);
    EXPECT_EQ(neu.SpielLaeuft, kAn);
    EXPECT_EQ(neu.Spielpfad, "mitte.kel");
    // The report is replaced by the continuation paragraph, a blank line and the head of the
    // loaded year.
    EXPECT_EQ(neu.Reporter.text(),
              "Jürgen Weiß setzt seine Amtszeit über 250 Jahre als Schatzkanzler von Babylonien "
              "fort. König Keltosar ist erfreut!\r\n\r\n" +
                  jahresKopf(alt.Jahr));
    ASSERT_EQ(d.protokoll.size(), 1U);
    EXPECT_EQ(d.protokoll[0].titel, "Spiel laden");
    EXPECT_EQ(d.protokoll[0].text, "  Das Spiel wurde erfolgreich geladen!    ");

    // Saving again gives the very same file.
    ASSERT_TRUE(SpielSpeichern(neu, "wieder.kel", d));
    EXPECT_EQ(dateiLesen("wieder.kel"), datei);
}

TEST(Spielstandsdatei, TextsTheFormatCannotHoldAreWrittenWithQuestionMarks) {
    Spielstand s = neuesSpiel();
    // A quote, a comma, a control character, the euro sign and a Cyrillic letter: only the euro
    // sign has a byte in the file's code page, the others become question marks.
    s.Spielername = "A\"b,c\x01€ЖZ";
    const auto z = crlfZeilen(alsText(s));
    ASSERT_EQ(z.size(), 289U);
    // Index 282 is the name line; the quote is turned into a question mark so the quoted text
    // keeps one closing quote.
    EXPECT_EQ(z[282], "\"A?b,c?\x80?Z\"");
    // The comma stays inside the quotes and comes back.
    Spielstand t = neuesSpiel();
    // Read back, the euro byte turns into UTF-8 again and the question marks stay.
    ASSERT_TRUE(spielstandLesen(zusammen(z), t).geladen());
    EXPECT_EQ(t.Spielername, "A?b,c?€?Z");
}

// --- Loading: what the game does around the file ----------------------------

TEST(Spielstandsdatei, GameAtItsTimeLimitLoadsRunningAndEntersTheTopTenAgain) {
    test::TempOrdner ordner;
    FakeDialoge d;
    // A 100-year game starts in 1700, so 1600 is its last year; a game at that year has reached
    // its limit.
    Spielstand s = neuesSpiel("Ende", 100);
    s.Jahr = 1600;
    s.Score = 4321;
    // The saved game was already entered in the list; loading clears that mark so the end is
    // entered again.
    s.TopEingetragen = kAn;
    ASSERT_TRUE(SpielSpeichern(s, "ende.kel", d));

    Spielstand t = neuesSpiel("Anderer", 500);
    ASSERT_TRUE(SpielLaden(t, "ende.kel", d).geladen());
    EXPECT_EQ(t.Jahr, 1600);
    EXPECT_EQ(t.SpielLaeuft, kAn);
    EXPECT_EQ(t.TopEingetragen, kAus);

    FesterZufall z;
    d.protokoll.clear();
    // The turn at the limit shows the game's end and calls Top10Eintrag; the year does not move
    // on.
    Jahreswechsel(t, z, d, Top10Eintrag);
    EXPECT_EQ(t.Jahr, 1600);
    ASSERT_FALSE(d.protokoll.empty());
    EXPECT_EQ(d.protokoll[0].titel, "Spielende !");
    EXPECT_EQ(t.TopEingetragen, kAn);
    const auto liste = topListeLesen(kTopDatei);
    ASSERT_EQ(liste.eintraege.size(), 1U);
    // The list entry holds name, game length and score.
    EXPECT_EQ(liste.eintraege[0], (TopEintrag{"Ende", 100, 4321}));
}

TEST(Spielstandsdatei, BudgetOptionFollowsLine286AndTheAutomaticSaveLeavesItOff) {
    test::TempOrdner ordner;
    FakeDialoge d;
    Spielstand s = neuesSpiel();
    s.Flag03 = kAn;
    // The automatic save writes the budget option as 0 even with Flag03 on.
    ASSERT_TRUE(autosaveSpeichern(s, d));
    EXPECT_EQ(s.Spielpfad, kAutosaveDatei);
    // Index 285 is the budget line.
    EXPECT_EQ(crlfZeilen(dateiLesen(kAutosaveDatei).value())[285], "0");
    ASSERT_TRUE(SpielSpeichern(s, "von_hand.kel", d));
    // A manual save writes the option on as "-1".
    EXPECT_EQ(crlfZeilen(dateiLesen("von_hand.kel").value())[285], "-1");

    Spielstand t = neuesSpiel();
    t.Flag03 = kAn;
    ASSERT_TRUE(SpielLaden(t, kAutosaveDatei, d).geladen());
    // Loading the automatic save turns the option off in the running game.
    EXPECT_EQ(t.Flag03, kAus);
    ASSERT_TRUE(SpielLaden(t, "von_hand.kel", d).geladen());
    EXPECT_EQ(t.Flag03, kAn);

    // Any number but 0 turns it on.
    auto z = crlfZeilen(dateiLesen("von_hand.kel").value());
    // Any value other than 0 counts as on when loading.
    z[285] = "5";
    schreibe("fuenf.kel", zusammen(z));
    t.Flag03 = kAus;
    ASSERT_TRUE(SpielLaden(t, "fuenf.kel", d).geladen());
    EXPECT_EQ(t.Flag03, kAn);
    // Each of the three loads showed exactly one message.
    EXPECT_EQ(d.protokoll.size(), 3U);
}

TEST(Spielstandsdatei, LostGameIsNeitherSavedNorAutoSaved) {
    test::TempOrdner ordner;
    FakeDialoge d;
    Spielstand s = neuesSpiel();
    s.SpielLaeuft = kAus;
    // A lost game gets a refusal message with title, text and symbol; a running one gets none.
    const auto nein = speichernVerweigert(s);
    ASSERT_TRUE(nein.has_value());
    EXPECT_EQ(nein->titel, "Spiel speichern");
    EXPECT_EQ(nein->text, "  Dieses Spiel wurde als verloren beendet.\r\n  Es kann daher nicht gespeichert werden.   ");
    EXPECT_EQ(nein->symbol, Symbol::Information);

    // The automatic save of a lost game returns false silently: no file, no message and the game's
    // path is not set.
    EXPECT_FALSE(autosaveSpeichern(s, d));
    EXPECT_FALSE(std::filesystem::exists(kAutosaveDatei));
    EXPECT_EQ(s.Spielpfad, "");
    EXPECT_TRUE(d.protokoll.empty());

    s.SpielLaeuft = kAn;
    EXPECT_FALSE(speichernVerweigert(s).has_value());
}

TEST(Spielstandsdatei, EmptyNameFromTheDialogWritesNothing) {
    test::TempOrdner ordner;
    FakeDialoge d;
    Spielstand s = neuesSpiel();
    s.Spielpfad = "alt.kel";
    // An empty name returns false without a message or a file, and clears the game's path instead
    // of keeping the old one.
    EXPECT_FALSE(SpielSpeichern(s, "", d));
    EXPECT_EQ(s.Spielpfad, "");
    EXPECT_TRUE(d.protokoll.empty());
    EXPECT_TRUE(std::filesystem::is_empty(ordner.pfad()));
}

// A save that fails leaves the file that was there as it was.
TEST(Spielstandsdatei, FailedSaveKeepsTheOldFile) {
    struct Fall {
        const char *name;
        std::function<std::string()> vorbereiten;  // returns the target
        bool altdateiPruefen;
    };
    const Fall faelle[] = {
        // No temporary file fits beside a name this long (the fixed name
        // "spiel.kel.tmp" that a folder could block is gone).
        {"name too long for a temporary file beside it",
         [] {
             // 254 characters; the existing old save is copied there, so the target itself holds
             // the old content that must survive.
             const std::string lang = std::string(250, 'a') + ".kel";
             std::filesystem::copy_file("spiel.kel", lang);
             return lang;
         },
         true},
        {"parent is a regular file", [] { return std::string("spiel.kel/innen.kel"); }, true},
        {"target is a directory",
         [] {
             // A directory stands where the file should go; this case also expects the message
             // that names the folder.
             std::filesystem::create_directory("ordner.kel");
             return std::string("ordner.kel");
         },
         true},
        {"folder missing", [] { return std::string("fehlt/spiel.kel"); }, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case gets its own folder, so files from one case cannot change the next.
        test::TempOrdner ordner;
        FakeDialoge d;
        Spielstand alt = neuesSpiel("Alter Stand");
        // The first save must work; its bytes are what every failed save has to leave behind.
        ASSERT_TRUE(SpielSpeichern(alt, "spiel.kel", d));
        const auto vorher = dateiLesen("spiel.kel");

        // A different state, so any bytes written from it would differ from the old file.
        Spielstand s = mittenImSpiel();
        const std::string ziel = f.vorbereiten();
        EXPECT_FALSE(SpielSpeichern(s, ziel, d));
        // A folder under the name is named as what stands there.
        const bool ordnerDa = std::filesystem::is_directory(ziel);
        ASSERT_EQ(d.protokoll.size(), ordnerDa ? 2U : 1U);
        if (ordnerDa) {
            EXPECT_EQ(d.protokoll[1].text, spielNichtAnSeinemPlatz(ziel, Platz::Ordner).text);
        }
        EXPECT_EQ(d.protokoll[0].titel, "Fataler Fehler");
        EXPECT_EQ(d.protokoll[0].text, "     Unvorhergesehener Fehler beim Speichern !   ");
        // The old file beside the target stays untouched, and so does a regular file at the
        // target.
        EXPECT_EQ(dateiLesen("spiel.kel"), vorher);
        if (std::filesystem::is_regular_file(ziel)) {
            EXPECT_EQ(dateiLesen(ziel), vorher);
        }
        // The path is set to the target even though the save failed.
        EXPECT_EQ(s.Spielpfad, ziel);
    }
}

TEST(Spielstandsdatei, SingleThatIsNotFiniteFailsTheSaveAndKeepsTheOldFile) {
    test::TempOrdner ordner;
    FakeDialoge d;
    Spielstand s = neuesSpiel();
    ASSERT_TRUE(SpielSpeichern(s, "spiel.kel", d));
    const auto vorher = dateiLesen("spiel.kel");
    // A single with no text makes the writer fail before anything is written.
    s.land(3).Kampfkraft = std::numeric_limits<float>::infinity();
    // A second change, so a file written despite the failure would not match the old bytes.
    s.Score = 1;
    EXPECT_FALSE(SpielSpeichern(s, "spiel.kel", d));
    ASSERT_EQ(d.protokoll.size(), 1U);
    EXPECT_EQ(d.protokoll[0].titel, "Fataler Fehler");
    EXPECT_EQ(dateiLesen("spiel.kel"), vorher);
}

// --- Loading: files that are not what they should be ------------------------

TEST(Spielstandsdatei, FileThatFailsLeavesTheRunningGameUntouched) {
    const std::string gut = alsText(mittenImSpiel());
    const auto z = crlfZeilen(gut);
    // Replaces one line, counted from 1, in the valid mid-game file.
    const auto mit = [&](int zeile, const std::string &inhalt) {
        auto k = z;
        k[static_cast<std::size_t>(zeile - 1)] = inhalt;
        return zusammen(k);
    };
    // Keeps only the first n lines, each still ending in CRLF.
    const auto ersteZeilen = [&](std::size_t n) { return zusammen({z.begin(), z.begin() + static_cast<long>(n)}); };

    struct Fall {
        const char *name;
        std::string inhalt;
        LadeErgebnis ergebnis;
        int zeile;
    };
    // Each damaged file with the result and the file line the refusal must name: Fehler for a file
    // in the game's format that cannot be used, FalschesFormat when the first line is not the
    // marker.
    const Fall faelle[] = {
        {"empty", "", LadeErgebnis::Fehler, 1},
        {"marker only", kMarkerZeile + "\r\n", LadeErgebnis::Fehler, 2},
        {"shorter than 289 lines", ersteZeilen(100), LadeErgebnis::Fehler, 101},
        {"288 lines", ersteZeilen(288), LadeErgebnis::Fehler, 289},
        {"other first line", "Keltosar\r\n" + gut.substr(z[0].size() + 2), LadeErgebnis::FalschesFormat, 1},
        {"settings file", "-1\r\n0\r\n", LadeErgebnis::FalschesFormat, 1},
        {"marker without quotes", "\x14\r\n", LadeErgebnis::FalschesFormat, 1},
        {"binary junk",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\0\"\x14\"\r\n,,\xff\xfe",
                     19),
         LadeErgebnis::FalschesFormat, 1},
        {"16-bit beyond its range", mit(4, "40000"), LadeErgebnis::Fehler, 4},
        {"32-bit beyond its range", mit(6, "3000000000"), LadeErgebnis::Fehler, 6},
        {"negative beyond 32 bits", mit(257, "-2147483649"), LadeErgebnis::Fehler, 257},
        {"single beyond its range", mit(3, "1E+39"), LadeErgebnis::Fehler, 3},
        {"single written as inf", mit(262, "inf"), LadeErgebnis::Fehler, 262},
        {"fraction in a whole number", mit(285, "500.5"), LadeErgebnis::Fehler, 285},
        {"text without quotes", mit(5, "0"), LadeErgebnis::Fehler, 5},
        {"missing closing quote", mit(283, "\"Sumu-abum"), LadeErgebnis::Fehler, 283},
        {"characters after the quote", mit(283, "\"Sumu-abum\"x"), LadeErgebnis::Fehler, 283},
        {"number in quotes", mit(2, "\"25000\""), LadeErgebnis::Fehler, 2},
        {"empty line for a number", mit(2, ""), LadeErgebnis::Fehler, 2},
        {"unknown overlord", mit(5, "\"QQ\""), LadeErgebnis::Fehler, 5},
        {"code of no land in a realm", mit(46, "\"BAMEASQQ\""), LadeErgebnis::Fehler, 46},
        {"realm of odd length", mit(46, "\"BAMEA\""), LadeErgebnis::Fehler, 46},
        {"land in two realms", mit(7, "\"ABBA\""), LadeErgebnis::Fehler, 46},  // named at BA, the land found twice
        {"trade with land 19", mit(240, "19"), LadeErgebnis::Fehler, 240},
        {"war with land 19", mit(242, "19"), LadeErgebnis::Fehler, 242},
        {"trade with land -1", mit(236, "-1"), LadeErgebnis::Fehler, 236},
        {"no game length", mit(282, "300"), LadeErgebnis::Fehler, 282},
        {"no game length, extreme", mit(282, "-2147483648"), LadeErgebnis::Fehler, 282},
        {"ten megabytes of one line", std::string(10 * 1024 * 1024, 'x'), LadeErgebnis::FalschesFormat, 1},
        {"ten megabytes after the marker", kMarkerZeile + "\r\n" + std::string(10 * 1024 * 1024, '7'),
         LadeErgebnis::Fehler, 2},
        {"ten megabytes of commas", kMarkerZeile + "," + std::string(10 * 1024 * 1024, ','), LadeErgebnis::Fehler, 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // The running game carries a report and Flag03 on, so the snapshot also covers parts a
        // load would replace.
        Spielstand s = neuesSpiel("Laufend", 500);
        s.Reporter = "Bericht";
        s.Flag03 = kAn;
        const Schnappschuss vorher(s);
        const Ladebericht b = spielstandLesen(f.inhalt, s);
        EXPECT_EQ(b.ergebnis, f.ergebnis) << b.grund;
        EXPECT_EQ(b.zeile, f.zeile) << b.grund;
        // Every refusal gives a reason, not only a result and a line.
        EXPECT_FALSE(b.grund.empty());
        vorher.unveraendert(s);
    }
}

// A file can say anything; what the game's controls and rules could never
// produce is refused like any other unusable file, before the year turn
// could overflow on it or run a game that never ends. The ends of each range
// are the game's own and load.
TEST(Spielstandsdatei, ValuesTheGameCannotProduceAreRefused) {
    // The mid-game file is a valid base; each case changes one line in it.
    const std::string gut = alsText(mittenImSpiel());  // 250 years, in 1694: the game ends in 1450
    const auto z = crlfZeilen(gut);
    const auto mit = [&](int zeile, const std::string &inhalt) {
        auto k = z;
        k[static_cast<std::size_t>(zeile - 1)] = inhalt;
        return zusammen(k);
    };
    const std::pair<int, std::string> abgelehnt[] = {
        {265, "2147483647"},                           // Steuersatz: the next turn added it to Zollsatz
        {266, "2147483647"},                           // Zollsatz
        {265, "-2147483648"},                          // negated by the turn
        {265, "51"},                                   // the slider ends at 50
        {266, "-1"},                                   //
        {267, "21"},                                   // Pachtzins ends at 20
        {268, "101"},                                  // AnteilAgrar 0 to 100
        {269, "-1"},                                   // AnteilHandel
        {270, "2147483647"},                           // AnteilKultur
        {272, "-2147483648"},                          // Justiz: 1, 2 or 3
        {272, "0"},                                    //
        {272, "4"},                                    //
        {281, "4"},                                    // BankrottZaehler counts from 3 down to 0
        {281, "-1"},                                   //
        {287, "1701"},                                 // Jahr: before the game begins
        {287, "1449"},                                 // after it has ended: it would never end
        {287, "-32768"},                               //
        {283, "\"" + std::string(19, 'x') + "\""},     // longer than the name box allows
        {283, "\"" + std::string(70000, 'x') + "\""},  //
        {2, "-1"},                                     // Einwohner(1)
        {223, "-2147483648"},                          // Einwohner(18)
        {258, "-1"},                                   // Infanteristen
        {259, "-1"},                                   // Streitwagen
        {278, "-1"},                                   // EinwohnerVorjahr
    };
    // Each refused value must name its own line and leave the running game unchanged.
    for (const auto &[zeile, inhalt] : abgelehnt) {
        SCOPED_TRACE(std::to_string(zeile) + ": " + inhalt.substr(0, 30));
        Spielstand s = neuesSpiel("Laufend", 500);
        const Schnappschuss vorher(s);
        const Ladebericht b = spielstandLesen(mit(zeile, inhalt), s);
        EXPECT_EQ(b.ergebnis, LadeErgebnis::Fehler) << b.grund;
        EXPECT_EQ(b.zeile, zeile) << b.grund;
        vorher.unveraendert(s);
    }

    // The ends of each range are values the game itself can reach and must load.
    const std::pair<int, std::string> angenommen[] = {
        {265, "0"},
        {265, "50"},
        {266, "50"},
        {267, "0"},
        {267, "20"},
        {268, "100"},
        {269, "0"},
        {270, "100"},
        {272, "1"},
        {272, "3"},
        {281, "0"},
        {281, "3"},
        {287, "1700"},
        {287, "1450"},
        {2, "0"},
        {258, "2147483647"},                           // an army larger than the people
        {283, "\"\""},                                 // a name of blanks only becomes the empty name
        {283, "\"" + std::string(18, '\xC4') + "\""},  // 18 characters, each two bytes in UTF-8
    };
    for (const auto &[zeile, inhalt] : angenommen) {
        SCOPED_TRACE(std::to_string(zeile) + ": " + inhalt);
        Spielstand s = neuesSpiel("Laufend", 500);
        const Ladebericht b = spielstandLesen(mit(zeile, inhalt), s);
        EXPECT_TRUE(b.geladen()) << b.zeile << ": " << b.grund;
    }
}

// The war and trade tables, the fortifications and the combat strengths of
// a game the game itself saved, with named lines changed: what the rules can
// never leave there is refused as a damaged file, and the running game stays
// as it was; what they can leave there loads.
TEST(Spielstandsdatei, TablesAndFiguresTheGameCannotProduceAreRefused) {
    Spielstand gespeichert = neuesSpiel("Laufend", 500);
    // Land 8 becomes a province of land 7, so the tables can be tried against a province and its
    // overlord.
    einzellandErobern(gespeichert, 7, 8);  // Kilikien is a province of Hethitien
    const auto z = crlfZeilen(alsText(gespeichert));
    using Zeilen = std::vector<std::pair<int, std::string>>;
    const auto mit = [&](const Zeilen &aenderungen) {
        auto k = z;
        for (const auto &[zeile, inhalt] : aenderungen) k[static_cast<std::size_t>(zeile - 1)] = inhalt;
        return zusammen(k);
    };
    // Slot k of a table: row 1 (the land) and row 2 (its state).
    const auto handel = [](int k, int reihe) { return 236 + 4 * (k - 1) + reihe - 1; };
    const auto krieg = [](int k, int reihe) { return 238 + 4 * (k - 1) + reihe - 1; };
    // Per-land lines step by 13: land 3's Kampfkraft is 3 + 26 = 29 and land 18's Befestigung 4 +
    // 221 = 225.
    const auto kampfkraft = [](int land) { return 3 + 13 * (land - 1); };
    const auto befestigung = [](int land) { return 4 + 13 * (land - 1); };
    // Fills war slot 1 with the given land and state; handelMit does the same for trade slot 1
    // with the given years.
    const auto kriegMit = [&](int land, const char *zustand) {
        return Zeilen{{krieg(1, 1), std::to_string(land)}, {krieg(1, 2), zustand}};
    };
    const auto handelMit = [&](int land, const char *jahre) {
        return Zeilen{{handel(1, 1), std::to_string(land)}, {handel(1, 2), jahre}};
    };
    struct Fall {
        const char *name;
        Zeilen zeilen;
        int zeile;  // the line the refusal names
    };
    // Each case lists the lines it changes and the single line the refusal must name, which for
    // duplicates is the second slot.
    const Fall abgelehnt[] = {
        {"war state 0", kriegMit(3, "0"), krieg(1, 2)},
        {"war state -5", kriegMit(3, "-5"), krieg(1, 2)},
        {"war state 5", kriegMit(3, "5"), krieg(1, 2)},
        {"war state 13", kriegMit(3, "13"), krieg(1, 2)},
        {"a free war slot with a state", {{krieg(2, 2), "1"}}, krieg(2, 2)},
        {"the same enemy in two war slots",
         {{krieg(1, 1), "3"}, {krieg(1, 2), "1"}, {krieg(2, 1), "3"}, {krieg(2, 2), "1"}},
         krieg(2, 1)},
        {"Babylonia at war with itself", kriegMit(4, "1"), krieg(1, 1)},
        {"a province as the enemy", kriegMit(8, "1"), krieg(1, 1)},
        {"trade years -1", handelMit(3, "-1"), handel(1, 2)},
        {"trade years 0", handelMit(3, "0"), handel(1, 2)},
        {"trade years 12", handelMit(3, "12"), handel(1, 2)},
        {"trade years 100", handelMit(3, "100"), handel(1, 2)},
        {"trade years 32767", handelMit(3, "32767"), handel(1, 2)},
        {"a free trade slot with years", {{handel(2, 2), "5"}}, handel(2, 2)},
        {"the same partner in two trade slots",
         {{handel(1, 1), "3"}, {handel(1, 2), "5"}, {handel(2, 1), "3"}, {handel(2, 2), "5"}},
         handel(2, 1)},
        {"Babylonia trading with itself", handelMit(4, "5"), handel(1, 1)},
        {"a province as the partner", handelMit(8, "5"), handel(1, 1)},
        {"a land in both tables",
         {{handel(1, 1), "3"}, {handel(1, 2), "5"}, {krieg(1, 1), "3"}, {krieg(1, 2), "1"}},
         krieg(1, 1)},
        {"fortification 0", {{befestigung(3), "0"}}, befestigung(3)},
        {"fortification -1", {{befestigung(4), "-1"}}, befestigung(4)},
        {"fortification 7", {{befestigung(3), "7"}}, befestigung(3)},
        {"fortification 32767", {{befestigung(18), "32767"}}, befestigung(18)},
        {"strength 3.4E+38", {{kampfkraft(3), "3.4028235E+38"}}, kampfkraft(3)},
        {"strength -3.4E+38", {{kampfkraft(4), "-3.4028235E+38"}}, kampfkraft(4)},
        {"strength 16777218", {{kampfkraft(1), "16777218"}}, kampfkraft(1)},
        {"strength -2", {{kampfkraft(18), "-2"}}, kampfkraft(18)},
    };
    // A fresh running game for each case, so a refusal that changed anything would show in the
    // snapshot.
    for (const Fall &f : abgelehnt) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesSpiel("Laufend", 500);
        s.Reporter = "Bericht";
        const Schnappschuss vorher(s);
        const Ladebericht b = spielstandLesen(mit(f.zeilen), s);
        EXPECT_EQ(b.ergebnis, LadeErgebnis::Fehler) << b.grund;
        EXPECT_EQ(b.zeile, f.zeile) << b.grund;
        vorher.unveraendert(s);
    }

    // Every state the rules give a slot, and the ends of the figures: the
    // strength ten battles below the war step's bound of 0.6.
    std::vector<std::pair<const char *, Zeilen>> angenommen = {
        {"a free slot", {}},
        {"an agreement offered", handelMit(3, "11")},
        {"an agreement in its last year", handelMit(3, "1")},
        {"a province's overlord as the enemy", kriegMit(7, "1")},
        {"a war and an agreement with two lands",
         {{handel(3, 1), "5"}, {handel(3, 2), "10"}, {krieg(5, 1), "3"}, {krieg(5, 2), "11"}}},
        {"fortification 1", {{befestigung(3), "1"}}},
        {"fortification 6", {{befestigung(4), "6"}}},
        {"strength 8.5, ten won battles above the war step's 6", {{kampfkraft(4), "8.5"}}},
        {"strength 16777216", {{kampfkraft(4), "16777216"}}},
        {"strength -1.9", {{kampfkraft(4), "-1.9"}}},
    };
    // War states 1, 2, 11, 12 and 15 are accepted, while 0, 5, 13 and -5 above are refused.
    for (const char *zustand : {"1", "2", "11", "12", "15"}) angenommen.emplace_back(zustand, kriegMit(3, zustand));
    for (const auto &[name, zeilen] : angenommen) {
        SCOPED_TRACE(name);
        Spielstand s = neuesSpiel("Laufend", 500);
        const Ladebericht b = spielstandLesen(mit(zeilen), s);
        // Each accepted change must load fully.
        EXPECT_TRUE(b.geladen()) << b.zeile << ": " << b.grund;
    }
}

// Extreme games the player can reach load, and after some years of play
// they still save to files that load.
TEST(Spielstandsdatei, ExtremeButReachableGamesKeepLoading) {
    struct Fall {
        const char *name;
        std::function<void(Spielstand &)> einrichten;
    };
    // Sets the treasury of every land to the given value.
    const auto alleKassen = [](Spielstand &s, int32_t kasse) {
        for (int i = 1; i <= kLaender; ++i) s.land(i).Kasse = kasse;
    };
    const Fall faelle[] = {
        {"largest budget, every share full, the highest rates",
         [](Spielstand &s) {
             s.HaushaltsSumme = 999999999;
             s.AnteilAgrar = s.AnteilHandel = s.AnteilKultur = 100;
             s.Steuersatz = s.Zollsatz = 50;
             s.Pachtzins = 20;
             s.Justiz = 3;
         }},
        {"treasuries at the upper 32-bit limit", [&](Spielstand &s) { alleKassen(s, INT32_MAX); }},
        {"treasuries at the lower 32-bit limit", [&](Spielstand &s) { alleKassen(s, INT32_MIN); }},
        {"the most negative budget the input takes, all on agriculture",
         [](Spielstand &s) {
             // The lowest budget the input accepts, with all of it on one share.
             s.HaushaltsSumme = -2000000000;  // "-2e9"
             s.AnteilAgrar = 100;
         }},
        {"an army larger than the people",
         [](Spielstand &s) {
             s.Infanteristen = 1000000;
             s.Streitwagen = 5000;
         }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh folder per case, since an ending game writes its Top-10 file there.
        test::TempOrdner ordner;  // a game that ends writes its Top-10 entry
        Spielstand s = neuesSpiel("Grenzgänger", 1000);
        f.einrichten(s);
        FesterZufall z(3);
        // Up to four years, stopping early once the game is over.
        for (int jahr = 0; jahr < 4 && s.laeuft(); ++jahr) {
            // Written with the game's own budget option, as a manual save would.
            const std::string text = alsText(s, s.Flag03);
            Spielstand t = neuesSpiel("Anderer");
            const Ladebericht b = spielstandLesen(text, t);
            ASSERT_TRUE(b.geladen()) << "year " << s.Jahr << ", line " << b.zeile << ": " << b.grund;
            // The file read back and written again with the budget option the loader reported
            // gives the same text.
            EXPECT_EQ(alsText(t, b.budgetOption), text);
            FakeDialoge d;
            // Answers up to four bankruptcy dialogs with choice 1, the one-time levy, so the
            // treasury recovers and play goes on.
            d.pleiteWahlen = {1, 1, 1, 1};
            Jahreswechsel(s, z, d);
        }
    }
}

TEST(Spielstandsdatei, ReaderTakesWhatTheGameAlwaysTook) {
    const std::string gut = alsText(mittenImSpiel());
    auto z = crlfZeilen(gut);
    struct Fall {
        const char *name;
        std::string inhalt;
        bool endmarkerFalsch;
    };
    std::string lf = gut;
    // Every CRLF turns into a bare LF.
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;) lf.replace(p, 2, "\n");
    std::string kommas = z[0];
    // Joins the first 20 lines with commas into one line; the rest keep their CRLF.
    for (std::size_t k = 1; k < z.size(); ++k) kommas += (k < 20 ? "," : "\r\n") + z[k];
    auto andererSchluss = z;
    // A different last line still loads, but the loader marks the closing marker as wrong.
    andererSchluss[288] = "\"Ende\"";
    auto ohneSchlussQuote = z;
    // The closing marker without its closing quote is treated the same way.
    ohneSchlussQuote[288] = "\"\x14";
    auto exponent = z;
    // AgrarNiveau in exponent form and HandelNiveau with blanks around it must read as the same
    // values.
    exponent[262 - 1] = "2.475E+01";
    exponent[263 - 1] = " 1.15 ";
    const Fall faelle[] = {
        {"as written", gut, false},
        {"without the last line break", gut.substr(0, gut.size() - 2), false},
        {"line feeds only", lf, false},
        {"several items on a line", kommas + "\r\n", false},
        {"junk after the closing marker", gut + "noch mehr\r\n\xff\x00", false},
        {"exponent form and blanks", zusammen(exponent), false},
        {"another last item", zusammen(andererSchluss), true},
        {"last item malformed", zusammen(ohneSchlussQuote), true},
    };
    // Every accepted variant must give the same items as the game that was written.
    const Spielstand original = mittenImSpiel();
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        Spielstand s = neuesSpiel("Anderer");
        const Ladebericht b = spielstandLesen(f.inhalt, s);
        ASSERT_TRUE(b.geladen()) << b.zeile << ": " << b.grund;
        EXPECT_EQ(b.endmarkerFalsch, f.endmarkerFalsch);
        gleicheItems(original, s);
    }
}

TEST(Spielstandsdatei, LoadShowsTheGamesMessages) {
    test::TempOrdner ordner;
    const std::string gut = alsText(mittenImSpiel());
    auto z = crlfZeilen(gut);
    auto schluss = z;
    schluss[288] = "\"x\"";
    schreibe("gut.kel", gut);
    // Only 50 lines, so the load ends early.
    schreibe("kurz.kel", zusammen({z.begin(), z.begin() + 50}));
    // A text whose first line is not the marker is reported as a foreign format.
    schreibe("fremd.kel", "[Einstellungen]\r\n");
    schreibe("schluss.kel", zusammen(schluss));
    std::filesystem::create_directory("ordner.kel");

    struct Fall {
        const char *datei;
        bool geladen;
        const char *titel;
        const char *text;
        Symbol symbol;
    };
    // Each file with whether it loads and the single message shown; a wrong closing line still
    // loads with a warning, and a missing file, a folder and an endless device all get the fatal
    // message.
    const Fall faelle[] = {
        {"gut.kel", true, "Spiel laden", "  Das Spiel wurde erfolgreich geladen!    ", Symbol::Ausrufezeichen},
        {"schluss.kel", true, "Spiel laden",
         "  Beim Laden des Spiels trat offenbar ein Fehler auf.\r\n  Möglicherweise kann das Spiel nicht ordnungsgemäß "
         "fortgesetzt werden.   ",
         Symbol::Information},
        {"kurz.kel", false, "Fataler Fehler", "     Unvorhergesehener Fehler beim Laden !   ", Symbol::Information},
        {"fehlt.kel", false, "Fataler Fehler", "     Unvorhergesehener Fehler beim Laden !   ", Symbol::Information},
        {"ordner.kel", false, "Fataler Fehler", "     Unvorhergesehener Fehler beim Laden !   ", Symbol::Information},
        {"/dev/zero", false, "Fataler Fehler", "     Unvorhergesehener Fehler beim Laden !   ", Symbol::Information},
        {"fremd.kel", false, "Spiel laden",
         "  Das Format dieser Datei entspricht nicht der Programm-Version!    \r\n  Es kann daher nicht geöffnet "
         "werden.",
         Symbol::Information},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.datei);
        Spielstand s = neuesSpiel("Laufend", 500);
        const Schnappschuss vorher(s);
        // Records each message, so the test sees title, text and symbol exactly.
        struct Aufnahme final : FakeDialoge {
            std::vector<Meldung> meldungen;
            void meldung(const Meldung &m) override { meldungen.push_back(m); }
        } d;
        const Ladebericht b = SpielLaden(s, f.datei, d);
        EXPECT_EQ(b.geladen(), f.geladen) << b.grund;
        ASSERT_EQ(d.meldungen.size(), 1U);
        EXPECT_EQ(d.meldungen[0].titel, f.titel);
        EXPECT_EQ(d.meldungen[0].text, f.text);
        EXPECT_EQ(d.meldungen[0].symbol, f.symbol);
        // The game's path becomes the file name whether the load works or not.
        EXPECT_EQ(s.Spielpfad, f.datei);
        // A failed load leaves the running game as it was.
        if (!f.geladen) vorher.unveraendert(s);
    }
}

TEST(Spielstandsdatei, ContinuationParagraphNamesPlayerAndLength) {
    Spielstand s = neuesSpiel("Jemand", 1000);
    EXPECT_EQ(fortsetzungsAbsatz(s),
              "Jemand setzt seine Amtszeit über 1000 Jahre als Schatzkanzler von Babylonien "
              "fort. König Keltosar ist erfreut!");
    // The question asked before loading over a running game: yes or no, with the question symbol.
    const Frage f = ladenFrage();
    EXPECT_EQ(f.titel, "Keltosar");
    EXPECT_EQ(f.text,
              "  Soll dieses Spiel tatsächlich abgebrochen und     \r\n  ein gespeichertes Spiel geladen werden?");
    EXPECT_EQ(f.symbol, Symbol::Frage);
    EXPECT_EQ(f.knoepfe, Knoepfe::JaNein);
}

// The fuzzer's seeds and whatever it found and was kept: every one of them
// keeps the reader's promises in the normal build too.
TEST(Spielstandsdatei, FuzzCorpusKeepsTheReadersPromises) {
    int dateien = 0;
    int geladen = 0;
    // KELTOSAR_FUZZKORPUS names the folder of seeds and kept finds; anything that is not a regular
    // file is skipped.
    for (const auto &eintrag : std::filesystem::directory_iterator(KELTOSAR_FUZZKORPUS)) {
        if (!eintrag.is_regular_file()) continue;
        ++dateien;
        const auto bytes = dateiLesen(eintrag.path());
        ASSERT_TRUE(bytes.has_value());
        // An empty string means every promise the fuzz check tests held for these bytes.
        EXPECT_EQ(pruefung::spielstandPruefen(*bytes), "") << eintrag.path();
        Spielstand s = pruefung::laufendesSpiel();
        // The running game from the fuzz helper is the target, so the same state is tried as in
        // the fuzzer.
        if (spielstandLesen(*bytes, s).geladen()) ++geladen;
    }
    // At least four files must be present, and at least one must load.
    EXPECT_GE(dateien, 4);
    EXPECT_GE(geladen, 1);  // the seeds include whole saved games
}
