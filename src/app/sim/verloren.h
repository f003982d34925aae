// SPDX-License-Identifier: GPL-3.0-or-later
// The lost-game window: one text and an OK button. The penalty that comes
// with it is booked by the rules before the window opens.
#pragma once

#include <QDialog>

namespace keltosar {

class Verloren : public QDialog {
    Q_OBJECT
public:
    Verloren(const QString &text, QWidget *parent = nullptr);
};

}  // namespace keltosar
