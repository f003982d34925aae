// SPDX-License-Identifier: GPL-3.0-or-later
// The chronicle: news of the wider ancient world on fixed dates. It only
// informs; nothing of the game changes here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/state/spielstand.h"

namespace keltosar {

struct ChronikEintrag {
    int16_t jahr;  // counted before Christ, like Jahr
    std::string_view text;
};

inline constexpr std::size_t kChronikEintraege = 51;

// In the order of the years of play, each year once.
extern const std::array<ChronikEintrag, kChronikEintraege> kChronikTabelle;

// The news of a year, if that year has any.
std::optional<std::string_view> chronikText(int jahr);

// Adds the news of the current year to the annual report (one paragraph at most).
void Chronik(Spielstand &s);

}  // namespace keltosar
