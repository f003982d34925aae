// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic writes for the game's own files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/dialoge.h"

namespace keltosar {

// What a read found. A file that is there but cannot be read is not the same
// as no file: a list that cannot be read must never be replaced by a new one.
enum class Lesestand {
    Gelesen,   // the whole file is in `bytes`
    Fehlt,     // there is no file of that name
    Unlesbar,  // something is there, but no readable plain file within the size limit
};

struct Dateiinhalt {
    Lesestand stand = Lesestand::Fehlt;
    std::string bytes;
    std::string grund;  // why it was not read, for the log and the tests
};

// The largest file `dateiLesen` takes unless told otherwise.
inline constexpr std::size_t kDateiHoechstGroesse = std::size_t{16} * 1024 * 1024;

// Reads a whole file, but only a plain file (or a link to one) of at most
// `hoechstGroesse` bytes: a folder, a device or a pipe is unreadable, so that
// nothing can hang the game or flood its memory. Never throws.
Dateiinhalt dateiEinlesen(const std::filesystem::path &pfad, std::size_t hoechstGroesse) noexcept;

// The whole file as bytes, or nullopt when it is missing or unreadable.
std::optional<std::string> dateiLesen(const std::filesystem::path &pfad,
                                      std::size_t hoechstGroesse = kDateiHoechstGroesse) noexcept;

// What stands under a file's name. The game writes, grows and removes only
// its own plain files: a link could lead anywhere outside the game's folder
// (a prepared folder could make a save replace a file of the player's), and
// a folder, a pipe or a device in a file's place is not the game's to take.
enum class Platz {
    Frei,          // nothing there: a new file may be made
    Datei,         // a plain file, no link
    Verknuepfung,  // a symbolic link, wherever it leads
    Ordner,
    Anderes,  // a pipe, a device, a socket, or what cannot be looked at
};
Platz platzVon(const std::filesystem::path &pfad) noexcept;
// Whether the game may write or remove there.
inline bool beschreibbar(Platz p) { return p == Platz::Frei || p == Platz::Datei; }
// What stands there, for a message: "eine Verknüpfung", "ein Ordner",
// "keine gewöhnliche Datei"; "" where the game may write.
std::string platzText(Platz p);

// Writes the bytes to a temporary file of a fresh name beside the target,
// flushes it to the disk and renames it over the target only when everything
// was written, so a failed write or a power cut never damages the file that
// was there, and no other file is touched. Only a plain file or nothing is
// replaced: a symbolic link, a folder or a device under the name is left as
// it is and the write refused. An existing file keeps its permissions.
// Returns false on failure; never throws.
bool atomarSchreiben(const std::filesystem::path &pfad, std::string_view bytes) noexcept;

// Adds the bytes at the end of the plain file `pfad`, flushed to the disk,
// but only while it is exactly what its writer left: `laenge` bytes, all of
// which `unveraendert` accepts (it sees them whole), under no link and under
// no second name (a hard link would carry the bytes into another file). A
// write that fails is cut back off, so the file then holds what it held.
// Never throws.
bool anhaengenWennUnveraendert(const std::filesystem::path &pfad, uint64_t laenge,
                               const std::function<bool(std::string_view)> &unveraendert,
                               std::string_view bytes) noexcept;

// Removes the plain file `pfad`, never a link, a folder or anything else
// under that name; true when nothing of the game's is left there.
bool dateiEntfernen(const std::filesystem::path &pfad) noexcept;

// The message when the game cannot write a file the player chose (a saved
// game or the map).
Meldung speicherFehler();

// Splits text into lines at CR LF, a lone LF or a lone CR.
std::vector<std::string> zeilen(std::string_view text);

}  // namespace keltosar
