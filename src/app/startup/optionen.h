// SPDX-License-Identifier: GPL-3.0-or-later
// The two program options and their settings file, "Kelto.ini" in the
// working directory unless `Spielstand::Dateien` says otherwise.
#pragma once

#include "engine/state/spielstand.h"

namespace keltosar {

// Rewrites the file. A failed write is not the player's concern: the
// options in memory stay as switched and nothing is reported.
void optionenSchreiben(const Spielstand &s);

}  // namespace keltosar
