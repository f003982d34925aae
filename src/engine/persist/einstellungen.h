// The settings file "Kelto.ini": two lines, automatic save and start sound.
#pragma once

#include <cstdint>
#include <filesystem>

namespace keltosar {

inline constexpr const char *kEinstellungsDatei = "Kelto.ini";

struct Optionen {
    int16_t Flag01 = 0;   // automatic save on exit
    int16_t Flag02 = -1;  // start sound
    bool operator==(const Optionen &) const = default;
};

// A missing file, a missing line or a line that is not a number gives the
// defaults for both options; 0 means off and any other number on.
Optionen einstellungenLesen(const std::filesystem::path &pfad);

// Rewrites the file with CR LF lines; a failure is ignored by the game, the
// result only tells the caller.
bool einstellungenSchreiben(const std::filesystem::path &pfad, const Optionen &o);

}  // namespace keltosar
