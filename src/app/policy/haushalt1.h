// SPDX-License-Identifier: GPL-3.0-or-later
// The revenue settings window: three sliders and the justice options, each
// written into the game state the moment it moves.
#pragma once

#include <QDialog>

#include "engine/state/spielstand.h"

class QLabel;

namespace keltosar {

class Haushalt1 : public QDialog {
    Q_OBJECT
public:
    explicit Haushalt1(Spielstand &s, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Spielstand &s_;
};

}  // namespace keltosar
