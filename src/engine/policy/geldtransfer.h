// SPDX-License-Identifier: GPL-3.0-or-later
// Moving money between the lands of the realm. A guarded transport carries
// it; nomads may rob it on the way, and then only half arrives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// The menu command refuses a realm of Babylonia alone; nullopt when the window may open.
std::optional<Meldung> geldUeberweisenVerweigert(const Spielstand &s);

// The lands the two lists offer: the realm, sorted by name.
std::vector<int> ueberweisungsLaender(const Spielstand &s);

enum class Fokus { Keiner, Betrag, Quelle };

// What the window shows after "Überweisen".
struct Ueberweisung {
    std::optional<Meldung> meldung;  // refusal, input warning or the transport's outcome
    Fokus fokus = Fokus::Keiner;
    bool gebucht = false;
    bool ueberfallen = false;
    int32_t angekommen = 0;  // what reached the destination
};

// Checks the amount and the two lands, then sends the transport: the amount
// leaves the source, one number is drawn after a reseed, and the amount (or
// half of it when robbed) reaches the destination.
Ueberweisung geldUeberweisen(Spielstand &s, Zufall &z, int quelle, int ziel, std::string_view eingabe);

// Whether the draw r robs the transport at the crafts and trade level given:
// with N = Floor(10 + level) the transport is robbed when Round(N r + 1) is 3.
bool transportUeberfallen(float handelNiveau, float r);

// The balance under "Kontostand:": "2.465.000 $"
std::string kontostandText(const Spielstand &s, int land);

}  // namespace keltosar
