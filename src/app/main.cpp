// SPDX-License-Identifier: GPL-3.0-or-later
// Keltosar: Babylonia, 1700 BC. The program starts here and hands over to
// the main window.
#include <QApplication>
#include <exception>

#include "app/shell/anwendung.h"
#include "app/shell/form1.h"
#include "app/startup/befehlszeile.h"
#include "app/startup/dateiorte.h"
#include "app/startup/ersterframe.h"
#include "app/startup/programmstart.h"
#include "app/ui/kunst.h"

int main(int argc, char *argv[]) {
    // "--help", "--version" and a missing display are answered without a window.
    if (const auto ende = keltosar::vorDemStart(argc, argv)) return *ende;
    keltosar::AnzeigeWaechter waechter;
    keltosar::Anwendung app(argc, argv);
    waechter.geschafft();
    if (qEnvironmentVariableIntValue("KELTOSAR_BENCH_EXIT_ON_FIRST_PAINT") == 1) keltosar::beimErstenBildBeenden(app);
    if (const auto ende = keltosar::uebrigeArgumente()) return *ende;
    QApplication::setApplicationName(QStringLiteral("Keltosar"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(keltosar::kDesktopId));
    QApplication::setWindowIcon(keltosar::kunstSymbol(keltosar::kunst::kProgrammsymbol));
    keltosar::deutscheUebersetzungLaden(app);
    // The game's own folder, or the player's folder when started from elsewhere.
    keltosar::arbeitsordnerEinrichten();

    // The start dialog comes first; the main window is built behind it.
    keltosar::Form1 form(nullptr, keltosar::Form1::Aufbau::Spaeter);
    app.bewahren(&form);
    QObject::connect(&form, &keltosar::Form1::beendet, &app, &QApplication::quit, Qt::QueuedConnection);
    // Faults inside a command are caught by the application's guard; this
    // one takes what happens outside the event loop, so that the program
    // never ends by abort.
    try {
        keltosar::programmStart(form);
        return QApplication::exec();
    } catch (const std::exception &fehler) {
        app.fehlerAbfangen(fehler.what());
    } catch (...) {
        app.fehlerAbfangen("unbekannter Fehler");
    }
    return 1;
}
