// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one scenario: a JSON object with a new game, a state, scripted random
// numbers and answers, and a list of commands; the result is one JSON object
// with the final state, every window in order, the numbers drawn and the
// realm checks. The format is described in docs/driver.md.
#pragma once

#include <string>
#include <string_view>

#include "driver/werte.h"

namespace keltosar::driver {

// Throws SzenarioFehler for anything wrong with the scenario, including
// scripted numbers or answers that run out while it runs.
Json szenarioAusfuehren(std::string_view scenarioJson);

// The output as printed: two-blank indentation, arrays of plain values on one
// line, texts in UTF-8, a final line break.
std::string ausgabeText(const Json &ergebnis);

}  // namespace keltosar::driver
