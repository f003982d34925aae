// SPDX-License-Identifier: GPL-3.0-or-later
// The money transfer window: an amount, a source and a destination among
// the lands of the realm, and their balances.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

class QLabel;
class QLineEdit;

namespace keltosar {

class Landliste;

class Geldtrans : public QDialog {
    Q_OBJECT
public:
    Geldtrans(Spielstand &s, Zufall &z, QWidget *parent = nullptr);

    // The land indexes behind the two selections, 0 when none.
    int quelle() const;
    int ziel() const;

private:
    void ueberweisen();
    void kontostaendeAnzeigen();

    Spielstand &s_;
    Zufall &z_;
    QtDialoge dialoge_;
    QLineEdit *text1_ = nullptr;
    Landliste *list1_ = nullptr;
    Landliste *list2_ = nullptr;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
};

}  // namespace keltosar
