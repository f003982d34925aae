// SPDX-License-Identifier: GPL-3.0-or-later
// The building blocks the game's windows share: push buttons and the rows
// they stand in, headings, sliders, menu entries.
#pragma once

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMargins>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QString>
#include <initializer_list>
#include <utility>

#include "engine/base/schieberegler.h"

class QDialog;
class QMenu;
class QRadioButton;
class QVBoxLayout;

namespace keltosar {

// What Enter does to a button in a dialog.
enum class Eingabetaste {
    Drueckt,    // the window's default button: Enter presses it
    Ignoriert,  // never takes Enter, not even while it has the focus
    Fokus,      // Qt's own rule: Enter presses it while it has the focus
};

// A button with the control name the window's code and tests know it by,
// and its tooltip if it has one. It gets an access key (Alt + a letter of its
// caption) that no control made before it in the same window uses, so every
// dialog can be played from the keyboard; a window makes its buttons after
// its other controls.
QPushButton *knopf(QWidget *eltern, const QString &text, const QString &name, Eingabetaste taste,
                   const QString &tipp = QString());

// An option of a group, with the control name the tests know it by. Like a
// button it gets an access key no control made before it in its window
// uses, so every choice can be made from the keyboard; a caption that marks
// its own key keeps it.
QRadioButton *wahlknopf(QWidget *eltern, const QString &text, const QString &name);

// The caption with its access key marked: the first letter of a word whose
// key is not in `belegt` (lower case), else any letter not in it. A caption
// that has a key already, or whose letters are all taken, stays as it is.
QString mitZugriffstaste(const QString &text, const QString &belegt);

// The access keys a window's buttons, labels and menu bar take (lower case).
QString belegteZugriffstasten(const QWidget *fenster);

// The buttons side by side at the right edge, in the given order.
QHBoxLayout *knopfZeileRechts(std::initializer_list<QWidget *> knoepfe);

// One button in the middle.
QHBoxLayout *knopfZeileMitte(QWidget *knopf);

// A window's heading: bold, larger than the text below it.
QLabel *fensterUeberschrift(QWidget *eltern, const QString &text, const QString &name);

// A horizontal slider with the range and steps the rules give, standing at `wert`.
QSlider *schieberegler(QWidget *eltern, const Schieberegler &spanne, int wert, const QString &name);

// What every game dialog starts with: its control name, its title, and no
// "?" button in the title bar (the game has no context help).
void fensterAnlegen(QWidget *fenster, const QString &name, const QString &titel);
void fensterAnlegen(QWidget *fenster, const char *name, const QString &titel);

// The game's dialog margins.
inline constexpr QMargins kFensterRand{22, 18, 22, 16};

// The column the dialogs are laid out in, with the game's dialog margins or
// a window's own.
QVBoxLayout *fensterSpalte(QWidget *fenster, const QMargins &rand = kFensterRand);

// Moves the window, frame and all, to the middle of the screen it is on.
void aufBildschirmMitte(QWidget *fenster);

// The room a window may take on its screen: the free area (without the
// desktop's panels), less the frame the window system draws around it.
QSize bildschirmPlatz(const QWidget *fenster);

// Gives a window beside the game the size it asks for, but never more than
// its screen has room for; what does not fit then scrolls. A maximised
// window is left as it is.
void hoechstensBildschirm(QWidget *fenster, QSize gewuenscht);

// Shows a window that stays open beside the game: in the middle of the
// screen the first time (`zentriert` remembers it), at the size its maker
// gave it or else at the size of its content, never larger than the screen,
// restored from the task bar (a maximised window stays maximised), and
// brought to the front.
void nebenfensterZeigen(QWidget *fenster, bool &zentriert);

// A scroll area that asks for all the room its content needs, so that the
// window holding it takes exactly the size of its content, no grey band
// below it; only where the screen is smaller does it scroll. It can shrink
// to a few lines.
class Rollflaeche : public QScrollArea {
public:
    explicit Rollflaeche(QWidget *inhalt, QWidget *eltern = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// Shows a window modally: it is made when its command opens it and gone when
// it closes.
template <typename Fenster, typename... Args>
void fensterZeigen(Args &&...args) {
    Fenster fenster(std::forward<Args>(args)...);
    fenster.exec();
}

// A menu entry with the control name the tests know it by. It is greyed out
// until a room connects it to its command.
QAction *menueEintrag(QMenu *menue, const char *name, const QString &text, const QKeySequence &kurz = {});

// Connects an entry to its command and switches it on.
template <typename Befehl>
void menueBefehl(QAction *eintrag, QObject *empfaenger, Befehl befehl) {
    eintrag->setEnabled(true);
    QObject::connect(eintrag, &QAction::triggered, empfaenger, befehl);
}

}  // namespace keltosar
