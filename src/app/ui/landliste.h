// SPDX-License-Identifier: GPL-3.0-or-later
// The one list of lands the windows share: the names shown in the order the
// rules give, each entry keeping its land index, so no name is ever read back.
#pragma once

#include <QListWidget>
#include <QSize>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

class Landliste : public QListWidget {
public:
    // `name` is the control name the window's code and tests know it by.
    Landliste(QWidget *eltern, const QString &name, const QString &tipp, QSize groesse);

    // Shows the lands in the given order and selects the first.
    void fuellen(const Spielstand &s, const std::vector<int> &laender);

    // The land index behind the selection, 0 when the list is empty.
    int gewaehlt() const;
};

}  // namespace keltosar
