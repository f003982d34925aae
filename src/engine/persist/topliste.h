// SPDX-License-Identifier: GPL-3.0-or-later
// The Top-10 list "Top10.top": the ten best games played on this computer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr std::size_t kTopPlaetze = 10;
// Eleven short lines; a file far larger than that is no list of ours.
inline constexpr std::size_t kTopHoechstGroesse = std::size_t{64} * 1024;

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
    bool unlesbar = false;              // something is there that cannot be read; it must never be replaced
};

TopListe topListeLesen(const std::filesystem::path &pfad);

// The same for the file's bytes.
TopListe topListeAusText(std::string_view text);

// The file's bytes for a list: the count line " n " and one line per entry,
// CR LF, Windows-1252.
std::string topListeText(const std::vector<TopEintrag> &eintraege);

// Enters the game's score once per game if it is good enough, in the list
// at `s.Dateien.topListe`. A file that does not follow the format is kept
// aside under another name before the new list replaces it, so nobody's
// entries vanish unseen. A list that is there but cannot be read is never
// replaced, and a list that cannot be written stays as it was: the player
// is told in one message, and the game is not marked as entered, so that a
// later try can still enter it. Returns whether the game is now entered (or
// did not qualify).
bool Top10Eintrag(Spielstand &s, Dialoge &d);

// The messages of a list that could not be read or written.
Meldung topNichtGelesen();
Meldung topNichtGeschrieben();

// The ten rows of the Top-10 window: name, length, score; blank where empty.
std::array<std::array<std::string, 3>, kTopPlaetze> topZeilen(const std::filesystem::path &pfad = kTopDatei);

Frage topLoeschenFrage();

// Deletes the file; a missing file or a failure is silent, and a folder of
// that name is left alone.
void topListeLoeschen(const std::filesystem::path &pfad = kTopDatei);

}  // namespace keltosar
