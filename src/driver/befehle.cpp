// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/befehle.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/text.h"
#include "engine/startup/spielstart.h"
#include "engine/state/laender.h"

namespace keltosar::driver {

// The name is recorded even when the member is absent, so fertig() accepts it either way. The
// pointer refers into `objekt_` and stays valid only while that object does.
const Json *Argumente::optional(const std::string &name) {
    bekannt_.push_back(name);
    const auto it = objekt_.find(name);
    return it == objekt_.end() ? nullptr : &*it;
}

// The dereference relies on fehler leaving the function when the member is absent.
const Json &Argumente::pflicht(const std::string &name) {
    const Json *j = optional(name);
    if (j == nullptr) fehler(wo_, "missing argument \"" + name + "\"");
    return *j;
}

// The first member nobody asked for stops with a message that lists the asked names, without
// "befehl", which befehlPruefen asks for itself. For {"befehl": "Justiz", "wert": 2, "x": 1} it
// reads: unknown argument "x" (Justiz takes wert). Only that first unknown member is reported.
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

// A name as the player can type it: the name boxes refuse the characters the
// game's files cannot hold.
std::string namensEingabe(const Json &j, const std::string &wo) {
    std::string name = text(j, wo);
    // Each code point is checked, and the first refused one stops with its number in hexadecimal,
    // padded to at least four digits: 0x41 would print as U+0041.
    for (char32_t c : codepunkte(name)) {
        if (zeichenImNamenErlaubt(c)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        fehler(wo, std::string("the name box refuses the character ") + code);
    }
    return name;
}

int32_t spieldauerWert(const Json &j, const std::string &wo) {
    // Any integer is let through first, so that a number such as 300 reaches the list check and
    // gets the message naming the allowed lengths.
    const auto dauer = static_cast<int32_t>(ganzzahl(j, wo, INT32_MIN, INT32_MAX));
    if (std::find(kSpieldauern.begin(), kSpieldauern.end(), dauer) == kSpieldauern.end())
        fehler(wo, "expected a game length of 100, 250, 500 or 1000, got " + beschreibung(j));
    return dauer;
}

// A slider position: the slider itself cannot go beyond its ends.
int32_t reglerWert(const Json &j, const std::string &wo, const Schieberegler &r) {
    const auto wert = static_cast<int32_t>(ganzzahl(j, wo, INT32_MIN, INT32_MAX));
    // Both ends belong to the range: with min 0 and max 100, 100 is accepted and 101 refused.
    if (wert < r.min || wert > r.max)
        fehler(wo, "the slider goes from " + std::to_string(r.min) + " to " + std::to_string(r.max) + ", got " +
                       beschreibung(j));
    return wert;
}

// A land as the player picks it from a list: by its name.
int landNachName(const Json &j, const std::string &wo) {
    const std::string name = text(j, wo);
    // Lands are numbered from 1, with land i in table entry i - 1; names must match exactly, and
    // the first match wins.
    for (int i = 1; i <= kLaender; ++i)
        if (kLandTabelle[static_cast<std::size_t>(i - 1)].name == name) return i;
    fehler(wo, "expected the name of a land, got " + beschreibung(j));
}

// The lists offer only the lands they were filled with.
void inListe(const Spielstand &s, const std::vector<int> &liste, int land, const char *welche) {
    // An empty list is named as "none" in the message. The offered lands are named as the game
    // state calls them.
    if (std::find(liste.begin(), liste.end(), land) != liste.end()) return;
    std::string angeboten;
    for (int i : liste) angeboten += (angeboten.empty() ? "" : ", ") + s.land(i).LandName;
    throw SzenarioFehler(std::string("the list ") + welche + " does not offer " + s.land(land).LandName +
                         " (it offers " + (angeboten.empty() ? std::string("none") : angeboten) + ")");
}

std::optional<int> landWahl(const Json &j, const std::string &wo) {
    // Only the empty string means the list's own selection; every other value, strings and
    // non-strings alike, goes to landNachName.
    if (j.is_string() && j.get<std::string>().empty()) return std::nullopt;
    return landNachName(j, wo);
}

std::vector<std::optional<int>> landWahlen(const Json &j, const std::string &wo) {
    // A single value is one press. Array elements get places numbered from 1, such as wo[1] and
    // wo[2], and an empty array gives no press at all.
    if (!j.is_array()) return {landWahl(j, wo)};
    std::vector<std::optional<int>> wahlen;
    for (std::size_t k = 0; k < j.size(); ++k) wahlen.push_back(landWahl(j[k], wo + "[" + std::to_string(k + 1) + "]"));
    return wahlen;
}

int gewaehltesLand(const Spielstand &s, const std::vector<int> &liste, const std::optional<int> &wahl,
                   const char *welche) {
    // The list's own selection is not checked against the list, since it comes from the list.
    if (!wahl) return liste.empty() ? 0 : liste.front();
    inListe(s, liste, *wahl, welche);
    return *wahl;
}

Startdialog startdialogPruefen(Argumente &a) {
    Startdialog start;
    if (const Json *j = a.optional("Spielername")) start.spielername = namensEingabe(*j, a.wo("Spielername"));
    if (const Json *j = a.optional("Spieldauer")) start.spieldauer = spieldauerWert(*j, a.wo("Spieldauer"));
    // Any member other than the two read here is refused.
    a.fertig();
    return start;
}

void startdialogAusfuellen(Lauf &l, const Startdialog &start) {
    // The dialog opens with "100 Jahre" chosen and the last name in its box.
    l.s.Spieldauer = start.spieldauer.value_or(kSpieldauern[0]);
    l.s.Spielername = spielernameAusEingabe(start.spielername.value_or(l.s.Spielername));
}

const std::vector<Befehl> &befehle() {
    // Each room lists its own commands; the order is the one "known:" names them in.
    static const std::vector<Befehl> tabelle = [] {
        std::vector<Befehl> alle;
        for (auto liste :
             {spielBefehle, innenpolitikBefehle, handelBefehle, kriegBefehle, friedenBefehle, zufallsBefehle}) {
            const std::vector<Befehl> raum = liste();
            alle.insert(alle.end(), raum.begin(), raum.end());
        }
        return alle;
    }();
    return tabelle;
}

Aktion befehlPruefen(const Json &eintrag, const std::string &wo) {
    // A bare command name goes through the same Argumente path with this empty object, where every
    // argument it asks for is absent.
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
        // fertig() must come after pruefen, because only the reads inside pruefen tell it which
        // members are known.
        Aktion aktion = b.pruefen(a);
        a.fertig();
        return aktion;
    }
    std::string bekannt;
    // The known names are listed in table order, room by room.
    for (const Befehl &b : befehle()) bekannt += (bekannt.empty() ? "" : ", ") + std::string(b.name);
    fehler(wo, "unknown command \"" + name + "\" (known: " + bekannt + ")");
}

}  // namespace keltosar::driver
