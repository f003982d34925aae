// SPDX-License-Identifier: GPL-3.0-or-later
// The economy window: the land price and three bar charts, the harvest and
// the urban production against the population's own need.
#pragma once

#include <QImage>

#include "app/views/statistikfenster.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// One bar chart as the window shows it: 305 x 25 pixels, the bar filled in
// its colour from the left edge to `laenge`, the black frame over the full
// width on top, so that the reference bar fills exactly half of it.
QImage balkenBild(float laenge, const QColor &farbe);

class Wirt : public StatistikFenster {
    Q_OBJECT
public:
    explicit Wirt(const Spielstand &s, QWidget *parent = nullptr);
};

}  // namespace keltosar
