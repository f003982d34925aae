// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sim/spielende.h"

#include "engine/base/zahlen.h"
#include "engine/policy/pleite.h"
#include "engine/sim/wirtschaft.h"
#include "engine/state/laender.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

// Years count down, so the game runs while Jahr lies above the end year; only exact equality
// counts as the limit, and the year turn steps any year still above it back by one.
bool zeitGrenzeErreicht(const Spielstand &s) { return s.Jahr == s.endjahr(); }

// The text quotes the chosen length in Spieldauer, not a count of the turns actually played.
Meldung spielendeMeldung(const Spielstand &s) {
    return {"Spielende !",
            "   Genug gespielt, oder...\r\n   Nach " + std::to_string(s.Spieldauer) +
                " Jahren endet dieses Spiel.   \r\n\r\n   Ich hoffe, es hat Spaß gemacht...",
            Symbol::Information};
}

std::string verlorenText(const Spielstand &s) {
    if (s.BankrottZaehler == 0)
        return "Dreimal Staatsbankrott in nur einem Jahrhundert!\r\n\r\n"
               "Das hält die stärkste Volkswirtschaft nicht aus.\r\n"
               "Die Bürger jagen dich zum Teufel. Pack deine Siebensachen.\r\n\r\n"
               "Du hast dieses Spiel verloren!";
    if (!s.babylonien().unabhaengig())
        return "Babylonien wurde von einer fremden Macht erobert!\r\n\r\n"
               "Der König ist hastig ins Exil abgereist.\r\n"
               "Auch du solltest schleunigst deine Siebensachen packen, denn deine Aufgabe ist hiermit beendet.\r\n\r\n"
               "Du hast dieses Spiel verloren!";
    // A lost game always has one of the two causes; a hand-made state may not.
    return "Du hast dieses Spiel verloren!";
}

// The penalty is taken before `vorher` runs, so a year recorded there already carries the reduced
// score.
void verlorenFenster(Spielstand &s, Dialoge &d, const VorDemFenster &vorher) {
    s.Score = plus32(s.Score, -900);
    if (vorher) vorher();
    d.verloren(verlorenText(s));
}

bool staatsbankrottPruefen(Spielstand &s, Zufall &z, Dialoge &d, const TopEintragen &top,
                           const VorDemFenster &vorDemVerlorenFenster) {
    // Babylonia's cap is 30 million per land, while foreign realms use 24 million in fremdKasse.
    const double grenze = Schuldengrenze(s.EinwohnerVorjahr, provinzAnzahl(s, kBabylonien), 30000000.0);
    // Only a treasury total strictly below minus the limit is a bankruptcy; a total exactly at the
    // limit passes.
    if (!(s.SchatzSumme < -grenze)) return false;

    // A counter already at 0 in a running game cannot come from play; it
    // ends the game like the last allowed bankruptcy rather than going negative.
    if (s.BankrottZaehler <= 1) {
        // The year turn resets the counter to 3 in every year divisible by 100: 3 becomes 2, then
        // 1, and the third bankruptcy sets 0 and stops the game.
        s.BankrottZaehler = 0;
        s.SpielLaeuft = kAus;
    } else {
        --s.BankrottZaehler;
    }
    if (s.laeuft()) {
        // An answer outside 1 to the number of measures applies none, and the year goes on either
        // way.
        const int massnahme = d.pleite(pleiteSchatzText(s));
        if (massnahme >= 1 && massnahme <= static_cast<int>(kPleiteMassnahmen.size()))
            pleiteMassnahme(s, z, d, massnahme);
        return false;
    }
    verlorenFenster(s, d, vorDemVerlorenFenster);
    if (top) top(s, d);
    return true;
}

}  // namespace keltosar
