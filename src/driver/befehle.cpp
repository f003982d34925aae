#include "driver/befehle.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/text.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/policy/anleihen.h"
#include "engine/policy/ausgaben.h"
#include "engine/policy/einnahmen.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/landverkauf.h"
#include "engine/policy/unabhaengigkeit.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/startup/spielstart.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"

namespace keltosar::driver {

const Json *Argumente::optional(const std::string &name) {
    bekannt_.push_back(name);
    const auto it = objekt_.find(name);
    return it == objekt_.end() ? nullptr : &*it;
}

const Json &Argumente::pflicht(const std::string &name) {
    const Json *j = optional(name);
    if (j == nullptr) fehler(wo_, "missing argument \"" + name + "\"");
    return *j;
}

void Argumente::fertig() const {
    for (const auto &[name, wert] : objekt_.items()) {
        if (std::find(bekannt_.begin(), bekannt_.end(), name) != bekannt_.end()) continue;
        std::string erlaubt;
        for (const auto &b : bekannt_)
            if (b != "befehl") erlaubt += (erlaubt.empty() ? "" : ", ") + b;
        fehler(wo_,
               "unknown argument \"" + name + "\" (" + wer_ + " takes " + (erlaubt.empty() ? "none" : erlaubt) + ")");
    }
}

namespace {

// A name as the player can type it: the name boxes refuse the characters the
// game's files cannot hold.
std::string namensEingabe(const Json &j, const std::string &wo) {
    std::string name = text(j, wo);
    for (char32_t c : codepunkte(name)) {
        if (zeichenImNamenErlaubt(c)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        fehler(wo, std::string("the name box refuses the character ") + code);
    }
    return name;
}

int32_t spieldauerWert(const Json &j, const std::string &wo) {
    const auto dauer = static_cast<int32_t>(ganzzahl(j, wo, INT32_MIN, INT32_MAX));
    if (std::find(kSpieldauern.begin(), kSpieldauern.end(), dauer) == kSpieldauern.end())
        fehler(wo, "expected a game length of 100, 250, 500 or 1000, got " + beschreibung(j));
    return dauer;
}

// --- Domestic policy ---------------------------------------------------------
// Each command opens its window, does one thing in it and closes it again;
// a window that refuses to open shows its message and nothing else happens.

// A slider position: the slider itself cannot go beyond its ends.
int32_t reglerWert(const Json &j, const std::string &wo, const Schieberegler &r) {
    const auto wert = static_cast<int32_t>(ganzzahl(j, wo, INT32_MIN, INT32_MAX));
    if (wert < r.min || wert > r.max)
        fehler(wo, "the slider goes from " + std::to_string(r.min) + " to " + std::to_string(r.max) + ", got " +
                       beschreibung(j));
    return wert;
}

Aktion einnahmeBefehl(Argumente &a, Einnahme e) {
    const int32_t wert = reglerWert(a.pflicht("wert"), a.wo("wert"), einnahmeRegler(e));
    return [e, wert](Lauf &l) { einnahmeSetzen(l.s, e, wert); };
}

Aktion justizBefehl(Argumente &a) {
    const auto wert = static_cast<int32_t>(ganzzahl(a.pflicht("wert"), a.wo("wert"), INT32_MIN, INT32_MAX));
    if (wert < 1 || wert > 3)
        fehler(a.wo("wert"),
               "expected option 1 (nachsichtig), 2 (ausgleichend) or 3 (hart), got " + beschreibung(a.pflicht("wert")));
    return [wert](Lauf &l) { justizSetzen(l.s, wert); };
}

Aktion anteilBefehl(Argumente &a, Bereich b) {
    const int32_t wert = reglerWert(a.pflicht("wert"), a.wo("wert"), anteilRegler());
    return [b, wert](Lauf &l) {
        ausgabenOeffnen(l.s);
        anteilSetzen(l.s, b, wert);
    };
}

Aktion haushaltsSummeBefehl(Argumente &a) {
    const std::string eingabe = text(a.pflicht("text"), a.wo("text"));
    return [eingabe](Lauf &l) {
        ausgabenOeffnen(l.s);
        if (const auto warnung = haushaltsSummeEingeben(l.s, eingabe)) l.d.meldung(*warnung);
    };
}

Aktion summeAutomatischBefehl(Argumente &a) {
    const bool an = wahrheitswert(a.pflicht("an"), a.wo("an"));
    return [an](Lauf &l) {
        ausgabenOeffnen(l.s);
        summeAutomatischSetzen(l.s, an);
    };
}

Aktion landverkaufBefehl(Argumente &a) {
    const std::string eingabe = text(a.pflicht("text"), a.wo("text"));
    return [eingabe](Lauf &l) {
        const Verkauf v = landVerkaufen(l.s, eingabe);
        if (v.meldung) l.d.meldung(*v.meldung);
    };
}

// A land as the player picks it from a list: by its name.
int landNachName(const Json &j, const std::string &wo) {
    const std::string name = text(j, wo);
    for (int i = 1; i <= kLaender; ++i)
        if (kLandTabelle[static_cast<std::size_t>(i - 1)].name == name) return i;
    fehler(wo, "expected the name of a land, got " + beschreibung(j));
}

// The lists offer only the lands they were filled with.
void inListe(const Spielstand &s, const std::vector<int> &liste, int land, const char *welche) {
    if (std::find(liste.begin(), liste.end(), land) != liste.end()) return;
    std::string angeboten;
    for (int i : liste) angeboten += (angeboten.empty() ? "" : ", ") + s.land(i).LandName;
    throw SzenarioFehler(std::string("the list ") + welche + " does not offer " + s.land(land).LandName +
                         " (it offers " + (angeboten.empty() ? std::string("none") : angeboten) + ")");
}

Aktion ueberweisungBefehl(Argumente &a) {
    const int von = landNachName(a.pflicht("von"), a.wo("von"));
    const int nach = landNachName(a.pflicht("nach"), a.wo("nach"));
    const std::string eingabe = text(a.pflicht("text"), a.wo("text"));
    return [von, nach, eingabe](Lauf &l) {
        if (const auto nein = geldUeberweisenVerweigert(l.s)) {
            l.d.meldung(*nein);
            return;
        }
        const std::vector<int> laender = ueberweisungsLaender(l.s);
        inListe(l.s, laender, von, "\"von:\"");
        inListe(l.s, laender, nach, "\"nach:\"");
        const Ueberweisung u = geldUeberweisen(l.s, l.z, von, nach, eingabe);
        if (u.meldung) l.d.meldung(*u.meldung);
    };
}

Aktion anleiheBefehl(Argumente &a) {
    // Without a text the box keeps what it shows on opening: the limit.
    std::optional<std::string> eingabe;
    if (const Json *j = a.optional("text")) eingabe = text(*j, a.wo("text"));
    int32_t laufzeit = 5;
    if (const Json *j = a.optional("laufzeit")) {
        laufzeit = static_cast<int32_t>(ganzzahl(*j, a.wo("laufzeit"), INT32_MIN, INT32_MAX));
        if (rueckzahlungsFaktor(laufzeit) == 0.0)
            fehler(a.wo("laufzeit"), "expected a term of 5 or 10 years, got " + beschreibung(*j));
    }
    return [eingabe, laufzeit](Lauf &l) {
        if (const auto nein = anleiheVerweigert(l.s)) {
            l.d.meldung(*nein);
            return;
        }
        const Ausgabe ausgabe = anleiheAusgeben(l.s, eingabe.value_or(anleiheStartText(l.s)), laufzeit);
        if (ausgabe.meldung) l.d.meldung(*ausgabe.meldung);
        // Not issued: the window is closed with "Fenster schließen".
        anleiheBerichten(l.s);
    };
}

Aktion unabhaengigkeitBefehl(Argumente &a) {
    const int provinz = landNachName(a.pflicht("provinz"), a.wo("provinz"));
    return [provinz](Lauf &l) {
        if (const auto nein = unabhaengigkeitVerweigert(l.s)) {
            l.d.meldung(*nein);
            return;
        }
        inListe(l.s, provinzenNachName(l.s), provinz, "of provinces");
        const Freigabe f = unabhaengigkeitSchenken(l.s, l.d, provinz);
        if (f.meldung) l.d.meldung(*f.meldung);
    };
}

Aktion neuesSpiel(Argumente &a) {
    const Startdialog start = startdialogPruefen(a);
    return [start](Lauf &l) {
        if (l.d.frage(neuesSpielFrage())) startdialogSpielen(l, start);
    };
}

Aktion jahreswechsel(Argumente &) {
    return [](Lauf &l) { Jahreswechsel(l.s, l.z, l.d); };
}

Aktion spielernameAendernBefehl(Argumente &a) {
    // The answer of the input box; "" is what a cancel gives.
    const std::string name = namensEingabe(a.pflicht("name"), a.wo("name"));
    return [name](Lauf &l) {
        if (const auto nein = spielernameAendernVerweigert(l.s)) {
            l.d.meldung(*nein);
            return;
        }
        spielernameAendern(l.s, name);
    };
}

Aktion spieldauerAendernBefehl(Argumente &a) {
    const int32_t dauer = spieldauerWert(a.pflicht("dauer"), a.wo("dauer"));
    return [dauer](Lauf &l) {
        if (const auto nein = spieldauerAendernVerweigert(l.s)) {
            l.d.meldung(*nein);
            return;
        }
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
        spieldauerAendern(l.s, dauer);
    };
}

// "&Spiel speichern...": the name is what the player picks in the save
// dialog; a cancelled dialog is no command at all.
Aktion speichernBefehl(Argumente &a) {
    const std::string datei = text(a.pflicht("datei"), a.wo("datei"));
    return [datei](Lauf &l) {
        if (const auto nein = speichernVerweigert(l.s)) {
            l.d.meldung(*nein);
            return;
        }
        SpielSpeichern(l.s, datei, l.d);
    };
}

// "Spiel &laden...": the question (one answer), then the file chosen in the
// open dialog.
Aktion ladenBefehl(Argumente &a) {
    const std::string datei = text(a.pflicht("datei"), a.wo("datei"));
    return [datei](Lauf &l) {
        if (!l.d.frage(ladenFrage())) return;
        SpielLaden(l.s, datei, l.d);
    };
}

}  // namespace

Startdialog startdialogPruefen(Argumente &a) {
    Startdialog start;
    if (const Json *j = a.optional("Spielername")) start.spielername = namensEingabe(*j, a.wo("Spielername"));
    if (const Json *j = a.optional("Spieldauer")) start.spieldauer = spieldauerWert(*j, a.wo("Spieldauer"));
    a.fertig();
    return start;
}

void startdialogSpielen(Lauf &l, const Startdialog &start) {
    // The dialog opens with "100 Jahre" chosen and the last name in its box.
    l.s.Spieldauer = start.spieldauer.value_or(kSpieldauern[0]);
    l.s.Spielername = spielernameAusEingabe(start.spielername.value_or(l.s.Spielername));
    NeuesSpiel(l.s, l.z);
}

const std::vector<Befehl> &befehle() {
    static const std::vector<Befehl> tabelle = {
        {"NeuesSpiel", neuesSpiel},
        {"Jahreswechsel", jahreswechsel},
        {"SpielernameAendern", spielernameAendernBefehl},
        {"SpieldauerAendern", spieldauerAendernBefehl},
        {"speichern", speichernBefehl},
        {"laden", ladenBefehl},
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
    return tabelle;
}

Aktion befehlPruefen(const Json &eintrag, const std::string &wo) {
    static const Json ohneArgumente = Json::object();
    std::string name;
    const Json *argumente = &ohneArgumente;
    if (eintrag.is_string()) {
        name = eintrag.get<std::string>();
    } else if (eintrag.is_object()) {
        const auto it = eintrag.find("befehl");
        if (it == eintrag.end()) fehler(wo, "a command object needs a member \"befehl\"");
        name = text(*it, wo + ".befehl");
        argumente = &eintrag;
    } else {
        fehler(wo, "expected a command name or {\"befehl\": name, ...}, got " + beschreibung(eintrag));
    }
    for (const Befehl &b : befehle()) {
        if (b.name != name) continue;
        Argumente a(*argumente, name, wo);
        a.optional("befehl");
        Aktion aktion = b.pruefen(a);
        a.fertig();
        return aktion;
    }
    std::string bekannt;
    for (const Befehl &b : befehle()) bekannt += (bekannt.empty() ? "" : ", ") + std::string(b.name);
    fehler(wo, "unknown command \"" + name + "\" (known: " + bekannt + ")");
}

}  // namespace keltosar::driver
