// SPDX-License-Identifier: GPL-3.0-or-later
// What the program answers before it opens a window: "--version" and
// "--help" work without a display, and a missing display ends the program
// with one clear line instead of Qt's advice to reinstall it.
#pragma once

#include <QtGlobal>
#include <optional>
#include <string>

namespace keltosar {

// "Keltosar 0.1.0".
std::string versionsZeile();
// The text of "--help".
std::string hilfeText();
// The one line shown when there is no display; `anzeige` names the display
// that could not be reached, empty when none was set at all.
std::string keineAnzeigeZeile(const std::string &anzeige);

// Looks at the command line and the environment before the application
// exists. Answers "--help" and "--version" (exit status 0) and a missing
// display (status 1); returns nothing when the game should start.
std::optional<int> vorDemStart(int argc, char *argv[]);

// Whatever is left on the command line once Qt has taken its own options is
// not the game's: a message and status 2. Nothing when the line is clean.
std::optional<int> uebrigeArgumente();

// Lives around the construction of QApplication. When Qt cannot reach the
// display it gives up with a fatal message and aborts; this turns that into
// the one line above and exit status 1. Qt's messages of that time are held
// back and shown afterwards, when the start went well, or before that line
// when QT_DEBUG_PLUGINS asks why the start failed.
class AnzeigeWaechter {
public:
    AnzeigeWaechter();
    ~AnzeigeWaechter();
    AnzeigeWaechter(const AnzeigeWaechter &) = delete;
    AnzeigeWaechter &operator=(const AnzeigeWaechter &) = delete;

    // The application stands: show what was held back and step aside.
    void geschafft();

private:
    bool aktiv_ = true;
};

}  // namespace keltosar
