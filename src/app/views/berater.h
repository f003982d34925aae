// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's window "Berater": every warning the engine's advisor gives
// before the next year turn, the most severe first, each with a button that
// gives the menu command acting on it. It stays open beside the main window
// and shows the state anew whenever the situation window does.
#pragma once

#include <QWidget>
#include <functional>

#include "engine/sim/berater.h"
#include "engine/state/spielstand.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace keltosar {

class Berater : public QWidget {
    Q_OBJECT
public:
    // `abhilfe` runs the menu command that acts on a warning.
    Berater(const Spielstand &s, std::function<void(Abhilfe)> abhilfe, QWidget *parent = nullptr);

    void oeffnen();
    void aktualisieren();

    // The caption of the button that gives a warning's command.
    static QString abhilfeText(Abhilfe a);

protected:
    void changeEvent(QEvent *event) override;

private:
    const Spielstand &s_;
    std::function<void(Abhilfe)> abhilfe_;
    QLabel *ueberschrift_ = nullptr;
    QWidget *inhalt_ = nullptr;
    QVBoxLayout *liste_ = nullptr;
    QScrollArea *rolle_ = nullptr;
    bool zentriert_ = false;
};

}  // namespace keltosar
