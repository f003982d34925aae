// SPDX-License-Identifier: GPL-3.0-or-later
// The peace dialog: offers of peace to the enemies at open war.
#pragma once

#include "app/ui/landwahl.h"

namespace keltosar {

class Friedensvertrag : public Landwahl {
    Q_OBJECT
public:
    explicit Friedensvertrag(Spielstand &s, QWidget *parent = nullptr);

private:
    void fuellen();
    void abschicken() override;
};

}  // namespace keltosar
