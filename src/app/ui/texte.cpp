// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/texte.h"

#include "engine/state/spielstand.h"

namespace keltosar {

// The order matters: CR LF pairs become one LF first. Replacing lone CRs first would turn "a\r\nb"
// into "a\n\nb"; this way it gives "a\nb".
QString anzeigeText(std::string_view utf8) {
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString versionsText() { return QStringLiteral(KELTOSAR_VERSION_LABEL); }

QString fensterTitel() { return QStringLiteral("Keltosar - ") + versionsText(); }

// Each length in kSpieldauern, in list order, claims the first of its digits that no earlier
// length has claimed. The '&' goes before that digit, making it the Alt key. With 100 listed
// before 1000, for example, 100 takes '1' and 1000 gets "1&000 Jahre".
QString spieldauerText(int32_t dauer) {
    QString text = QString::number(dauer) + QStringLiteral(" Jahre");
    QString belegt;
    for (const int32_t d : kSpieldauern) {
        const QString ziffern = QString::number(d);
        for (qsizetype i = 0; i < ziffern.size(); ++i) {
            if (belegt.contains(ziffern[i])) continue;
            if (d == dauer) return text.insert(i, u'&');
            belegt += ziffern[i];
            break;
        }
    }
    // A length missing from kSpieldauern, or one whose digits are all taken, comes back without
    // '&'.
    return text;
}

}  // namespace keltosar
