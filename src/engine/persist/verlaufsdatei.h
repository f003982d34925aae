// SPDX-License-Identifier: GPL-3.0-or-later
// The companion file of a saved game: the reign's history, beside the saved
// game under the same base name with the extension ".kvl". A text file of our
// own, UTF-8, LF line ends:
//
//   Keltosar-Verlauf 3
//   jahre <n>
//   <n> times: a row of twelve whole numbers separated by one blank
//     (year, score, treasury, treasure sum, population, mood level or -1,
//     lands, soldiers, chariots, wars, trade agreements, and the bytes of the
//     year's report text or -1 when the text was dropped), then that many
//     bytes of text and a line end
//   pruefsumme <16 hex digits, lower case: the checksum of every byte before this line>
//   then, as often as the game was saved again since:
//   nachtrag <m, at least 1>
//   <m> rows as above: the years played since the last seal
//   pruefsumme <the checksum of every byte of the file before this line>
//
// A save where the file was saved before adds a supplement and leaves the
// rest alone, so that saving costs what the new years weigh, not the whole
// reign. The checksum of versions 2 and 3 takes the bytes eight at a time as
// 64-bit little-endian words, the last one filled up with zero bytes, then
// the count of bytes as one more word; each word w does h = (h xor w) * p,
// h = h xor (h >> 29), from the FNV-1 offset basis with the FNV-1 64-bit
// prime p. Versions 1 and 2, written by the game's earlier history files,
// are read too: the same lines without supplements, version 1 under
// "Keltosar-Verlauf 1" with FNV-1a 64 of the same bytes, one byte at a time.
//
// The file ends with a checksum's line end; anything else, a supplement cut
// short included, makes the reader refuse it, so a damaged file is never
// half taken over.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/persist/datei.h"
#include "engine/state/verlauf.h"

namespace keltosar {

inline constexpr std::string_view kVerlaufKennung = "Keltosar-Verlauf 3";
inline constexpr std::string_view kVerlaufKennung2 = "Keltosar-Verlauf 2";
inline constexpr std::string_view kVerlaufKennung1 = "Keltosar-Verlauf 1";
inline constexpr std::string_view kVerlaufEndung = ".kvl";
// The largest companion file read: every text at the bound and every row.
inline constexpr std::size_t kVerlaufHoechstGroesse = 2 * kVerlaufTextGrenze + kVerlaufHoechstJahre * 256;

// "Spiel.kel" -> "Spiel.kvl"; a name that already ends in ".kvl" gets a
// second one, so the companion never overwrites the game.
std::filesystem::path verlaufPfad(const std::filesystem::path &spielstand);

// The whole file of a history, as a first save writes it.
std::string verlaufText(const Verlauf &v);

// Saves the history at `pfad`: where it was saved before and that file is
// still as the last save left it, only the years since are added, sealed
// again (`v.ablage` remembers the file); otherwise the whole file is
// written atomically. False when nothing could be written.
bool verlaufSpeichern(Verlauf &v, const std::filesystem::path &pfad);

struct VerlaufLesebericht {
    bool gelesen = false;
    int zeile = 0;      // the line the reader stopped at, 0 when read
    std::string grund;  // what was wrong there
};

// Parses the whole text into a fresh history and replaces `v` with it only
// when every byte was as the format says; otherwise `v` is left as it was.
// Given the file the bytes came from, a history of version 3 read exactly as
// it stands there remembers it, so that its next save there adds to it.
struct VerlaufHerkunft {
    std::filesystem::path pfad;
    Dateistand stand;
};
VerlaufLesebericht verlaufLesen(std::string_view bytes, Verlauf &v, const VerlaufHerkunft *herkunft = nullptr);

}  // namespace keltosar
