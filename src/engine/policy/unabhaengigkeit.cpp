// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/unabhaengigkeit.h"

#include <algorithm>

#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

std::optional<Meldung> unabhaengigkeitVerweigert(const Spielstand &s) {
    // The window opens only when Babylonia's Machtbereich has a size above 3.
    if (s.babylonien().Machtbereich.size() > 3) return std::nullopt;
    return Meldung{kUnabhaengigkeitTitel, "  Babylonien hat keine weiteren Provinzen !  ", Symbol::Information};
}

std::vector<int> provinzenNachName(const Spielstand &s) {
    std::vector<int> laender = reichslaenderNachName(s);
    // Babylonia is taken out of the list, so it can never be offered for release.
    std::erase(laender, kBabylonien);
    return laender;
}

Freigabe unabhaengigkeitSchenken(Spielstand &s, Dialoge &d, int provinz) {
    Freigabe f;
    // A selection of 0 means the list is empty. It is refused before the list is built.
    if (provinz == 0) {
        f.meldung = Meldung{kUnabhaengigkeitTitel, "  Du hast keine Provinzen mehr!  ", Symbol::Information};
        return f;
    }
    const std::vector<int> provinzen = provinzenNachName(s);
    // A land missing from the list returns an empty Freigabe; no question is asked and nothing is
    // booked.
    if (std::find(provinzen.begin(), provinzen.end(), provinz) == provinzen.end()) return f;

    Land &p = s.land(provinz);
    Land &ba = s.babylonien();
    if (!d.frage({kUnabhaengigkeitTitel, " Soll die Provinz " + p.LandName + " unabhängig werden ?    ", Symbol::Frage,
                  Knoepfe::JaNein}))
        return f;

    // The palace land is shared out by the lands of the realm as it was.
    const int n = static_cast<int>(codeAnzahl(ba.Machtbereich));

    // The province is released after `n` was counted, so the palace-land cut uses the realm's old
    // size. Its treasury then moves to Babylonia and is set to 0, so the money is not counted
    // twice.
    provinzFreilassen(s, provinz);
    buchen(ba.Kasse, p.Kasse);
    kontoSetzen(p.Kasse, 0);
    // plus32 keeps the score arithmetic within 32 bits.
    s.Score = plus32(s.Score, -200);
    kontoSetzen(s.PalastAecker, palastAeckerOhneEinLand(s.PalastAecker, n));
    berichtHinzufuegen(s, "Der Schatzkanzler schenkt der Provinz " + p.LandName + " die Unabhängigkeit.");
    f.freigegeben = true;
    return f;
}

}  // namespace keltosar
