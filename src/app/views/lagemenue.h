// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entries of the world, the situation and the advisor's window
// (menu "Informationen", F6, F7 and F11) and the one instance of each, and
// the main window's line that counts the advisor's warnings. The main window
// tells it when a year turn, a load or a new game has changed the state,
// and the open windows follow; they follow a command too, once its last
// modal window has closed and the command has returned.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/state/spielstand.h"

class QAbstractButton;
class QMenu;
class QWidget;

namespace keltosar {

class Berater;
class Lage;
class Welt;

class LageMenue : public QObject {
    Q_OBJECT
public:
    // `landOeffnen` shows a land's information as the main window's land buttons do.
    LageMenue(QMenu *info, QWidget *hauptfenster, const Spielstand &s, std::function<void(int)> landOeffnen);

    void weltOeffnen();
    void lageOeffnen();
    void beraterOeffnen();
    // The main window's line that counts the warnings; it opens the advisor.
    void beraterZeileSetzen(QAbstractButton *zeile);
    // The state changed under the windows: every open one shows it anew.
    void aktualisieren();
    // The main window closes: so do these.
    void schliessen();

    // The open windows, nullptr when closed.
    Welt *welt() const;
    Lage *lage() const;
    Berater *berater() const;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override;

private:
    QWidget *hauptfenster_;
    const Spielstand &s_;
    std::function<void(int)> landOeffnen_;
    QPointer<Welt> welt_;
    QPointer<Lage> lage_;
    QPointer<Berater> berater_;
    QPointer<QAbstractButton> beraterZeile_;
    bool nachBefehl_ = false;  // a refresh waits for the command to return
};

}  // namespace keltosar
