// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and atomic writes for the game's own files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// What tells one state of a file from another: which file it is, its length
// and when it was last written. A file changed, replaced or cut since has
// another.
struct Dateistand {
    uint64_t geraet = 0;
    uint64_t knoten = 0;
    uint64_t groesse = 0;
    int64_t zeitNs = 0;
    bool operator==(const Dateistand &) const = default;
};

struct Dateiinhalt {
    Lesestand stand = Lesestand::Fehlt;
    std::string bytes;
    std::string grund;  // why it was not read, for the log and the tests
    // The state of the file the bytes are, when it did not change while it
    // was read.
    std::optional<Dateistand> dateistand;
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

// Writes the bytes to a temporary file of a fresh name beside the target,
// flushes it to the disk and renames it over the target only when everything
// was written, so a failed write or a power cut never damages the file that
// was there, and no other file is touched. A symbolic link is written
// through to the file it names, whose permissions stay as they were; a
// target that is a folder or a device is refused. Returns false on failure;
// never throws.
bool atomarSchreiben(const std::filesystem::path &pfad, std::string_view bytes) noexcept;

// As `atomarSchreiben`, and tells the state the new file was left in.
std::optional<Dateistand> atomarSchreibenMitStand(const std::filesystem::path &pfad, std::string_view bytes) noexcept;

// Adds the bytes at the end of the file, flushed to the disk, but only while
// the file is exactly as `vorher` says; returns its new state. Nothing is
// written to a file in another state, and a write that fails is cut back
// off, so the file then holds what it held. Never throws.
std::optional<Dateistand> anhaengenWennUnveraendert(const std::filesystem::path &pfad, const Dateistand &vorher,
                                                    std::string_view bytes) noexcept;

// The message when the game cannot write a file the player chose (a saved
// game or the map).
Meldung speicherFehler();

// Splits text into lines at CR LF, a lone LF or a lone CR.
std::vector<std::string> zeilen(std::string_view text);

}  // namespace keltosar
