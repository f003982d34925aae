// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the land information window and which lands the map marks.
#pragma once

#include <string>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

struct Landinfo {
    std::string ueberschrift;  // name and year: "Babylonien 1700"
    std::string kuerzel;
    std::string hauptstadt;
    std::string einwohner;  // bare digits, no grouping
    std::string kasse;      // money format
    std::string status;     // province of whom, or independent
    std::string provinzen;  // "Provinzen: " and the realm's codes, each with two blanks
    std::string handel;     // trade line, empty when there is none
};

// The trade line of a land whose offer waits for its answer.
inline constexpr const char *kAngebotUnterwegs = "Ein Angebot für ein Handelsabkommen ist unterwegs.";

// The window's texts for land 1..18.
Landinfo landinfo(const Spielstand &s, int land);

// The lands the power map tints: Babylonia's realm in stored order, codes of
// no land left out.
std::vector<int> machtbereichLaender(const Spielstand &s);

}  // namespace keltosar
