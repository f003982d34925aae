// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/lagemenue.h"

#include <QEvent>
#include <QMenu>

#include "app/ui/bausteine.h"
#include "app/views/lage.h"
#include "app/views/welt.h"

namespace keltosar {

LageMenue::LageMenue(QMenu *info, QWidget *hauptfenster, const Spielstand &s, std::function<void(int)> landOeffnen)
    : QObject(hauptfenster), hauptfenster_(hauptfenster), s_(s), landOeffnen_(std::move(landOeffnen)) {
    setObjectName(QStringLiteral("LageMenue"));
    QAction *welt = menueEintrag(info, "UM_Welt", QStringLiteral("Die W&elt"), QKeySequence(Qt::Key_F6));
    QAction *lage = menueEintrag(info, "UM_Lage", QStringLiteral("La&ge des Reichs"), QKeySequence(Qt::Key_F7));
    menueBefehl(welt, this, [this] { weltOeffnen(); });
    menueBefehl(lage, this, [this] { lageOeffnen(); });
    hauptfenster_->installEventFilter(this);
}

bool LageMenue::eventFilter(QObject *ziel, QEvent *ereignis) {
    // A declaration, an offer or a new army changes the situation between
    // year turns, and every command's windows are modal. The main window
    // takes input again as its last window closes, but the command still
    // runs on from there: a campaign marks its war only after the battle
    // window (and the victory choices) closed. So the windows follow once
    // the command has returned to the event loop, not at the unblocking.
    if (ziel == hauptfenster_ && ereignis->type() == QEvent::WindowUnblocked && !nachBefehl_) {
        nachBefehl_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                nachBefehl_ = false;
                aktualisieren();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(ziel, ereignis);
}

Welt *LageMenue::welt() const { return welt_; }

Lage *LageMenue::lage() const { return lage_; }

void LageMenue::weltOeffnen() {
    if (!welt_) welt_ = new Welt(s_, landOeffnen_, hauptfenster_);
    welt_->oeffnen();
}

void LageMenue::lageOeffnen() {
    if (!lage_) lage_ = new Lage(s_, hauptfenster_);
    lage_->oeffnen();
}

void LageMenue::aktualisieren() {
    if (welt_) welt_->aktualisieren();
    if (lage_) lage_->aktualisieren();
}

void LageMenue::schliessen() {
    if (welt_) welt_->close();
    if (lage_) lage_->close();
}

}  // namespace keltosar
