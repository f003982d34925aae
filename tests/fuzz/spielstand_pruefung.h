// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold for any bytes handed to the saved-game reader: it returns,
// a refused file leaves the game exactly as it was, a loaded game saves to a
// file that loads back to the very same bytes, and three years later it is
// still a game that saves and loads (the year turn never takes a loaded game
// where no game can go). Shared by the fuzz target and the engine test that
// replays the seed corpus.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/stilledialoge.h"
#include "engine/base/zufall.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"

namespace keltosar::pruefung {

inline const Spielstand &laufendesSpiel() {
    static const Spielstand s = [] {
        Spielstand neu;
        neu.Spielername = "Laufend";
        neu.Spieldauer = 500;
        SkriptZufall z({0.25F});
        NeuesSpiel(neu, z);
        neu.Reporter = "Bericht";
        // A folder that does not exist: a game that ends cannot write a list.
        neu.Dateien.topListe = "/keltosar-gibt-es-nicht/Top10.top";
        return neu;
    }();
    return s;
}

// Returns what went wrong, or "" when everything held.
inline std::string spielstandPruefen(std::string_view bytes) {
    const Spielstand &vorher = laufendesSpiel();
    const std::string vorherText = *spielstandText(vorher, 0);
    Spielstand s = vorher;
    const Ladebericht b = spielstandLesen(bytes, s);
    if (!b.geladen()) {
        if (b.grund.empty()) return "a refused file without a reason";
        if (*spielstandText(s, 0) != vorherText || s.Reporter.text() != vorher.Reporter.text())
            return "a refused file changed the game";
        return "";
    }
    if (!realmFehler(s).empty()) return "a loaded game with broken realms";
    const auto erster = spielstandText(s, b.budgetOption);
    if (!erster) return "a loaded game cannot be saved";
    Spielstand t = vorher;
    const Ladebericht b2 = spielstandLesen(*erster, t);
    if (!b2.geladen() || b2.endmarkerFalsch) return "a saved game does not load: " + b2.grund;
    const auto zweiter = spielstandText(t, b2.budgetOption);
    if (!zweiter || *zweiter != *erster) return "saving the loaded game gives other bytes";

    // A seeded generator on a stopped clock, so a finding repeats.
    EchterZufall z(bytes.size(), [] { return uint64_t{0}; });
    StilleDialoge d;  // every window closed at once: no measure, no choice
    try {
        for (int jahr = 0; jahr < 3; ++jahr) Jahreswechsel(s, z, d);
    } catch (const std::exception &e) {
        return std::string("a year turn of a loaded game threw: ") + e.what();
    }
    if (!s.laeuft()) return "";  // a lost game is not saved
    const auto spaeter = spielstandText(s, b.budgetOption);
    if (!spaeter) return "three years on, the game cannot be saved";
    Spielstand u = vorher;
    const Ladebericht b3 = spielstandLesen(*spaeter, u);
    if (!b3.geladen()) return "three years on, the game no longer loads: " + b3.grund;
    return "";
}

}  // namespace keltosar::pruefung
