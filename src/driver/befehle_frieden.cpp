// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/befehle.h"
#include "engine/military/befehle.h"
#include "engine/military/frieden.h"

namespace keltosar::driver {

namespace {

// "&Friedensvertrag": without any war only its message; otherwise the
// window, one press of "Frieden schließen" for each entry of `mit`
// (without it, one press with the list as it opens), then "Fenster
// schließen".
Aktion friedensvertragBefehl(Argumente &a) {
    std::vector<std::optional<int>> wahlen = {std::nullopt};
    if (const Json *j = a.optional("mit")) wahlen = landWahlen(*j, a.wo("mit"));
    return [wahlen](Lauf &l) {
        friedenBefehl(l.s, l.d, [&] {
            for (const auto &wahl : wahlen) {
                const int land = gewaehltesLand(l.s, friedensKandidaten(l.s), wahl, "\"mit:\"");
                const Friedensangebot angebot = friedenAnbieten(l.s, land);
                if (angebot.meldung) l.d.meldung(*angebot.meldung);
            }
        });
    };
}

}  // namespace

std::vector<Befehl> friedenBefehle() {
    return {
        {"Friedensvertrag", friedensvertragBefehl},
    };
}

}  // namespace keltosar::driver
