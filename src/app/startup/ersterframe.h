// SPDX-License-Identifier: GPL-3.0-or-later
// A task for the moment a window's first frame is on the screen. Watching
// one window, it waits for that window; watching the application, for the
// first window of all. The program start builds the main window behind the
// start dialog this way, and the start-up is timed with it from outside.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace keltosar {

class NachErstemBild : public QObject {
public:
    NachErstemBild(std::function<void()> aufgabe, QObject *parent) : QObject(parent), aufgabe_(std::move(aufgabe)) {}

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override {
        if (!gemalt_ && ereignis->type() == QEvent::Paint && ziel->isWidgetType() &&
            static_cast<QWidget *>(ziel)->isWindow()) {
            gemalt_ = true;
            // The rest of the frame is painted and flushed before the event
            // loop takes the next event.
            QTimer::singleShot(0, this, aufgabe_);
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    std::function<void()> aufgabe_;
    bool gemalt_ = false;
};

// Runs `aufgabe` once, right after the first frame of `fenster`; the watcher
// goes with the window.
inline void nachErstemBild(QWidget &fenster, std::function<void()> aufgabe) {
    fenster.installEventFilter(new NachErstemBild(std::move(aufgabe), &fenster));
}

// For timing the start-up from outside: the program ends as soon as its
// first window's first frame is on the screen, without writing anything.
// The game does this under KELTOSAR_BENCH_EXIT_ON_FIRST_PAINT=1, and the
// benchmark's empty window always, so that both are timed over the same
// stretch.
inline void beimErstenBildBeenden(QCoreApplication &app) {
    app.installEventFilter(new NachErstemBild(
        [] {
            std::fflush(nullptr);
            std::_Exit(0);
        },
        &app));
}

}  // namespace keltosar
