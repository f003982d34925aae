// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/friedensvertrag.h"

#include "engine/military/frieden.h"

namespace keltosar {

Friedensvertrag::Friedensvertrag(Spielstand &s, QWidget *parent)
    : Landwahl(s,
               {QStringLiteral("Friedensvertrag"), QString::fromUtf8(kFriedenTitel),
                QStringLiteral("Einen Friedensvertrag schließen:"), QStringLiteral("Liste der Kriegsparteien"),
                QStringLiteral("Frieden schließen"), QStringLiteral("Frieden abschließen")},
               parent) {
    // The constructor and abschicken both use fuellen, so the list is built the same way both
    // times.
    fuellen();
}

void Friedensvertrag::fuellen() { liste(friedensKandidaten(s_)); }

void Friedensvertrag::abschicken() {
    const Friedensangebot a = friedenAnbieten(s_, gewaehlt());
    if (a.meldung) dialoge_.meldung(*a.meldung);
    // After an offer is sent, the list is rebuilt from friedensKandidaten and the window stays
    // open for further offers.
    if (a.gesendet) fuellen();
}

}  // namespace keltosar
