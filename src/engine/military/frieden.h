// SPDX-License-Identifier: GPL-3.0-or-later
// Peace and the yearly war step. The player sends a peace offer from the
// dialog `Friedensvertrag`; the enemy's ruler answers in the next year
// turn, whose war step also moves the war states on and lets every land's
// combat strength drift.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/military/kriege.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kFriedenTitel = "Frieden schließen";

// "&Friedensvertrag" without any war: only its message, no window.
std::optional<Meldung> friedenVerweigert(const Spielstand &s);

// The enemies peace may be offered to, sorted by name: those of the slots
// in open war (state 1), one entry per slot.
std::vector<int> friedensKandidaten(const Spielstand &s);

struct Friedensangebot {
    std::optional<Meldung> meldung;  // the refusal, or the envoy setting out
    bool gesendet = false;           // a slot changed: the list is rebuilt
};

// "Frieden schließen" with `land` selected (0 when nothing is). The first
// slot with that enemy waits for the answer; nothing is paid or reported. A
// land the list does not offer changes nothing and shows nothing.
Friedensangebot friedenAnbieten(Spielstand &s, int land);

// The bounds the war step keeps Kampfkraft in: above 6 falls back to 5,
// below 0.6 rises to 1.
float kampfkraftBegrenzt(float k);

// The yearly war step: answers to peace offers (one draw per slot after a
// reseed, whatever the slot holds), the passage of the war states, then,
// after a second reseed, the drift of every foreign land's Kampfkraft in
// land order and Babylonia's from its spending levels.
void Kriegsschritt(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
