#include <optional>

#include "driver/befehle.h"
#include "engine/diplomacy/befehle.h"
#include "engine/diplomacy/handel.h"

namespace keltosar::driver {

namespace {

// "&Handelsabkommen abschließen": the window, one press of "Vertrag
// abschließen" with the land chosen (or the entry the list selects on
// opening), and "Fenster schließen".
Aktion handelsabkommenBefehl(Argumente &a) {
    std::optional<int> land;
    if (const Json *j = a.optional("land")) land = landNachName(*j, a.wo("land"));
    return [land](Lauf &l) {
        keltosar::handelsabkommenBefehl(l.s, l.d, [&] {
            const std::vector<int> liste = handelsKandidaten(l.s);
            if (land) inListe(l.s, liste, *land, "of states");
            const Handelsangebot angebot = handelAnbieten(l.s, land.value_or(liste.empty() ? 0 : liste.front()));
            if (angebot.meldung) l.d.meldung(*angebot.meldung);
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
