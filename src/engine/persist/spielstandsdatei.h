// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: a text file of 289 items, one per line, CR LF, Windows-1252.
// The marker line opens and closes it; in between the lands, the two
// tables and the player's settings, each in a fixed place.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/dialoge.h"
#include "engine/persist/datei.h"
#include "engine/persist/verlaufsdatei.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr int kSpielstandZeilen = 289;

// A file larger than this is no saved game; it is refused unread, as is a
// device or a pipe.
inline constexpr std::size_t kSpielstandHoechstGroesse = std::size_t{16} * 1024 * 1024;

// --- The format --------------------------------------------------------

// A single as the file holds it: up to seven significant digits without
// trailing zeros (33, 24.75, 1.15, 1.234568E+07, 1E-05), plain unless the
// exponent is below -4 or above 6. Where seven digits would come back as a
// different single, eight or nine are written in the same style, so a
// saved game loads to the very same bits. nullopt for NaN and infinity,
// which no reader could take back.
std::optional<std::string> einfachText(float wert);

// Reads a single in plain or exponent form ("24.75", ".5", "-3", "1.2E+07",
// "1e-5"), blanks around it allowed. Refuses anything else, including
// "inf", "nan" and values beyond the range of a single.
std::optional<float> einfachLesen(std::string_view text);

// Reads a whole number of the given width; a value beyond it is refused,
// never wrapped.
std::optional<int32_t> ganz32Lesen(std::string_view text);
std::optional<int16_t> ganz16Lesen(std::string_view text);

// The file's bytes. `budgetOption` is the item of line 286 (-1 or 0). A text
// that the format cannot hold (a double quote, a line break, a character
// outside Windows-1252) is written with "?" in its place. nullopt when a
// single is not finite.
std::optional<std::string> spielstandText(const Spielstand &s, int16_t budgetOption);

enum class LadeErgebnis {
    Geladen,         // every item read; the state was replaced
    FalschesFormat,  // the first item is not the marker; nothing changed
    Fehler,          // reading or converting an item failed; nothing changed
};

struct Ladebericht {
    LadeErgebnis ergebnis = LadeErgebnis::Fehler;
    bool endmarkerFalsch = false;  // loaded, but the last item is not the marker
    int16_t budgetOption = 0;      // the item of line 286
    int zeile = 0;                 // the line the reader stopped at, 0 when loaded
    std::string grund;             // what went wrong there, for the log and the tests
    // The companion history file: what the player is told when it was there
    // but could not be taken (the game loads all the same, its history
    // starting at its year), and why, for the log. Both empty otherwise.
    std::string verlaufHinweis;
    std::string verlaufGrund;
    // What the history beside it was to the game, when one was read.
    std::optional<VerlaufPasst> verlaufPasst;
    bool geladen() const { return ergebnis == LadeErgebnis::Geladen; }
};

// Parses the whole text into a copy of `s` (which supplies what the file
// does not hold: the land table, the options, the program's values) and
// replaces `s` with it only when every item was read and converted, the
// realms fit together and every value lies where the game's own controls
// and rules can bring it (see `unmoeglicherWert`). Items after the closing
// marker are ignored.
Ladebericht spielstandLesen(std::string_view bytes, Spielstand &s);

// The first value of a game that the game itself could never have produced,
// with the line it stands on in a saved game and why; nullopt when there is
// none. The year turn must not be handed such a game: the sliders and the
// justice options have their ranges, the bankruptcy counter counts from 3
// down to 0, the year lies within the game's years, the name is no longer
// than the name box allows, and no population or army is negative.
std::optional<std::pair<int, std::string>> unmoeglicherWert(const Spielstand &s);

// --- The commands ------------------------------------------------------

// The save command in a lost game; nullopt when saving is allowed.
std::optional<Meldung> speichernVerweigert(const Spielstand &s);

// Every save below also writes the game's history to its companion file
// (`verlaufPfad`), before the game itself, each file atomically, the history
// sealed with the game's fingerprint. A companion that cannot be written
// leaves the one that was there as it was, and the player is told (the game
// is saved all the same). Nothing is written through a link or in place of
// anything but a plain file: the player is told what stands there.
// What a save wrote; true when the game itself was.
struct Speicherbericht {
    bool spiel = false;
    // The companion beside it; false as well when the game was not written,
    // as then it is not tried.
    bool verlauf = false;
    explicit operator bool() const { return spiel; }
};

// Writes the game to `pfad` after the save dialog: `Spielpfad` becomes the
// name; an empty name writes nothing. The file is replaced only when the
// whole content was written, so a failure (shown as the game's message)
// leaves the file that was there intact.
Speicherbericht SpielSpeichern(Spielstand &s, const std::string &pfad, Dialoge &d);

// The automatic save when the program closes: nothing in a lost game,
// otherwise `s.Dateien.autosave` ("Autosave.kel" in the working directory)
// with the budget option 0. The caller checks the option and the year.
Speicherbericht autosaveSpeichern(Spielstand &s, Dialoge &d);

// The emergency save when something unforeseen stopped a command: the game
// as it stands, budget option included, to `s.Dateien.notfall`, beside the
// automatic save, with its history beside it. Nothing in a lost game; no
// message, no change of the game (not even `Spielpfad`), and it never
// throws, as it runs when something has already gone wrong. Returns whether
// the game was written.
bool notfallSpeichern(const Spielstand &s) noexcept;

// The seal of a history written with (or read beside) the saved game `text`.
VerlaufSiegel siegelFuer(const Spielstand &s, std::string_view text);

// The messages when a link, a folder or a device stands under the saved
// game's name or under its history's; and when the history could not be
// written for another reason.
Meldung spielNichtAnSeinemPlatz(const std::filesystem::path &pfad, Platz platz);
Meldung verlaufNichtGespeichert(const std::filesystem::path &pfad, VerlaufSchreibfehler fehler);

// The question before the running game is given up for a saved one.
Frage ladenFrage();

// Loads `pfad` after the open dialog: `Spielpfad` becomes the name (an empty
// one loads nothing), the messages of the load are shown, and on success the
// game is replaced and continued: the budget option, a running game, no
// Top-10 entry yet, a new report with the continuation paragraph. The
// caller then updates the displays, draws the power map and plays the start
// sound. On any failure the running game stays exactly as it was. The
// history comes from the companion file when it belongs to this game (see
// `verlaufZuordnen`): cut back when it runs on past the game, its lost years
// marked when it ends before; a damaged or another game's history is
// refused with a message after the load's own, and the history then starts
// at the game's year.
Ladebericht SpielLaden(Spielstand &s, const std::string &pfad, Dialoge &d);

// Loads `pfad` as a load does, but without a word and without changing
// `Spielpfad`: the game the recovery keeps, continued at start. The history
// note, if any, is in the report for the caller to show.
Ladebericht spielUebernehmen(Spielstand &s, const std::string &pfad);

// "Jemand setzt seine Amtszeit über 100 Jahre als Schatzkanzler ..."
std::string fortsetzungsAbsatz(const Spielstand &s);

}  // namespace keltosar
