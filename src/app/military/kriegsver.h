// SPDX-License-Identifier: GPL-3.0-or-later
// The declaration window: the states Babylonia may declare war on, and as
// many declarations as the player likes before he closes it.
#pragma once

#include "app/ui/landwahl.h"

namespace keltosar {

class Kriegsver : public Landwahl {
    Q_OBJECT
public:
    explicit Kriegsver(Spielstand &s, QWidget *parent = nullptr);

private:
    void abschicken() override;
};

}  // namespace keltosar
