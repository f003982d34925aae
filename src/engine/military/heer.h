// SPDX-License-Identifier: GPL-3.0-or-later
// The army a realm raises from its people, and what an army costs. An enemy
// in a battle and both sides of a war between foreign realms raise theirs on
// the spot, the more soldiers per inhabitant the later the year; chariots
// and iron weapons come to a realm once the year passes thresholds its
// strength moves. Babylonia keeps a standing army and pays it every year.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// The years in which the world learns of chariots and of iron weapons.
inline constexpr int kStreitwagenJahr = 1600;
inline constexpr int kEisenJahr = 1290;

// Babylonia has invented chariots or iron weapons once the court has
// announced it, which marks the research record with a leading '1'.
bool erfunden(const std::string &forschung);

// Babylonia's yearly pay of a soldier and of an officer, and the yearly rent of a chariot.
inline constexpr int64_t kSold = 250;
inline constexpr int64_t kMiete = 2000;

// A realm has chariots, or iron weapons, once the year lies below the
// threshold: the strength `staerke` moves it by ten years a point
// (computed in single precision).
bool hatStreitwagen(int16_t jahr, float staerke);
bool hatEisen(int16_t jahr, float staerke);

// Officers appointed for a number of infantrymen: one per hundred and one more per thousand.
int32_t offiziere(int32_t infanteristen);

// 1.000511 per year since the start: a realm raises that many more soldiers
// from the same people.
double heeresWachstum(int16_t jahr);

// How a raised army counts its soldiers and chariots.
enum class Aushebungsart {
    // The enemy of a battle: the people per soldier rounded to a whole number
    // of at least 1, whole soldiers and chariots, never fewer than none.
    Schlacht,
    // A side of a war between foreign realms: the people per soldier as
    // drawn, chariots not rounded.
    FremderKrieg,
};

struct Heer {
    int32_t soldaten = 0;
    double streitwagen = 0.0;     // whole numbers for a battle
    bool mitStreitwagen = false;  // the year lies below the chariot threshold
};

// Raises an army from `volk` people of a realm of strength `staerke`. Draws
// one number for the people per soldier (Int(36 × rnd + 35) less the
// strength) and a second, for the chariots, only when the realm has them.
Heer heerAusheben(Zufall &z, int16_t jahr, double volk, float staerke, Aushebungsart art);

// A foreign realm pays for the army it raised, in three bookings: 75 per
// soldier, 75 per officer, 750 per chariot. The treasury may go negative.
void heerBezahlen(Land &land, const Heer &h);

}  // namespace keltosar
