// SPDX-License-Identifier: GPL-3.0-or-later
// The victory choices after a won campaign battle: withdraw, plunder, or try
// to conquer the land. Its close box withdraws.
#pragma once

#include <QDialog>

#include "engine/military/sieg.h"

namespace keltosar {

class Result1 : public QDialog {
    Q_OBJECT
public:
    explicit Result1(const SiegLage &lage, QWidget *parent = nullptr);

    // The option chosen with "OK" (1 to 3); 0 when the window was closed
    // without it.
    int wahl() const { return wahl_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    int wahl_ = kSiegFensterGeschlossen;
};

}  // namespace keltosar
