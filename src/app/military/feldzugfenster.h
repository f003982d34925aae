// The campaign window: the enemy lands that border the realm. "Feldzug"
// names the target and closes it; the battle follows at once.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/state/spielstand.h"

class QListWidget;

namespace keltosar {

class Feldzug : public QDialog {
    Q_OBJECT
public:
    explicit Feldzug(Spielstand &s, QWidget *parent = nullptr);

private:
    void starten();

    Spielstand &s_;
    QtDialoge dialoge_;
    QListWidget *list1_ = nullptr;
};

}  // namespace keltosar
