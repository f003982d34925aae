// SPDX-License-Identifier: GPL-3.0-or-later
// The window that releases provinces into independence, one after another
// until the player closes it or none is left.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/state/spielstand.h"

class QLabel;

namespace keltosar {

class Landliste;

class Unpro : public QDialog {
    Q_OBJECT
public:
    explicit Unpro(Spielstand &s, QWidget *parent = nullptr);

    // The land index behind the selection, 0 when the list is empty.
    int provinz() const;

private:
    void fuellen();
    void kontostandAnzeigen();
    void schenken();

    Spielstand &s_;
    QtDialoge dialoge_;
    Landliste *list1_ = nullptr;
    QLabel *label1_ = nullptr;
};

}  // namespace keltosar
