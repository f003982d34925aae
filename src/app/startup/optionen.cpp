#include "app/startup/optionen.h"

#include "engine/persist/einstellungen.h"

namespace keltosar {

void optionenLesen(Spielstand &s) {
    const Optionen o = einstellungenLesen(s.Dateien.einstellungen);
    s.Flag01 = o.Flag01;
    s.Flag02 = o.Flag02;
}

void optionenSchreiben(const Spielstand &s) {
    einstellungenSchreiben(s.Dateien.einstellungen, Optionen{s.Flag01, s.Flag02});
}

}  // namespace keltosar
