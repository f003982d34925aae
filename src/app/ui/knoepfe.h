// The push buttons of the game's windows and the rows they stand in.
#pragma once

#include <QHBoxLayout>
#include <QPushButton>
#include <QString>
#include <initializer_list>

namespace keltosar {

// What Enter does to a button in a dialog.
enum class Eingabetaste {
    Drueckt,    // the window's default button: Enter presses it
    Ignoriert,  // never takes Enter, not even while it has the focus
    Fokus,      // Qt's own rule: Enter presses it while it has the focus
};

// A button with the control name the window's code and tests know it by,
// and its tooltip if it has one.
QPushButton *knopf(QWidget *eltern, const QString &text, const QString &name, Eingabetaste taste,
                   const QString &tipp = QString());

// The buttons side by side at the right edge, in the given order.
QHBoxLayout *knopfZeileRechts(std::initializer_list<QWidget *> knoepfe);

// One button in the middle.
QHBoxLayout *knopfZeileMitte(QWidget *knopf);

}  // namespace keltosar
