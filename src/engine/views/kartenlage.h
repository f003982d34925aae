// SPDX-License-Identifier: GPL-3.0-or-later
// Where each land sits on the 498 x 420 map: the box of its outline picture
// and the rectangle in which its code is written. The map artwork generator
// and the map window both read this one table, so a picture can never drift
// away from the place it is drawn at.
#pragma once

#include <array>

#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr int kKarteBreite = 498;
inline constexpr int kKarteHoehe = 420;

struct Rechteck {
    int x, y, breite, hoehe;
    constexpr bool enthaelt(int px, int py) const { return px >= x && py >= y && px < x + breite && py < y + hoehe; }
};

struct KartenLage {
    Rechteck umriss;  // outline picture: top-left corner and size
    Rechteck schild;  // where the code stands in the code overlay
};

// Index 1 (Arabien) is element 0.
inline constexpr std::array<KartenLage, kLaender> kKartenLage = {{
    {{104, 157, 233, 197}, {205, 262, 17, 10}},  // AB
    {{182, 47, 55, 70}, {203, 81, 17, 10}},      // AR
    {{178, 100, 92, 93}, {207, 130, 17, 10}},    // AS
    {{202, 165, 67, 43}, {227, 182, 17, 10}},    // BA
    {{324, 29, 162, 224}, {431, 141, 17, 10}},   // BK
    {{9, 164, 153, 196}, {63, 262, 17, 10}},     // EG
    {{54, 3, 238, 103}, {156, 58, 17, 10}},      // HT
    {{112, 65, 30, 43}, {124, 79, 17, 10}},      // KI
    {{213, 46, 99, 143}, {262, 115, 17, 10}},    // ME
    {{154, 122, 74, 62}, {178, 146, 17, 10}},    // MS
    {{103, 138, 61, 60}, {127, 169, 17, 10}},    // NA
    {{97, 141, 31, 54}, {111, 160, 16, 10}},     // PA
    {{280, 133, 161, 123}, {347, 183, 17, 10}},  // PE
    {{110, 114, 33, 44}, {121, 133, 17, 10}},    // PH
    {{299, 69, 120, 81}, {344, 111, 17, 10}},    // PT
    {{187, 231, 214, 178}, {345, 307, 17, 10}},  // SA
    {{118, 80, 81, 74}, {153, 111, 17, 10}},     // SY
    {{76, 106, 33, 23}, {89, 126, 17, 10}},      // ZY
}};

inline constexpr const KartenLage &kartenLage(int land) { return kKartenLage.at(static_cast<std::size_t>(land - 1)); }

}  // namespace keltosar
