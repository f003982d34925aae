#include <optional>

#include "driver/befehle.h"
#include "engine/military/frieden.h"

namespace keltosar::driver {

namespace {

// "&Friedensvertrag": without any war only its message; otherwise the
// window, one press of "Frieden schließen" with the enemy chosen (or the
// entry the list selects on opening), and "Fenster schließen".
Aktion friedenBefehl(Argumente &a) {
    std::optional<int> land;
    if (const Json *j = a.optional("land")) land = landNachName(*j, a.wo("land"));
    return [land](Lauf &l) {
        keltosar::friedenBefehl(l.s, l.d, [&] {
            const std::vector<int> liste = friedensKandidaten(l.s);
            if (land) inListe(l.s, liste, *land, "of war parties");
            const Friedensangebot angebot = friedenAnbieten(l.s, land.value_or(liste.empty() ? 0 : liste.front()));
            if (angebot.meldung) l.d.meldung(*angebot.meldung);
        });
    };
}

}  // namespace

std::vector<Befehl> friedenBefehle() {
    return {
        {"Friedensvertrag", friedenBefehl},
    };
}

}  // namespace keltosar::driver
