// SPDX-License-Identifier: GPL-3.0-or-later
// Starting and ending the program, and the game menu's commands around a
// new game, as the player meets them. The game and the driver both run
// these, each with its own idea of the windows.
#pragma once

#include <functional>
#include <string>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/persist/einstellungen.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// What the program sets when it starts, before the start dialog: the two
// options as the settings file gave them, the first year, Pi, and no exit
// seen yet.
void programmstart(Spielstand &s, const Optionen &o);

// The start dialog (name and length), then the new game. The program start
// and "&Neues Spiel" both begin a game this way.
void spielBeginnen(Spielstand &s, Zufall &z, const Fenster &startdialog);

// "&Neues Spiel": the question, then a new game. Returns whether one began.
bool neuesSpielBefehl(Spielstand &s, Zufall &z, Dialoge &d, const Fenster &startdialog);

// "Spielernamen &ändern": the refusal in a lost game, else the input box,
// whose answer ("" for a cancel) is taken.
void spielernameAendernBefehl(Spielstand &s, Dialoge &d, const std::function<std::string()> &eingabe);

// "Spiel&dauer ändern": the refusal in a lost game, else the dialog.
void spieldauerAendernBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster);

// The program closes: returns whether the automatic save is due (the option
// is on and the game still has years to play).
bool programmende(Spielstand &s);

}  // namespace keltosar
