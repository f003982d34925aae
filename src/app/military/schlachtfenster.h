// SPDX-License-Identifier: GPL-3.0-or-later
// The battle window: both armies and their chariots, the deployment, the
// outcome and the losses of a battle the rules have already computed. It has
// no close box; its only button "OK" moves on to what follows the battle.
#pragma once

#include <QDialog>

#include "engine/base/dialoge.h"
#include "engine/military/schlacht.h"

class QKeyEvent;

namespace keltosar {

class Schlacht : public QDialog {
    Q_OBJECT
public:
    // `ok` runs when "OK" is pressed, before the window closes: the windows
    // it opens stand over the battle.
    Schlacht(const SchlachtBericht &bericht, Fenster ok, QWidget *parent = nullptr);

    bool okGedrueckt() const { return okGedrueckt_; }

public slots:
    // Escape and the window manager's close do nothing: "OK" is the only way out.
    void reject() override {}

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void ok();

    Fenster ok_;
    bool okGedrueckt_ = false;
};

}  // namespace keltosar
