// SPDX-License-Identifier: GPL-3.0-or-later
// The campaign window: the enemy lands that border the realm. "Feldzug"
// names the target and closes it; the battle follows at once.
#pragma once

#include <optional>

#include "app/ui/landwahl.h"
#include "engine/military/schlacht.h"

namespace keltosar {

class Feldzug : public Landwahl {
    Q_OBJECT
public:
    explicit Feldzug(Spielstand &s, QWidget *parent = nullptr);

    // The orders of the campaign the window started, if it started one.
    const std::optional<Schlachtbefehl> &befehl() const { return befehl_; }

private:
    void abschicken() override;

    std::optional<Schlachtbefehl> befehl_;
};

}  // namespace keltosar
