// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game keeps its files.
//
// The player's files (settings, Top-10 list, saved games, automatic save)
// always live in the working directory, as they always have. What changes is
// which directory that is: a game started from its own folder stays there; a
// game started anywhere else, from the desktop menu or a terminal in some
// other folder, moves into one per-user folder first, so it never scatters
// Kelto.ini over the player's home.
//
// The read-only files (start sound, manual) are taken from the working
// directory when they are there and otherwise from where the game was
// installed or built.
#pragma once

#include <QString>
#include <QStringList>

namespace keltosar {

// The desktop's name for the game: the .desktop file, the AppStream entry and
// the icon are all named after it.
inline constexpr const char *kDesktopId = "io.github.keltosar.Keltosar";

// The files that mark a folder as the game's own: the player's files and
// the start sound, which a player's game folder keeps beside them.
QStringList spielDateien();

// ${XDG_DATA_HOME:-~/.local/share}/keltosar, from the given values of
// XDG_DATA_HOME and HOME. A relative XDG_DATA_HOME counts as unset, as the
// XDG rules say.
QString spielerOrdner(const QString &xdgDataHome, const QString &home);
// The same from the environment.
QString spielerOrdner();

// The working directory the game should run in: `aktuell` when it holds one
// of the game's files and can be written to, otherwise `spieler`.
QString arbeitsordnerWaehlen(const QString &aktuell, const QString &spieler);

// Chooses the working directory, creates the per-user folder when it is the
// one and changes into it. Returns the folder the game now runs in; when the
// per-user folder cannot be made, the game stays where it was and says so on
// standard error.
QString arbeitsordnerEinrichten();

// The folders that hold the installed or built read-only files, best first:
// beside the program's installed prefix (share/keltosar), the prefix the
// build was configured for, and the build tree when the program runs from it.
QStringList datenOrdner();
// Tests point the game at folders of their own; an empty list goes back to
// the folders above.
void datenOrdnerSetzen(const QStringList &ordner);

// The absolute path of a read-only file: from the working directory when it
// is there, else from the first data folder that has it; empty when none has.
QString datenDatei(const QString &name);

}  // namespace keltosar
