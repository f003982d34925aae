// SPDX-License-Identifier: GPL-3.0-or-later
// A campaign sends the army into one land of an enemy realm at open war
// that borders Babylonia's realm; the battle is fought at once, and each
// enemy can be attacked once a year.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/military/schlacht.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kFeldzugTitel = "Feldzug";
// The window's answer to "Feldzug" when it offers no target.
inline constexpr const char *kKeinFeldzugZiel = "  Du kannst zur Zeit keinen Feldzug durchführen!  ";

// What the menu command asks before the window opens, one test for each of
// its refusals; the situation report shows them too.
struct Feldzugbedingungen {
    bool imKrieg = false;               // some war slot is taken
    bool armee = false;                 // infantry raised (chariots alone make no campaign)
    bool erklaerungAngekommen = false;  // not every war is still on the envoy's way
    bool nichtNurFrieden = false;       // not every war waits for the answer to a peace offer
};
Feldzugbedingungen feldzugBedingungen(const Spielstand &s);

// The menu command's four refusals, in their order; nullopt when the window may open.
std::optional<Meldung> feldzugVerweigert(const Spielstand &s);

// The lands the window offers, sorted by name: every land of a realm at
// open war (state 1 to 9) that borders Babylonia's realm, each once.
std::vector<int> feldzugZiele(const Spielstand &s);

// The realm a land belongs to: the land whose Machtbereich holds its code
// (the highest index if several do), 0 if none.
int reichVon(const Spielstand &s, int land);

// The lands of one enemy's realm among those the window offers, sorted by
// name: the window names lands, and a land's realm is the one the campaign
// would fight (`reichVon`).
std::vector<int> feldzugZiele(const Spielstand &s, int feind);

// Whether "Feld&zug" would now lead the army against this enemy: the command
// refuses nothing and its window offers a land of the enemy's realm. Every
// window that calls a war ready for a campaign asks this and nothing else,
// so none can promise what the command then refuses.
bool feldzugBereit(const Spielstand &s, int feind);

struct Feldzugstart {
    std::optional<Meldung> meldung;        // the refusal of an empty list
    std::optional<Schlachtbefehl> befehl;  // the campaign started: the window closes
};

// "Feldzug" with `land` selected (0 when the list is empty): the orders of
// the campaign into it, and `Gegner` and `Schlachtfeld` set to them. A land
// the list does not offer changes nothing.
Feldzugstart feldzugStarten(Spielstand &s, int land);

}  // namespace keltosar
