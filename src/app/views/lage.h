// SPDX-License-Identifier: GPL-3.0-or-later
// The situation window "Lage": Babylonia's army and the limit the army
// window would accept, every war in plain words, trade agreements and
// offers, the loan, and each condition of a campaign, met or not. It stays
// open beside the main window and shows the state anew after every year
// turn, load or new game, and whenever it is brought to the front.
#pragma once

#include <QWidget>

#include "engine/state/spielstand.h"

class QLabel;
class QScrollArea;

namespace keltosar {

class Lage : public QWidget {
    Q_OBJECT
public:
    explicit Lage(const Spielstand &s, QWidget *parent = nullptr);

    // Shows the window, centred the first time, and brings it to the front.
    void oeffnen();
    void aktualisieren();

protected:
    void changeEvent(QEvent *event) override;

private:
    const Spielstand &s_;
    QLabel *ueberschrift_ = nullptr;
    QLabel *armee_ = nullptr;
    QLabel *kriege_ = nullptr;
    QLabel *handel_ = nullptr;
    QLabel *anleihe_ = nullptr;
    QLabel *feldzug_ = nullptr;
    QScrollArea *rolle_ = nullptr;  // the content, which scrolls where the screen is too small
    bool zentriert_ = false;
};

}  // namespace keltosar
