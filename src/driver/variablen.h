// SPDX-License-Identifier: GPL-3.0-or-later
// The game state by the game's own variable names. One table serves both
// directions, so what a scenario may set and what the output shows can never
// disagree; a new variable is one more line in it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/werte.h"
#include "engine/state/spielstand.h"

namespace keltosar::driver {

struct Variable {
    std::string_view name;
    std::function<Json(const Spielstand &)> lesen;
    // Checks the whole value first and changes the state only when it is valid.
    std::function<void(Spielstand &, const Json &, const std::string &wo)> schreiben;
};

// In output order.
const std::vector<Variable> &variablen();

// nullptr for a name of no variable.
const Variable *variable(std::string_view name);

// Every variable: numbers and texts as they are, per-land values as arrays
// of 18 (land 1 first), the two tables as [[row 1], [row 2]].
Json standAlsJson(const Spielstand &s);

// Sets the variables named in the object; throws SzenarioFehler for an
// unknown name or a bad value. `wo` prefixes the messages.
void standSetzen(Spielstand &s, const Json &stand, const std::string &wo);

}  // namespace keltosar::driver
