// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/diplomacy/handelab.h"

#include "engine/diplomacy/handel.h"

namespace keltosar {

Handelab::Handelab(Spielstand &s, QWidget *parent)
    : Landwahl(s,
               {QStringLiteral("Handelab"), QString::fromUtf8(kHandelTitel),
                QStringLiteral("Handelsabkommen über 10 Jahre abschließen:"), QStringLiteral("Liste der Staaten"),
                QStringLiteral("Vertrag abschließen"), QStringLiteral("Abkommen abschließen")},
               parent) {
    // Fills the list before the window is first shown, so it opens with the current trade
    // candidates.
    fuellen();
}

void Handelab::fuellen() { liste(handelsKandidaten(s_)); }

void Handelab::abschicken() {
    const Handelsangebot a = handelAnbieten(s_, gewaehlt());
    if (a.meldung) dialoge_.meldung(*a.meldung);
    // Only a sent offer rebuilds the list from handelsKandidaten, so the window stays open and
    // reflects any change that offer made.
    if (a.gesendet) fuellen();
}

}  // namespace keltosar
