// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of the save and load commands.
// The dialogs are Qt's own rather than the desktop's, so they look the same
// everywhere and the tests can drive them.
#pragma once

#include <QString>
#include <optional>
#include <string>

class QFileDialog;
class QWidget;

namespace keltosar {

inline constexpr const char *kSpeichernTitel = "Spiel speichern unter...";
inline constexpr const char *kLadenTitel = "Spiel laden";

// The dialog as the commands show it: title, the filter "*.kel (Keltosar)",
// the last file name preset, the working directory as the starting folder.
// Saving asks before an existing file is overwritten; loading takes only a
// file that exists. A name typed for saving without any extension gets
// ".kel", or the load dialog's filter would hide the file; a name with
// another extension stays as typed. The process's working directory stays
// where it is. The caller owns the dialog.
QFileDialog *spielDateiDialog(QWidget *eltern, bool speichern, const std::string &spielpfad);

// The note behind the main window's title after a good save; it says so
// when the history beside the game could not be written with it.
QString gespeichertText(const QString &pfad, bool verlaufGeschrieben = true);

// Runs the dialog: the chosen name (possibly ""), or nullopt when cancelled.
std::optional<QString> spielDateiWaehlen(QWidget *eltern, bool speichern, const std::string &spielpfad);

}  // namespace keltosar
