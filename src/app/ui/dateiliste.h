// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own file dialogs take the sizes and dates of their file list from the
// desktop's language, whatever the program's; the game's file dialogs show
// them in German like everything else.
#pragma once

class QFileDialog;

namespace keltosar {

// Puts a German view of sizes and dates between the dialog and its files.
// Call it before the dialog is shown; the dialog owns what it adds.
void deutscheDateiliste(QFileDialog &dialog);

}  // namespace keltosar
