// SPDX-License-Identifier: GPL-3.0-or-later
// The trade dialog: offers of ten-year agreements, one envoy at a time.
#pragma once

#include "app/ui/landwahl.h"

namespace keltosar {

class Handelab : public Landwahl {
    Q_OBJECT
public:
    explicit Handelab(Spielstand &s, QWidget *parent = nullptr);

private:
    void fuellen();
    void abschicken() override;
};

}  // namespace keltosar
