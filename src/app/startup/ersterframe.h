// SPDX-License-Identifier: GPL-3.0-or-later
// For timing the start-up from outside: an event filter on the application
// that ends the program as soon as its first window's first frame is on the
// screen, without writing anything. The game installs it under
// KELTOSAR_BENCH_EXIT_ON_FIRST_PAINT=1, and the benchmark's empty window
// always, so that both are timed over the same stretch.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace keltosar {

class ErsterFrameBeendet : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override {
        if (ereignis->type() == QEvent::Paint && ziel->isWidgetType() && static_cast<QWidget *>(ziel)->isWindow()) {
            // The rest of the frame is painted and flushed before the event
            // loop takes the next event.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

}  // namespace keltosar
