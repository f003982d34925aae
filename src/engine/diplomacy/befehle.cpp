#include "engine/diplomacy/befehle.h"

#include "engine/diplomacy/handel.h"

namespace keltosar {

bool handelsabkommenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    if (const auto nein = handelVerweigert(s)) {
        d.meldung(*nein);
        return false;
    }
    fenster();
    return true;
}

void handelsInfoBefehl(const Spielstand &s, Dialoge &d) { d.meldung(handelsInfo(s)); }

}  // namespace keltosar
