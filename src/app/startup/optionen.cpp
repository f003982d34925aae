#include "app/startup/optionen.h"

#include "engine/persist/einstellungen.h"

namespace keltosar {

void optionenLesen(Spielstand &s) {
    const Optionen o = einstellungenLesen(kEinstellungsDatei);
    s.Flag01 = o.Flag01;
    s.Flag02 = o.Flag02;
}

void optionenSchreiben(const Spielstand &s) {
    einstellungenSchreiben(kEinstellungsDatei, Optionen{s.Flag01, s.Flag02});
}

}  // namespace keltosar
