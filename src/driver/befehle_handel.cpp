// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/befehle.h"
#include "engine/diplomacy/befehle.h"
#include "engine/diplomacy/handel.h"

namespace keltosar::driver {

namespace {

// "&Handelsabkommen abschließen": the window, one press of "Vertrag
// abschließen" for each entry of `mit` (without it, one press with the
// list as it opens), then "Fenster schließen".
Aktion handelsabkommenBefehl(Argumente &a) {
    std::vector<std::optional<int>> wahlen = {std::nullopt};
    if (const Json *j = a.optional("mit")) wahlen = landWahlen(*j, a.wo("mit"));
    return [wahlen](Lauf &l) {
        keltosar::handelsabkommenBefehl(l.s, l.d, [&] {
            for (const auto &wahl : wahlen) {
                const int land = gewaehltesLand(l.s, handelsKandidaten(l.s), wahl, "\"mit:\"");
                const Handelsangebot angebot = handelAnbieten(l.s, land);
                if (angebot.meldung) l.d.meldung(*angebot.meldung);
            }
        });
    };
}

Aktion handelsInfoBefehl(Argumente &) {
    return [](Lauf &l) { keltosar::handelsInfoBefehl(l.s, l.d); };
}

}  // namespace

std::vector<Befehl> handelBefehle() {
    return {
        {"Handelsabkommen", handelsabkommenBefehl},
        {"HandelsInfo", handelsInfoBefehl},
    };
}

}  // namespace keltosar::driver
