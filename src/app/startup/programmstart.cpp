// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/programmstart.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "app/shell/form1.h"
#include "app/startup/ersterframe.h"
#include "app/startup/splash.h"
#include "app/startup/startsound.h"
#include "app/ui/texte.h"
#include "engine/persist/einstellungen.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/startup/befehle.h"

namespace keltosar {

bool deutscheUebersetzungLaden(QCoreApplication &app) {
    // Whatever the desktop speaks, the game is German: Qt's own windows
    // write dates, sizes and numbers the German way too.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzung);
}

namespace {

// A reign the last program left behind when it did not end cleanly: the
// player is asked before anything else whether to go on with it.
bool fortsetzungAngeboten(Form1 &form, Wiederherstellung &w) {
    if (!w.sperren()) return false;
    const auto gefunden = w.gefunden();
    if (!gefunden) return false;
    const bool fortgesetzt = form.dialoge().frage(fortsetzungsFrage(*gefunden)) && w.fortsetzen(form.spielstand());
    if (!fortgesetzt) w.entfernen();
    return fortgesetzt;
}

}  // namespace

void programmStart(Form1 &form) {
    Spielstand &s = form.spielstand();
    programmstart(s, einstellungenLesen(s.Dateien.einstellungen));
    form.setWindowTitle(fensterTitel());
    auto wiederherstellung = std::make_unique<Wiederherstellung>(s.Dateien);
    const bool fortgesetzt = fortsetzungAngeboten(form, *wiederherstellung);
    form.wiederherstellungHalten(std::move(wiederherstellung));
    if (!fortgesetzt) {
        spielBeginnen(s, form.zufall(), [&] {
            Splash splash(s, &form);
            // The player sees the start dialog before the main window, so the
            // main window's menus and map are built once the dialog is on the
            // screen, not before it.
            nachErstemBild(splash, [&form] { form.aufbauen(); });
            splash.exec();
        });
    }
    form.aufbauen();
    if (fortgesetzt) form.machtbereichZeichnen();
    form.optionenAnzeigen();
    form.anzeigenAktualisieren();
    form.startSound().spielen(s.Flag02);
    form.zentrieren();
    form.show();
}

}  // namespace keltosar
