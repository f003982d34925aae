// SPDX-License-Identifier: GPL-3.0-or-later
// Trade agreements: the offer from the dialog `Handelab`, the list of running
// agreements, and the yearly step that answers offers, lets agreements run
// out and sets the trade factor the economy uses.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/beziehungen.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kHandelTitel = "Handelsabkommen";

// The menu entry opens no window while all five slots are taken (pending
// offers count); nullopt when the window may open.
std::optional<Meldung> handelVerweigert(const Spielstand &s);

// The states an agreement may be offered to, sorted by name: independent,
// not Babylonia, at war with it in no slot and partner in no slot.
std::vector<int> handelsKandidaten(const Spielstand &s);

struct Handelsangebot {
    std::optional<Meldung> meldung;  // the refusal, or the envoy setting out
    bool gesendet = false;           // a slot was filled: the list is rebuilt
};

// "Vertrag abschließen" with `land` selected (0 when nothing is). A land
// the list does not offer changes nothing and shows nothing.
Handelsangebot handelAnbieten(Spielstand &s, int land);

// "Handelsabkommen-&Info": the running agreements in slot order; pending
// offers are not listed.
Meldung handelsInfo(const Spielstand &s);

// The yearly step: one draw per slot after a reseed, whatever the slot holds.
void Handelsschritt(Spielstand &s, Zufall &z, Dialoge &d);

}  // namespace keltosar
