// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/kriegsver.h"

#include "engine/military/kriege.h"

namespace keltosar {

Kriegsver::Kriegsver(Spielstand &s, QWidget *parent)
    : Landwahl(s,
               {QStringLiteral("Kriegsver"), QStringLiteral("Krieg erklären"), QStringLiteral("Den Krieg erklären:"),
                QStringLiteral("Liste der Staaten"), QStringLiteral("Krieg erklären"),
                QStringLiteral("Kriegserklärung abschicken"), QStringLiteral("gegen:")},
               parent) {
    // The list holds the states that kriegsKandidaten returns when the window opens.
    liste(kriegsKandidaten(s_));
}

void Kriegsver::abschicken() {
    const Kriegserklaerung k = kriegErklaeren(s_, gewaehlt());
    // Unlike the trade and peace windows, the list is rebuilt after every attempt, whether or not
    // a declaration was made.
    if (k.meldung) dialoge_.meldung(*k.meldung);
    // The window stays open for the next declaration.
    liste(kriegsKandidaten(s_));
}

}  // namespace keltosar
