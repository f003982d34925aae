// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/startup/befehle.h"

#include <cmath>

#include "engine/startup/spielstart.h"
#include "engine/state/neuesspiel.h"

namespace keltosar {

void programmstart(Spielstand &s, const Optionen &o) {
    s.Flag01 = o.Flag01;
    s.Flag02 = o.Flag02;
    // Supersav stays off until programmende sets it.
    s.Supersav = kAus;
    s.Jahr = kStartjahr;
    // Pi is computed once here; the spending effect divides by it through sin(aufwand * Pi / 200).
    s.Pi = 4.0 * std::atan(1.0);
}

void spielBeginnen(Spielstand &s, Zufall &z, const Fenster &startdialog) {
    // The dialog runs first so the new game starts with the name and length chosen there.
    startdialog();
    NeuesSpiel(s, z);
}

bool neuesSpielBefehl(Spielstand &s, Zufall &z, Dialoge &d, const Fenster &startdialog) {
    if (!d.frage(neuesSpielFrage())) return false;
    spielBeginnen(s, z, startdialog);
    return true;
}

void spielernameAendernBefehl(Spielstand &s, Dialoge &d, const std::function<std::string()> &eingabe) {
    // On a refusal the input box is never opened.
    if (const auto nein = spielernameAendernVerweigert(s)) {
        d.meldung(*nein);
        return;
    }
    spielernameAendern(s, eingabe());
}

void spieldauerAendernBefehl(Spielstand &s, Dialoge &d, const Fenster &fenster) {
    if (const auto nein = spieldauerAendernVerweigert(s)) {
        d.meldung(*nein);
        return;
    }
    fenster();
}

bool programmende(Spielstand &s) {
    s.Supersav = kAn;
    // Supersav is set on every close, whether or not the save is due.
    return s.Flag01 == kAn && s.Jahr > s.endjahr();
}

}  // namespace keltosar
