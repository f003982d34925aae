// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "engine/state/laender.h"
#include "engine/views/kartenlage.h"
#include "engine/views/landinfo.h"
#include "fake_dialoge.h"

using namespace keltosar;

namespace {

// One table row: the land number to show, an optional change to the fresh game, and the full
// expected Landinfo, whose eight text fields the test compares one by one.
struct Fall {
    const char *name;
    int land;
    std::function<void(Spielstand &)> vorher;
    Landinfo erwartet;
};

// Writes one trade slot: row 1 of column `platz` gets the partner land's number, row 2 the years
// left. The cases below read the agreement only from these two rows.
void handel(Spielstand &s, int platz, int land, int jahre) {
    s.Handelsabkommen(1, platz) = static_cast<int16_t>(land);
    s.Handelsabkommen(2, platz) = static_cast<int16_t>(jahre);
}

class LandinfoFaelle : public ::testing::TestWithParam<Fall> {};

TEST_P(LandinfoFaelle, Texte) {
    const Fall &f = GetParam();
    Spielstand s = test::testSpiel(100, 0.3F);
    // Every case starts from empty trade slots, so only the slots that its own `vorher` writes can
    // produce the trade line.
    s.Handelsabkommen.leeren();
    // `vorher` is nullptr for the plain case, and calling an empty std::function would throw,
    // hence the check.
    if (f.vorher) f.vorher(s);
    const Landinfo ist = landinfo(s, f.land);
    EXPECT_EQ(ist.ueberschrift, f.erwartet.ueberschrift);
    EXPECT_EQ(ist.kuerzel, f.erwartet.kuerzel);
    EXPECT_EQ(ist.hauptstadt, f.erwartet.hauptstadt);
    EXPECT_EQ(ist.einwohner, f.erwartet.einwohner);
    EXPECT_EQ(ist.kasse, f.erwartet.kasse);
    EXPECT_EQ(ist.status, f.erwartet.status);
    EXPECT_EQ(ist.provinzen, f.erwartet.provinzen);
    EXPECT_EQ(ist.handel, f.erwartet.handel);
}

// Braced values follow the Landinfo field order: heading, code, capital, people, treasury, status,
// realm list, trade line.
const Fall kFaelle[] = {
    {"BabylonienNeu",
     4,
     nullptr,
     {"Babylonien 1700", "BA", "Babylon", "200000", "2.000.000 $", "Babylonien ist ein selbständiger Staat.",
      "Provinzen: BA  ", ""}},
    // Babylonia's search finds no slot and so leaves the line empty.
    {"BabylonienMitReich",
     4,
     [](Spielstand &s) {
         // The year appears in the heading ("Babylonien 1650"). A negative treasury keeps its sign
         // with dot grouping, as in "-5.000 $". Each two-letter code of the realm string becomes
         // "XX  " in the realm list.
         s.Jahr = 1650;
         s.babylonien().Machtbereich = "BAMEAS";
         s.babylonien().Kasse = -5000;
         handel(s, 1, 9, 7);
     },
     {"Babylonien 1650", "BA", "Babylon", "200000", "-5.000 $", "Babylonien ist ein selbständiger Staat.",
      "Provinzen: BA  ME  AS  ", ""}},
    {"ProvinzVonBabylonien",
     9,
     [](Spielstand &s) {
         // An empty realm string leaves the list as just "Provinzen: ", and the status names the
         // liege from its code.
         s.land(9).Lehnsherr = "BA";
         s.land(9).Machtbereich = "";
         handel(s, 1, 9, 5);
     },
     {"Medien 1700", "ME", "Ekbatana", "450000", "4.500.000 $", "Medien ist eine Provinz von Babylonien.",
      "Provinzen: ", ""}},
    // The realm list shows whatever a province's own string still holds.
    {"ProvinzMitAltemReichstext",
     3,
     [](Spielstand &s) {
         s.land(3).Lehnsherr = "ME";
         s.land(3).Machtbereich = "ASSY";
     },
     {"Assyrien 1700", "AS", "Assur", "250000", "2.500.000 $", "Assyrien ist eine Provinz von Medien.",
      "Provinzen: AS  SY  ", ""}},
    {"SlotMitNullJahren",
     16,
     [](Spielstand &s) { handel(s, 2, 16, 0); },
     {"Saba 1700", "SA", "Marib", "200000", "3.200.000 $", "Saba ist ein selbständiger Staat.", "Provinzen: SA  ",
      "Kein Handelsabkommen."}},
    {"AbkommenImDrittenSlot",
     6,
     [](Spielstand &s) {
         // Slot 1 belongs to another land, and slot 2 has Egypt with zero years. The expected text
         // therefore comes from slot 3, so a zero-year slot does not end the search.
         handel(s, 1, 2, 9);
         handel(s, 2, 6, 0);
         handel(s, 3, 6, 4);
     },
     {"Ägypten 1700", "EG", "Theben", "1150000", "17.250.000 $", "Ägypten ist ein selbständiger Staat.",
      "Provinzen: EG  ", "Es besteht ein Handelsabkomen mit Babylonien."}},
    // An offer on its way is no agreement yet: the line says so instead of
    // claiming one. The last year of an agreement still counts as running.
    {"AngebotUnterwegs",
     6,
     [](Spielstand &s) { handel(s, 1, 6, 11); },
     {"Ägypten 1700", "EG", "Theben", "1150000", "17.250.000 $", "Ägypten ist ein selbständiger Staat.",
      "Provinzen: EG  ", kAngebotUnterwegs}},
    {"AbkommenImLetztenJahr",
     6,
     [](Spielstand &s) { handel(s, 5, 6, 1); },
     {"Ägypten 1700", "EG", "Theben", "1150000", "17.250.000 $", "Ägypten ist ein selbständiger Staat.",
      "Provinzen: EG  ", "Es besteht ein Handelsabkomen mit Babylonien."}},
    {"ArabienOhneHauptstadtEinzelnesZeichen",
     1,
     [](Spielstand &s) { s.land(1).Machtbereich = "A"; },
     {"Arabien 1700", "AB", "keine vorhanden", "25000", "250.000 $", "Arabien ist ein selbständiger Staat.",
      "Provinzen: ", "Kein Handelsabkommen."}},
};

// The case name becomes the test name, so a failure reads as, for example,
// Texte/AbkommenImDrittenSlot. Names must stay unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Landinfo, LandinfoFaelle, ::testing::ValuesIn(kFaelle),
                         [](const auto &fall) { return std::string(fall.param.name); });

TEST(Landinfo, MachtbereichLaenderInGespeicherterReihenfolgeOhneFremdeCodes) {
    Spielstand s = test::testSpiel(100, 0.3F);
    EXPECT_EQ(machtbereichLaender(s), std::vector<int>{4});
    // Codes are read two letters at a time in stored order. The unknown "XX" is dropped, giving
    // BA=4, ME=9, AS=3.
    s.babylonien().Machtbereich = "BAXXMEAS";
    EXPECT_EQ(machtbereichLaender(s), (std::vector<int>{4, 9, 3}));
}

TEST(Kartenlage, SchilderLiegenInIhrenUmrissenAusserZypern) {
    // Zypern's label hangs below its small island box into the sea; every
    // other code stands wholly inside its land's box.
    for (int i = 1; i <= kLaender; ++i) {
        const KartenLage &l = kartenLage(i);
        // Both the top-left and the bottom-right pixel must lie in the outline. The bottom-right
        // pixel is at origin + size − 1, because width and height count pixels.
        const bool drin = l.umriss.enthaelt(l.schild.x, l.schild.y) &&
                          l.umriss.enthaelt(l.schild.x + l.schild.breite - 1, l.schild.y + l.schild.hoehe - 1);
        // Lands are numbered from 1, so the table index is i − 1. The streamed code names the land
        // that fails.
        EXPECT_EQ(drin, i != 18) << kLandTabelle[static_cast<std::size_t>(i - 1)].kuerzel;
    }
}

}  // namespace
