// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/optionen.h"

#include "engine/persist/einstellungen.h"

namespace keltosar {

// Only Flag01 and Flag02 are written, to the path in s.Dateien.einstellungen.
void optionenSchreiben(const Spielstand &s) {
    einstellungenSchreiben(s.Dateien.einstellungen, Optionen{s.Flag01, s.Flag02});
}

}  // namespace keltosar
