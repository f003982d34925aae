// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/fenstereinstellungen.h"

#include <QDir>

namespace keltosar {

QSettings fensterEinstellungen() {
    return QSettings(QDir::current().absoluteFilePath(QString::fromLatin1(kFensterDatei)), QSettings::IniFormat);
}

}  // namespace keltosar
