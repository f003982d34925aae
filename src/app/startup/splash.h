// SPDX-License-Identifier: GPL-3.0-or-later
// The start dialog: the player's name and the game length, asked before
// every new game. "Los geht's !" is the only way out.
#pragma once

#include <QDialog>

#include "engine/state/spielstand.h"

class QLineEdit;

namespace keltosar {

class Splash : public QDialog {
    Q_OBJECT
public:
    // Opening sets the game length to 100 years and shows the current name.
    explicit Splash(Spielstand &s, QWidget *parent = nullptr);

public slots:
    // Escape and the window manager's close request must not leave the
    // dialog without a name and a length.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;

private:
    void losGehts();

    Spielstand &s_;
    QLineEdit *text1_ = nullptr;
};

}  // namespace keltosar
