// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file "Kelto.ini": two lines, automatic save and start sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/state/dateiorte.h"

namespace keltosar {

// The file holds two short lines; anything much larger is no settings file.
inline constexpr std::size_t kEinstellungenHoechstGroesse = 4096;

struct Optionen {
    int16_t Flag01 = 0;   // automatic save on exit
    int16_t Flag02 = -1;  // start sound
    bool operator==(const Optionen &) const = default;
};

// A missing or unreadable file (a folder, a device, a file far too large),
// a missing line or a line that is not a number gives the defaults for both
// options; 0 means off and any other number on. "nan" and "inf" are no
// numbers here.
Optionen einstellungenLesen(const std::filesystem::path &pfad);

// The same for the file's bytes.
Optionen einstellungenAusText(std::string_view text);

// The file's bytes: "-1" for an option that is on, "0" for one that is off,
// each line ended by CR LF.
std::string einstellungenText(const Optionen &o);

// Rewrites the file with CR LF lines; a failure is ignored by the game, the
// result only tells the caller.
bool einstellungenSchreiben(const std::filesystem::path &pfad, const Optionen &o);

}  // namespace keltosar
