// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <utility>

#include "engine/base/zufall.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"
#include "testspiel.h"

using namespace keltosar;

namespace {
// Defaults give every test the same start: a land-price draw of 0, the name "Sumu-abum" and a
// length of 100.
Spielstand neuesSpiel(float landpreisZufall = 0.0F, const std::string &name = "Sumu-abum", int dauer = 100) {
    return test::testSpiel(dauer, landpreisZufall, name);
}
}  // namespace

// These fixed start figures pin the new-game setup. The loop checks that each land starts
// independent, with overlord "0", carries its own 1-based number, and has a border list equal to
// its neighbour list because its realm holds only itself. An empty realmFehler shows the realm
// invariants already hold at the start.
TEST(NeuesSpiel, SetsUpTheWorldOf1700) {
    const Spielstand s = neuesSpiel();
    EXPECT_EQ(s.Jahr, 1700);
    EXPECT_EQ(s.Score, 500);
    EXPECT_EQ(s.babylonien().Machtbereich, "BA");
    EXPECT_EQ(reichsEinwohner(s, kBabylonien), 200000);
    EXPECT_EQ(provinzAnzahl(s, kBabylonien), 1);
    EXPECT_EQ(s.babylonien().Kasse, 2000000);
    EXPECT_EQ(s.HaushaltsSumme, 2000000);
    EXPECT_EQ(s.SteuerSumme, 1000000);
    EXPECT_EQ(s.PalastAecker, 100000);
    EXPECT_EQ(s.babylonien().AgrarErtrag, 300000);
    EXPECT_EQ(s.babylonien().Produktion, 45000);
    EXPECT_EQ(s.AnleiheRestjahre, -1);
    EXPECT_EQ(s.SpielLaeuft, kAn);
    EXPECT_EQ(s.BankrottZaehler, 3);
    EXPECT_EQ(s.AgrarNiveau, 33.0F);
    EXPECT_EQ(s.EinwohnerVorjahr, 198000);
    for (int i = 1; i <= kLaender; ++i) {
        EXPECT_EQ(s.land(i).Lehnsherr, "0");
        EXPECT_EQ(s.land(i).LandNr, i);
        EXPECT_EQ(s.land(i).Grenzlaender, s.land(i).Nachbarn);
    }
    EXPECT_TRUE(realmFehler(s).empty());
}

// Expected treasuries for a sample of lands; Babylonien's own 2000000 is checked in the test
// above.
TEST(NeuesSpiel, RichLandsStartWithMultipliedTreasuries) {
    const Spielstand s = neuesSpiel();
    const std::pair<int, int32_t> faelle[] = {{6, 17250000}, {7, 11200000}, {8, 2465000}, {11, 1000000},
                                              {16, 3200000}, {1, 250000},   {18, 1000000}};
    for (const auto &[land, kasse] : faelle) EXPECT_EQ(s.land(land).Kasse, kasse) << s.land(land).LandName;
}

// Three draws across the range give land prices of 17, 22 and 26. The last draw sits just below 1
// and checks the top of the range.
TEST(NeuesSpiel, LandPriceFollowsTheDraw) {
    EXPECT_EQ(neuesSpiel(0.0F).Landpreis, 17);
    EXPECT_EQ(neuesSpiel(0.5F).Landpreis, 22);
    EXPECT_EQ(neuesSpiel(0.99999F).Landpreis, 26);
}

// The newest paragraph stands on top: the hope line comes first, then the appointment, then the
// year header. Paragraphs are separated by CRLF CRLF.
TEST(NeuesSpiel, StartsTheReportWithTwoParagraphsAboveTheHeader) {
    const Spielstand s = neuesSpiel(0.0F, "Enki", 250);
    EXPECT_EQ(s.Reporter.text(),
              "Die Bürger verfolgen die Politik des Schatzkanzlers mit großer Hoffnung.\r\n\r\n"
              "Enki wird für 250 Jahre zum Schatzkanzler von Babylonien ernannt. König Keltosar wünscht eine "
              "erfolgreiche Amtszeit! Möge der Ruhm des Königs und der Glanz von Babylon vermehrt werden, um den "
              "kommenden Generationen als leuchtendes Vorbild zu dienen.\r\n\r\n"
              "======   Jahres-Report des Jahres 1700 v. Chr.   ======");
}

// An empty player name is replaced by "Jemand".
TEST(NeuesSpiel, EmptyNameBecomesJemand) { EXPECT_EQ(neuesSpiel(0.0F, "").Spielername, "Jemand"); }

// NeuesSpiel runs on an existing state. It must keep the three option flags, the save path, the
// previous year's land figures and the trade factor. It must reset the score, the top-list mark
// and the realm.
TEST(NeuesSpiel, KeepsOptionsPathAndLastYearsFiguresOfThePreviousGame) {
    Spielstand s = neuesSpiel();
    s.Flag01 = kAn;
    s.Flag02 = kAus;
    s.Flag03 = kAn;
    s.Spielpfad = "/tmp/a.kel";
    s.land(6).SteuerEinnahmen = 1234;
    s.Handelsfaktor = 1.15F;
    s.Score = -77;
    s.TopEingetragen = kAn;
    s.babylonien().Machtbereich = "BAAS";
    // A scripted source supplies the draw that NeuesSpiel takes.
    SkriptZufall z({0.1F});
    NeuesSpiel(s, z);
    EXPECT_EQ(s.Flag01, kAn);
    EXPECT_EQ(s.Flag02, kAus);
    EXPECT_EQ(s.Flag03, kAn);
    EXPECT_EQ(s.Spielpfad, "/tmp/a.kel");
    EXPECT_EQ(s.land(6).SteuerEinnahmen, 1234);
    EXPECT_EQ(s.Handelsfaktor, 1.15F);
    EXPECT_EQ(s.Score, 500);
    EXPECT_EQ(s.TopEingetragen, kAus);
    EXPECT_EQ(s.babylonien().Machtbereich, "BA");
}

// Codes match exactly, so lower case, unknown codes and the empty string all give 0. Matches are
// 1-based.
TEST(Laender, LandIndexComparesExactly) {
    EXPECT_EQ(LandIndex("AB"), 1);
    EXPECT_EQ(LandIndex("BA"), 4);
    EXPECT_EQ(LandIndex("ZY"), 18);
    EXPECT_EQ(LandIndex("ba"), 0);
    EXPECT_EQ(LandIndex("XX"), 0);
    EXPECT_EQ(LandIndex(""), 0);
    // Each table code must map back to its own 1-based place in the table.
    for (int i = 1; i <= kLaender; ++i) EXPECT_EQ(LandIndex(kLandTabelle[static_cast<std::size_t>(i - 1)].kuerzel), i);
}

// Every named land constant stands for the land of its name in the table.
TEST(Laender, NamedConstantsMatchTheTable) {
    // Pairs are listed in table order, so namen[i - 1] must describe land i.
    const std::pair<int, const char *> namen[] = {
        {kArabien, "Arabien"},     {kArmenien, "Armenien"},
        {kAssyrien, "Assyrien"},   {kBabylonien, "Babylonien"},
        {kBaktrien, "Baktrien"},   {kAegypten, "Ägypten"},
        {kHethitien, "Hethitien"}, {kKilikien, "Kilikien"},
        {kMedien, "Medien"},       {kMesopotamien, "Mesopotamien"},
        {kNabataea, "Nabatäa"},    {kPalaestina, "Palästina"},
        {kPersien, "Persien"},     {kPhoenikien, "Phönikien"},
        {kParthien, "Parthien"},   {kSaba, "Saba"},
        {kSyrien, "Syrien"},       {kZypern, "Zypern"},
    };
    for (int i = 1; i <= kLaender; ++i) {
        const auto &[land, name] = namen[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(land, i) << name;
        EXPECT_EQ(kLandTabelle[static_cast<std::size_t>(land - 1)].name, name);
    }
}

// Neighbour lists are runs of two-letter codes, so their byte length is even. Every named
// neighbour must list this land in return.
TEST(Laender, NeighboursAreSymmetric) {
    for (const auto &land : kLandTabelle) {
        EXPECT_EQ(land.nachbarn.size() % 2, 0u) << land.name;
        for (auto code : codes(land.nachbarn)) {
            const int n = LandIndex(code);
            // This stops the case on an unknown code before n - 1 would index the table at -1.
            ASSERT_NE(n, 0) << land.name << " names " << code;
            EXPECT_TRUE(enthaeltCode(kLandTabelle[static_cast<std::size_t>(n - 1)].nachbarn, land.kuerzel))
                << land.name << " / " << code;
        }
    }
    // Entry 15 is land 16, Saba, whose only neighbour is Arabien.
    EXPECT_EQ(kLandTabelle[15].nachbarn, "AB");
}

// Carrying capacity is 200000 at the start year and 230032 after 100 years.
TEST(Laender, CarryingCapacityGrowsFromTheStartYear) {
    Spielstand s = neuesSpiel();
    EXPECT_EQ(Tragfaehigkeit(s, kBabylonien), 200000);
    s.Jahr = 1600;
    EXPECT_EQ(Tragfaehigkeit(s, kBabylonien), 230032);
}

// land() accepts 1 to 18 and throws std::out_of_range outside that range. Kriege accepts (2, 5)
// but throws for a first index of 3 or a second index of 6.
TEST(Laender, LandAccessRefusesIndexesOutsideTheWorld) {
    Spielstand s;
    EXPECT_THROW(s.land(0), std::out_of_range);
    EXPECT_THROW(s.land(19), std::out_of_range);
    EXPECT_THROW(s.Kriege(3, 1), std::out_of_range);
    EXPECT_THROW(s.Kriege(1, 6), std::out_of_range);
    s.Kriege(2, 5) = 11;
    EXPECT_EQ(s.Kriege(2, 5), 11);
}

// Codes are read in aligned pairs. "SA" straddles the boundary between "MS" and "AS" and must not
// match, and the one-letter query "A" matches nothing. codeAn is 1-based, and 0 or a position past
// the end gives "". landIndizes skips unknown codes such as "XX".
TEST(CodeListe, MatchesWholeCodesOnly) {
    EXPECT_TRUE(enthaeltCode("MSASAB", "AS"));
    EXPECT_FALSE(enthaeltCode("MSASAB", "SA"));  // across a boundary
    EXPECT_FALSE(enthaeltCode("MSASAB", "SB"));
    EXPECT_FALSE(enthaeltCode("", "BA"));
    EXPECT_FALSE(enthaeltCode("BAA", "A"));
    EXPECT_EQ(codeAn("MSASAB", 3), "AB");
    EXPECT_EQ(codeAn("MSASAB", 4), "");
    EXPECT_EQ(codeAn("MSASAB", 0), "");
    EXPECT_EQ(landIndizes("BAXXZY"), (std::vector<int>{4, 18}));
    EXPECT_EQ(codeAnzahl("BAMSAS"), 3u);
}

// Conquest appends the land's code to the realm and its neighbour list to the border list, with
// duplicates kept. The expected border list is the neighbour lists of BA, MS and AS in conquest
// order. The conquered land gets "BA" as overlord and an empty realm of its own.
TEST(Reich, ConquestReleaseAndBreakUpKeepTheInvariants) {
    Spielstand s = neuesSpiel();
    einzellandErobern(s, kBabylonien, 10);  // MS
    einzellandErobern(s, kBabylonien, 3);   // AS
    EXPECT_EQ(s.babylonien().Machtbereich, "BAMSAS");
    EXPECT_EQ(s.babylonien().Grenzlaender,
              "MSASAB"
              "SYASBAABNA"
              "ARMEBAMSSY");
    EXPECT_EQ(s.land(3).Lehnsherr, "BA");
    EXPECT_EQ(s.land(3).Machtbereich, "");
    EXPECT_TRUE(realmFehler(s).empty());

    // Losing Assyrien rebuilds Babylonia's strings from the remaining lands.
    EXPECT_EQ(provinzSpaltetSichAb(s, 3), kBabylonien);
    EXPECT_EQ(s.babylonien().Machtbereich, "BAMS");
    EXPECT_EQ(s.babylonien().Grenzlaender,
              "MSASAB"
              "SYASBAABNA");
    EXPECT_EQ(s.land(3).Machtbereich, "AS");
    EXPECT_EQ(s.land(3).Lehnsherr, "0");
    EXPECT_TRUE(realmFehler(s).empty());

    // The break-up returns the realm's lands, overlord first. Each land is freed with its own code
    // as realm and "0" as overlord.
    einzellandErobern(s, 7, 8);  // Hethitien takes Kilikien
    einzellandErobern(s, 7, 9);  // and Medien
    EXPECT_EQ(reichZerbricht(s, 7), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(s.land(8).Machtbereich, "KI");
    EXPECT_EQ(s.land(9).Lehnsherr, "0");
}

// Freeing a land that is no province returns nullopt and must leave its strings as they were.
TEST(Reich, ReleasingALandThatIsNoProvinceKeepsTheOldStrings) {
    Spielstand s = neuesSpiel();
    EXPECT_EQ(provinzFreilassen(s, kBabylonien), std::nullopt);
    EXPECT_EQ(s.babylonien().Machtbereich, "BA");
    EXPECT_EQ(s.babylonien().Grenzlaender, "MSASAB");
}

// Each broken rule is reported as a message prefixed with the land code. Messages are matched by
// substring, so extra wording or order does not matter.
TEST(Reich, InvariantCheckNamesBrokenRealms) {
    Spielstand s = neuesSpiel();
    s.land(3).Lehnsherr = "BA";  // a province its overlord does not list
    s.land(3).Machtbereich.clear();
    s.land(10).Machtbereich = "MSSY";  // Syrien in two realms
    s.babylonien().Grenzlaender = "MS";
    const auto fehler = realmFehler(s);
    auto gemeldet = [&](const std::string &teil) {
        for (const auto &f : fehler)
            if (f.find(teil) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(gemeldet("AS: stands in 0 realms"));
    EXPECT_TRUE(gemeldet("AS: missing from its overlord's realm"));
    EXPECT_TRUE(gemeldet("SY: stands in 2 realms"));
    EXPECT_TRUE(gemeldet("BA: border list does not match"));

    // The second state makes Babylonia a province of Assyria with consistent realm and border
    // strings. The only rule left broken is independence while the game runs, so exactly one
    // message is expected.
    Spielstand t = neuesSpiel();
    t.babylonien().Lehnsherr = "AS";
    t.babylonien().Machtbereich.clear();
    t.land(3).Machtbereich = "ASBA";
    t.land(3).Grenzlaender += t.babylonien().Nachbarn;
    const auto f2 = realmFehler(t);
    ASSERT_EQ(f2.size(), 1u);
    EXPECT_EQ(f2[0], "BA: not independent while the game runs");
}
