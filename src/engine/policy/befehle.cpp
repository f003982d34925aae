#include "engine/policy/befehle.h"

#include "engine/policy/anleihen.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/unabhaengigkeit.h"

namespace keltosar {

namespace {

// The common shape: a refusal is shown instead of the window.
template <typename Verweigert>
bool oeffnen(const Spielstand &s, Dialoge &d, Verweigert verweigert, const Fenster &fenster) {
    if (const auto nein = verweigert(s)) {
        d.meldung(*nein);
        return false;
    }
    fenster();
    return true;
}

}  // namespace

void einnahmenEinstellenBefehl(Spielstand &, const Fenster &fenster) { fenster(); }

void ausgabenEinstellenBefehl(Spielstand &, const Fenster &fenster) { fenster(); }

void landVerkaufenBefehl(Spielstand &, const Fenster &fenster) { fenster(); }

bool geldUeberweisenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    return oeffnen(s, d, geldUeberweisenVerweigert, fenster);
}

bool anleihenAusgebenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    if (!oeffnen(s, d, anleiheVerweigert, fenster)) return false;
    anleiheBerichten(s);
    return true;
}

bool unabhaengigkeitSchenkenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    return oeffnen(s, d, unabhaengigkeitVerweigert, fenster);
}

}  // namespace keltosar
