// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/persist/befehle.h"

namespace keltosar {

// Each command passes its gate (the save refusal or the load question), then the file dialog, and
// only then touches the file.
Speicherbericht spielSpeichernBefehl(Spielstand &s, Dialoge &d, const DateiWahl &datei) {
    if (const auto nein = speichernVerweigert(s)) {
        d.meldung(*nein);
        return {};
    }
    const auto name = datei();
    // A cancelled dialog writes nothing; an empty name still goes on and leaves Spielpfad empty.
    if (!name) return {};
    return SpielSpeichern(s, *name, d);
}

std::optional<Ladebericht> spielLadenBefehl(Spielstand &s, Dialoge &d, const DateiWahl &datei) {
    if (!d.frage(ladenFrage())) return std::nullopt;
    const auto name = datei();
    if (!name) return std::nullopt;
    return SpielLaden(s, *name, d);
}

}  // namespace keltosar
