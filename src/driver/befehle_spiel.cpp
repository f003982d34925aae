// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>
#include <stdexcept>
#include <string>

#include "driver/befehle.h"
#include "engine/persist/befehle.h"
#include "engine/persist/topliste.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/sim/berater.h"
#include "engine/sim/bevoelkerung.h"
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
    return [](Lauf &l) {
        Jahreswechsel(l.s, l.z, l.d, Top10Eintrag);
        if (l.wiederherstellung) l.wiederherstellung->sichern(l.s);
    };
}

// Continues the reign the recovery keeps, as the player's "Ja" at the start
// does; a scenario without a recovery, or one with nothing to continue, is
// refused.
Aktion fortsetzen(Argumente &) {
    return [](Lauf &l) {
        if (!l.wiederherstellung) throw std::runtime_error("the scenario keeps no recovery (\"wiederherstellung\")");
        if (!l.wiederherstellung->fortsetzen(l.s)) throw std::runtime_error("there is no reign to continue");
    };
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

// The history as the Verlauf window and the Jahrbuch read it: one record of
// every year played so far, its figures and its report (null when the text
// was dropped to keep the history within its bound).
Aktion verlauf(Argumente &) {
    return [](Lauf &l) {
        Json jahre = Json::array();
        for (const VerlaufJahr &j : l.s.Geschichte.jahre()) {
            const VerlaufZahlen &z = j.zahlen;
            jahre.push_back(Json{{"jahr", z.jahr},
                                 {"score", z.score},
                                 {"kasse", z.kasse},
                                 {"schatz", z.schatz},
                                 {"einwohner", z.einwohner},
                                 {"stimmung", stimmungsWorte(z.stimmung)},
                                 {"laender", z.laender},
                                 {"soldaten", z.soldaten},
                                 {"streitwagen", z.streitwagen},
                                 {"kriege", z.kriege},
                                 {"handel", z.handel},
                                 {"bericht", j.berichtVerworfen ? Json() : Json(j.bericht)}});
        }
        l.d.protokollieren(Json{{"verlauf", std::move(jahre)}});
    };
}

// The advisor's warnings as its window lists them, and the main window's
// line that counts them.
Aktion berater(Argumente &) {
    return [](Lauf &l) {
        const Beratung b = beraten(l.s);
        Json warnungen = Json::array();
        for (const Warnung &w : b.warnungen)
            warnungen.push_back(Json{{"art", artName(w.art)}, {"schwere", schwereName(w.schwere)}, {"text", w.text}});
        l.d.protokollieren(Json{{"berater", std::move(warnungen)}, {"zeile", b.zeile}});
    };
}

}  // namespace

std::vector<Befehl> spielBefehle() {
    return {
        {"NeuesSpiel", neuesSpiel},
        {"Jahreswechsel", jahreswechsel},
        {"Fortsetzen", fortsetzen},
        {"SpielernameAendern", spielernameAendern},
        {"SpieldauerAendern", spieldauerAendern},
        {"speichern", speichern},
        {"laden", laden},
        {"Verlauf", verlauf},
        {"Berater", berater},
    };
}

}  // namespace keltosar::driver
