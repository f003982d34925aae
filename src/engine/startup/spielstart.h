// SPDX-License-Identifier: GPL-3.0-or-later
// The commands around starting a game: new game, player name, game length,
// and the two program options.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// Whether a character may stand in a player name: the Top-10 file separates
// its fields by commas and the saved game quotes its texts, and both files
// are Windows-1252, so a comma, a double quote, control characters and
// anything outside Windows-1252 are refused where the name is typed.
bool zeichenImNamenErlaubt(char32_t zeichen);

// The name as the game stores it: leading blanks removed, at most 18 characters.
std::string spielernameAusEingabe(std::string_view eingabe);

// The question before a running game is abandoned for a new one.
Frage neuesSpielFrage();

// Refusals of the two commands in a lost game; nullopt when allowed.
std::optional<Meldung> spielernameAendernVerweigert(const Spielstand &s);
std::optional<Meldung> spieldauerAendernVerweigert(const Spielstand &s);

// Takes the answer of the input box; an empty answer (or a cancel) changes nothing.
void spielernameAendern(Spielstand &s, std::string_view antwort);

// The options of the game length dialog: which lengths can be chosen, and
// which one is proposed (0 when none).
struct SpieldauerWahl {
    std::array<bool, kSpieldauern.size()> waehlbar{};
    int32_t vorschlag = 0;
};
SpieldauerWahl spieldauerWahl(const Spielstand &s);

// "OK" in the game length dialog. Only a length the dialog offers is taken;
// anything else (0 for no choice) changes nothing and returns false.
bool spieldauerAendern(Spielstand &s, int32_t dauer);

// "Jetzige Spieldauer: 100 Jahre"
std::string jetzigeSpieldauerText(const Spielstand &s);

// The questions of the two options, worded by their current state.
Frage soundFrage(int16_t flag02);
Frage autosaveFrage(int16_t flag01);

// The year display of the main window: "Jahr: 1699 v. Chr."
std::string jahrText(int jahr);

// The player line below the map: "Der Schatzkanzler ist: Jemand"
std::string spielerText(const Spielstand &s);

}  // namespace keltosar
