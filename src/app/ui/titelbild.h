// SPDX-License-Identifier: GPL-3.0-or-later
// What the start dialog and the about box share: the parchment ground, the
// title plaque, the side picture and the makers' line.
#pragma once

#include <QSize>
#include <QWidget>

namespace keltosar {

// Gives the window the parchment-coloured ground both windows stand on.
void pergamentGrund(QWidget *fenster);

// "Keltosar" in gold on a lapis plaque, at its own size.
QWidget *titelFeld(QWidget *parent);

// The ziggurat by the river at evening, in the given size.
QWidget *seitenbildFeld(QSize groesse, QWidget *parent);

// The makers' credit line, centred.
QWidget *macherZeile(QWidget *parent);

}  // namespace keltosar
