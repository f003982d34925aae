// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/befehle.h"

#include "engine/military/feldzug.h"
#include "engine/military/frieden.h"
#include "engine/military/kriege.h"
#include "engine/military/sieg.h"

namespace keltosar {

bool kriegserklaerungBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    return verweigernOderOeffnen(d, kriegserklaerungVerweigert(s), fenster);
}

void kriegsInfoBefehl(const Spielstand &s, Dialoge &d) { d.meldung(kriegsInfo(s)); }

bool friedenBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    return verweigernOderOeffnen(d, friedenVerweigert(s), fenster);
}

void armeeAufstellenBefehl(Spielstand &, const Fenster &fenster) { fenster(); }

void armeeEntlassenBefehl(Spielstand &s, Dialoge &d) {
    if (s.Infanteristen == 0 && s.Streitwagen == 0) {
        d.meldung({"Armee entlassen", "  Du hast keine Armee aufgestellt !  ", Symbol::Information});
        return;
    }
    d.meldung({"Armee entlassen", "  Alle Soldaten gehen nun ihren zivilen Berufen nach !  ", Symbol::Information});
    s.Infanteristen = 0;
    s.Streitwagen = 0;
}

bool feldzugBefehl(Spielstand &s, Zufall &z, Dialoge &d, const Feldzugfenster &fenster) {
    std::optional<Schlachtbefehl> befehl;
    const bool geoeffnet = verweigernOderOeffnen(d, feldzugVerweigert(s), [&] {
        s.Gegner = 0;
        befehl = fenster();
    });
    // A target that belongs to no realm makes no campaign.
    if (!geoeffnet || !befehl || befehl->Gegner == 0) return false;
    s.Angreifer = kAus;
    schlacht(s, z, d, *befehl, [&](const SchlachtBericht &) { siegWahlFenster(s, z, d, *befehl); });
    // Attacked this year, whatever came of it; a war that ended with the
    // enemy's fall has no slot left to mark.
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (s.Kriege(1, k) == befehl->Gegner) s.Kriege(2, k) = kFeldzugGefuehrt;
    return true;
}

}  // namespace keltosar
