// SPDX-License-Identifier: GPL-3.0-or-later
// What a program that was killed left in its folder, as the next start and
// the player would find it: every saved game with its history, the Top-10
// list, the settings and the recovery. For the test that kills the game at
// random moments.
#pragma once

#include <string>

#include "driver/werte.h"

namespace keltosar::driver {

// The report as one line of JSON; `beschaedigt` when a file of the game
// there does not read as it should.
std::string ordnerPruefen(const std::string &ordner, bool &beschaedigt);

}  // namespace keltosar::driver
