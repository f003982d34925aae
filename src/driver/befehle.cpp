#include "befehle.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "persist/spielstandsdatei.h"
#include "sim/jahreswechsel.h"
#include "startup/spielstart.h"
#include "state/neuesspiel.h"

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
