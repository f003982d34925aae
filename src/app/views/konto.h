// SPDX-License-Identifier: GPL-3.0-or-later
// The account window: the realm's lands by name, the treasury of the one
// selected and the total of all.
#pragma once

#include "app/views/statistikfenster.h"
#include "engine/state/spielstand.h"

class QLabel;

namespace keltosar {

class Landliste;

class Konto : public StatistikFenster {
    Q_OBJECT
public:
    // Adds up the realm's treasuries into SchatzSumme on the way.
    explicit Konto(Spielstand &s, QWidget *parent = nullptr);

private:
    void auswahlZeigen();

    const Spielstand &s_;
    Landliste *list1_ = nullptr;
    QLabel *kontostand_ = nullptr;
};

}  // namespace keltosar
