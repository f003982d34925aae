// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the barest Qt Widgets program, one
// empty window. It ends the moment its first frame is on the screen, exactly
// as the game does under KELTOSAR_BENCH_EXIT_ON_FIRST_PAINT=1, so that the two
// programs are timed over the same stretch.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

class ErsterFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override {
        if (ereignis->type() == QEvent::Paint && ziel->isWidgetType() && static_cast<QWidget *>(ziel)->isWindow()) {
            // The paint of the window's first frame runs on; the frame is
            // flushed before the event loop takes the next event.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(ziel, ereignis);
    }
};

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    ErsterFrame ersterFrame;
    app.installEventFilter(&ersterFrame);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    fenster.resize(640, 480);
    fenster.show();
    return QApplication::exec();
}
