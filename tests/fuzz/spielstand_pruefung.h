// What must hold for any bytes handed to the saved-game reader: it returns,
// a refused file leaves the game exactly as it was, and a loaded game saves
// to a file that loads back to the very same bytes. Shared by the fuzz
// target and the engine test that replays the seed corpus.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/zufall.h"
#include "engine/persist/spielstandsdatei.h"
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
        if (*spielstandText(s, 0) != vorherText || s.Reporter != vorher.Reporter)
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
    return "";
}

}  // namespace keltosar::pruefung
