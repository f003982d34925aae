// SPDX-License-Identifier: GPL-3.0-or-later
// The finances window: the budget as it is set now, last year's revenues,
// and the treasury of the whole realm.
#pragma once

#include "app/views/statistikfenster.h"
#include "engine/state/spielstand.h"

namespace keltosar {

class Finan : public StatistikFenster {
    Q_OBJECT
public:
    // Adds up the realm's treasuries into SchatzSumme on the way.
    explicit Finan(Spielstand &s, QWidget *parent = nullptr);
};

}  // namespace keltosar
