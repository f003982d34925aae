// SPDX-License-Identifier: GPL-3.0-or-later
// The land information window: code, capital, population, treasury, status,
// realm and trade of one land. It only reads the state.
#pragma once

#include <QDialog>

#include "engine/state/spielstand.h"

namespace keltosar {

class Landesinfo : public QDialog {
    Q_OBJECT
public:
    Landesinfo(const Spielstand &s, int land, QWidget *parent = nullptr);

    // Places the window beside the map widget, so that the land just marked
    // on it stays in sight (see landesinfoPlatz).
    void nebenKarte(const QWidget &karte, int land);
};

// Where a window of the outer size `fenster` goes, all in screen coordinates:
// beside the map (right of it, left, below, above) where the screen has room;
// otherwise the first of those or of the map's corners, pushed onto the
// screen, that leaves the land's box free; failing all, where it covers the
// least of the land.
QPoint landesinfoPlatz(const QSize &fenster, const QRect &karte, const QRect &land, const QRect &bildschirm);

}  // namespace keltosar
