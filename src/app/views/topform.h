// SPDX-License-Identifier: GPL-3.0-or-later
// The Top-10 window. It stays open beside the main window and shows the list
// as the file held it when the window was opened; a later entry or deletion
// does not change what it shows.
#pragma once

#include <QWidget>

#include "engine/state/spielstand.h"

namespace keltosar {

class Topform : public QWidget {
    Q_OBJECT
public:
    // A window of its own that deletes itself when closed. Reads the list
    // (`s.Dateien.topListe`) once, here.
    explicit Topform(const Spielstand &s, QWidget *parent = nullptr);

    // Shows the window, centred the first time, and brings it to the front.
    void oeffnen();

    // The row (1 to 10) that holds this game's entry, 0 when none is marked.
    int markierteZeile() const { return markiert_; }

private:
    int markiert_ = 0;
    bool zentriert_ = false;
};

}  // namespace keltosar
