// SPDX-License-Identifier: GPL-3.0-or-later
// The war table: five slots, each an enemy and the state its war is in, and
// the player's declarations of war and war list.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// States of a war (row 2 of `Kriege`).
inline constexpr int16_t kKriegOffen = 1;
inline constexpr int16_t kKriegAngekommen = 2;  // only inside a year turn
inline constexpr int16_t kKriegErklaert = 11;
inline constexpr int16_t kFriedenAngeboten = 12;
inline constexpr int16_t kFeldzugGefuehrt = 15;

inline constexpr const char *kKriegserklaerungTitel = "Kriegserklärung";

// A slot is taken while it names an enemy, whatever state its war is in.
bool kriegsplatzBelegt(const Spielstand &s, int platz);
int kriegsAnzahl(const Spielstand &s);
// Whether any slot names the land.
bool imKriegMit(const Spielstand &s, int land);
// The lowest free slot, or 0 when all five are taken.
int freierKriegsplatz(const Spielstand &s);
// Frees the first slot whose enemy is the land: the war is over.
void kriegBeenden(Spielstand &s, int land);

// The menu command refuses five wars; nullopt when the window may open.
std::optional<Meldung> kriegserklaerungVerweigert(const Spielstand &s);

// The states the declaration window offers, sorted by name: independent,
// not Babylonia, neither at war with it nor in any trade slot.
std::vector<int> kriegsKandidaten(const Spielstand &s);

struct Kriegserklaerung {
    std::optional<Meldung> meldung;  // the envoy's departure, or the refusal
    bool erklaert = false;
};

// "Krieg erklären" with `land` selected (0 when the list is empty): the war
// takes the lowest free slot in state 11, the report names it and the score
// falls by 50. A land the list does not offer changes nothing.
Kriegserklaerung kriegErklaeren(Spielstand &s, int land);

// What "Kriegs-I&nfo" shows: every war, in slot order.
Meldung kriegsInfo(const Spielstand &s);

}  // namespace keltosar
