// SPDX-License-Identifier: GPL-3.0-or-later
// The expense settings window: budget total, the three shares and the
// automatic adjustment, with a preview of what the budget costs the treasure.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/state/spielstand.h"

class QLabel;
class QLineEdit;

namespace keltosar {

class Haushalt2 : public QDialog {
    Q_OBJECT
public:
    explicit Haushalt2(Spielstand &s, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void summeEingegeben(const QString &text);
    void anteileAnzeigen();
    void vorschauAnzeigen();

    Spielstand &s_;
    QtDialoge dialoge_;
    QLineEdit *text1_ = nullptr;
    QLabel *labelF2_ = nullptr;
    QLabel *labelG2_ = nullptr;
    QLabel *labelH2_ = nullptr;
    QLabel *labelI2_ = nullptr;
};

}  // namespace keltosar
