#include "app/startup/programmstart.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cmath>

#include "app/shell/form1.h"
#include "app/startup/optionen.h"
#include "app/startup/splash.h"
#include "app/startup/startsound.h"
#include "app/ui/texte.h"
#include "engine/state/neuesspiel.h"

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

void programmStart(Form1 &form) {
    Spielstand &s = form.spielstand();
    optionenLesen(s);
    s.Supersav = kAus;
    form.optionenAnzeigen();
    form.setWindowTitle(fensterTitel());
    s.Jahr = kStartjahr;
    form.jahrAnzeigen();
    s.Pi = 4.0 * std::atan(1.0);
    {
        Splash splash(s, &form);
        splash.exec();
    }
    NeuesSpiel(s, form.zufall());
    form.anzeigenAktualisieren();
    form.startSound().spielen(s.Flag02);
    form.zentrieren();
    form.show();
}

}  // namespace keltosar
