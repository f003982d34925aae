// The save and load commands of the main window with their file dialogs.
// The dialogs are Qt's own rather than the desktop's, so they look the same
// everywhere and the tests can drive them.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

class QFileDialog;
class QWidget;

namespace keltosar {

inline constexpr const char *kSpeichernTitel = "Spiel speichern unter...";
inline constexpr const char *kLadenTitel = "Spiel laden";

// The dialog as the commands show it: title, the filter "*.kel (Keltosar)",
// the last file name preset, the working directory as the starting folder.
// Saving asks before an existing file is overwritten; loading takes only a
// file that exists. No extension is added, and the process's working
// directory stays where it is. The caller owns the dialog.
QFileDialog *spielDateiDialog(QWidget *eltern, bool speichern, const std::string &spielpfad);

// Runs the dialog: the chosen name (possibly ""), or nullopt when cancelled.
std::optional<QString> spielDateiWaehlen(QWidget *eltern, bool speichern, const std::string &spielpfad);

// "&Spiel speichern...": the refusal in a lost game, the dialog, the file.
// Returns whether a file was written.
bool spielSpeichernBefehl(Spielstand &s, Dialoge &d, QWidget *eltern);

// "Spiel &laden...": the question, the dialog, the file and its messages.
// Returns true when the game was replaced; the caller then updates the
// displays, draws the power map and plays the start sound.
bool spielLadenBefehl(Spielstand &s, Dialoge &d, QWidget *eltern);

}  // namespace keltosar
