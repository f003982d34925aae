// SPDX-License-Identifier: GPL-3.0-or-later
// The application object with the last guard. The rules never throw for game
// reasons, but a fault in the program must not end it with the player's game:
// an exception that escapes a command is caught before it reaches the event
// loop, the player is told, the game is saved beside the automatic save, and
// the game goes on.
#pragma once

#include <QApplication>
#include <QPointer>
#include <string>

namespace keltosar {

class Form1;

class Anwendung : public QApplication {
public:
    Anwendung(int &argc, char **argv);

    // The main window whose game the guard keeps; without one it only reports.
    void bewahren(Form1 *form) { form_ = form; }

    bool notify(QObject *empfaenger, QEvent *ereignis) override;

    // What the guard does with an exception that reached it: the emergency
    // save, then the message. Never throws. A fault while a message is
    // already open is only logged, so that faults cannot pile up boxes.
    void fehlerAbfangen(const std::string &was) noexcept;

    // How many exceptions the guard has caught.
    int abgefangen() const { return abgefangen_; }

private:
    QPointer<Form1> form_;
    bool meldet_ = false;
    int abgefangen_ = 0;
};

// The message after an unforeseen fault: what happened and where the game
// was saved (`gesichert` false: it could not be, or there was nothing to save).
std::string notfallText(const std::string &was, bool gesichert, const std::string &pfad);

}  // namespace keltosar
