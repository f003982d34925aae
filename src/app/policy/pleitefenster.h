// SPDX-License-Identifier: GPL-3.0-or-later
// The bankruptcy window: the moneylenders in the palace and three one-off
// measures. Opened only by the year turn.
#pragma once

#include <QDialog>

class QRadioButton;

namespace keltosar {

class Pleite : public QDialog {
    Q_OBJECT
public:
    Pleite(const QString &schatzText, QWidget *parent = nullptr);

    // The measure carried out with "OK" (1 to 3); 0 when the window was closed
    // without one.
    int massnahme() const { return massnahme_; }

private:
    int massnahme_ = 0;
};

}  // namespace keltosar
