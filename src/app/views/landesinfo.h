// The land information window: code, capital, population, treasury, status,
// realm and trade of one land. It only reads the state.
#pragma once

#include <QDialog>

#include "engine/state/spielstand.h"

namespace keltosar {

class Landesinfo : public QDialog {
    Q_OBJECT
public:
    Landesinfo(const Spielstand &s, int land, QWidget *parent = nullptr);
};

}  // namespace keltosar
