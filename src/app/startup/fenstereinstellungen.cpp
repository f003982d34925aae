// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/fenstereinstellungen.h"

#include <QDir>

#include "engine/persist/datei.h"

namespace keltosar {

namespace {

QString fensterDatei() { return QDir::current().absoluteFilePath(QString::fromLatin1(kFensterDatei)); }

}  // namespace

QSettings fensterEinstellungen() { return QSettings(fensterDatei(), QSettings::IniFormat); }

bool fensterEinstellungMerken(const QString &schluessel, const QVariant &wert) {
    // Qt's own writer would follow a link put in the file's place.
    if (!beschreibbar(platzVon(fensterDatei().toStdString()))) return false;
    QSettings einstellungen = fensterEinstellungen();
    einstellungen.setValue(schluessel, wert);
    einstellungen.sync();
    return einstellungen.status() == QSettings::NoError;
}

}  // namespace keltosar
