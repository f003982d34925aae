// SPDX-License-Identifier: GPL-3.0-or-later
// The companion file of a saved game: the reign's history, beside the saved
// game under its whole name with ".kvl" added ("Spiel.kel" -> "Spiel.kel.kvl"),
// so that no two saved games share one. A text file of our own, UTF-8, LF
// line ends:
//
//   Keltosar-Verlauf 4
//   jahre <n>
//   <n> rows, each either
//     twelve whole numbers separated by one blank (year, score, treasury,
//     treasure sum, population, mood level or -1, lands, soldiers, chariots,
//     wars, trade agreements, and the bytes of the year's report text or -1
//     when the text was dropped), then that many bytes of text and a line end,
//   or
//     "<year> fehlt": a year the history lost, whose figures are not known
//   spielstand <16 hex digits> <game length> <player's name>
//   offen <b>
//   (when b > 0) b bytes: the report's text since the last year, then a line end
//   pruefsumme <16 hex digits, lower case: the checksum of every byte before this line>
//   then, as often as the game was saved again since:
//   nachtrag <m, 0 or more>
//   <m> rows as above: the years played since the last seal
//   spielstand ...
//   pruefsumme <the checksum of every byte of the file before this line>
//
// The "spielstand" line ties each seal to the saved game written with it:
// the fingerprint of that file's bytes (`spielstandFingerabdruck`), its game
// length and player, so that a load takes only its own history, and a
// history that runs on past its game (an older copy of the game, or a crash
// between the two files, as the history is written first) is cut back to
// where the game was saved.
//
// A save where the file was saved before adds a supplement and leaves the
// rest alone, so that saving costs what the new years weigh, not the whole
// reign. The checksum of versions 2 to 4 takes the bytes eight at a time as
// 64-bit little-endian words, the last one filled up with zero bytes, then
// the count of bytes as one more word; each word w does h = (h xor w) * p,
// h = h xor (h >> 29), from the FNV-1 offset basis with the FNV-1 64-bit
// prime p. Versions 1 to 3, written by the game's earlier history files
// (beside "Spiel.kel" as "Spiel.kvl"), are read too: version 3 the same
// lines without "spielstand" lines, lost years or empty supplements; version
// 2 without supplements; version 1 as version 2 with FNV-1a 64 of the same
// bytes, one byte at a time.
//
// The file ends with a checksum's line end; anything else, a supplement cut
// short included, makes the reader refuse it, so a damaged file is never
// half taken over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/persist/datei.h"
#include "engine/state/verlauf.h"

namespace keltosar {

inline constexpr std::string_view kVerlaufKennung = "Keltosar-Verlauf 4";
inline constexpr std::string_view kVerlaufKennung3 = "Keltosar-Verlauf 3";
inline constexpr std::string_view kVerlaufKennung2 = "Keltosar-Verlauf 2";
inline constexpr std::string_view kVerlaufKennung1 = "Keltosar-Verlauf 1";
inline constexpr std::string_view kVerlaufEndung = ".kvl";
// The largest companion file read: every text at the bound, every row, and a
// seal for every save a long reign may have had.
inline constexpr std::size_t kVerlaufHoechstGroesse = 2 * kVerlaufTextGrenze + kVerlaufHoechstJahre * 1024;

// "Spiel.kel" -> "Spiel.kel.kvl": the whole name and ".kvl", so that two
// saved games never share a history.
std::filesystem::path verlaufPfad(const std::filesystem::path &spielstand);
// Where a save puts the history that was there while it writes the game
// ("Spiel.kel" -> "Spiel.kel.kvl.alt"), removed once the game followed.
std::filesystem::path verlaufBeiseitePfad(const std::filesystem::path &spielstand);
// Where the game's earlier versions put it ("Spiel.kel" -> "Spiel.kvl"),
// which a load still reads when the companion is not there.
std::filesystem::path alterVerlaufPfad(const std::filesystem::path &spielstand);

// Which saved game a seal of the history belongs to.
struct VerlaufSiegel {
    uint64_t spielstand = 0;  // the fingerprint of the saved game's bytes
    int32_t dauer = 0;        // its game length
    std::string spieler;      // its player
    std::size_t jahre = 0;    // the years the history held at that seal (as read)
    // What the report gained since the last year was recorded, as the game
    // was saved (messages of commands after the year turn): no year holds it
    // yet, and a load starts a new report.
    std::string offen{};
    bool operator==(const VerlaufSiegel &) const = default;
};

// The fingerprint of a saved game's bytes, as the seals record it.
uint64_t spielstandFingerabdruck(std::string_view bytes);

// The whole file of a history, as a first save writes it.
std::string verlaufText(const Verlauf &v, const VerlaufSiegel &siegel);

// Why a history was not written, for the player.
enum class VerlaufSchreibfehler {
    Keiner,
    Platz,      // a link, a folder or a device stands under its name and was left alone
    Schreiben,  // the file system refused (a full disk, no right to write)
};

// Saves the history at `pfad`, sealed for the saved game `siegel` names:
// where `ablage` says this file was written before, it still holds exactly
// those bytes and none of the years in it changed since, only the years
// since are added and sealed again; otherwise the whole file is written
// atomically. `ablage` then describes the file (it is cleared when nothing
// could be written: the file that was there stays as it was).
VerlaufSchreibfehler verlaufSpeichern(const Verlauf &v, const std::filesystem::path &pfad, const VerlaufSiegel &siegel,
                                      std::optional<VerlaufAblage> &ablage);

// The writing of `verlaufSpeichern` in two steps, so that the bytes can be
// made where the history lives and written elsewhere (the recovery's
// worker): what to write, and what the file is once it was written.
struct VerlaufSchreibauftrag {
    std::filesystem::path pfad;
    std::optional<VerlaufAblage> vorher;  // set: add the bytes to the file as `vorher` left it
    std::string bytes;                    // the supplement, or the whole file
    VerlaufAblage nachher;
};
VerlaufSchreibauftrag verlaufAuftrag(const Verlauf &v, const std::filesystem::path &pfad, const VerlaufSiegel &siegel,
                                     const std::optional<VerlaufAblage> &ablage);
// Writes as told; a supplement to a file no longer as it was left is refused.
VerlaufSchreibfehler verlaufAusfuehren(const VerlaufSchreibauftrag &a);

struct VerlaufLesebericht {
    bool gelesen = false;
    int zeile = 0;      // the line the reader stopped at, 0 when read
    std::string grund;  // what was wrong there
    int version = 0;
    std::vector<VerlaufSiegel> siegel;  // every seal, oldest first (none before version 4)
};

// Parses the whole text into a fresh history and replaces `v` with it only
// when every byte was as the format says; otherwise `v` is left as it was.
// Given the file the bytes came from, a history of version 4 read exactly as
// it stands there remembers it in `v.ablage`, so that its next save there
// adds to it.
VerlaufLesebericht verlaufLesen(std::string_view bytes, Verlauf &v, const std::filesystem::path *herkunft = nullptr);

// What a history read beside a saved game is to that game.
enum class VerlaufPasst {
    Ganz,      // its last seal is this game, or it ends at the game's year
    Gekuerzt,  // it runs on past the game: cut back to where the game was saved
    Luecke,    // it ends before the game's year: the years between are marked as lost
    Fremd,     // another game's
};
struct VerlaufZuordnung {
    VerlaufPasst passt = VerlaufPasst::Fremd;
    std::size_t behalten = 0;  // the years kept (Gekuerzt)
    std::string offen;         // the report's text no year holds yet, of the seal of this very game
};

// Decides by the seals: the newest seal of this very saved game (its
// fingerprint) says where the history belongs. Without one, a history of
// the same player and game length is taken up to the game's year where its
// row of that year shows the game's figures (`jetzt`: score, population,
// lands), or marked where it ends before. A history of the earlier
// versions, which has no seals, is taken when its last year is the game's.
VerlaufZuordnung verlaufZuordnen(const VerlaufLesebericht &gelesen, const Verlauf &v, const VerlaufSiegel &spiel,
                                 const VerlaufZahlen &jetzt);
// Cuts back or marks the lost years up to the game's year `jahr`, as the
// decision says, and gives it back the report's text its save held. A
// history so changed is written whole by its next save.
void verlaufAnpassen(Verlauf &v, const VerlaufZuordnung &z, int32_t jahr);

}  // namespace keltosar
