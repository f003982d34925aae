// SPDX-License-Identifier: GPL-3.0-or-later
// What happens between starting the program and the first command.
#pragma once

class QCoreApplication;

namespace keltosar {

class Form1;

// Qt's own buttons and key names in German ("Ja", "Abbrechen", "Strg+N").
// Without the translation package they stay English; the game runs anyway.
bool deutscheUebersetzungLaden(QCoreApplication &app);

// Settings, start dialog, new game, start sound, then the main window
// appears. Kept out of Form1's constructor so the window can be built
// without the modal start dialog.
void programmStart(Form1 &form);

}  // namespace keltosar
