// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/events/abspaltung.h"

#include <array>

#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/reich.h"

namespace keltosar {

namespace {

// Why a province of Babylonia is lost, by the drawn reason 1..5; the land's
// name stands between the two halves.
constexpr std::array<std::array<const char *, 2>, 5> kBabylonischeGruende = {{
    {"Durch den gemeinen Verrat eines hohen Beamten spaltet sich die babylonische Provinz ",
     " ab und wird unabhängig."},
    {"Der König gibt seinem Schwiegersohn die babylonische Provinz ", " als selbständiges Königreich."},
    {"Nach Unruhen in der babylonischen Provinz ", " erklärt eine elitäre Minderheit die Unabhängigkeit."},
    {"Kriegerische Nomaden besetzen die babylonische Provinz ", " und jagen den Statthalter aus dem Land."},
    {"Der König verliert die babylonische Provinz ", " nach einer Wette an den Oberpriester."},
}};

// y is the seceding province and h the realm it leaves; the two names are placed differently in
// each sentence. Any m outside 1 to 4 gets the merchants' uprising, which is reason 5.
std::string fremderGrund(int m, const std::string &y, const std::string &h) {
    switch (m) {
        case 1:
            return "In berauschtem Zustand schenkt der Herrscher von " + h + " seiner Provinz " + y +
                   " die Unabhängigkeit.";
        case 2:
            return "Der Herrscher von " + h + " setzt seinen Bruder als König von " + y + " ein.";
        case 3:
            return "Nach rebellischen Unruhen erklärt " + y + " die Unabhängigkeit von " + h + ".";
        case 4:
            return "Rebellische Nomaden rufen die Unabhängigkeit von " + y + " gegenüber " + h + " aus.";
        default:
            return "Nach einem Aufstand der Kaufleute erklärt " + y + " die Unabhängigkeit von " + h + ".";
    }
}

// Int(Rnd x seiten) + 1, computed in double as every draw of the game is.
int wuerfel(Zufall &z, int seiten) { return static_cast<int>(abrunden(static_cast<double>(z.rnd()) * seiten)) + 1; }

}  // namespace

// There are one or two draws after the reseed. The land is always drawn, and the reason only when
// provinzSpaltetSichAb names the realm it leaves, so the number of draws depends on the outcome.
void Abspaltung(Spielstand &s, Zufall &z, Dialoge &d) {
    z.reseed();
    // rnd is below 1, so the result lies in 1 to kLaender; a draw of 0.99 on five sides gives
    // floor(4.95) + 1 = 5.
    const int y = wuerfel(z, kLaender);
    // Babylonia and every other independent land: nothing happens.
    const auto kopf = provinzSpaltetSichAb(s, y);
    if (!kopf) return;
    const int h = *kopf;
    // The drawn reason lies in 1 to 5, so m - 1 below indexes the five reasons of Babylonia
    // without going out of range.
    const int m = wuerfel(z, 5);
    const std::string &name = s.land(y).LandName;

    if (h == kBabylonien) {
        const auto &grund = kBabylonischeGruende[static_cast<std::size_t>(m - 1)];
        const std::string absatz = grund[0] + name + grund[1];
        // The palace land shrinks in proportion to the lands kept.
        const auto n = static_cast<int64_t>(codeAnzahl(s.babylonien().Machtbereich));
        // Saturates instead of wrapping near the 32-bit minimum.
        s.Score = plus32(s.Score, -25);
        const int32_t aecker =
            n == 1 ? 0
                   : in32(static_cast<double>(s.PalastAecker) / static_cast<double>(n + 1) * static_cast<double>(n));
        // The difference is booked instead of the account being set. The subtraction is done in 64
        // bits, so it cannot overflow.
        buchen(s.PalastAecker, static_cast<int64_t>(aecker) - s.PalastAecker);
        // Only Babylonia's loss opens a dialog; the detailed reason goes to the report after it.
        d.meldung(
            {"Keltosar",
             "  Die babylonische Provinz " + name + " ist unabhängig!   \r\n  Einzelheiten siehe im Jahres-Report.",
             Symbol::Information});
        berichtHinzufuegen(s, absatz);
    } else {
        // A foreign secession is only reported; score and palace land stay as they are.
        berichtHinzufuegen(s, fremderGrund(m, name, s.land(h).LandName));
    }
    // Shown in both branches, even when a foreign secession left the score unchanged.
    d.scoreAnzeigen(s.Score);
}

}  // namespace keltosar
