// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test by itself: the game as the player starts it (the program
// start, the main window, "Nächste Runde"), offscreen, played by its menu in
// the folder it is started in until it is killed, for tools/absturz.sh. It
// takes the reign the recovery offers, presses "Nächste Runde" again and
// again, saves every third year and switches the sound option (so the
// settings file is written) every fifth; each year the recovery kept is told on
// the error output as "gesichert <Jahr>". A game that ends closes the window
// cleanly.
//
// usage: app_absturz_spieler [YEARS]
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "app/shell/form1.h"
#include "app/startup/programmstart.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/wiederherstellung.h"

using namespace keltosar;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const int jahre = argc > 1 ? std::atoi(argv[1]) : 100000;

    // Whatever window opens is answered as a player in a hurry would: "Ja"
    // or the default, a name in the start dialog, "OK" elsewhere.
    QTimer antworter;
    antworter.setInterval(0);
    QObject::connect(&antworter, &QTimer::timeout, [] {
        QWidget *w = QApplication::activeModalWidget();
        if (w == nullptr) return;
        if (auto *box = qobject_cast<QMessageBox *>(w)) {
            QAbstractButton *k = box->button(QMessageBox::Yes);
            if (k == nullptr) k = box->defaultButton();
            if (k == nullptr) k = box->buttons().value(0);
            if (k != nullptr) k->click();
        } else if (auto *name = w->findChild<QLineEdit *>(QStringLiteral("Text1"));
                   name && w->inherits("keltosar::Splash")) {
            name->setText(QStringLiteral("Absturz"));
            if (auto *los = w->findChild<QPushButton *>(QStringLiteral("Command1"))) los->click();
        } else if (auto *d = qobject_cast<QDialog *>(w)) {
            d->accept();
        }
    });
    antworter.start();

    Form1 form(nullptr, Form1::Aufbau::Spaeter);
    programmStart(form);
    if (form.wiederherstellung() == nullptr || !form.wiederherstellung()->gesperrt()) return 2;
    form.wiederherstellung()->nachSichern = [](int32_t jahr) { std::fprintf(stderr, "gesichert %d\n", int{jahr}); };
    // The menu's own entry: an offscreen window is not always the active
    // one that a shortcut reaches.
    QAction *runde = form.findChild<QAction *>(QStringLiteral("UM_Rundeneu"));
    if (runde == nullptr) return 2;
    for (int k = 0; k < jahre && form.spielstand().laeuft(); ++k) {
        runde->trigger();
        QCoreApplication::processEvents();
        if (k % 3 == 2 && form.spielstand().laeuft())
            (void)SpielSpeichern(form.spielstand(), "Spiel.kel", form.dialoge());
        // The sound option's question is answered "Ja": the settings file is written anew.
        if (k % 5 == 4)
            if (QAction *ton = form.findChild<QAction *>(QStringLiteral("UM_Sound"))) ton->trigger();
    }
    form.close();
    return 0;
}
