// The campaign window: the enemy lands that border the realm. "Feldzug"
// names the target and closes it; the battle follows at once.
#pragma once

#include "app/ui/landwahl.h"

namespace keltosar {

class Feldzug : public Landwahl {
    Q_OBJECT
public:
    explicit Feldzug(Spielstand &s, QWidget *parent = nullptr);

private:
    void abschicken() override;
};

}  // namespace keltosar
