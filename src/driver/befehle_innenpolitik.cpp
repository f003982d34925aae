// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include "driver/befehle.h"
#include "engine/policy/anleihen.h"
#include "engine/policy/ausgaben.h"
#include "engine/policy/befehle.h"
#include "engine/policy/einnahmen.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/landverkauf.h"
#include "engine/policy/unabhaengigkeit.h"

namespace keltosar::driver {

namespace {

// Each command opens its window, does one thing in it and closes it again;
// a window that refuses to open shows its message and nothing else happens.

Aktion einnahmeBefehl(Argumente &a, Einnahme e) {
    // The range comes from the slider of that kind of revenue and is checked when the scenario is
    // read. The action copies the kind and the value because the Json and the Argumente are gone
    // by the time it runs.
    const int32_t wert = reglerWert(a.pflicht("wert"), a.wo("wert"), einnahmeRegler(e));
    return [e, wert](Lauf &l) { einnahmenEinstellenBefehl(l.s, [&] { einnahmeSetzen(l.s, e, wert); }); };
}

Aktion justizBefehl(Argumente &a) {
    // Any integer is read first, so that 0 or 4 reach the range check and get the message naming
    // the three options.
    const auto wert = static_cast<int32_t>(ganzzahl(a.pflicht("wert"), a.wo("wert"), INT32_MIN, INT32_MAX));
    if (wert < 1 || wert > 3)
        fehler(a.wo("wert"),
               "expected option 1 (nachsichtig), 2 (ausgleichend) or 3 (hart), got " + beschreibung(a.pflicht("wert")));
    return [wert](Lauf &l) { einnahmenEinstellenBefehl(l.s, [&] { justizSetzen(l.s, wert); }); };
}

Aktion anteilBefehl(Argumente &a, Bereich b) {
    // The three areas share one slider range.
    const int32_t wert = reglerWert(a.pflicht("wert"), a.wo("wert"), anteilRegler());
    return [b, wert](Lauf &l) {
        ausgabenEinstellenBefehl(l.s, [&] {
            // Each expense command calls ausgabenOeffnen inside the window before its own change.
            ausgabenOeffnen(l.s);
            anteilSetzen(l.s, b, wert);
        });
    };
}

Aktion haushaltsSummeBefehl(Argumente &a) {
    // The text is kept as typed and is interpreted only when the action runs inside the window; a
    // warning becomes a message.
    const std::string eingabe = text(a.pflicht("text"), a.wo("text"));
    return [eingabe](Lauf &l) {
        ausgabenEinstellenBefehl(l.s, [&] {
            ausgabenOeffnen(l.s);
            if (const auto warnung = haushaltsSummeEingeben(l.s, eingabe)) l.d.meldung(*warnung);
        });
    };
}

Aktion summeAutomatischBefehl(Argumente &a) {
    const bool an = wahrheitswert(a.pflicht("an"), a.wo("an"));
    return [an](Lauf &l) {
        ausgabenEinstellenBefehl(l.s, [&] {
            ausgabenOeffnen(l.s);
            summeAutomatischSetzen(l.s, an);
        });
    };
}

// The entered text is handed to landVerkaufen unchanged, and its message, if any, is shown as a
// dialog message.
Aktion landverkaufBefehl(Argumente &a) {
    const std::string eingabe = text(a.pflicht("text"), a.wo("text"));
    return [eingabe](Lauf &l) {
        landVerkaufenBefehl(l.s, [&] {
            const Verkauf v = landVerkaufen(l.s, eingabe);
            if (v.meldung) l.d.meldung(*v.meldung);
        });
    };
}

Aktion ueberweisungBefehl(Argumente &a) {
    const int von = landNachName(a.pflicht("von"), a.wo("von"));
    const int nach = landNachName(a.pflicht("nach"), a.wo("nach"));
    // The code here never compares `von` and `nach`; any such rule is left to geldUeberweisen.
    const std::string eingabe = text(a.pflicht("text"), a.wo("text"));
    return [von, nach, eingabe](Lauf &l) {
        geldUeberweisenBefehl(l.s, l.d, [&] {
            const std::vector<int> laender = ueberweisungsLaender(l.s);
            inListe(l.s, laender, von, "\"von:\"");
            inListe(l.s, laender, nach, "\"nach:\"");
            const Ueberweisung u = geldUeberweisen(l.s, l.z, von, nach, eingabe);
            if (u.meldung) l.d.meldung(*u.meldung);
        });
    };
}

Aktion anleiheBefehl(Argumente &a) {
    // Without a text the box keeps what it shows on opening: the limit.
    std::optional<std::string> eingabe;
    if (const Json *j = a.optional("text")) eingabe = text(*j, a.wo("text"));
    // Without `laufzeit` the term is 5. A term counts as known exactly when rueckzahlungsFaktor
    // gives a nonzero factor for it, and the message names 5 and 10.
    int32_t laufzeit = 5;
    if (const Json *j = a.optional("laufzeit")) {
        laufzeit = static_cast<int32_t>(ganzzahl(*j, a.wo("laufzeit"), INT32_MIN, INT32_MAX));
        if (rueckzahlungsFaktor(laufzeit) == 0.0)
            fehler(a.wo("laufzeit"), "expected a term of 5 or 10 years, got " + beschreibung(*j));
    }
    return [eingabe, laufzeit](Lauf &l) {
        anleihenAusgebenBefehl(l.s, l.d, [&] {
            // Without a text, the box's opening content is computed from the game state at run
            // time, not when the scenario is read.
            const Ausgabe ausgabe = anleiheAusgeben(l.s, eingabe.value_or(anleiheStartText(l.s)), laufzeit);
            if (ausgabe.meldung) l.d.meldung(*ausgabe.meldung);
            // Not issued: the window is closed with "Fenster schließen".
        });
    };
}

Aktion unabhaengigkeitBefehl(Argumente &a) {
    // Only the name is checked while reading; the province list is checked at run time, inside the
    // window.
    const int provinz = landNachName(a.pflicht("provinz"), a.wo("provinz"));
    return [provinz](Lauf &l) {
        unabhaengigkeitSchenkenBefehl(l.s, l.d, [&] {
            inListe(l.s, provinzenNachName(l.s), provinz, "of provinces");
            const Freigabe f = unabhaengigkeitSchenken(l.s, l.d, provinz);
            if (f.meldung) l.d.meldung(*f.meldung);
        });
    };
}

}  // namespace

// The three revenue rates share einnahmeBefehl and the three shares share anteilBefehl; the
// lambdas fix the kind or area, so each entry takes only the Argumente.
std::vector<Befehl> innenpolitikBefehle() {
    return {
        {"Steuersatz", [](Argumente &a) { return einnahmeBefehl(a, Einnahme::Steuern); }},
        {"Zollsatz", [](Argumente &a) { return einnahmeBefehl(a, Einnahme::Zoelle); }},
        {"Pachtzins", [](Argumente &a) { return einnahmeBefehl(a, Einnahme::Pachtzinsen); }},
        {"Justiz", justizBefehl},
        {"HaushaltsSumme", haushaltsSummeBefehl},
        {"AnteilAgrar", [](Argumente &a) { return anteilBefehl(a, Bereich::Agrar); }},
        {"AnteilHandel", [](Argumente &a) { return anteilBefehl(a, Bereich::Handel); }},
        {"AnteilKultur", [](Argumente &a) { return anteilBefehl(a, Bereich::Kultur); }},
        {"SummeAutomatisch", summeAutomatischBefehl},
        {"Landverkauf", landverkaufBefehl},
        {"Ueberweisung", ueberweisungBefehl},
        {"Anleihe", anleiheBefehl},
        {"Unabhaengigkeit", unabhaengigkeitBefehl},
    };
}

}  // namespace keltosar::driver
