// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/dateiorte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

#include "app/startup/startsound.h"
#include "engine/persist/einstellungen.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/topliste.h"

// The build tells where it installs and where it builds; a build without
// these (a tool compiled on its own) still finds files beside the program.
#ifndef KELTOSAR_BIN_NACH_DATEN
#define KELTOSAR_BIN_NACH_DATEN "../share/keltosar"
#endif
#ifndef KELTOSAR_DATENORDNER
#define KELTOSAR_DATENORDNER ""
#endif
#ifndef KELTOSAR_BAU_PROGRAMMORDNER
#define KELTOSAR_BAU_PROGRAMMORDNER ""
#endif
#ifndef KELTOSAR_BAU_DATENORDNER
#define KELTOSAR_BAU_DATENORDNER ""
#endif

namespace keltosar {

namespace {

QStringList &gesetzteDatenOrdner() {
    static QStringList ordner;
    return ordner;
}

void dazu(QStringList &liste, const QString &ordner) {
    if (ordner.isEmpty()) return;
    const QString sauber = QDir::cleanPath(ordner);
    if (!liste.contains(sauber)) liste.append(sauber);
}

}  // namespace

QStringList spielDateien() {
    return {QString::fromLatin1(kEinstellungsDatei), QString::fromLatin1(kTopDatei),
            QString::fromLatin1(kAutosaveDatei), QString::fromLatin1(kStartSoundDatei)};
}

QString spielerOrdner(const QString &xdgDataHome, const QString &home) {
    QString basis = xdgDataHome;
    if (basis.isEmpty() || QDir::isRelativePath(basis)) {
        const QString heim = home.isEmpty() ? QDir::homePath() : home;
        basis = heim + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(basis + QStringLiteral("/keltosar"));
}

QString spielerOrdner() { return spielerOrdner(qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME")); }

QString arbeitsordnerWaehlen(const QString &aktuell, const QString &spieler) {
    const QDir hier(aktuell);
    // A folder the game cannot write to is no place for its settings and
    // saved games, whatever it holds (the installed data folder holds the
    // start sound, for one).
    if (!QFileInfo(aktuell).isWritable()) return spieler;
    for (const QString &datei : spielDateien())
        if (QFileInfo(hier.filePath(datei)).isFile()) return aktuell;
    return spieler;
}

QString arbeitsordnerEinrichten() {
    const QString aktuell = QDir::currentPath();
    const QString ziel = arbeitsordnerWaehlen(aktuell, spielerOrdner());
    if (ziel == aktuell) return aktuell;
    if (!QDir().mkpath(ziel) || !QDir::setCurrent(ziel)) {
        std::fprintf(stderr,
                     "Keltosar: Der Ordner %s lässt sich nicht anlegen, das Spiel bleibt in %s. / "
                     "Cannot create %s, the game stays in %s.\n",
                     qPrintable(ziel), qPrintable(aktuell), qPrintable(ziel), qPrintable(aktuell));
        return aktuell;
    }
    return QDir::currentPath();
}

QStringList datenOrdner() {
    if (!gesetzteDatenOrdner().isEmpty()) return gesetzteDatenOrdner();
    QStringList ordner;
    const QString programm =
        QCoreApplication::instance() != nullptr ? QCoreApplication::applicationDirPath() : QString();
    if (!programm.isEmpty()) dazu(ordner, programm + QStringLiteral("/") + QString::fromUtf8(KELTOSAR_BIN_NACH_DATEN));
    dazu(ordner, QString::fromUtf8(KELTOSAR_DATENORDNER));
    // Only the program in the build tree reads from it; the installed one
    // never looks into the folder it happened to be built in.
    const QString bau = QString::fromUtf8(KELTOSAR_BAU_PROGRAMMORDNER);
    if (!programm.isEmpty() && !bau.isEmpty() && QFileInfo(programm) == QFileInfo(bau))
        dazu(ordner, QString::fromUtf8(KELTOSAR_BAU_DATENORDNER));
    return ordner;
}

void datenOrdnerSetzen(const QStringList &ordner) { gesetzteDatenOrdner() = ordner; }

QString datenDatei(const QString &name) {
    const QFileInfo hier(QDir::current().absoluteFilePath(name));
    if (hier.isFile()) return hier.absoluteFilePath();
    for (const QString &ordner : datenOrdner()) {
        const QFileInfo dort(QDir(ordner).absoluteFilePath(name));
        if (dort.isFile()) return dort.absoluteFilePath();
    }
    return {};
}

}  // namespace keltosar
