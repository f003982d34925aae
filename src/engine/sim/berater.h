// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor: what threatens the realm before the next "Nächste Runde",
// reckoned with the year turn's own formulas from what the player can see.
// It never draws a number of the coming year and never touches the game:
// where chance decides, the warning names the bounds the dice can reach and
// says "kann". It is computed whenever it is shown, so the year turn pays
// nothing for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

enum class Warnungsart {
    Staatsbankrott,    // the realm's treasure falls below its debt limit
    Staatskasse,       // the treasure shrinks every year, still far from the limit
    Pest,              // a province near the limit of the severe plague
    Stimmung,          // the mood the present settings bring
    Provinzschulden,   // a province in debt pays the usurer
    Feind,             // an enemy at war whose army may outweigh Babylonia's
    Kriegserklaerung,  // a declared war that turns open
    Handelsende,       // a trade agreement ends with the next year turn
    Anleihe,           // the loan falls due
    Zeitgrenze,        // the game's time limit is near
};

enum class Schwere {
    Hinweis,  // worth knowing
    Warnung,  // acts within a few years, or may act next year
    Gefahr,   // strikes with the next year turn, or costs the game
};

// The menu command that acts on a warning.
enum class Abhilfe {
    Einnahmen,     // "&Einnahmen einstellen"
    Ausgaben,      // "&Ausgaben einstellen"
    Ueberweisung,  // "&Geld überweisen"
    Armee,         // "&Armee aufstellen"
    Frieden,       // "&Friedensvertrag"
    Handel,        // "&Handelsabkommen abschließen"
    Anleihe,       // "A&nleihen ausgeben"
    Spieldauer,    // the game length
};

struct Warnung {
    Warnungsart art = Warnungsart::Staatskasse;
    Schwere schwere = Schwere::Hinweis;
    Abhilfe abhilfe = Abhilfe::Ausgaben;
    std::string text;  // one German sentence saying why
};

struct Beratung {
    int16_t jahr = 0;
    std::vector<Warnung> warnungen;  // most severe first, then in the order above
    std::string zeile;               // the main window's line: "Berater: 3 Warnungen"
    std::string leer;                // what the window says without a warning
};

// The course of the realm's treasuries at the present rates, budget, army
// and chariots, played with the province economy's own formulas: once with
// every die in the middle (a middling year) and once at its best, each
// province paying interest on its own debt and its people growing with
// the dice of the same year.
struct Haushaltslauf {
    int64_t schatz = 0;              // the treasuries of the realm now
    int64_t grenze = 0;              // the debt limit at the present population
    int64_t ersteAenderung = 0;      // their change in a middling next year, pay and interest included
    int jahreBisLeer = 0;            // middling years until they are below zero; 0: not within the horizon
    int jahreBisBankrott = 0;        // the year turn (1, 2, ...) whose check finds the state bankrupt; 0: none in sight
    int16_t zaehlerDann = 0;         // bankruptcies left in that century before it
    int64_t grenzeDann = 0;          // the debt limit of that year
    int jahreBisBankrottGewiss = 0;  // the same after the best years the dice allow
    int16_t zaehlerGewiss = 0;
    int64_t grenzeGewiss = 0;
};

Haushaltslauf haushaltslauf(const Spielstand &s);

Beratung beraten(const Spielstand &s);

// Stable names for the driver's record.
const char *artName(Warnungsart a);
const char *schwereName(Schwere w);
// The word the window puts before a warning: "Gefahr", "Warnung", "Hinweis".
const char *schwereWort(Schwere w);

}  // namespace keltosar
