// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/texte.h"

namespace keltosar {

QString anzeigeText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString versionsText() { return QStringLiteral(KELTOSAR_VERSION_LABEL); }

QString fensterTitel() { return QStringLiteral("Keltosar - ") + versionsText(); }

}  // namespace keltosar
