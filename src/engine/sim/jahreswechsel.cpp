#include "sim/jahreswechsel.h"

#include <array>

#include "base/zahlen.h"
#include "sim/bericht.h"
#include "sim/spielende.h"
#include "state/codeliste.h"
#include "state/laender.h"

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

void reichsDurchgang(Spielstand &s, Erledigt &erledigt) {
    int64_t schatz = 0;
    for (int p : landIndizes(s.babylonien().Machtbereich)) {
        // Province economy, treasury and population follow here.
        schatz += s.land(p).Kasse;
        erledigt[static_cast<std::size_t>(p)] = true;
    }
    s.SchatzSumme = in32(static_cast<double>(schatz));
}

void fremdDurchgang(Spielstand & /*s*/, Erledigt &erledigt) {
    for (int i = 1; i <= kLaender; ++i) {
        if (erledigt[static_cast<std::size_t>(i)]) {
            erledigt[static_cast<std::size_t>(i)] = false;
            continue;
        }
        // Foreign population drift, treasury rules and realm checks follow here.
    }
}

}  // namespace

void Jahreswechsel(Spielstand &s, Zufall & /*z*/, Dialoge &d) {
    if (!s.laeuft()) {
        verlorenFenster(s, d);
        return;
    }
    if (zeitGrenzeErreicht(s)) {
        d.meldung(spielendeMeldung(s));
        // The Top-10 entry follows here.
        return;
    }
    if (s.Jahr > s.endjahr()) {
        --s.Jahr;
        d.jahrAnzeigen(s.Jahr);
    }
    Beschaeftigt sanduhr(d);

    s.EinwohnerVorjahr = 0;
    s.Geburten = 0;
    s.Todesfaelle = 0;
    s.Einwanderer = 0;
    s.Auswanderer = 0;
    s.SteuerSumme = 0;
    s.SchatzSumme = 0;
    s.Zufrieden = 0.0F;

    berichtHinzufuegen(s, jahresKopf(s.Jahr));
    berichtKuerzen(s.Reporter);

    if (s.Jahr % 100 == 0) s.BankrottZaehler = 3;

    // Trade step, war step, foreign powers and invasions follow here.

    if (!s.laeuft()) {
        verlorenFenster(s, d);
        // The Top-10 entry follows here.
        return;
    }

    s.EinwohnerVorjahr = in32(static_cast<double>(reichsEinwohner(s, kBabylonien)));
    if (s.Flag03 == kAn) s.HaushaltsSumme = in32(10.0 * s.EinwohnerVorjahr);

    // Spending measures and complaints follow here.

    Erledigt erledigt{};
    reichsDurchgang(s, erledigt);
    fremdDurchgang(s, erledigt);

    // Plague, land price, loan, pay, rent, research, chronicle, court event,
    // bankruptcy check and the citizens' mood follow here.
}

}  // namespace keltosar
