// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the barest Qt Widgets program, one
// empty window. It ends the moment its first frame is on the screen, exactly
// as the game does under KELTOSAR_BENCH_EXIT_ON_FIRST_PAINT=1, so that the two
// programs are timed over the same stretch.
#include <QApplication>
#include <QWidget>

#include "app/startup/ersterframe.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    keltosar::beimErstenBildBeenden(app);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    fenster.resize(640, 480);
    fenster.show();
    return QApplication::exec();
}
