// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and loading as the player meets them: the refusal or question, the
// file dialog, the file. The game and the driver both run these; the file
// dialog answers a name ("" when nothing was chosen) or nullopt when cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/dialoge.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/state/spielstand.h"

namespace keltosar {

using DateiWahl = std::function<std::optional<std::string>()>;

// "&Spiel speichern...": what was written (nothing when refused or cancelled).
Speicherbericht spielSpeichernBefehl(Spielstand &s, Dialoge &d, const DateiWahl &datei);

// "Spiel &laden...": the report of the load, or nullopt when the question
// was declined or the dialog cancelled. After a load the caller updates the
// displays, draws the power map and plays the start sound.
std::optional<Ladebericht> spielLadenBefehl(Spielstand &s, Dialoge &d, const DateiWahl &datei);

}  // namespace keltosar
