// Whole-file reads and atomic writes for the game's own files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/dialoge.h"

namespace keltosar {

// The whole file as bytes, or nullopt when it cannot be opened or read.
std::optional<std::string> dateiLesen(const std::filesystem::path &pfad);

// Writes the bytes to a temporary file beside the target and renames it over
// the target only when everything was written, so a failed write never
// damages the file that was there. Returns false on failure.
bool atomarSchreiben(const std::filesystem::path &pfad, std::string_view bytes);

// The message when the game cannot write a file the player chose (a saved
// game or the map).
Meldung speicherFehler();

// Splits text into lines at CR LF, a lone LF or a lone CR.
std::vector<std::string> zeilen(std::string_view text);

}  // namespace keltosar
