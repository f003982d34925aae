// SPDX-License-Identifier: GPL-3.0-or-later
// Realm changes. Every way the game moves a land from one realm to another is
// one function here, taking a valid realm layout to the next valid one; the
// rules call these and never edit Machtbereich, Grenzlaender or Lehnsherr
// themselves. Treasuries, score and the war and trade tables are the callers'
// business: the rules differ there, the realm strings do not.
//
// A change whose precondition does not hold (a "province" that is
// independent, a conqueror that is itself a province, ...) changes nothing
// and says so, so a damaged state can never be made worse.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

// The world of a new game: every land a realm of its own.
void einzelreicheAnlegen(Spielstand &s);

// Province `provinz` becomes an independent realm of its own and its former
// head's strings are rebuilt without it, in stored order. The player's
// release and a secession are both this change. Returns the former head, or
// nullopt (and changes nothing) when the land is no province.
std::optional<int> provinzFreilassen(Spielstand &s, int provinz);
std::optional<int> provinzSpaltetSichAb(Spielstand &s, int provinz);

// The realm headed by `kopf` breaks up: every land of it, the head
// included, becomes independent. Returns the lands in stored order; empty
// when `kopf` heads no realm.
std::vector<int> reichZerbricht(Spielstand &s, int kopf);

// How often a conqueror's border list takes the neighbours of a conquered
// single land: a foreign conqueror writes them twice. The lists only answer
// membership, so the repetition is harmless; it is kept because the border
// lists are saved with the game and compared in the scenario records.
enum class Nachbarn { einmal, zweimal };

enum class Eroberungsart { Einzelland, Reichskopf, Provinz };

struct Eroberung {
    Eroberungsart art = Eroberungsart::Einzelland;
    int alterKopf = 0;         // head of the realm the land belonged to
    std::vector<int> befreit;  // provinces set free when a head fell
};

// `sieger` (an independent realm head) takes `land`, an independent land
// that forms a realm of its own.
bool einzellandErobern(Spielstand &s, int sieger, int land, Nachbarn nachbarn = Nachbarn::einmal);

// `sieger` takes `kopf`, the head of a realm with provinces; every province
// becomes an independent realm. Returns the freed provinces, or nullopt.
std::optional<std::vector<int>> reichskopfErobern(Spielstand &s, int sieger, int kopf);

// `sieger` takes `provinz` out of its realm (a campaign, a foreign conquest
// or an invader); the old head's strings are rebuilt without it.
bool provinzErobern(Spielstand &s, int sieger, int provinz);

// Picks the case as every conquest rule tests them: the land's realm is the
// land alone; the land heads a realm with provinces; the land is a province.
// `sieger` gains the land at the end of its strings in each case. nullopt
// when the change cannot be made (the conqueror is no realm head, or the
// land already belongs to its realm).
std::optional<Eroberung> erobern(Spielstand &s, int sieger, int land, Nachbarn nachbarn = Nachbarn::einmal);

// The violated realm invariants, one sentence each; empty when all hold.
std::vector<std::string> realmFehler(const Spielstand &s);

}  // namespace keltosar
