// SPDX-License-Identifier: GPL-3.0-or-later
// What a room's menu needs of the main window, and no more: the game, the
// random source and the dialogs its commands run with, the window its own
// dialogs open over, and the score display a command may change.
#pragma once

#include <functional>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

class QWidget;

namespace keltosar {

struct Raumkontext {
    QWidget *fenster;  // parent of the room's dialogs, receiver of its menu entries
    Spielstand &s;
    Zufall &zufall;
    Dialoge &dialoge;
    std::function<void()> scoreAnzeigen;
};

}  // namespace keltosar
