// SPDX-License-Identifier: GPL-3.0-or-later
// The land sale window: price and acres of the palace, an amount, and as
// many sales as the player likes before he closes it.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/state/spielstand.h"

class QLabel;
class QLineEdit;

namespace keltosar {

class Landver : public QDialog {
    Q_OBJECT
public:
    explicit Landver(Spielstand &s, QWidget *parent = nullptr);

private:
    void verkaufen();
    void anzeigen();

    Spielstand &s_;
    QtDialoge dialoge_;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    QLineEdit *text1_ = nullptr;
};

}  // namespace keltosar
