// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sim/jahreswechsel.h"

#include <array>
#include <limits>

#include "engine/base/zahlen.h"
#include "engine/diplomacy/handel.h"
#include "engine/events/chronik.h"
#include "engine/events/fremdmaechte.h"
#include "engine/events/hofereignisse.h"
#include "engine/military/frieden.h"
#include "engine/military/invasion.h"
#include "engine/sim/aufzeichnung.h"
#include "engine/sim/bevoelkerung.h"
#include "engine/sim/spielende.h"
#include "engine/sim/wirtschaft.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {

// Shows the busy pointer for as long as the turn runs, whichever way it ends.
class Beschaeftigt {
public:
    explicit Beschaeftigt(Dialoge &d) : d_(d) { d_.beschaeftigt(true); }
    ~Beschaeftigt() { d_.beschaeftigt(false); }
    Beschaeftigt(const Beschaeftigt &) = delete;
    Beschaeftigt &operator=(const Beschaeftigt &) = delete;

private:
    Dialoge &d_;
};

// The provinces that the realm pass has already handled this turn; the
// foreign pass skips exactly these.
using Erledigt = std::array<bool, kLaender + 1>;

// Each province is finished, economy and people, before the next one starts;
// the budget shares divide by the census taken before the pass.
void reichsDurchgang(Spielstand &s, Zufall &z, const Aufwand &a, Erledigt &erledigt) {
    int64_t schatz = 0;
    for (int p : landIndizes(s.babylonien().Machtbereich)) {
        provinzWirtschaft(s, z, a, p);
        provinzBevoelkerung(s, z, a, p);
        schatz += s.land(p).Kasse;
        erledigt[static_cast<std::size_t>(p)] = true;
    }
    s.SchatzSumme = in32(static_cast<double>(schatz));
}

// Lands later in the order see what earlier ones did: a province freed by a
// break-up is handled as an independent land in the same pass.
void fremdDurchgang(Spielstand &s, Zufall &z, Erledigt &erledigt) {
    for (int i = 1; i <= kLaender; ++i) {
        if (erledigt[static_cast<std::size_t>(i)]) {
            erledigt[static_cast<std::size_t>(i)] = false;
            continue;
        }
        fremdBevoelkerung(s, z, i);
        fremdKasse(s, z, i);
    }
}

// The year once it has begun. Every year played is recorded in the history,
// however it ended; a lost year after the lost-game window's penalty and
// before the window shows, so that its last point is the score the Top-10
// list enters and the window can offer the whole reign.
void jahrSpielen(Spielstand &s, Zufall &z, Dialoge &d, const TopEintragen &top) {
    Beschaeftigt sanduhr(d);

    s.EinwohnerVorjahr = 0;
    s.Geburten = 0;
    s.Todesfaelle = 0;
    s.Einwanderer = 0;
    s.Auswanderer = 0;
    s.SteuerSumme = 0;
    s.SchatzSumme = 0;
    s.Zufrieden = 0.0F;

    const std::string davor = berichtSeitAufzeichnung(s);
    berichtHinzufuegen(s, jahresKopf(s.Jahr));
    berichtKuerzen(s.Reporter);

    if (s.Jahr % 100 == 0) s.BankrottZaehler = 3;

    Handelsschritt(s, z, d);
    Kriegsschritt(s, z, d);
    Fremdmaechte(s, z, d);
    Invasionsschritt(s, z, d);

    const auto verlorenesJahr = [&] { jahrAufzeichnen(s, false, davor); };
    if (!s.laeuft()) {
        verlorenFenster(s, d, verlorenesJahr);
        if (top) top(s, d);
        return;
    }

    s.EinwohnerVorjahr = in32(static_cast<double>(reichsEinwohner(s, kBabylonien)));
    if (s.Flag03 == kAn) s.HaushaltsSumme = in32(10.0 * s.EinwohnerVorjahr);

    const Aufwand aufwand = ausgabenMassnahmen(s);
    Erledigt erledigt{};
    reichsDurchgang(s, z, aufwand, erledigt);
    fremdDurchgang(s, z, erledigt);

    pestSchritt(s, z);
    landpreisSchritt(s, z);
    anleiheSchritt(s);
    soldSchritt(s);
    streitwagenMieteSchritt(s);
    forschungSchritt(s, aufwand);

    Chronik(s);
    Hofereignisse(s, z);

    if (staatsbankrottPruefen(s, z, d, top, verlorenesJahr)) return;
    stimmungSchritt(s, aufwand);
    jahrAufzeichnen(s, true, davor);
}

}  // namespace

void Jahreswechsel(Spielstand &s, Zufall &z, Dialoge &d, const TopEintragen &top) {
    if (!s.laeuft()) {
        verlorenFenster(s, d);
        return;
    }
    if (zeitGrenzeErreicht(s)) {
        d.meldung(spielendeMeldung(s));
        if (top) top(s, d);
        return;
    }
    if (s.Jahr > s.endjahr() && s.Jahr > std::numeric_limits<int16_t>::min()) {
        --s.Jahr;
        d.jahrAnzeigen(s.Jahr);
    }
    jahrSpielen(s, z, d, top);
}

}  // namespace keltosar
