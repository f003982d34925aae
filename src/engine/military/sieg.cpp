// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/sieg.h"

#include <cmath>

#include "engine/base/zahlen.h"
#include "engine/military/kriege.h"
#include "engine/state/bericht.h"
#include "engine/state/reich.h"

namespace keltosar {

namespace {

constexpr std::string_view kUmbruch = "\r\n";

// The paragraph goes into the report without its last line break.
void berichten(Spielstand &s, const std::string &absatz) {
    berichtHinzufuegen(s, std::string_view(absatz).substr(0, absatz.size() - kUmbruch.size()));
}

Meldung siegMeldung(std::string text) { return {kSiegTitel, std::move(text), Symbol::Ausrufezeichen}; }

Meldung pluendern(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl) {
    Land &feld = s.land(befehl.Schlachtfeld);
    // A land in debt is plundered too: what counts is how much money moves there.
    const double betrag = std::abs(static_cast<double>(feld.Kasse));
    const auto gewollt = static_cast<int64_t>(abrunden(static_cast<double>(z.rnd()) * betrag));
    // The army carries off what the royal treasury can still hold.
    const int64_t beute = umbuchen(feld.Kasse, s.babylonien().Kasse, gewollt);
    std::string p = "Die babylonische Armee hat " + feld.LandName +
                    " verwüstet und geplündert.   \r\nMan packt ein: " + geldFormat(beute) + "\r\n";
    berichten(s, p);
    return siegMeldung(p + "\r\n");
}

Meldung erobern(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl) {
    const Land &feld = s.land(befehl.Schlachtfeld);
    const int wurf = static_cast<int>(abrunden(static_cast<double>(z.rnd()) * 6.0)) + 1;
    std::string p = "Die babylonische Armee versucht " + feld.LandName + " zu erobern...   \r\n";
    std::optional<Eroberung> eroberung;
    if (wurf >= feld.Befestigung) eroberung = keltosar::erobern(s, kBabylonien, befehl.Schlachtfeld);
    // Only a damaged state can refuse a conquest the dice allowed; then the
    // land holds, as it would against a lower throw.
    if (!eroberung) {
        s.Score = plus32(s.Score, -10);
        p += feld.LandName + " hält dem Eroberungsversuch stand!\r\n";
        berichten(s, p);
        return siegMeldung(p);
    }
    p += feld.LandName + " ist erobert!\r\n";
    buchen(s.PalastAecker, int32_t{100000});
    s.Score = plus32(s.Score, 100);
    // Taking the enemy's only land or its home land ends the war; a
    // province taken from a larger realm leaves it going.
    if (eroberung->art != Eroberungsart::Provinz) kriegBeenden(s, befehl.Gegner);
    if (eroberung->art == Eroberungsart::Reichskopf)
        p += s.land(befehl.Gegner).LandName + " wurde zerschlagen. Alle Provinzen werden zu selbständigen Reichen.\r\n";
    berichten(s, p);
    return siegMeldung(p + "\r\n");
}

}  // namespace

SiegLage siegLage(const Spielstand &s, const Schlachtbefehl &befehl) {
    return {befehl.Schlachtfeld, "Die babylonische Armee hat eine Schlacht in " + s.land(befehl.Schlachtfeld).LandName +
                                     " gewonnen.\r\nWas möchtest du als nächstes tun?"};
}

std::optional<Meldung> siegAusfuehren(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl, int wahl) {
    if (wahl < kAbziehen || wahl > kEroberungsversuch) return std::nullopt;
    z.reseed();
    if (wahl == kPluendern) return pluendern(s, z, befehl);
    if (wahl == kEroberungsversuch) return erobern(s, z, befehl);
    return std::nullopt;
}

void siegWahlFenster(Spielstand &s, Zufall &z, Dialoge &d, const Schlachtbefehl &befehl) {
    const int wahl = d.siegWahl(siegLage(s, befehl));
    if (const auto meldung = siegAusfuehren(s, z, befehl, wahl)) d.meldung(*meldung);
}

}  // namespace keltosar
