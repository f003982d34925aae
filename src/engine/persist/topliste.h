// The Top-10 list "Top10.top": the ten best games played on this computer.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kTopDatei = "Top10.top";
inline constexpr std::size_t kTopPlaetze = 10;

struct TopEintrag {
    std::string name;  // UTF-8
    int32_t dauer = 0;
    int32_t score = 0;
    bool operator==(const TopEintrag &) const = default;
};

struct TopListe {
    std::vector<TopEintrag> eintraege;  // best first, at most ten
    bool vorhanden = false;             // the file could be opened and its first line read
    bool fehlerhaft = false;            // it did not follow the format; the entries read before the fault are kept
};

TopListe topListeLesen(const std::filesystem::path &pfad);

// The file's bytes for a list: the count line " n " and one line per entry,
// CR LF, Windows-1252.
std::string topListeText(const std::vector<TopEintrag> &eintraege);

// Enters the game's score once per game if it is good enough. A file that
// does not follow the format is kept aside under another name before the new
// list replaces it, so nobody's entries vanish unseen.
void Top10Eintrag(Spielstand &s, const std::filesystem::path &pfad = kTopDatei);

// The ten rows of the Top-10 window: name, length, score; blank where empty.
std::array<std::array<std::string, 3>, kTopPlaetze> topZeilen(const std::filesystem::path &pfad = kTopDatei);

Frage topLoeschenFrage();

// Deletes the file; a missing file or a failure is silent.
void topListeLoeschen(const std::filesystem::path &pfad = kTopDatei);

}  // namespace keltosar
