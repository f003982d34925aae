// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/bausteine.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace keltosar {

namespace {
// The letter after a caption's single "&" (lower case), or nothing; "&&"
// stands for an ampersand.
QChar zugriffstaste(const QString &text) {
    // Shared widget helpers for the game's windows. Access keys work as a chain: zugriffstaste
    // reads the key a caption marks, belegteZugriffstasten gathers the keys a window's controls
    // already use, and mitZugriffstaste marks a free letter. knopf and wahlknopf run that chain at
    // creation, so each control avoids only the keys of controls made before it in the same
    // window. The sizing helpers keep a window within its screen's free area and centre it, and
    // nebenfensterZeigen does that only on the first show. Rollflaeche asks for its content's full
    // size, so windows grow to fit and scroll only when the screen is smaller.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        // A doubled "&" is a literal ampersand and both characters are skipped. "A&&B" yields no
        // key, while "A&&&B" yields 'b'.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    // A lone "&" as the last character is never reached by the loop, so it also yields no key.
    return {};
}
}  // namespace

QString mitZugriffstaste(const QString &text, const QString &belegt) {
    // A caption that marks its own key keeps it, even if another control already uses that letter.
    if (!zugriffstaste(text).isNull()) return text;
    auto frei = [&](qsizetype i) { return text[i].isLetter() && !belegt.contains(text[i].toLower()); };
    qsizetype wahl = -1;
    // Word starts are tried first, then any letter. With "Spiel starten" and belegt "s", neither
    // 's' is free, so the second pass picks 'p' and gives "S&piel starten".
    for (qsizetype i = 0; i < text.size() && wahl < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && frei(i)) wahl = i;
    for (qsizetype i = 0; i < text.size() && wahl < 0; ++i)
        if (frei(i)) wahl = i;
    if (wahl < 0) return text;
    QString mit = text;
    mit.insert(wahl, u'&');
    return mit;
}

QString belegteZugriffstasten(const QWidget *fenster) {
    QString belegt;
    auto nehmen = [&belegt](const QString &text) {
        const QChar taste = zugriffstaste(text);
        if (!taste.isNull()) belegt.append(taste);
    };
    // findChildren searches the whole tree, so controls in nested widgets of the same window count
    // too.
    for (const QAbstractButton *k : fenster->findChildren<QAbstractButton *>()) nehmen(k->text());
    for (const QLabel *l : fenster->findChildren<QLabel *>())
        if (l->buddy() != nullptr) nehmen(l->text());
    for (const QMenuBar *leiste : fenster->findChildren<QMenuBar *>())
        for (const QAction *a : leiste->actions()) nehmen(a->text());
    return belegt;
}

QPushButton *knopf(QWidget *eltern, const QString &text, const QString &name, Eingabetaste taste, const QString &tipp) {
    const QWidget *fenster = eltern != nullptr ? eltern->window() : nullptr;
    auto *k =
        new QPushButton(fenster != nullptr ? mitZugriffstaste(text, belegteZugriffstasten(fenster)) : text, eltern);
    k->setObjectName(name);
    if (!tipp.isEmpty()) k->setToolTip(tipp);
    if (taste == Eingabetaste::Drueckt) k->setDefault(true);
    // Ignoriert turns off autoDefault so focus cannot make it take Enter. Fokus leaves Qt's
    // settings as they are.
    if (taste == Eingabetaste::Ignoriert) k->setAutoDefault(false);
    return k;
}

QRadioButton *wahlknopf(QWidget *eltern, const QString &text, const QString &name) {
    const QWidget *fenster = eltern != nullptr ? eltern->window() : nullptr;
    auto *option =
        new QRadioButton(fenster != nullptr ? mitZugriffstaste(text, belegteZugriffstasten(fenster)) : text, eltern);
    option->setObjectName(name);
    return option;
}

QHBoxLayout *knopfZeileRechts(std::initializer_list<QWidget *> knoepfe) {
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    for (QWidget *k : knoepfe) zeile->addWidget(k);
    return zeile;
}

QHBoxLayout *knopfZeileMitte(QWidget *knopf) {
    auto *zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(knopf);
    zeile->addStretch();
    return zeile;
}

QLabel *fensterUeberschrift(QWidget *eltern, const QString &text, const QString &name) {
    auto *label = new QLabel(text, eltern);
    label->setObjectName(name);
    QFont gross = label->font();
    gross.setBold(true);
    // 1.3 times the inherited size: 10 pt becomes 13 pt.
    gross.setPointSizeF(gross.pointSizeF() * 1.3);
    label->setFont(gross);
    return label;
}

QSlider *schieberegler(QWidget *eltern, const Schieberegler &spanne, int wert, const QString &name) {
    auto *regler = new QSlider(Qt::Horizontal, eltern);
    regler->setObjectName(name);
    // The range is set before the value, so a value outside the range is clamped into it.
    regler->setRange(spanne.min, spanne.max);
    regler->setSingleStep(spanne.kleinerSchritt);
    regler->setPageStep(spanne.grosserSchritt);
    regler->setValue(wert);
    return regler;
}

void fensterAnlegen(QWidget *fenster, const QString &name, const QString &titel) {
    fenster->setObjectName(name);
    fenster->setWindowTitle(titel);
    fenster->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void fensterAnlegen(QWidget *fenster, const char *name, const QString &titel) {
    fensterAnlegen(fenster, QString::fromLatin1(name), titel);
}

QVBoxLayout *fensterSpalte(QWidget *fenster, const QMargins &rand) {
    auto *spalte = new QVBoxLayout(fenster);
    spalte->setContentsMargins(rand);
    return spalte;
}

void aufBildschirmMitte(QWidget *fenster) {
    if (const QScreen *bildschirm = fenster->screen()) {
        QRect rahmen = fenster->frameGeometry();
        // For a top-level window, move() places the frame, so the frame's corner is the point
        // moved to.
        rahmen.moveCenter(bildschirm->availableGeometry().center());
        fenster->move(rahmen.topLeft());
    }
}

QSize bildschirmPlatz(const QWidget *fenster) {
    const QScreen *bildschirm = fenster->screen();
    // With no screen there is no limit, and callers clip nothing.
    if (bildschirm == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // Before a window is first shown its frame is not known; a title bar
    // and a border are the most a window system is likely to add.
    QSize rahmen = fenster->frameGeometry().size() - fenster->size();
    // A hidden window may report no frame yet, so at least 16 by 44 is assumed. For example, 1920
    // by 1040 of free area leaves 1904 by 996.
    if (!fenster->isVisible()) rahmen = rahmen.expandedTo(QSize(16, 44));
    return (bildschirm->availableGeometry().size() - rahmen).expandedTo(QSize(1, 1));
}

void hoechstensBildschirm(QWidget *fenster, QSize gewuenscht) {
    if (fenster->isMaximized() || fenster->isFullScreen()) return;
    // Too high for the screen, the content scrolls, and its scroll bar
    // needs room beside it, or a second bar would scroll it sideways.
    const QSize raum = bildschirmPlatz(fenster);
    // For example, a wish of 600 by 1200 on room of 1904 by 996 with a 16-pixel scroll bar becomes
    // 616 by 996.
    if (gewuenscht.height() > raum.height())
        gewuenscht.rwidth() += fenster->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fenster);
    // The window's own maximum size is applied last, so it wins over the screen room and the
    // minimum.
    const QSize ziel = gewuenscht.boundedTo(raum).expandedTo(fenster->minimumSize()).boundedTo(fenster->maximumSize());
    if (ziel != fenster->size()) fenster->resize(ziel);
    // Grown where it stood, it may reach past the screen's edge: it moves
    // back inside.
    const QScreen *bildschirm = fenster->screen();
    // A hidden window's frame is not final, so it is not moved.
    if (bildschirm == nullptr || !fenster->isVisible()) return;
    const QRect frei = bildschirm->availableGeometry();
    const QRect rahmen = fenster->frameGeometry();
    if (frei.contains(rahmen)) return;
    // Each edge is clamped into the free area. With free 0..1919, width 800 and left 1500, x
    // becomes 1120. A frame wider than the screen keeps its left edge at frei.left().
    const int x = std::max(frei.left(), std::min(rahmen.left(), frei.right() + 1 - rahmen.width()));
    const int y = std::max(frei.top(), std::min(rahmen.top(), frei.bottom() + 1 - rahmen.height()));
    fenster->move(x, y);
}

void nebenfensterZeigen(QWidget *fenster, bool &zentriert) {
    // Only the first show is sized and centred; later shows keep where the player put the window.
    if (!zentriert) {
        zentriert = true;
        // Qt would size a window its maker did not size only as it shows
        // it; the middle of the screen needs the size before.
        if (!fenster->testAttribute(Qt::WA_Resized)) fenster->adjustSize();
        hoechstensBildschirm(fenster, fenster->size());
        aufBildschirmMitte(fenster);
    }
    // Only the minimised bit is cleared, so a maximised window stays maximised.
    fenster->setWindowState(fenster->windowState() & ~Qt::WindowMinimized);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

Rollflaeche::Rollflaeche(QWidget *inhalt, QWidget *eltern) : QScrollArea(eltern) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidget(inhalt);
}

QSize Rollflaeche::sizeHint() const {
    // QScrollArea caps its wish at a few dozen lines; this one wants it all.
    const QWidget *inhalt = widget();
    if (inhalt == nullptr) return QScrollArea::sizeHint();
    const QMargins rand = contentsMargins();
    return inhalt->sizeHint().expandedTo(inhalt->minimumSizeHint()) +
           QSize(rand.left() + rand.right(), rand.top() + rand.bottom());
}

QSize Rollflaeche::minimumSizeHint() const {
    const int zeile = fontMetrics().lineSpacing();
    // Twelve lines wide and four high: with 17-pixel line spacing that is 204 by 68.
    return {12 * zeile, 4 * zeile};
}

QAction *menueEintrag(QMenu *menue, const char *name, const QString &text, const QKeySequence &kurz) {
    QAction *a = menue->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(kurz);
    // The entry stays greyed out until menueBefehl enables it and connects it.
    a->setEnabled(false);
    return a;
}

}  // namespace keltosar
