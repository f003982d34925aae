// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <string>

#include "driver/befehle.h"
#include "engine/persist/befehle.h"
#include "engine/persist/topliste.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/startup/befehle.h"
#include "engine/startup/spielstart.h"

namespace keltosar::driver {

namespace {

Aktion neuesSpiel(Argumente &a) {
    const Startdialog start = startdialogPruefen(a);
    return [start](Lauf &l) { neuesSpielBefehl(l.s, l.z, l.d, [&] { startdialogAusfuellen(l, start); }); };
}

Aktion jahreswechsel(Argumente &) {
    return [](Lauf &l) { Jahreswechsel(l.s, l.z, l.d, Top10Eintrag); };
}

Aktion spielernameAendern(Argumente &a) {
    // The answer of the input box; "" is what a cancel gives.
    const std::string name = namensEingabe(a.pflicht("name"), a.wo("name"));
    return [name](Lauf &l) { spielernameAendernBefehl(l.s, l.d, [&] { return std::string(name); }); };
}

Aktion spieldauerAendern(Argumente &a) {
    const int32_t dauer = spieldauerWert(a.pflicht("dauer"), a.wo("dauer"));
    return [dauer](Lauf &l) {
        spieldauerAendernBefehl(l.s, l.d, [&] {
            // The player can only pick a length whose button the dialog enables.
            const SpieldauerWahl wahl = spieldauerWahl(l.s);
            std::string angeboten;
            bool gefunden = false;
            for (std::size_t k = 0; k < kSpieldauern.size(); ++k) {
                if (!wahl.waehlbar[k]) continue;
                angeboten += (angeboten.empty() ? "" : ", ") + std::to_string(kSpieldauern[k]);
                gefunden = gefunden || kSpieldauern[k] == dauer;
            }
            if (!gefunden)
                throw SzenarioFehler("the game length dialog does not offer " + std::to_string(dauer) + " years in " +
                                     std::to_string(l.s.Jahr) + " v. Chr. with a length of " +
                                     std::to_string(l.s.Spieldauer) + " (it offers " +
                                     (angeboten.empty() ? std::string("none") : angeboten) + ")");
            keltosar::spieldauerAendern(l.s, dauer);
        });
    };
}

// "&Spiel speichern...": the name is what the player picks in the save
// dialog; a cancelled dialog is no command at all.
Aktion speichern(Argumente &a) {
    const std::string datei = text(a.pflicht("datei"), a.wo("datei"));
    return [datei](Lauf &l) { spielSpeichernBefehl(l.s, l.d, [&] { return std::optional<std::string>(datei); }); };
}

// "Spiel &laden...": the question (one answer), then the file chosen in the
// open dialog.
Aktion laden(Argumente &a) {
    const std::string datei = text(a.pflicht("datei"), a.wo("datei"));
    return [datei](Lauf &l) { spielLadenBefehl(l.s, l.d, [&] { return std::optional<std::string>(datei); }); };
}

}  // namespace

std::vector<Befehl> spielBefehle() {
    return {
        {"NeuesSpiel", neuesSpiel},
        {"Jahreswechsel", jahreswechsel},
        {"SpielernameAendern", spielernameAendern},
        {"SpieldauerAendern", spieldauerAendern},
        {"speichern", speichern},
        {"laden", laden},
    };
}

}  // namespace keltosar::driver
