// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/feldzugfenster.h"

#include "engine/military/feldzug.h"

namespace keltosar {

// Unlike the other list windows shown, this one passes schliessenVerwirft as true.
Feldzug::Feldzug(Spielstand &s, QWidget *parent)
    : Landwahl(s,
               {QStringLiteral("Feldzug"), QStringLiteral("Einen Feldzug durchführen"),
                QStringLiteral("Einen Feldzug durchführen:"), QStringLiteral("Liste der Provinzen"),
                QStringLiteral("Feldzug"), QStringLiteral("Feldzug beginnen"), QStringLiteral("nach:"),
                /*schliessenVerwirft=*/true},
               parent) {
    liste(feldzugZiele(s_));
}

void Feldzug::abschicken() {
    const Feldzugstart f = feldzugStarten(s_, gewaehlt());
    if (f.meldung) dialoge_.meldung(*f.meldung);
    // Without orders the window stays open. With orders it stores them for befehl() and closes, so
    // the caller reads them after exec returns.
    if (!f.befehl) return;
    befehl_ = f.befehl;
    accept();
}

}  // namespace keltosar
