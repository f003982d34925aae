// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/lagemenue.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QMenu>

#include "app/ui/bausteine.h"
#include "app/views/berater.h"
#include "app/views/lage.h"
#include "app/views/welt.h"

namespace keltosar {

LageMenue::LageMenue(QMenu *info, QWidget *hauptfenster, const Spielstand &s, std::function<void(int)> landOeffnen)
    : QObject(hauptfenster), hauptfenster_(hauptfenster), s_(s), landOeffnen_(std::move(landOeffnen)) {
    setObjectName(QStringLiteral("LageMenue"));
    QAction *welt = menueEintrag(info, "UM_Welt", QStringLiteral("Die W&elt"), QKeySequence(Qt::Key_F6));
    QAction *lage = menueEintrag(info, "UM_Lage", QStringLiteral("La&ge des Reichs"), QKeySequence(Qt::Key_F7));
    menueBefehl(welt, this, [this] { weltOeffnen(); });
    QAction *berater = menueEintrag(info, "UM_Berater", QStringLiteral("Be&rater"), QKeySequence(Qt::Key_F11));
    menueBefehl(lage, this, [this] { lageOeffnen(); });
    menueBefehl(berater, this, [this] { beraterOeffnen(); });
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

Berater *LageMenue::berater() const { return berater_; }

namespace {

// The menu entry each of the advisor's remedies gives, found in the main
// window by its name, so a warning opens exactly what the menu opens.
const char *menueName(Abhilfe a) {
    switch (a) {
        case Abhilfe::Einnahmen:
            return "UM_Einnahmen";
        case Abhilfe::Ausgaben:
            return "UM_Ausgaben";
        case Abhilfe::Ueberweisung:
            return "UM_Ueberweisen";
        case Abhilfe::Armee:
            return "UM_Armee";
        case Abhilfe::Frieden:
            return "UM_Frieden";
        case Abhilfe::Handel:
            return "UM_Handel";
        case Abhilfe::Anleihe:
            return "UM_Anleihen";
        case Abhilfe::Spieldauer:
            return "UM_Sdauer";
    }
    return "";
}

}  // namespace

void LageMenue::beraterOeffnen() {
    if (!berater_)
        berater_ = new Berater(
            s_,
            [this](Abhilfe a) {
                if (auto *eintrag = hauptfenster_->findChild<QAction *>(QString::fromLatin1(menueName(a))))
                    eintrag->trigger();
            },
            hauptfenster_);
    berater_->oeffnen();
}

void LageMenue::beraterZeileSetzen(QAbstractButton *zeile) {
    beraterZeile_ = zeile;
    if (zeile) connect(zeile, &QAbstractButton::clicked, this, [this] { beraterOeffnen(); });
    aktualisieren();
}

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
    if (berater_) berater_->aktualisieren();
    if (beraterZeile_) beraterZeile_->setText(QString::fromStdString(beraten(s_).zeile));
}

void LageMenue::schliessen() {
    if (welt_) welt_->close();
    if (lage_) lage_->close();
    if (berater_) berater_->close();
}

}  // namespace keltosar
