// SPDX-License-Identifier: GPL-3.0-or-later
// Selling palace land at the current land price. Every sale of 100 acres or
// more depresses the price until the year turn sets a new one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// What the window shows after "Verkaufen".
struct Verkauf {
    std::optional<Meldung> meldung;  // refusal or input warning, if any
    bool fokusAufEingabe = false;    // the input box gets the focus again
    bool gebucht = false;
};

// Checks the typed amount, then books the sale: the price times the acres
// into Babylonia's treasury, the acres off the palace, a line in the report
// and the price fall.
Verkauf landVerkaufen(Spielstand &s, std::string_view eingabe);

// The land price after a sale of n acres at the price p.
int32_t landpreisNachVerkauf(int32_t p, int32_t n);

// "Der Landpreis pro Acker beträgt: 20 $."
std::string verkaufspreisText(const Spielstand &s);

// "Der Palast besitzt 100000 Äcker Land." ("Acker" for exactly one)
std::string palastLandText(const Spielstand &s);

}  // namespace keltosar
