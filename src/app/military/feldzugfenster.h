// The campaign window: the enemy lands that border the realm. "Feldzug"
// names the target and closes it; the battle follows at once.
#pragma once

#include <QDialog>
#include <optional>

#include "app/shell/qtdialoge.h"
#include "engine/military/schlacht.h"
#include "engine/state/spielstand.h"

class QListWidget;

namespace keltosar {

class Feldzug : public QDialog {
    Q_OBJECT
public:
    explicit Feldzug(Spielstand &s, QWidget *parent = nullptr);

    // The orders of the campaign the window started, if it started one.
    const std::optional<Schlachtbefehl> &befehl() const { return befehl_; }

private:
    void starten();

    Spielstand &s_;
    QtDialoge dialoge_;
    QListWidget *list1_ = nullptr;
    std::optional<Schlachtbefehl> befehl_;
};

}  // namespace keltosar
