// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>
#include <vector>

#include "driver/befehle.h"
#include "engine/military/armee.h"
#include "engine/military/befehle.h"
#include "engine/military/feldzug.h"
#include "engine/military/kriege.h"

namespace keltosar::driver {

namespace {

// "&Kriegserklärung": the window, one press of "Krieg erklären" for each
// entry of `gegen`, then "Fenster schließen".
Aktion kriegserklaerung(Argumente &a) {
    const Json &gegen = a.pflicht("gegen");
    const std::vector<std::optional<int>> laender = landWahlen(gegen, a.wo("gegen"));
    return [laender](Lauf &l) {
        kriegserklaerungBefehl(l.s, l.d, [&] {
            for (const std::optional<int> &wahl : laender) {
                const int land = gewaehltesLand(l.s, kriegsKandidaten(l.s), wahl, "\"gegen:\"");
                const Kriegserklaerung k = kriegErklaeren(l.s, land);
                if (k.meldung) l.d.meldung(*k.meldung);
            }
        });
    };
}

Aktion kriegsInfo(Argumente &) {
    return [](Lauf &l) { kriegsInfoBefehl(l.s, l.d); };
}

// "&Armee aufstellen": each box changed to its text in one go, then "OK";
// a refused "OK" leaves the window open, and "Abbrechen" closes it.
Aktion armeeAufstellen(Argumente &a) {
    std::optional<std::string> infanterie;
    std::optional<std::string> streitwagen;
    bool ok = true;
    if (const Json *j = a.optional("Infanteristen")) infanterie = text(*j, a.wo("Infanteristen"));
    if (const Json *j = a.optional("Streitwagen")) streitwagen = text(*j, a.wo("Streitwagen"));
    if (const Json *j = a.optional("ok")) ok = wahrheitswert(*j, a.wo("ok"));
    return [infanterie, streitwagen, ok](Lauf &l) {
        armeeAufstellenBefehl(l.s, [&] {
            ArmeeFenster f = armeeOeffnen(l.s);
            for (const Meldung &m : f.meldungen) l.d.meldung(m);
            if (infanterie && *infanterie != f.Text1)
                if (const auto warnung = infanterieEingeben(f, *infanterie)) l.d.meldung(*warnung);
            if (streitwagen) {
                if (!f.streitwagenVerfuegbar)
                    throw SzenarioFehler("the chariot box cannot be typed into before chariots are invented");
                if (*streitwagen != f.Text3)
                    if (const auto warnung = streitwagenEingeben(f, *streitwagen)) l.d.meldung(*warnung);
            }
            if (!ok) return;
            const ArmeeAufstellung aufstellung = keltosar::armeeAufstellen(l.s, f);
            if (aufstellung.meldung) l.d.meldung(*aufstellung.meldung);
        });
    };
}

Aktion armeeEntlassen(Argumente &) {
    return [](Lauf &l) { armeeEntlassenBefehl(l.s, l.d); };
}

// "Feld&zug": the window, "Feldzug" pressed with `nach` selected (without
// it, with the list as it opens); an empty list's message leaves the window
// open, and "Fenster schließen" closes it. The battle follows at once, and
// after a victory the choices take one answer.
Aktion feldzug(Argumente &a) {
    std::optional<int> nach;
    if (const Json *j = a.optional("nach")) nach = landWahl(*j, a.wo("nach"));
    return [nach](Lauf &l) {
        feldzugBefehl(l.s, l.z, l.d, [&] {
            const int land = gewaehltesLand(l.s, feldzugZiele(l.s), nach, "\"nach:\"");
            Feldzugstart start = feldzugStarten(l.s, land);
            if (start.meldung) l.d.meldung(*start.meldung);
            return start.befehl;
        });
    };
}

}  // namespace

std::vector<Befehl> kriegBefehle() {
    return {
        {"Kriegserklaerung", kriegserklaerung}, {"KriegsInfo", kriegsInfo}, {"ArmeeAufstellen", armeeAufstellen},
        {"ArmeeEntlassen", armeeEntlassen},     {"Feldzug", feldzug},
    };
}

}  // namespace keltosar::driver
