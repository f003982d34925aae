// SPDX-License-Identifier: GPL-3.0-or-later
// The game length dialog: offers the lengths whose end still lies ahead.
#pragma once

#include <QDialog>

#include "engine/state/spielstand.h"

namespace keltosar {

class Spieldau : public QDialog {
    Q_OBJECT
public:
    explicit Spieldau(Spielstand &s, QWidget *parent = nullptr);

    // The length "OK" will take; 0 when the dialog offers none.
    int32_t gewaehlt() const { return gewaehlt_; }

private:
    Spielstand &s_;
    int32_t gewaehlt_ = 0;
};

}  // namespace keltosar
