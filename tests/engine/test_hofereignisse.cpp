// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/base/zahlen.h"
#include "engine/base/zufall.h"
#include "engine/events/ereignistabelle.h"
#include "engine/events/hofereignisse.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "testspiel.h"

using namespace keltosar;

namespace {

// Used where a test needs the very top of the range: ziehung's counterpart, since 0.99999994 × 150
// stays below 150, so Int(Rnd x 150) + 1 gives 150 and never 151, and an amount draw gives the
// upper bound b.
constexpr float kFastEins = 0.99999994F;  // the largest float below 1

// The draw that makes Int(Rnd x 150) + 1 give event e.
float ziehung(int e) { return (static_cast<float>(e) - 0.5F) / 150.0F; }

// The draw that makes U(a; b) give v.
float wert(int64_t v, int64_t a, int64_t b) {
    // The draw sits in the middle of v's slot among b − a + 1 equal slots of [0, 1). For wert(3,
    // 1, 17) it is 2.5 / 17, half a slot into the third slot, so float rounding cannot push it
    // into a neighbour. It is worked in double and narrowed to float only at the end, so wide
    // ranges such as 225,000 to 1,800,000 keep the half slot.
    return static_cast<float>((static_cast<double>(v - a) + 0.5) / static_cast<double>(b - a + 1));
}

// New paragraphs go in front of the report, so the marker "ALT" must stay at its very end.
// neueAbsaetze checks that nothing older was lost or changed.
Spielstand neuerStand() {
    Spielstand s = test::testSpiel();
    s.Reporter = "ALT";
    return s;
}

// The paragraph added last (the report starts with it).
std::string neuesterAbsatz(const Spielstand &s) {
    // With no separator, find gives npos and substr returns the whole text, so a report holding
    // only "ALT" yields "ALT".
    return s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n"));
}

// Splits the report at each "\r\n\r\n", advancing by its four characters, into a list ordered
// newest first. It requires the rest after the last separator to be exactly "ALT".
std::vector<std::string> neueAbsaetze(const Spielstand &s) {
    std::vector<std::string> absaetze;
    std::size_t pos = 0;
    for (std::size_t ende; (ende = s.Reporter.text().find("\r\n\r\n", pos)) != std::string::npos; pos = ende + 4)
        absaetze.push_back(s.Reporter.text().substr(pos, ende - pos));
    EXPECT_EQ(s.Reporter.text().substr(pos), "ALT");
    return absaetze;
}

// Defaults shared by most cases; designated initializers in the cases override single fields. With
// 198,000 people in 1699 the treasure threshold lies far above the 2,000,000 treasure, so no case
// is forced into event 29 unless it raises the treasure.
struct Lage {
    int16_t jahr = 1699;
    int32_t kasse = 2'000'000;
    int32_t schatz = 2'000'000;
    int32_t einwohner = 198'000;
};

// Only Babylonia's treasury is set. SchatzSumme and EinwohnerVorjahr are set directly rather than
// derived from the lands.
Spielstand standIn(const Lage &l) {
    Spielstand s = neuerStand();
    s.Jahr = l.jahr;
    s.babylonien().Kasse = l.kasse;
    s.SchatzSumme = l.schatz;
    s.EinwohnerVorjahr = l.einwohner;
    return s;
}

// Runs the event of the year on exactly these draws: a missing draw throws,
// a surplus one fails the count.
int ereignisMit(Spielstand &s, const std::vector<float> &zufall) {
    SkriptZufall z(zufall);
    const int e = ereignisDesJahres(s, z);
    // A surplus draw means the code took fewer numbers than the case scripted, which would shift
    // every later draw.
    EXPECT_EQ(z.gezogen(), zufall.size()) << "draws left over";
    return e;
}

// kassenAenderung is the expected change of Babylonia's treasury. It is 64-bit so that differences
// near the 32-bit limits compare without overflow. absatz is the one paragraph the event must add.
struct Fall {
    const char *was;
    Lage lage;
    std::vector<float> zufall;
    int erwartet;
    int64_t kassenAenderung;
    std::string absatz;
};

void pruefen(const Fall &f) {
    SCOPED_TRACE(f.was);
    Spielstand s = standIn(f.lage);
    EXPECT_EQ(ereignisMit(s, f.zufall), f.erwartet);
    // The difference is taken in 64 bits, since the treasury may go deep into debt.
    EXPECT_EQ(s.babylonien().Kasse - int64_t{f.lage.kasse}, f.kassenAenderung);
    // Requires exactly one new paragraph in front of the old text, so a redraw must not leave a
    // paragraph of its own.
    EXPECT_EQ(s.Reporter.text(), f.absatz + "\r\n\r\nALT");
}

const std::string kRuhig = "Das Jahr verläuft ruhig ohne großen Klatsch.";
const std::string kGeneralaudienz =
    "Der König von Babylonien hält die Bürger von der Arbeit ab, indem er dieses Jahr eine Generalaudienz einrichtet.";
// The amount text follows this prefix directly, so cases append the formatted sum and a full stop.
const std::string kZugriff = "Der König entnimmt der Staatskasse für seinen privaten Bedarf: ";

}  // namespace

// ---- The table itself ------------------------------------------------------

TEST(HofereignisTabelle, EveryNumberFrom1To150BelongsToExactlyOneRow) {
    // Counts how many rows list each number. A duplicate would make ereignisZu ambiguous, and a
    // gap would leave a drawn number without a row.
    std::map<int, int> zeilenJeNummer;
    for (const Ereignis &e : ereignisTabelle())
        for (int n : e.nummern) ++zeilenJeNummer[n];
    for (int n = 1; n <= kEreignisse; ++n) EXPECT_EQ(zeilenJeNummer[n], 1) << "event " << n;
    // The quiet year is an extra row outside 1 to 150 that redirections can reach but the draw
    // cannot.
    EXPECT_EQ(zeilenJeNummer[kRuhigesJahr], 1);
    for (const auto &[n, anzahl] : zeilenJeNummer)
        EXPECT_TRUE((n >= 1 && n <= kEreignisse) || n == kRuhigesJahr) << "stray number " << n;
    // Numbers outside the table must give no row, not a neighbouring one.
    EXPECT_EQ(ereignisZu(0), nullptr);
    EXPECT_EQ(ereignisZu(151), nullptr);
}

// Collects every event whose chain, taking each redirection as if its condition held, ends in the
// quiet year.
TEST(HofereignisTabelle, RedirectionsEndAndOnlyTheKingsRaidsLeadToTheQuietYear) {
    std::vector<int> zumRuhigenJahr;
    for (int start = 1; start <= kEreignisse; ++start) {
        // Follow every "go to" as if its condition held; the chain must end.
        int e = start;
        int schritte = 0;
        // The step bound stops a cycle from looping forever. A cycle then ends with schritte above
        // kEreignisse and fails the check below.
        while (ereignisZu(e)->umleitung.folge == Folge::gehZu && schritte <= kEreignisse) {
            const int ziel = ereignisZu(e)->umleitung.ziel;
            // ASSERT stops the test here, since the next loop step would dereference the missing
            // row.
            ASSERT_NE(ereignisZu(ziel), nullptr) << e << " goes to missing " << ziel;
            if (ziel == kRuhigesJahr) zumRuhigenJahr.push_back(e);
            e = ziel;
            ++schritte;
        }
        EXPECT_LE(schritte, 3) << "chain from " << start;
    }
    std::sort(zumRuhigenJahr.begin(), zumRuhigenJahr.end());
    // Several starts pass through the same event, for instance 55 and 66 both reach 29, so
    // duplicates are removed before comparing.
    zumRuhigenJahr.erase(std::unique(zumRuhigenJahr.begin(), zumRuhigenJahr.end()), zumRuhigenJahr.end());
    EXPECT_EQ(zumRuhigenJahr, (std::vector<int>{29, 85}));
}

TEST(HofereignisTabelle, RowsAreWellFormed) {
    // Counts occurrences, stepping one character past each hit, so overlapping marks count too.
    auto anzahl = [](std::string_view text, std::string_view marke) {
        int n = 0;
        for (auto pos = text.find(marke); pos != std::string_view::npos; pos = text.find(marke, pos + 1)) ++n;
        return n;
    };
    int reineUmleitungen = 0;
    for (const Ereignis &e : ereignisTabelle()) {
        SCOPED_TRACE("row of event " + std::to_string(e.nummern.front()));
        // A pure redirection, one that always goes elsewhere, has no amount and an empty first
        // text.
        if (e.umleitung.folge == Folge::gehZu && e.umleitung.wenn == Bedingung::immer) {
            // A pure redirection has no effect of its own.
            ++reineUmleitungen;
            EXPECT_EQ(e.betrag.art, Betragsart::keiner);
            EXPECT_TRUE(e.texte[0].empty());
            continue;
        }
        // Rows with more than one Fassung carry a second text for the other case, such as the
        // other year parity. Rows with one carry none.
        const bool zweiTexte = e.fassung != Fassung::eine;
        EXPECT_FALSE(e.texte[0].empty());
        EXPECT_EQ(e.texte[1].empty(), !zweiTexte);
        for (int k = 0; k < (zweiTexte ? 2 : 1); ++k) {
            const std::string_view t = e.texte[static_cast<std::size_t>(k)];
            // Each text needs exactly one placeholder for the amount, the land and the name when
            // its row uses them, and none otherwise.
            EXPECT_EQ(anzahl(t, "{A}"), e.betrag.art == Betragsart::keiner ? 0 : 1) << t;
            EXPECT_EQ(anzahl(t, "{X}"), e.land == Landwahl::keine ? 0 : 1) << t;
            EXPECT_EQ(anzahl(t, "{N}"), e.namen.empty() ? 0 : 1) << t;
            // A line break inside a text would be taken for a paragraph separator and split the
            // event's paragraph.
            EXPECT_EQ(t.find("\r\n"), std::string_view::npos);
        }
        if (!e.namen.empty()) {
            // Names come one per number the row covers.
            EXPECT_EQ(e.namen.size(), e.nummern.size());
        }
        if (e.betrag.art == Betragsart::gleichverteilt) {
            EXPECT_LT(e.betrag.von, e.betrag.bis);
        }
        if (e.betrag.art != Betragsart::keiner) {
            // The sign only says whether the amount is paid or received, so it must be +1 or −1.
            EXPECT_EQ(std::abs(e.betrag.vorzeichen), 1);
        }
    }
    // The number of rows that only redirect. The soak test skips these because they never take
    // effect themselves.
    EXPECT_EQ(reineUmleitungen, 7);
}

// ---- Drawing and redirections ------------------------------------------------

TEST(Hofereignisse, DrawCoversOneTo150) {
    // 0 gives event 1 (the lottery), the largest draw event 150.
    Spielstand s = standIn({});
    // The second 0 picks the lowest lottery amount. With the single land of the test game that is
    // 25,000.
    EXPECT_EQ(ereignisMit(s, {0.0F, 0.0F}), 1);
    EXPECT_EQ(neuesterAbsatz(s), "Die Marduk-Lotterie bringt zusätzliche Einnahmen von 25.000 $.");
    // Fresh state, so the lottery money does not carry over.
    s = standIn({});
    // Event 150 draws no amount, so one draw suffices.
    EXPECT_EQ(ereignisMit(s, {kFastEins}), 150);
}

TEST(Hofereignisse, RedirectionChains) {
    // Each case scripts the event draw and, where the final event has an amount, one amount draw.
    // A condition that fails by redrawing takes a further event draw, here ziehung(128), the
    // general audience, which costs nothing. Cases come in pairs on both sides of each bound: the
    // year parity, 815/816, 1,500,000, 7,500,000 and the treasury limits. The king's raid halves
    // the treasure with ties rounded to even, so 12,000,001 gives 6,000,000.
    const Fall faelle[] = {
        {"55 in an even year goes to 29, which goes on to the quiet year",
         {.jahr = 1698, .schatz = 5'000'000},
         {ziehung(55)},
         1000,
         0,
         kRuhig},
        {"55 in an even year with a rich realm: the king takes half the realm's treasure, halves to even",
         {.jahr = 1698, .schatz = 12'000'001},
         {ziehung(55)},
         29,
         -6'000'000,
         kZugriff + "6.000.000 $."},
        {"55 in an odd year builds the library",
         {.jahr = 1699},
         {ziehung(55), wert(1'000'000, 225'000, 1'800'000)},
         55,
         -1'000'000,
         "Zur Verbesserung der Forschung soll in Babylon eine Bibliothek erbaut werden. Du stellst bereit: 1.000.000 "
         "$."},
        {"41 in 800 goes to 37, the roof terrace",
         {.jahr = 800},
         {ziehung(41), wert(2'000'000, 625'000, 3'100'000)},
         37,
         -2'000'000,
         "Der König läßt für seine Gattin eine begrünte Dachterrasse am Palastbau errichten. Der Spaß kostet ganze "
         "2.000.000 $."},
        {"41 in 815 (not below 815): a son marries, with inflation",
         {.jahr = 815},
         {ziehung(41), wert(1'000'000, 225'000, 1'800'000)},
         41,
         3'449'170,
         "Ein Sohn des Königs wird verheiratet. Die Mitgift der Braut erbringt: 3.449.170 $."},
        {"41 in 816: a daughter marries",
         {.jahr = 816},
         {ziehung(41), wert(1'000'000, 225'000, 1'800'000)},
         41,
         3'444'348,
         "Eine Tochter des Königs wird verheiratet. Die Geschenke erbringen: 3.444.348 $."},
        {"37 in 815 (not above 815): the roof terrace",
         {.jahr = 815},
         {ziehung(37), wert(625'000, 625'000, 3'100'000)},
         37,
         -625'000,
         "Der König läßt für seine Gattin eine begrünte Dachterrasse am Palastbau errichten. Der Spaß kostet ganze "
         "625.000 $."},
        {"37 in 816 goes to 35, the counterfeiters",
         {.jahr = 816},
         {ziehung(37), wert(1'000'000, 25'000, 1'300'000)},
         35,
         -3'444'348,
         "Die Untaten einer Bande von Münzfälschern führen zu einem großen wirtschaftlichen Schaden: 3.444.348 $."},
        {"109 below 1,500,000 goes to 110",
         {.schatz = 1'499'999},
         {ziehung(109), wert(300'000, 225'000, 1'200'000)},
         110,
         300'000,
         "Ein ergebener geiziger Wucherer vererbt dem König einen Batzen Silber im Wert von 300.000 $."},
        {"109 at 1,500,000 lays out the park",
         {.schatz = 1'500'000},
         {ziehung(109), wert(300'000, 225'000, 1'600'000)},
         109,
         -300'000,
         "Außerhalb Babylons soll ein großer Park zum müßigen Lustwandeln der Bürger angelegt werden. Du stellst "
         "bereit: 300.000 $."},
        {"123 below 7,500,000 goes to 118",
         {.schatz = 7'499'999},
         {ziehung(123), wert(1'200'000, 225'000, 1'200'000)},
         118,
         1'200'000,
         "Der Oberpriester ist gestorben. Doch deine Trauer hält sich in Grenzen, denn er vererbt der Staatskasse "
         "1.200.000 $."},
        {"123 at 7,500,000 builds the avenue",
         {.schatz = 7'500'000},
         {ziehung(123), wert(1'225'000, 1'225'000, 1'325'000)},
         123,
         -1'225'000,
         "Der König läßt in Babylon am Marduk-Turm eine breite Prachtstraße anlegen. Du stellst bereit: 1.225.000 $."},
        {"76 goes to 28, which is too dear for the treasury and redraws",
         {.kasse = 4'499'999},
         {ziehung(76), ziehung(128)},
         128,
         0,
         kGeneralaudienz},
        {"76 goes to 28, the temple tower",
         {.kasse = 4'500'000},
         {ziehung(76), wert(225'000, 225'000, 1'800'000)},
         28,
         -225'000,
         "Dem Tempelturm zu Babylon soll eine Etage hinzugefügt werden. Du stellst bereit: 225.000 $."},
        {"66 goes to 29, the quiet year below 10,000,000", {.schatz = 9'999'999}, {ziehung(66)}, 1000, 0, kRuhig},
        {"92 goes to 85, the quiet year below 4,500,000 in Babylonia",
         {.kasse = 4'499'999},
         {ziehung(92)},
         1000,
         0,
         kRuhig},
        {"92 goes to 85: a third of Babylonia's treasury",
         {.kasse = 9'000'001},
         {ziehung(92)},
         85,
         -3'000'000,
         kZugriff + "3.000.000 $."},
        {"68 goes to 1",
         {},
         {ziehung(68), wert(40'000, 25'000, 1'000'000)},
         1,
         40'000,
         "Die Marduk-Lotterie bringt zusätzliche Einnahmen von 40.000 $."},
        {"73 goes to 38",
         {},
         {ziehung(73), wert(125'000, 125'000, 500'000)},
         38,
         -125'000,
         "Das Kanalsystem von Babylon soll ausgebaut werden. Du stellst bereit: 125.000 $."},
        {"100 goes to 27",
         {.jahr = 1700},
         {ziehung(100), wert(20'000, 14'250, 62'750)},
         27,
         -20'000,
         "Ein Steuereintreiber wird von einer nomadisierenden Räuberbande überfallen. Man schreibt ab: 20.000 $."},
        {"125 goes to 6, which redraws below 3,000,000",
         {.kasse = 2'999'999},
         {ziehung(125), ziehung(128)},
         128,
         0,
         kGeneralaudienz},
        {"8 before 1000 goes to 9",
         {.jahr = 1001},
         {ziehung(8)},
         9,
         0,
         "Die Gelehrten konstruieren tropfgenaue Wasseruhren. Die Königin ist amüsiert."},
        {"8 in 1000",
         {.jahr = 1000},
         {ziehung(8)},
         8,
         0,
         "Die Gelehrten haben eine präzise Notenschrift entwickelt, um Musik aufzeichnen zu können."},
        {"a redraw may land on another redraw",
         {.jahr = 1600, .kasse = 2'999'999},
         {ziehung(5), ziehung(98), ziehung(128)},
         128,
         0,
         kGeneralaudienz},
    };
    // pruefen checks the final event, the treasury change and the single paragraph for each case.
    for (const Fall &f : faelle) pruefen(f);
}

// For each event with a bound, one state lies just beyond the bound and one exactly at it, so the
// comparison direction is pinned on both sides.
TEST(Hofereignisse, ConditionsRedrawOnlyBeyondTheirBounds) {
    struct Grenze {
        int e;
        // Here the event's condition fails and a fresh draw, scripted as event 128, takes its
        // place.
        Lage redraw;  // just beyond the bound: a fresh draw, here event 128
        Lage wirkt;   // at the bound: the event takes effect
        // How many amount draws the event uses once it takes effect. Events 112, 126 and 127 draw
        // none.
        int betragsZiehungen;
    };
    const Grenze faelle[] = {
        {5, {.jahr = 1591}, {.jahr = 1590}, 1},
        {6, {.kasse = 2'999'999}, {.kasse = 3'000'000}, 1},
        {13, {.jahr = 951}, {.jahr = 950}, 1},
        {28, {.kasse = 4'499'999}, {.kasse = 4'500'000}, 1},
        {40, {.kasse = 198'001}, {.kasse = 198'000}, 1},
        {47, {.schatz = 2'499'999}, {.schatz = 2'500'000}, 1},
        {53, {.kasse = 3'499'999}, {.kasse = 3'500'000}, 1},
        {54, {.kasse = 1'749'999}, {.kasse = 1'750'000}, 1},
        {94, {.jahr = 1551}, {.jahr = 1550}, 1},
        {98, {.kasse = 2'999'999}, {.kasse = 3'000'000}, 1},
        {112, {.jahr = 1099}, {.jahr = 1100}, 0},
        {126, {.jahr = 1661}, {.jahr = 1660}, 0},
        {127, {.jahr = 1661}, {.jahr = 1660}, 0},
    };
    for (const Grenze &g : faelle) {
        SCOPED_TRACE("event " + std::to_string(g.e));
        Spielstand s = standIn(g.redraw);
        EXPECT_EQ(ereignisMit(s, {ziehung(g.e), ziehung(128)}), 128);
        // A failed condition charges nothing, and the general audience costs nothing, so the
        // treasury stays as set.
        EXPECT_EQ(s.babylonien().Kasse, g.redraw.kasse);
        EXPECT_EQ(neueAbsaetze(s), std::vector<std::string>{kGeneralaudienz});

        s = standIn(g.wirkt);
        std::vector<float> zufall{ziehung(g.e)};
        // Pads the script with 0.5 for each amount draw. The value only has to lie inside the
        // range, not match a sum.
        zufall.resize(static_cast<std::size_t>(1 + g.betragsZiehungen), 0.5F);
        EXPECT_EQ(ereignisMit(s, zufall), g.e);
        // One paragraph only: the event itself, with nothing from a redraw.
        EXPECT_EQ(neueAbsaetze(s).size(), 1u);
    }
}

// ---- The threshold ------------------------------------------------------------

TEST(Hofereignisse, Schatzgrenze) {
    struct G {
        int16_t jahr;
        int32_t einwohner;
        int32_t grenze;
    };
    // At 1600 the threshold is 125 × people, and other years use other factors: 1700 gives about
    // 89.79, 1200 about 469.27. 17,179,869 × 125 = 2,147,483,625 still fits a signed 32-bit int,
    // while 17,179,870 × 125 = 2,147,483,750 does not, and the threshold then falls to
    // 1,500,000,000. No people gives 0.
    const G faelle[] = {
        {1700, 198'000, 17'777'693},
        {1600, 198'000, 24'750'000},        // exactly 125 x 198,000
        {1200, 198'000, 92'916'306},        // factor about 469.27
        {1600, 17'179'869, 2'147'483'625},  // still fits into 32 bits
        {1600, 17'179'870, 1'500'000'000},  // 2,147,483,750 does not
        {700, 1'000'000, 1'500'000'000},
        {700, std::numeric_limits<int32_t>::max(), 1'500'000'000},
        {1600, 0, 0},
    };
    for (const G &g : faelle) {
        Spielstand s = neuerStand();
        s.Jahr = g.jahr;
        s.EinwohnerVorjahr = g.einwohner;
        EXPECT_EQ(Schatzgrenze(s), g.grenze) << g.jahr << " with " << g.einwohner;
    }
}

TEST(Hofereignisse, TreasureAboveTheThresholdBringsTheKing) {
    // Treasure above the threshold forces event 29 but still takes the one scripted draw. At 1600
    // with 198,000 people the threshold is 24,750,000, so 24,750,001 forces 29 and half of it,
    // 12,375,000.5, rounds to even 12,375,000. With 10,000 people the threshold is 1,250,000, so
    // 5,000,000 forces 29, which then goes to the quiet year because the treasure is below
    // 10,000,000. 16,000,000 people give a threshold of 2,000,000,000, yet treasure above
    // 1,500,000,000 still forces 29. Half of 1,600,000,001 rounds to 800,000,000. In the last
    // case, 30,000,000 forces 29 before event 6 can redraw on its empty treasury.
    const Fall faelle[] = {
        {"one above the threshold: event 29 whatever was drawn, half of 24,750,001 rounds to even",
         {.jahr = 1600, .schatz = 24'750'001},
         {ziehung(128)},
         29,
         -12'375'000,
         kZugriff + "12.375.000 $."},
        {"at the threshold: the draw stands",
         {.jahr = 1600, .schatz = 24'750'000},
         {ziehung(128)},
         128,
         0,
         kGeneralaudienz},
        {"above a low threshold but below 10,000,000: always the quiet year",
         {.jahr = 1600, .schatz = 5'000'000, .einwohner = 10'000},
         {ziehung(1)},
         1000,
         0,
         kRuhig},
        {"above 1,500,000,000 under a higher threshold: the king empties Babylonia's own treasury",
         {.jahr = 1600, .schatz = 1'600'000'001, .einwohner = 16'000'000},
         {ziehung(128)},
         29,
         -800'000'000,
         kZugriff + "800.000.000 $."},
        {"exactly 1,500,000,000 under a higher threshold: the draw stands",
         {.jahr = 1600, .schatz = 1'500'000'000, .einwohner = 16'000'000},
         {ziehung(128)},
         128,
         0,
         kGeneralaudienz},
        {"a forced 29 replaces a draw that would have redrawn",
         {.jahr = 1600, .kasse = 0, .schatz = 30'000'000},
         {ziehung(6)},
         29,
         -15'000'000,
         kZugriff + "15.000.000 $."},
    };
    for (const Fall &f : faelle) pruefen(f);
}

TEST(Hofereignisse, TheKingTakesFromBabyloniaAloneEvenWhenItGoesDeepIntoDebt) {
    // The threshold for 200,000 people is 25,000,000, far below the 2,000,000,000 treasure, so
    // event 29 is forced.
    Spielstand s = standIn({.jahr = 1600, .kasse = 2'000'000, .schatz = 2'000'000'000, .einwohner = 200'000});
    einzellandErobern(s, kBabylonien, 3);
    s.land(3).Kasse = 1'998'000'000;
    EXPECT_EQ(ereignisMit(s, {ziehung(130)}), 29);
    // Half the treasure, 1,000,000,000, comes from Babylonia alone: 2,000,000 − 1,000,000,000 =
    // −998,000,000. The conquered land's money is untouched.
    EXPECT_EQ(s.babylonien().Kasse, -998'000'000);
    EXPECT_EQ(s.land(3).Kasse, 1'998'000'000);
    EXPECT_EQ(s.SchatzSumme, 2'000'000'000);  // not recomputed here
}

// ---- Amounts and effects ------------------------------------------------------

TEST(Hofereignisse, LotteryMultipliesByTheLandsOfTheRealm) {
    Spielstand s = standIn({});
    einzellandErobern(s, kBabylonien, 3);
    einzellandErobern(s, kBabylonien, 10);
    // Three two-character codes, so three lands.
    ASSERT_EQ(s.babylonien().Machtbereich, "BAASMS");
    EXPECT_EQ(ereignisMit(s, {ziehung(1), wert(100'000, 25'000, 1'000'000)}), 1);
    // The drawn 100,000 is multiplied by the three lands: 2,000,000 + 300,000.
    EXPECT_EQ(s.babylonien().Kasse, 2'300'000);
    EXPECT_EQ(neuesterAbsatz(s), "Die Marduk-Lotterie bringt zusätzliche Einnahmen von 300.000 $.");
}

TEST(Hofereignisse, AmountsFollowTheirFactorsInOrder) {
    // lande is 1 or 2, and zufall is the single amount draw that follows the event draw.
    struct B {
        const char *was;
        int e;
        int16_t jahr;
        int lande;
        int32_t einwohner;
        float zufall;
        int64_t aenderung;
    };
    // Each case isolates one step of the amount: the bounds of the draw, double-precision
    // multiplication, the year factors Inf25 and Inf, the order of the land and year factors,
    // rounding with the population factor P, saturation at the 32-bit limit, and inflation on
    // income.
    const B faelle[] = {
        {"smallest draw gives the lower bound", 64, 1700, 1, 198'000, 0.0F, -1'250},
        {"largest draw gives the upper bound, never one more", 64, 1700, 1, 198'000, kFastEins, -586'250},
        // 0x1.9dbcd4p-2 x 2,475,001 lies just below 1,000,001 but rounds up to it in single precision.
        {"the draw is multiplied in double precision", 37, 800, 1, 198'000, 0x1.9dbcd4p-2F, -1'625'000},
        {"x Inf25 after 100 years", 64, 1600, 1, 198'000, kFastEins, -752'525},
        {"x Inf after 500 years", 27, 1200, 1, 198'000, wert(50'000, 14'250, 62'750), -100'638},
        {"x L before x Inf: Round(25,002 x 2 x f), not 2 x Round(25,002 x f)", 79, 1500, 2, 198'000,
         wert(25'002, 25'000, 1'000'000), -66'149},
        {"x P, half to even downwards", 101, 1699, 1, 100'000, wert(25'001, 25'000, 800'000), -12'500},
        {"x P, half to even upwards", 105, 1699, 1, 300'000, wert(25'001, 25'000, 1'300'000), -37'502},
        {"x P beyond 32 bits sticks at the largest amount", 107, 1699, 1, std::numeric_limits<int32_t>::max(),
         kFastEins, -2'147'483'647},
        {"income with inflation", 93, 1690, 1, 198'000, wert(100'000, 1'250, 286'250), 101'409},
    };
    for (const B &b : faelle) {
        SCOPED_TRACE(b.was);
        // A treasure of 0 never exceeds the threshold, so no case is forced into event 29.
        Spielstand s = standIn({.jahr = b.jahr, .schatz = 0, .einwohner = b.einwohner});
        // One conquered land makes two lands for the land factor.
        if (b.lande == 2) einzellandErobern(s, kBabylonien, 10);
        EXPECT_EQ(ereignisMit(s, {ziehung(b.e), b.zufall}), b.e);
        // Compared in 64 bits because the saturated case reaches −2,147,483,647.
        EXPECT_EQ(s.babylonien().Kasse - 2'000'000LL, b.aenderung);
        // The paragraph must show the absolute amount in geldFormat's form, whatever the sign of
        // the change.
        EXPECT_NE(neuesterAbsatz(s).find(geldFormat(b.aenderung < 0 ? -b.aenderung : b.aenderung)), std::string::npos)
            << neuesterAbsatz(s);
    }
}

TEST(Hofereignisse, StorytellerAndMusicianComeFromAnyLandButBabylonia) {
    struct L {
        int e;
        float land;
        std::string herkunft;
    };
    // 0 gives the first land in the range and kFastEins the last, 17. Event 56 draws from 1 to 17
    // and event 62 from 2 to 17, and each row has its own list of names.
    const L faelle[] = {
        {56, 0.0F, "Arabien"},
        {56, wert(3, 1, 17), "Assyrien"},
        {56, wert(4, 1, 17), "Baktrien"},
        {56, kFastEins, "Zypern"},
        {62, 0.0F, "Tuschpa"},
        {62, wert(3, 2, 17), "Assur"},
        {62, wert(4, 2, 17), "Baktra"},
        {62, kFastEins, "Alasia"},
    };
    for (const L &l : faelle) {
        Spielstand s = standIn({});
        // The fee is drawn first, the land second.
        EXPECT_EQ(ereignisMit(s, {ziehung(l.e), wert(10'500, 1'250, 19'750), l.land}), l.e);
        EXPECT_EQ(s.babylonien().Kasse, 2'000'000 - 10'500);
        const std::string wer = l.e == 56 ? "Ein Geschichtenerzähler aus " : "Ein Musikant aus ";
        EXPECT_EQ(neuesterAbsatz(s), wer + l.herkunft +
                                         " unterhält die königliche Familie. Du handelst sein Honorar auf 10.500 $ "
                                         "runter.");
    }
}

TEST(Hofereignisse, FortificationStaysWithinItsBounds) {
    struct B {
        int e;
        int16_t vorher;
        int16_t nachher;
    };
    // Event 6 raises the fortification by one up to 5 and leaves a value already above 5
    // unchanged. Event 125 reaches it by redirection. Event 65 lowers it by one but not below 3,
    // and leaves values under 3 alone: 6 gives 5, 4 gives 3, 3 and 1 stay.
    const B faelle[] = {
        {6, 1, 2},   {6, 3, 4},  {6, 4, 5},  {6, 5, 5},  {6, 6, 6},
        {125, 4, 5}, {65, 6, 5}, {65, 4, 3}, {65, 3, 3}, {65, 1, 1},
    };
    for (const B &b : faelle) {
        // 3,000,000 is exactly event 6's bound, so it takes effect instead of redrawing.
        Spielstand s = standIn({.kasse = 3'000'000});
        s.babylonien().Befestigung = b.vorher;
        EXPECT_EQ(ereignisMit(s, {ziehung(b.e), 0.0F}), b.e == 125 ? 6 : b.e);
        EXPECT_EQ(s.babylonien().Befestigung, b.nachher) << "event " << b.e << " from " << b.vorher;
        // Both events cost money, drawn at the lowest amount by the 0.0 draw.
        EXPECT_LT(s.babylonien().Kasse, 3'000'000);
    }
}

TEST(Hofereignisse, TextsChooseByYear) {
    struct T {
        int e;
        int16_t jahr;
        std::vector<float> zufall;
        std::string absatz;
    };
    // The cases pair texts chosen by year: odd against even years for 6, 4, 89 and 91, 1201
    // against 1200 for 78 and 150. Events 24, 26 and 71 share a text but name different
    // destinations, and events 59 and 61 are weather texts.
    const T faelle[] = {
        {6,
         1699,
         {0.0F},
         "Die Befestigungsanlagen von Babylonien sollen renoviert werden. Du stellst bereit: 225.000 $."},
        {6, 1698, {0.0F}, "Die Stadtmauer von Babylon soll ausgebaut werden. Du stellst bereit: 225.000 $."},
        {4, 1699, {}, "Die Gelehrten stellen in Babylon eine Sonnenuhr auf. Sie erregt großes Aufsehen."},
        {4,
         1698,
         {},
         "Die Gelehrten erfinden einen verbesserten Schöpfbrunnen zur Bewässerung der Felder. Mal eine gute "
         "Nachricht."},
        {89,
         1698,
         {0.0F},
         "Der «Jungfrau des Marduk» soll im Palast ein Gemach eingerichtet werden. Du stellst bereit: 125.000 $."},
        {91, 1699, {}, "Ein seltsamer Wunderheiler geht durchs Land und verspricht einen wundersamen Geburtenanstieg."},
        {91, 1698, {}, "Schriftgelehrte sind auf Dokumente gestoßen, die von einer gewaltigen Flut berichten."},
        {78,
         1201,
         {},
         "Die Schiffbauer entwickeln tragfähigere Frachtschiffe nach ägyptischem Vorbild. Die Händler freut's."},
        {78,
         1200,
         {},
         "Die Schiffbauer entwickeln tragfähigere Frachtschiffe nach phönikischem Vorbild. Die Händler freut's."},
        {150,
         1201,
         {},
         "Der König sendet eine Gruppe von Schiffbauern zur Ausbildung nach Ägypten. Nach ihrer Rückkehr werden wir "
         "über ein modernes Transportwesen verfügen."},
        {150,
         1200,
         {},
         "Der König sendet eine Gruppe von Schiffbauern zur Ausbildung nach Phönikien. Nach ihrer Rückkehr werden wir "
         "über ein modernes Transportwesen verfügen."},
        {24,
         1699,
         {0.0F},
         "Eine königliche Handels-Expedition nach Baktrien kehrt erfolgreich heim. Man erlöst: 125.000 $."},
        {26,
         1699,
         {0.0F},
         "Eine königliche Handels-Expedition nach Ägypten kehrt erfolgreich heim. Man erlöst: 125.000 $."},
        {71,
         1699,
         {0.0F},
         "Eine königliche Handels-Expedition nach Syrien kehrt erfolgreich heim. Man erlöst: 125.000 $."},
        {59, 1699, {}, "Das Wetter dieses Jahr ist trockener als erwartet. Einzelne Bauern klagen über Ernteeinbußen."},
        {61,
         1699,
         {},
         "Das Wetter ist dieses Jahr ausgesprochen regnerisch. Vereinzelt klagen Bürger wegen Überschwemmungen."},
    };
    for (const T &t : faelle) {
        // 3,000,000 keeps event 6 from redrawing.
        Spielstand s = standIn({.jahr = t.jahr, .kasse = 3'000'000});
        std::vector<float> zufall{ziehung(t.e)};
        // Text-only events add no amount draw after the event draw.
        zufall.insert(zufall.end(), t.zufall.begin(), t.zufall.end());
        EXPECT_EQ(ereignisMit(s, zufall), t.e);
        EXPECT_EQ(neueAbsaetze(s), std::vector<std::string>{t.absatz}) << "event " << t.e << " in " << t.jahr;
    }
}

// ---- Inventions and complaints --------------------------------------------------

TEST(Hofereignisse, InventionsAndComplaintsFollowTheEventInOrder) {
    const std::string streitwagen =
        "Die Gelehrten von Babylonien geben stolz die Entwicklung von Streitwagen bekannt. Das wird die Schlagkraft "
        "unserer Armee entscheidend erhöhen.";
    const std::string eisen =
        "Die Gelehrten von Babylonien geben stolz die Entwicklung von Eisenwaffen bekannt. Das wird die Schlagkraft "
        "unserer Armee entscheidend erhöhen. Die Bronzezeit ist beendet!";
    auto klage = [](const char *jahre, const char *was) {
        return std::string("Der König hat entsetzt festgestellt, daß Babylonien nach ") + jahre +
               " Jahren immer noch nicht über " + was +
               " verfügt. Er ordnet daher an, die Ausgaben für Wissenschaft und Kultur drastisch zu erhöhen!";
    };
    struct K {
        int16_t jahr;
        std::string wagen;
        std::string eisen;
        std::vector<std::string> nachDemEreignis;  // in the order added
        std::string wagenDanach;
        std::string eisenDanach;
        int32_t punkte;
    };
    // A seven-character "AAAAAAA" in research gains a leading "1" with its announcement and 200
    // points. Six characters or an existing leading "1" give no invention. Complaints appear only
    // for what is still missing: chariots at 1500 and 1550, iron at 1240 and 1190. In 1650 both
    // inventions come in one year, chariots first.
    const K faelle[] = {
        {1650, "AAAAAAA", "AAAAAAA", {streitwagen, eisen}, "1AAAAAAA", "1AAAAAAA", 400},
        {1650, "AAAAAA", "1AAAAAAA", {}, "AAAAAA", "1AAAAAAA", 0},
        {1500, "AAAAAA", "", {klage("100", "Streitwagen")}, "AAAAAA", "", 0},
        {1500, "AAAAAAA", "", {streitwagen}, "1AAAAAAA", "", 200},
        {1500, "1AAAAAAA", "", {}, "1AAAAAAA", "", 0},
        {1501, "", "", {}, "", "", 0},
        {1550, "", "", {klage("50", "Streitwagen")}, "", "", 0},
        {1240, "1AAAAAAA", "AAA", {klage("50", "moderne Eisenwaffen")}, "1AAAAAAA", "AAA", 0},
        {1190, "AAAAAA", "AAAAAA", {klage("100", "moderne Eisenwaffen")}, "AAAAAA", "AAAAAA", 0},
        {1190, "1AAAAAAA", "AAAAAAA", {eisen}, "1AAAAAAA", "1AAAAAAA", 200},
        {1240, "1AAAAAAA", "1AAAAAAA", {}, "1AAAAAAA", "1AAAAAAA", 0},
    };
    for (const K &k : faelle) {
        SCOPED_TRACE(std::to_string(k.jahr) + " " + k.wagen + "/" + k.eisen);
        Spielstand s = standIn({.jahr = k.jahr});
        s.StreitwagenForschung = k.wagen;
        s.EisenForschung = k.eisen;
        s.Score = 500;
        // Only the event of the year draws; the inventions and complaints take no numbers.
        SkriptZufall z({ziehung(128)});
        Hofereignisse(s, z);
        EXPECT_EQ(z.gezogen(), 1u);
        // Paragraphs go in front, so the order of addition reverses in the report.
        std::vector<std::string> erwartet(k.nachDemEreignis.rbegin(), k.nachDemEreignis.rend());
        erwartet.push_back(kGeneralaudienz);  // the event of the year comes first, so it stands last
        EXPECT_EQ(neueAbsaetze(s), erwartet);
        EXPECT_EQ(s.StreitwagenForschung, k.wagenDanach);
        EXPECT_EQ(s.EisenForschung, k.eisenDanach);
        EXPECT_EQ(s.Score, 500 + k.punkte);
    }
}

// ---- Soak ---------------------------------------------------------------------

// Not part of the suite: run with --gtest_also_run_disabled_tests to see how
// often each event takes effect with the real generator over many games.
TEST(HofereignisseSoak, DISABLED_CountsEventsOverManySeededYears) {
    std::map<int, int64_t> haeufigkeit;
    int64_t jahre = 0;
    // A fixed seed makes the counts repeat from run to run.
    EchterZufall z(20240601ULL, [] { return uint64_t{42}; });
    for (int spiel = 0; spiel < 200; ++spiel) {
        Spielstand s = neuerStand();
        // Runs each game through 1,000 years, 1699 down to 700, with the population rising by 300
        // per year back in time.
        for (int16_t jahr = 1699; jahr >= 700; --jahr) {
            s.Jahr = jahr;
            s.EinwohnerVorjahr = 200'000 + (1699 - jahr) * 300;
            // The treasure equals Babylonia's treasury, so the forced raid and its bounds follow
            // the treasury.
            s.SchatzSumme = s.babylonien().Kasse;
            const std::size_t vorher = s.Reporter.text().size();
            const int e = ereignisDesJahres(s, z);
            // Every year must add a paragraph, even the quiet one.
            ASSERT_GT(s.Reporter.text().size(), vorher);
            ASSERT_TRUE((e >= 1 && e <= kEreignisse) || e == kRuhigesJahr);
            ++haeufigkeit[e];
            ++jahre;
            // Cleared so the report does not grow over 200,000 years.
            s.Reporter = "";
            // Keep the treasury in a plausible band so that every condition gets its turn.
            if (s.babylonien().Kasse < 0 || s.babylonien().Kasse > 60'000'000) s.babylonien().Kasse = 2'000'000;
            s.babylonien().Kasse = plus32(s.babylonien().Kasse, 150'000);
        }
    }
    std::string bericht;
    for (const auto &[e, n] : haeufigkeit) bericht += std::to_string(e) + ":" + std::to_string(n) + " ";
    std::printf("%lld years\n%s\n", static_cast<long long>(jahre), bericht.c_str());
    // Pure redirections never take effect themselves and are skipped. Every other event must have
    // come up at least once.
    for (int e = 1; e <= kEreignisse; ++e) {
        const auto u = ereignisZu(e)->umleitung;
        if (u.folge == Folge::gehZu && u.wenn == Bedingung::immer) continue;
        EXPECT_GT(haeufigkeit[e], 0) << "event " << e << " never took effect";
    }
}
