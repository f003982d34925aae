// A campaign sends the army into one land of an enemy realm at open war
// that borders Babylonia's realm; the battle is fought at once, and each
// enemy can be attacked once a year.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kFeldzugTitel = "Feldzug";

// The menu command's four refusals, in their order; nullopt when the window may open.
std::optional<Meldung> feldzugVerweigert(const Spielstand &s);

// The lands the window offers, sorted by name: every land of a realm at
// open war (state 1 to 9) that borders Babylonia's realm, each once.
std::vector<int> feldzugZiele(const Spielstand &s);

// The realm a land belongs to: the land whose Machtbereich holds its code
// (the highest index if several do), 0 if none.
int reichVon(const Spielstand &s, int land);

struct Feldzugstart {
    std::optional<Meldung> meldung;  // the refusal of an empty list
    bool gestartet = false;          // Gegner and Schlachtfeld are set; the window closes
};

// "Feldzug" with `land` selected (0 when the list is empty). A land the list
// does not offer changes nothing.
Feldzugstart feldzugStarten(Spielstand &s, int land);

// The menu command "Feld&zug": the refusals, the window (which leaves
// `Gegner` 0 when closed without a target), then the battle with the
// victory choices, and the war's state 15 for the rest of the year. Returns
// whether a battle was fought (the score display follows it).
bool feldzugBefehl(Spielstand &s, Zufall &z, Dialoge &d, const Fenster &fenster);

}  // namespace keltosar
