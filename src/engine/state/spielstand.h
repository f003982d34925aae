// SPDX-License-Identifier: GPL-3.0-or-later
// The one game state record: eighteen lands, the realms they form, the
// player's settings, the year, the score, and the values that belong to the
// running program rather than to one game.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/state/bericht.h"
#include "engine/state/dateiorte.h"
#include "engine/state/verlauf.h"

namespace keltosar {

inline constexpr int kLaender = 18;
inline constexpr int kBabylonien = 4;
inline constexpr int kStartjahr = 1700;
inline constexpr int kTabellenPlaetze = 5;
// The game lengths the player can choose, and the longest player name.
inline constexpr std::array<int32_t, 4> kSpieldauern = {100, 250, 500, 1000};
inline constexpr std::size_t kNamensLaenge = 18;

// Flags of the game are -1 for on and 0 for off.
inline constexpr int16_t kAn = -1;
inline constexpr int16_t kAus = 0;

struct Land {
    // Constant after NeuesSpiel.
    std::string LandName;
    std::string LandKuerzel;
    std::string Hauptstadt;
    std::string Nachbarn;
    int32_t LandNr = 0;
    int32_t StartEinwohner = 0;

    int32_t Einwohner = 0;
    int32_t Kasse = 0;
    std::string Lehnsherr;     // overlord's code, "0" when independent
    std::string Machtbereich;  // the realm this land heads, own code first
    std::string Grenzlaender;  // Nachbarn of every land of the realm, concatenated
    float Kampfkraft = 0.0F;
    int16_t Befestigung = 0;

    // Last year's figures; only the player's provinces get them recomputed.
    int32_t AgrarErtrag = 0;
    int32_t Produktion = 0;
    int32_t JustizEinnahmen = 0;
    int32_t ZollEinnahmen = 0;
    int32_t SteuerEinnahmen = 0;
    int32_t AgrarBilanz = 0;
    int32_t ProduktionBilanz = 0;

    bool unabhaengig() const { return Lehnsherr == "0"; }
};

// A table of five slots in two rows (row 1: land index or 0, row 2: counter),
// indexed as the game counts: zeile 1..2, platz 1..5.
// Out of the way of the index checks, which every rule passes thousands of
// times a year: they are inline, the throw is not.
[[noreturn]] [[gnu::cold]] void indexAusserhalb(int i, int bis, const char *was);

inline void pruefeIndex(int i, int bis, const char *was) {
    if (i < 1 || i > bis) [[unlikely]]
        indexAusserhalb(i, bis, was);
}

class Tabelle {
public:
    int16_t &operator()(int zeile, int platz) {
        pruefeIndex(zeile, 2, "table row");
        pruefeIndex(platz, kTabellenPlaetze, "table slot");
        return werte_[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(platz - 1)];
    }
    int16_t operator()(int zeile, int platz) const { return const_cast<Tabelle &>(*this)(zeile, platz); }
    void leeren() { werte_ = {}; }
    bool operator==(const Tabelle &) const = default;

private:
    std::array<std::array<int16_t, kTabellenPlaetze>, 2> werte_{};
};

class Spielstand {
public:
    // Lands by the game's index 1..18; any other index throws std::out_of_range.
    Land &land(int i) {
        pruefeIndex(i, kLaender, "land");
        return laender_[static_cast<std::size_t>(i - 1)];
    }
    const Land &land(int i) const { return const_cast<Spielstand &>(*this).land(i); }
    Land &babylonien() { return land(kBabylonien); }
    const Land &babylonien() const { return land(kBabylonien); }

    Tabelle Kriege;
    Tabelle Handelsabkommen;

    int16_t Jahr = 0;
    int32_t Spieldauer = 0;
    std::string Spielername;
    int32_t Score = 0;
    int32_t Landpreis = 0;
    int32_t PalastAecker = 0;
    int32_t HaushaltsSumme = 0;
    int32_t Steuersatz = 0;
    int32_t Zollsatz = 0;
    int32_t Pachtzins = 0;
    int32_t Justiz = 0;
    int32_t AnteilAgrar = 0;
    int32_t AnteilHandel = 0;
    int32_t AnteilKultur = 0;
    float AgrarNiveau = 0.0F;
    float HandelNiveau = 0.0F;
    float KulturNiveau = 0.0F;
    int32_t Infanteristen = 0;
    int32_t Streitwagen = 0;
    std::string StreitwagenForschung;
    std::string EisenForschung;
    int32_t AnleiheBetrag = 0;
    int32_t AnleiheRestjahre = 0;
    int32_t AnleiheRueckzahlung = 0;
    int16_t BankrottZaehler = 0;
    int16_t SpielLaeuft = 0;
    int32_t SteuerSumme = 0;
    int32_t EinwohnerVorjahr = 0;
    int32_t Geburten = 0;
    int32_t Todesfaelle = 0;
    int32_t Einwanderer = 0;
    int32_t Auswanderer = 0;
    int32_t SchatzSumme = 0;
    int32_t ErnteIndex = 0;
    int32_t ProduktionIndex = 0;
    int16_t InfoLand = 0;

    // Values of the running program rather than of one game: the report,
    // the battle's orders, the options; a new game keeps the options.
    Bericht Reporter;
    // Every year turn of this game so far; kept beside the saved game in a
    // companion file of its own, never in the saved game.
    Verlauf Geschichte;
    float Zufrieden = 0.0F;
    int32_t Gegner = 0;
    int32_t Schlachtfeld = 0;
    int16_t Angreifer = kAus;
    int16_t Flag01 = kAus;  // automatic save on exit
    int16_t Flag02 = kAus;  // start sound
    int16_t Flag03 = kAus;  // budget follows the population
    int16_t Supersav = kAus;
    double Pi = 3.14159265358979323846;  // 4 x arctan(1), set when the program starts
    float Handelsfaktor = 0.0F;
    int16_t TopEingetragen = kAus;
    std::string Spielpfad;
    // The settings file, the Top-10 list, the automatic and the emergency save.
    Dateiorte Dateien;

    bool laeuft() const { return SpielLaeuft != kAus; }
    // The year in which the chosen game length runs out; wide, so that no
    // length can overflow it.
    int64_t endjahr() const { return int64_t{kStartjahr} - Spieldauer; }

private:
    std::array<Land, kLaender> laender_{};
};

}  // namespace keltosar
