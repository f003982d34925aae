// The declaration window: the states Babylonia may declare war on, and as
// many declarations as the player likes before he closes it.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/state/spielstand.h"

class QListWidget;

namespace keltosar {

class Kriegsver : public QDialog {
    Q_OBJECT
public:
    explicit Kriegsver(Spielstand &s, QWidget *parent = nullptr);

private:
    void erklaeren();

    Spielstand &s_;
    QtDialoge dialoge_;
    QListWidget *list1_ = nullptr;
};

}  // namespace keltosar
