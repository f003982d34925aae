// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows beyond the game's rules keep what the player chose for them
// (the help window's size): "Fenster.ini" in the game's folder, beside the
// settings file, whose two lines belong to the rules and stay as they are.
#pragma once

#include <QSettings>

namespace keltosar {

inline constexpr const char *kFensterDatei = "Fenster.ini";

// For reading: what the player chose before.
QSettings fensterEinstellungen();
// Keeps one value, but never through a link or in place of anything that is
// not a plain file (the window keeps its size for this run only); false
// when it could not be kept.
bool fensterEinstellungMerken(const QString &schluessel, const QVariant &wert);

}  // namespace keltosar
