// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/befehle.h"

#include "engine/policy/anleihen.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/unabhaengigkeit.h"

namespace keltosar {

// These three commands have no refusal; they only run the window and leave the state to it.
void einnahmenEinstellenBefehl(Spielstand &, const Fenster &fenster) { fenster(); }

void ausgabenEinstellenBefehl(Spielstand &, const Fenster &fenster) { fenster(); }

void landVerkaufenBefehl(Spielstand &, const Fenster &fenster) { fenster(); }

bool geldUeberweisenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    return verweigernOderOeffnen(d, geldUeberweisenVerweigert(s), fenster);
}

bool anleihenAusgebenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    // When no window opened, no loan paragraph is written. Otherwise anleiheBerichten runs after
    // the window has closed, whatever the player did in it.
    if (!verweigernOderOeffnen(d, anleiheVerweigert(s), fenster)) return false;
    anleiheBerichten(s);
    return true;
}

bool unabhaengigkeitSchenkenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    return verweigernOderOeffnen(d, unabhaengigkeitVerweigert(s), fenster);
}

}  // namespace keltosar
