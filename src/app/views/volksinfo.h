// SPDX-License-Identifier: GPL-3.0-or-later
// The population window: how many live in the realm and how the numbers
// moved in the last year.
#pragma once

#include "app/views/statistikfenster.h"
#include "engine/state/spielstand.h"

namespace keltosar {

class Volksinfo : public StatistikFenster {
    Q_OBJECT
public:
    explicit Volksinfo(const Spielstand &s, QWidget *parent = nullptr);
};

}  // namespace keltosar
