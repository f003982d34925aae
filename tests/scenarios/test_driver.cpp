// SPDX-License-Identifier: GPL-3.0-or-later
// The driver library: that every variable travels in and out under its own
// name, that singles survive the trip through text, and that every kind of
// bad scenario is refused with a message naming its place.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../engine/temp_ordner.h"
#include "driver/szenario.h"
#include "driver/variablen.h"

namespace keltosar::driver {
namespace {

// Runs a scenario given as JSON text. The tests read "stand", "dialoge", "rnd_verbraucht" and
// "realm_fehler" from the result.
Json lauf(const std::string &szenario) { return szenarioAusfuehren(szenario); }

// A value for every variable that no other variable gets, of the variable's
// own type, so a setter that writes the wrong field shows up.
TEST(Variablen, JedeVariableKommtUnterIhremNamenZurueck) {
    // Flags take only 0 or -1 (a 1 or true is refused below), so -1 is the one value that differs
    // from the empty state.
    const std::set<std::string> flags = {"SpielLaeuft", "Angreifer", "Flag01",        "Flag02",
                                         "Flag03",      "Supersav",  "TopEingetragen"};
    // The state of an empty scenario lists every variable with its default, and the JSON type of
    // each default decides what kind of value is made.
    const Json leer = lauf("{}")["stand"];
    int zaehler = 100;
    // Each call yields the next count (101, 102, ...), so no two variables share a value. Strings
    // also carry umlauts and CR LF, which must survive the trip. Floats become count / 3 in single
    // precision.
    auto neuerWert = [&](const Json &vorlage) -> Json {
        ++zaehler;
        if (vorlage.is_string()) return "Wert " + std::to_string(zaehler) + " äß\r\n";
        if (vorlage.is_number_float()) return alsJson(static_cast<float>(zaehler) / 3.0F);
        return zaehler;  // fits every whole-number type, 16 bits included
    };
    Json eingabe = Json::object();
    for (const auto &[name, vorlage] : leer.items()) {
        Json wert;
        if (flags.contains(name)) {
            wert = -1;  // every flag is 0 in an empty state
        } else if (name == "Pi") {
            wert = 2.718281828459045;
        } else if (vorlage.is_array() && vorlage.size() == 2) {  // a table
            wert = Json::array();
            for (int zeile = 0; zeile < 2; ++zeile) {
                Json plaetze = Json::array();
                for (int platz = 0; platz < 5; ++platz) plaetze.push_back(neuerWert(0));
                wert.push_back(plaetze);
            }
        } else if (vorlage.is_array()) {
            // Every other array is a per-land list, whose length must be 18.
            ASSERT_EQ(vorlage.size(), 18U) << name;
            wert = Json::array();
            for (const Json &v : vorlage) wert.push_back(neuerWert(v));
        } else {
            wert = neuerWert(vorlage);
        }
        eingabe[name] = wert;
    }
    // The table is the only source of names; a name twice would hide a field.
    std::set<std::string_view> namen;
    // Each name from the variable table must be new. The output must hold exactly that many names,
    // so no variable is missing or extra.
    for (const Variable &v : variablen()) EXPECT_TRUE(namen.insert(v.name).second) << v.name;
    EXPECT_EQ(namen.size(), leer.size());
    EXPECT_TRUE(namen.contains("Kasse") && namen.contains("Kriege") && namen.contains("Reporter"));

    // Everything goes in through "stand" at once, and each variable must come back with exactly
    // the value given.
    const Json aus = lauf(Json{{"stand", eingabe}}.dump())["stand"];
    for (const auto &[name, wert] : eingabe.items()) EXPECT_EQ(aus[name], wert) << name;
}

// "stand" is applied after "neu", so Spieldauer 250 wins over the 500 of "neu". The new game draws
// the one scripted number for its land price, 17 + floor(10 × 0.5) = 22. The player name falls
// back to "Jemand".
TEST(Variablen, StandGiltNachDemNeuenSpiel) {
    const Json aus = lauf(R"({"neu": {"Spieldauer": 500}, "rnd": [0.5], "stand": {"Score": 7, "Spieldauer": 250}})");
    EXPECT_EQ(aus["stand"]["Score"], 7);
    EXPECT_EQ(aus["stand"]["Spieldauer"], 250);
    EXPECT_EQ(aus["stand"]["Landpreis"], 22);  // 17 + Floor(10 x 0.5)
    EXPECT_EQ(aus["stand"]["Spielername"], "Jemand");
    EXPECT_EQ(aus["rnd_verbraucht"], 1);
    EXPECT_EQ(aus["realm_fehler"], Json::array());
}

class Einfach : public testing::TestWithParam<float> {};

// The printed text must read back to the very same bits.
TEST_P(Einfach, LiestSichAlsDerselbeWertZurueck) {
    // The value goes into one single-precision and one other single variable, then through the
    // printed text and a fresh JSON parse.
    const float wert = GetParam();
    const std::string text =
        ausgabeText(lauf(Json{{"stand", {{"Zufrieden", alsJson(wert)}, {"Handelsfaktor", alsJson(wert)}}}}.dump()));
    const Json gelesen = Json::parse(text);
    for (const char *name : {"Zufrieden", "Handelsfaktor"}) {
        ASSERT_TRUE(gelesen["stand"][name].is_number_float()) << name;
        // The value is read as a double and narrowed back. It is compared by bits, so -0.0 must
        // keep its sign, which == would not notice. 16777217.0F is already 16777216 as a single
        // and must stay so.
        const auto zurueck = static_cast<float>(gelesen["stand"][name].get<double>());
        EXPECT_EQ(std::bit_cast<uint32_t>(zurueck), std::bit_cast<uint32_t>(wert)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Werte, Einfach,
                         testing::Values(33.0F, 0.1F, 1.0F / 3.0F, -2.5F, 0.0F, -0.0F, 1.15F, 16777217.0F, FLT_MAX,
                                         -FLT_MAX, FLT_MIN, std::nextafter(0.0F, 1.0F), 1e-7F, 123456.79F));

// A whole-valued single keeps ".0", so it still reads as a float (the test above relies on that).
// 0.1 prints in its shortest form, and a per-land list stays on one line.
TEST(Einfach, KurzeSchreibweise) {
    const std::string text = ausgabeText(lauf(R"({"stand": {"AgrarNiveau": 33, "HandelNiveau": 0.1}})"));
    EXPECT_NE(text.find("\"AgrarNiveau\": 33.0,"), std::string::npos);
    EXPECT_NE(text.find("\"HandelNiveau\": 0.1,"), std::string::npos);
    EXPECT_NE(text.find("\"Kasse\": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],"), std::string::npos);
}

struct Fehlerfall {
    const char *name;
    const char *szenario;
    const char *meldung;  // a piece of the expected message
};

class Fehler : public testing::TestWithParam<Fehlerfall> {};

// The case passes only on SzenarioFehler with the expected piece in its message. Any other
// exception escapes and fails the test.
TEST_P(Fehler, WirdMitOrtAbgelehnt) {
    const Fehlerfall &f = GetParam();
    try {
        lauf(f.szenario);
        ADD_FAILURE() << "accepted: " << f.szenario;
    } catch (const SzenarioFehler &e) {
        EXPECT_NE(std::string(e.what()).find(f.meldung), std::string::npos) << e.what();
    }
}

constexpr const char *k17 = "[1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17";

// Positions in messages count from 1: Befestigung[18] is the last land and rnd[2] the second
// number. 5.0 is refused as a whole number although its value is whole. 0.99999999 is refused
// because as a single it rounds to 1.0. Each case names its place, down to table row and place,
// such as Kriege[2][3].
INSTANTIATE_TEST_SUITE_P(
    Szenarien, Fehler,
    testing::Values(
        Fehlerfall{"KeinObjekt", "[1, 2]", "a scenario is a JSON object, got an array of 2"},
        Fehlerfall{"LeereDatei", "", "not valid JSON"},
        Fehlerfall{"KaputtesUtf8", "{\"stand\": {\"Spielername\": \"\xC3\"}}", "not valid JSON"},
        Fehlerfall{"DoppeltesMitglied", R"({"stand": {"Score": 1, "Score": 2}})", "member \"Score\" is given twice"},
        Fehlerfall{"StandKeinObjekt", R"({"stand": [1]})", "stand: expected an object of variables"},
        Fehlerfall{"BruchFuerGanzzahl", R"({"stand": {"Score": 1.5}})", "stand.Score: expected a whole number"},
        Fehlerfall{"ZahlFuerLandliste", R"({"stand": {"Kasse": 1}})", "stand.Kasse: expected an array of 18"},
        Fehlerfall{"NullKommaNull", R"({"stand": {"Score": 5.0}})", "stand.Score: expected a whole number"},
        Fehlerfall{"GrosseZahl", R"({"stand": {"Score": 2147483648}})",
                   "from -2147483648 to 2147483647, got 2147483648"},
        Fehlerfall{"RiesigeZahl", R"({"stand": {"Score": 1e300}})", "stand.Score: expected a whole number"},
        Fehlerfall{"ZuKlein16", R"({"stand": {"InfoLand": -32769}})", "stand.InfoLand: expected a whole number"},
        Fehlerfall{"TextFuerZahl", R"({"stand": {"Score": "500"}})", "got \"500\""},
        Fehlerfall{"ZahlFuerText", R"({"stand": {"Spielername": 5}})", "stand.Spielername: expected a string"},
        Fehlerfall{"BoolFuerFlag", R"({"stand": {"Flag01": true}})", "stand.Flag01: expected a flag"},
        Fehlerfall{"EinsFuerFlag", R"({"stand": {"SpielLaeuft": 1}})", "stand.SpielLaeuft: expected a flag"},
        Fehlerfall{"EinfachZuGross", R"({"stand": {"Zufrieden": 3.5e38}})", "stand.Zufrieden: expected a number"},
        // Half a step above the largest single already rounds to infinity.
        Fehlerfall{"EinfachUnendlich", R"({"stand": {"Zufrieden": -3.4028235677973366e38}})",
                   "stand.Zufrieden: expected a number"},
        Fehlerfall{"TextFuerEinfach", R"({"stand": {"Zufrieden": "1"}})", "stand.Zufrieden: expected a number"},
        Fehlerfall{"LandWertFalsch",
                   R"({"stand": {"Befestigung": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 40000]}})",
                   "stand.Befestigung[18]: expected a whole number from -32768 to 32767"},
        Fehlerfall{
            "NeunzehnLaender",
            R"({"stand": {"LandName": ["", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""]}})",
            "got an array of 19"},
        Fehlerfall{"TabelleEineZeile", R"({"stand": {"Kriege": [[0, 0, 0, 0, 0]]}})", "stand.Kriege: expected [["},
        Fehlerfall{"TabelleVierPlaetze", R"({"stand": {"Handelsabkommen": [[0, 0, 0, 0, 0], [0, 0, 0, 0]]}})",
                   "stand.Handelsabkommen[2]: expected [["},
        Fehlerfall{"TabelleWert", R"({"stand": {"Kriege": [[0, 0, 0, 0, 0], [0, 0, 32768, 0, 0]]}})",
                   "stand.Kriege[2][3]: expected a whole number"},
        Fehlerfall{"RndUndSeed", R"({"rnd": [0.5], "seed": 3})", "give either \"rnd\" or \"seed\""},
        Fehlerfall{"RndKeinArray", R"({"rnd": 0.5})", "rnd: expected an array"},
        Fehlerfall{"RndNegativ", R"({"rnd": [-0.1]})", "rnd[1]: expected a number in [0, 1)"},
        Fehlerfall{"RndRundetAufEins", R"({"rnd": [0.1, 0.99999999]})", "rnd[2]: expected a number in [0, 1)"},
        Fehlerfall{"SeedNegativ", R"({"seed": -1})", "seed: expected a whole number from 0"},
        Fehlerfall{"SeedBruch", R"({"seed": 1.5})", "seed: expected a whole number from 0"},
        Fehlerfall{"AntwortText", R"({"antworten": ["ja"]})", "antworten[1]: expected true, false or a whole number"},
        Fehlerfall{"ZahlAlsJaNein", R"({"neu": {}, "rnd": [0.5], "antworten": [1], "befehle": ["NeuesSpiel"]})",
                   "antworten[1] (for the question \"Keltosar\"): expected true or false, got 1"},
        Fehlerfall{"NeuKeinObjekt", R"({"neu": "Sumu-abum"})", "neu: expected an object"},
        Fehlerfall{"NeuUnbekannt", R"({"neu": {"Name": "x"}})", "neu: unknown argument \"Name\""},
        Fehlerfall{"NeuDauer", R"({"neu": {"Spieldauer": 99}})", "neu.Spieldauer: expected a game length"},
        Fehlerfall{"NeuKomma", R"({"neu": {"Spielername": "Ham,murapi"}})", "refuses the character U+002C"},
        Fehlerfall{"NeuZeilenumbruch", R"({"neu": {"Spielername": "Ham\nmurapi"}})", "refuses the character U+000A"},
        Fehlerfall{"BefehleKeinArray", R"({"befehle": "Jahreswechsel"})", "befehle: expected an array"},
        Fehlerfall{"BefehlZahl", R"({"befehle": [7]})", "befehle[1]: expected a command name"},
        Fehlerfall{"BefehlOhneName", R"({"befehle": [{"dauer": 250}]})", "needs a member \"befehl\""},
        Fehlerfall{"ArgumentUnbekannt", R"({"befehle": [{"befehl": "Jahreswechsel", "jahre": 2}]})",
                   "befehle[1]: unknown argument \"jahre\" (Jahreswechsel takes none)"},
        Fehlerfall{"NameFehlt", R"({"befehle": ["Jahreswechsel", {"befehl": "SpielernameAendern"}]})",
                   "befehle[2]: missing argument \"name\""},
        Fehlerfall{"NameMitAnfuehrung", R"({"befehle": [{"befehl": "SpielernameAendern", "name": "\"x\""}]})",
                   "befehle[1].name: the name box refuses the character U+0022"},
        Fehlerfall{"DauerFalsch", R"({"befehle": [{"befehl": "SpieldauerAendern", "dauer": "250"}]})",
                   "befehle[1].dauer: expected a whole number"},
        // The dialog only enables lengths whose end year still lies ahead.
        Fehlerfall{"DauerNichtAngeboten",
                   R"({"neu": {}, "rnd": [0.5], "stand": {"Jahr": 1500, "Spieldauer": 250},
                       "befehle": [{"befehl": "SpieldauerAendern", "dauer": 100}]})",
                   "befehle[1] (SpieldauerAendern): the game length dialog does not offer 100 years in 1500 v. Chr. "
                   "with a length of 250 (it offers 500, 1000)"},
        Fehlerfall{"RndLaeuftAus", R"({"neu": {}, "rnd": [0.5], "antworten": [true], "befehle": ["NeuesSpiel"]})",
                   "befehle[1] (NeuesSpiel): rnd: the scripted random numbers ran out after 1 numbers"},
        // The war's windows offer only what their lists and boxes hold.
        Fehlerfall{"KriegGegenUnbekannt", R"({"befehle": [{"befehl": "Kriegserklaerung", "gegen": ["Atlantis"]}]})",
                   "befehle[1].gegen[1]: expected the name of a land, got \"Atlantis\""},
        Fehlerfall{"KriegGegenBabylonien",
                   R"({"neu": {}, "rnd": [0.5], "befehle": [{"befehl": "Kriegserklaerung", "gegen": "Babylonien"}]})",
                   "befehle[1] (Kriegserklaerung): the list \"gegen:\" does not offer Babylonien (it offers "
                   "Ägypten, Arabien,"},
        Fehlerfall{
            "FeldzugNichtAngeboten",
            R"({"neu": {}, "rnd": [0.5], "stand": {"Infanteristen": 10, "Kriege": [[3, 6, 0, 0, 0], [1, 1, 0, 0, 0]]},
                       "befehle": [{"befehl": "Feldzug", "nach": "Ägypten"}]})",
            "befehle[1] (Feldzug): the list \"nach:\" does not offer Ägypten (it offers Assyrien)"},
        Fehlerfall{"StreitwagenNochNichtErfunden",
                   R"({"neu": {}, "rnd": [0.5], "befehle": [{"befehl": "ArmeeAufstellen", "Streitwagen": "5"}]})",
                   "befehle[1] (ArmeeAufstellen): the chariot box cannot be typed into before chariots are invented"},
        Fehlerfall{"SiegWahlVier",
                   R"({"neu": {}, "rnd": [0.5, 0.5, 0.5, 0.5, 0.5, 0.5], "antworten": [4],
                       "stand": {"Infanteristen": 30000, "Kriege": [[3, 0, 0, 0, 0], [1, 0, 0, 0, 0]]},
                       "befehle": [{"befehl": "Feldzug", "nach": "Assyrien"}]})",
                   "antworten[1] (for the victory choices): expected a whole number from 0 to 3, got 4"},
        Fehlerfall{"SiegWahlJaNein",
                   R"({"neu": {}, "rnd": [0.5, 0.5, 0.5, 0.5, 0.5, 0.5], "antworten": [true],
                       "stand": {"Infanteristen": 30000, "Kriege": [[3, 0, 0, 0, 0], [1, 0, 0, 0, 0]]},
                       "befehle": [{"befehl": "Feldzug", "nach": "Assyrien"}]})",
                   "antworten[1] (for the victory choices): expected a whole number"},
        // The trade and peace dialogs offer only their lists.
        Fehlerfall{"HandelMitProvinz",
                   R"({"neu": {}, "rnd": [0.5], "stand": {"Lehnsherr": ["0", "0", "0", "0", "0", "0", "0", "HT", "0",
                       "0", "0", "0", "0", "0", "0", "0", "0", "0"], "Machtbereich": ["AB", "AR", "AS", "BA", "BK", "EG",
                       "HTKI", "", "ME", "MS", "NA", "PA", "PE", "PH", "PT", "SA", "SY", "ZY"]},
                       "befehle": [{"befehl": "Handelsabkommen", "mit": ["Saba", "Kilikien"]}]})",
                   "befehle[1] (Handelsabkommen): the list \"mit:\" does not offer Kilikien"},
        Fehlerfall{"HandelMitUnbekannt", R"({"befehle": [{"befehl": "Handelsabkommen", "mit": 3}]})",
                   "befehle[1].mit: expected a string, got 3"},
        Fehlerfall{"FriedenNurOffeneKriege",
                   R"({"neu": {}, "rnd": [0.5], "stand": {"Kriege": [[3, 9, 0, 0, 0], [1, 11, 0, 0, 0]]},
                       "befehle": [{"befehl": "Friedensvertrag", "mit": "Medien"}]})",
                   "befehle[1] (Friedensvertrag): the list \"mit:\" does not offer Medien (it offers Assyrien)"},
        Fehlerfall{
            "ZufallsspielUnbekannt", R"({"befehle": [{"befehl": "Zufallsspiel", "runden": 3}]})",
            "unknown argument \"runden\" (Zufallsspiel takes seed, befehle_pro_jahr, kriegerisch, jahre, sieger, "
            "rundreise, fassung)"},
        Fehlerfall{"ZufallsspielFassungUnbekannt",
                   R"({"befehle": [{"befehl": "Zufallsspiel", "sieger": true, "fassung": 3}]})",
                   "befehle[1].fassung: expected a whole number from 1 to 2, got 3"},
        Fehlerfall{"ZufallsspielRundreiseZuSelten", R"({"befehle": [{"befehl": "Zufallsspiel", "rundreise": 1001}]})",
                   "befehle[1].rundreise: expected a whole number from 0 to 1000, got 1001"},
        // A soak run checks the state's bounds after every step.
        Fehlerfall{"ZufallsspielSoakPrueftGrenzen",
                   R"({"neu": {}, "seed": 4, "stand": {"Steuersatz": 60},
                       "befehle": [{"befehl": "Zufallsspiel", "jahre": 1, "rundreise": 0}]})",
                   "impossible value: Steuersatz 60 is outside 0 to 50"},
        // A value the file does not hold, which a rule reads: the program that
        // loads the game has its own, and the round trip finds the difference.
        Fehlerfall{
            "ZufallsspielRundreiseFindetUngespeichertes",
            R"({"neu": {}, "seed": 4, "stand": {"Pi": 3.0, "AnteilAgrar": 30, "AnteilHandel": 30, "AnteilKultur": 30},
                       "befehle": [{"befehl": "Zufallsspiel", "jahre": 3, "rundreise": 1}]})",
            "the loaded game differs from the unsaved one, line "},
        // The random player plays only a sound realm, and checks it after every step.
        Fehlerfall{"ZufallsspielKaputtesReich",
                   R"({"neu": {}, "seed": 4, "stand": {"Lehnsherr": ["0", "0", "0", "0", "0", "0", "0", "HT", "0",
                       "0", "0", "0", "0", "0", "0", "0", "0", "0"]},
                       "befehle": [{"befehl": "Zufallsspiel", "jahre": 1}]})",
                   "befehle[1] (Zufallsspiel): the realm rules are broken before the random game starts: KI:"},
        Fehlerfall{"AntwortenLaufenAus",
                   R"({"rnd": [0.5, 0.5], "antworten": [true], "befehle": ["NeuesSpiel", "NeuesSpiel"]})",
                   "befehle[2] (NeuesSpiel): antworten: the scripted answers ran out at the question \"Keltosar\" (1 "
                   "given)"}),
    [](const testing::TestParamInfo<Fehlerfall> &fall) { return std::string(fall.param.name); });

TEST(Lauf, SeedWiederholtSichUndZiehtFuerDasNeueSpiel) {
    const std::string szenario = R"({"neu": {}, "seed": 99, "antworten": [true],
                                     "befehle": ["Jahreswechsel", "NeuesSpiel", "Jahreswechsel"]})";
    // The same seed gives the same output text. Each year turn draws many numbers, so a single one
    // makes more than 60.
    const Json erster = lauf(szenario);
    EXPECT_EQ(ausgabeText(erster), ausgabeText(lauf(szenario)));
    EXPECT_GT(erster["rnd_verbraucht"].get<std::size_t>(), 60U);
    // Without a year turn only the land price of each new game draws.
    const Json ohneJahr = lauf(R"({"neu": {}, "seed": 99, "antworten": [true], "befehle": ["NeuesSpiel"]})");
    // "neu" and the NeuesSpiel command each draw once for the land price, giving 2. With r in [0,
    // 1), 17 + floor(10 r) lies between 17 and 26.
    EXPECT_EQ(ohneJahr["rnd_verbraucht"].get<std::size_t>(), 2U);
    const int landpreis = ohneJahr["stand"]["Landpreis"];
    EXPECT_GE(landpreis, 17);
    EXPECT_LE(landpreis, 26);
}

// A window recorded is the window the rules opened, answer included.
TEST(Lauf, FragenUndMeldungenWerdenInDerReihenfolgeAufgezeichnet) {
    // SpielLaeuft 0 marks a game that is not running. The question "Keltosar" is answered no, so
    // no new game starts and the name stays "Jemand". Renaming is then refused with a message, and
    // the year turn ends in the "verloren" window.
    const Json aus = lauf(R"({"neu": {}, "rnd": [0.5], "stand": {"SpielLaeuft": 0, "BankrottZaehler": 0},
                              "antworten": [false],
                              "befehle": ["NeuesSpiel", {"befehl": "SpielernameAendern", "name": "x"}, "Jahreswechsel"]})");
    const Json &d = aus["dialoge"];
    // The three windows come in the order the commands opened them.
    ASSERT_EQ(d.size(), 3U) << d.dump();
    EXPECT_EQ(d[0]["art"], "frage");
    EXPECT_EQ(d[0]["titel"], "Keltosar");
    EXPECT_EQ(d[0]["symbol"], "frage");
    EXPECT_EQ(d[0]["knoepfe"], "ja_nein");
    EXPECT_EQ(d[0]["antwort"], false);
    EXPECT_EQ(d[1]["art"], "meldung");
    EXPECT_EQ(d[1]["titel"], "Spielername ändern");
    EXPECT_EQ(d[1]["symbol"], "information");
    EXPECT_EQ(d[1]["text"],
              "  Dieses Spiel wurde als verloren beendet.\r\n  Der Spielername kann daher nicht geändert werden.   ");
    EXPECT_EQ(d[2]["art"], "verloren");
    EXPECT_EQ(d[2]["text"].get<std::string>().rfind("Dreimal Staatsbankrott in nur einem Jahrhundert!\r\n\r\n", 0), 0U);
    EXPECT_EQ(aus["stand"]["Spielername"], "Jemand");
    // The expected Score is 500 - 900 = -400.
    EXPECT_EQ(aus["stand"]["Score"], 500 - 900);
}

// The domestic policy commands refuse what their windows cannot do.
INSTANTIATE_TEST_SUITE_P(
    Innenpolitik, Fehler,
    testing::Values(
        Fehlerfall{"SteuernUeber50", R"({"befehle": [{"befehl": "Steuersatz", "wert": 51}]})",
                   "befehle[1].wert: the slider goes from 0 to 50, got 51"},
        Fehlerfall{"PachtUeber20", R"({"befehle": [{"befehl": "Pachtzins", "wert": 21}]})",
                   "befehle[1].wert: the slider goes from 0 to 20, got 21"},
        Fehlerfall{"AnteilNegativ", R"({"befehle": [{"befehl": "AnteilKultur", "wert": -1}]})",
                   "befehle[1].wert: the slider goes from 0 to 100, got -1"},
        Fehlerfall{"JustizVier", R"({"befehle": [{"befehl": "Justiz", "wert": 4}]})",
                   "befehle[1].wert: expected option 1 (nachsichtig), 2 (ausgleichend) or 3 (hart), got 4"},
        Fehlerfall{"SummeAlsZahl", R"({"befehle": [{"befehl": "HaushaltsSumme", "text": 5}]})",
                   "befehle[1].text: expected a string"},
        Fehlerfall{"AutomatikAlsZahl", R"({"befehle": [{"befehl": "SummeAutomatisch", "an": 1}]})",
                   "befehle[1].an: expected true or false"},
        Fehlerfall{"LaufzeitSieben", R"({"befehle": [{"befehl": "Anleihe", "laufzeit": 7}]})",
                   "befehle[1].laufzeit: expected a term of 5 or 10 years, got 7"},
        Fehlerfall{"KeinLand", R"({"befehle": [{"befehl": "Unabhaengigkeit", "provinz": "Atlantis"}]})",
                   "befehle[1].provinz: expected the name of a land, got \"Atlantis\""},
        Fehlerfall{"NichtImReich",
                   R"({"neu": {}, "rnd": [0.5], "stand": {"Machtbereich": ["AB", "AR", "", "BAAS", "BK", "EG", "HT",
                       "KI", "ME", "MS", "NA", "PA", "PE", "PH", "PT", "SA", "SY", "ZY"]},
                       "befehle": [{"befehl": "Ueberweisung", "von": "Babylonien", "nach": "Medien", "text": "1"}]})",
                   "befehle[1] (Ueberweisung): the list \"nach:\" does not offer Medien (it offers Assyrien, "
                   "Babylonien)"},
        Fehlerfall{"KeineProvinz",
                   R"({"neu": {}, "rnd": [0.5], "stand": {"Machtbereich": ["AB", "AR", "", "BAAS", "BK", "EG", "HT",
                       "KI", "ME", "MS", "NA", "PA", "PE", "PH", "PT", "SA", "SY", "ZY"]},
                       "befehle": [{"befehl": "Unabhaengigkeit", "provinz": "Babylonien"}]})",
                   "befehle[1] (Unabhaengigkeit): the list of provinces does not offer Babylonien (it offers "
                   "Assyrien)"}),
    [](const testing::TestParamInfo<Fehlerfall> &fall) { return std::string(fall.param.name); });

// Every value the driver accepts, alone at either end of its type, and all of
// them at once: three year turns run without undefined behaviour (the
// sanitizer build checks that). A land index the rules cannot use may stop
// the run with an error, which is defined behaviour; nothing else may.
TEST(Grenzwerte, JahreswechselBeiJedemExtremwert) {
    test::TempOrdner ordner;  // a game that ends writes its Top-10 entry here
    const Json leer = lauf("{}")["stand"];
    // Runs three year turns from a new game with seed 11 and six answers. SzenarioFehler is
    // swallowed, while any other exception fails the test.
    const auto laeuft = [](const Json &stand) {
        const Json szenario = {{"neu", Json::object()},
                               {"seed", 11},
                               {"stand", stand},
                               {"antworten", Json::array({1, 2, 3, 1, 2, 3})},
                               {"befehle", Json::array({"Jahreswechsel", "Jahreswechsel", "Jahreswechsel"})}};
        try {
            lauf(szenario.dump());
        } catch (const SzenarioFehler &) {
            // A land index out of range, or an answer the script did not have.
        }
    };
    // The ends of a whole number: 32 bits, or 16 where the variable is narrower.
    const auto ganzEnden = [&](const std::string &name, const Json &vorlage) -> std::pair<Json, Json> {
        // fuellen shapes a value like the variable: a single number, two rows of five for a table,
        // or 18 for a per-land list.
        const auto fuellen = [&](int64_t wert) {
            if (!vorlage.is_array()) return Json(wert);
            if (vorlage.size() == 2)
                return Json::array({Json(std::vector<int64_t>(5, wert)), Json(std::vector<int64_t>(5, wert))});
            return Json(std::vector<int64_t>(18, wert));
        };
        // A scratch state tries the 32-bit minimum. If standSetzen refuses it, the variable is
        // 16-bit and gets INT16_MIN and INT16_MAX instead.
        try {
            Spielstand probe;
            standSetzen(probe, {{name, fuellen(INT32_MIN)}}, "probe");
            return {fuellen(INT32_MIN), fuellen(INT32_MAX)};
        } catch (const SzenarioFehler &) {
            return {fuellen(INT16_MIN), fuellen(INT16_MAX)};
        }
    };
    const std::set<std::string> flags = {"SpielLaeuft", "Angreifer", "Flag01",        "Flag02",
                                         "Flag03",      "Supersav",  "TopEingetragen"};
    Json alleKlein = Json::object();
    Json alleGross = Json::object();
    for (const auto &[name, vorlage] : leer.items()) {
        // The first element (of the first row, for a table) tells the element type. Every array
        // here has 2 or 18 elements.
        const Json &beispiel = vorlage.is_array() ? (vorlage[0].is_array() ? vorlage[0][0] : vorlage[0]) : vorlage;
        // Flags take only 0 or -1, and strings have no ends to test.
        if (flags.contains(name) || beispiel.is_string()) continue;
        Json klein;
        Json gross;
        if (beispiel.is_number_float()) {
            // Pi gets the double ends. Singles stop at FLT_MAX, since anything beyond it is
            // refused (see EinfachZuGross).
            const double ende = name == "Pi" ? DBL_MAX : static_cast<double>(FLT_MAX);
            const auto fuellen = [&](double wert) {
                return vorlage.is_array() ? Json(std::vector<double>(vorlage.size(), wert)) : Json(wert);
            };
            klein = fuellen(-ende);
            gross = fuellen(ende);
        } else {
            std::tie(klein, gross) = ganzEnden(name, vorlage);
        }
        // Tags any failure inside laeuft with the variable's name.
        SCOPED_TRACE(name);
        laeuft({{name, klein}});
        laeuft({{name, gross}});
        alleKlein[name] = klein;
        alleGross[name] = gross;
    }
    // Every variable is set to its low end at once, then to its high end at once.
    laeuft(alleKlein);
    laeuft(alleGross);
}

// The random player: a short game is counted, not recorded window by
// window; it stops where it is told to, and plays a game to its end.
TEST(Lauf, ZufallsspielZaehltSeineFensterUndEreignisse) {
    const std::string kurz = R"({"neu": {"Spieldauer": 100}, "seed": 7,
                                 "befehle": [{"befehl": "Zufallsspiel", "seed": 3, "jahre": 5}]})";
    // Five year turns are counted in a single "zufallsspiel" entry, and the same scenario repeats
    // to the byte. The years count down, from 1700 to 1695.
    const Json aus = lauf(kurz);
    EXPECT_EQ(ausgabeText(aus), ausgabeText(lauf(kurz)));
    ASSERT_EQ(aus["dialoge"].size(), 1U) << aus["dialoge"].dump();
    const Json &z = aus["dialoge"][0];
    EXPECT_EQ(z["art"], "zufallsspiel");
    EXPECT_EQ(z["von"], 1700);
    EXPECT_EQ(z["bis"], 1695);
    EXPECT_EQ(z["jahreswechsel"], 5);
    EXPECT_EQ(z["ende"], "offen");
    EXPECT_EQ(z["befehle"]["Jahreswechsel"], 5);
    EXPECT_EQ(aus["stand"]["Jahr"], 1695);
    EXPECT_TRUE(aus["realm_fehler"].empty());

    // To the end: the time limit, and the end-of-game message once more.
    const Json ganz = lauf(R"({"neu": {"Spieldauer": 100}, "seed": 2,
                               "befehle": [{"befehl": "Zufallsspiel", "seed": 2}]})");
    // Without "jahre" the game is played to its end: a length of 100 stops at 1600 after 101 year
    // turns, with the end message counted once.
    const Json &e = ganz["dialoge"][0];
    EXPECT_EQ(e["ende"], "zeitgrenze");
    EXPECT_EQ(e["bis"], 1600);
    EXPECT_EQ(e["jahreswechsel"], 101);
    EXPECT_EQ(e["fenster"]["meldung Spielende !"], 1);
    EXPECT_GT(e["ereignisse"]["Handelsabkommen"].get<int>(), 0);
    EXPECT_FALSE(e.contains("kennzahlen"));
}

// A soak run: a save and load every third year, counted with the rest.
TEST(Lauf, ZufallsspielMitRundreisenZaehltSie) {
    // "rundreise": 3 saves and loads every third year. Ten years give three round trips, each
    // counted as a "speichern" command and a "Spiel laden" message. The save goes to
    // "Zufallsspiel-Rundreise.kel".
    const Json aus = lauf(R"({"neu": {"Spieldauer": 100}, "seed": 5,
                              "befehle": [{"befehl": "Zufallsspiel", "seed": 5, "jahre": 10, "sieger": true,
                                           "rundreise": 3}]})");
    const Json &z = aus["dialoge"][0];
    const Json &k = z["kennzahlen"];
    EXPECT_EQ(k["jahre"], 10);
    EXPECT_EQ(k["rundreisen"], 3);
    EXPECT_EQ(z["befehle"]["speichern"], 3);
    EXPECT_EQ(z["fenster"]["meldung Spiel laden"], 3);
    EXPECT_EQ(aus["stand"]["Spielpfad"], "Zufallsspiel-Rundreise.kel");
    int64_t befehle = 0;
    // The command figure counts every command except the year turns.
    for (const auto &[name, n] : z["befehle"].items())
        if (name != "Jahreswechsel") befehle += n.get<int64_t>();
    EXPECT_EQ(k["befehle"], befehle);
    // value(..., 0) covers a run in which no battle window ever opened, where the key is absent.
    EXPECT_EQ(k["schlachten"], z["fenster"].value("schlacht Babylonien im Krieg", 0));
    for (const char *art : {"Einzelland", "Reichskopf", "Provinz"}) EXPECT_TRUE(k["eroberungen"].contains(art));
}

}  // namespace
}  // namespace keltosar::driver
