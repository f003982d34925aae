// SPDX-License-Identifier: GPL-3.0-or-later
// The loan window: the limit, an amount and the term. It closes when a loan
// is issued; the menu command then writes it into the report.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/state/spielstand.h"

class QLineEdit;

namespace keltosar {

class Anleih : public QDialog {
    Q_OBJECT
public:
    explicit Anleih(Spielstand &s, QWidget *parent = nullptr);

    int32_t laufzeit() const { return laufzeit_; }

private:
    void ausgeben();

    Spielstand &s_;
    QtDialoge dialoge_;
    QLineEdit *text1_ = nullptr;
    int32_t laufzeit_ = 5;
};

}  // namespace keltosar
