// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/anleihen.h"

#include <algorithm>

#include "engine/base/eingabe.h"
#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"

namespace keltosar {

// A bond counts as running while AnleiheRestjahre is zero or more, so only a negative value lets a
// new one be issued.
std::optional<Meldung> anleiheVerweigert(const Spielstand &s) {
    if (s.AnleiheRestjahre < 0) return std::nullopt;
    return Meldung{"Anleihen ausgeben", "  Der Palast hat bereits eine noch laufende Anleihe ausgegeben !  ",
                   Symbol::Information};
}

// The limit is the smaller of fifty per head of last year's population and 7,500,000 per land
// held: 100,000 people and two lands give min(5,000,000, 15,000,000) = 5,000,000.
AnleiheGrenzen anleiheGrenzen(const Spielstand &s) {
    AnleiheGrenzen g;
    // Fifty a head passes 32 bits beyond 43 million people; counted wide, the
    // cap keeps the limit small whatever the census says.
    g.bevoelkerung = static_cast<int64_t>(s.EinwohnerVorjahr) * 50;
    g.deckel = static_cast<int64_t>(s.babylonien().Machtbereich.size()) * 7500000;
    g.limit = std::min(g.bevoelkerung, g.deckel);
    return g;
}

std::string anleiheLimitText(const Spielstand &s) {
    return "Du kannst maximal Anleihen über " + geldFormat(anleiheGrenzen(s).limit) + " ausgeben.";
}

std::string anleiheStartText(const Spielstand &s) { return std::to_string(anleiheGrenzen(s).limit); }

// Only terms of five and ten years have a factor; any other term gives 0.0, which anleiheAusgeben
// takes as a refusal.
double rueckzahlungsFaktor(int32_t laufzeit) {
    if (laufzeit == 5) return kRueckzahlung5Jahre;
    if (laufzeit == 10) return kRueckzahlung10Jahre;
    return 0.0;
}

Ausgabe anleiheAusgeben(Spielstand &s, std::string_view eingabe, int32_t laufzeit) {
    Ausgabe a;
    const double faktor = rueckzahlungsFaktor(laufzeit);
    // An unknown term or a bond still running returns an empty result: no message, no new text,
    // nothing issued.
    if (faktor == 0.0 || s.AnleiheRestjahre >= 0) return a;

    const auto wert = texteingabe(eingabe);
    if (!wert) {
        a.meldung = texteingabeZuGross();
        return a;
    }
    const double betrag = *wert;
    const AnleiheGrenzen g = anleiheGrenzen(s);
    // The two bounds are tested one after the other, so an amount above both
    // is first cut to the population bound.
    if (betrag < 1.0) {
        // An amount below one clears the field; a set neuerText means a correction to show with
        // focus, and nothing is issued.
        a.neuerText = std::string();
    } else if (betrag > static_cast<double>(g.bevoelkerung)) {
        a.neuerText = std::to_string(g.bevoelkerung);
    } else if (betrag > static_cast<double>(g.deckel)) {
        a.neuerText = std::to_string(g.deckel);
    }
    if (a.neuerText) {
        a.fokusAufEingabe = true;
        return a;
    }

    // The amount is rounded down before anything is booked, and the repayment is that whole amount
    // times the term's factor, fixed now for the bond's whole term.
    s.AnleiheBetrag = in32(abrunden(betrag));
    s.AnleiheRestjahre = laufzeit;
    s.AnleiheRueckzahlung = in32(s.AnleiheBetrag * faktor);
    buchen(s.babylonien().Kasse, s.AnleiheBetrag);
    a.ausgegeben = true;
    return a;
}

// Reports only while years remain; zero or negative says nothing.
void anleiheBerichten(Spielstand &s) {
    if (s.AnleiheRestjahre <= 0) return;
    berichtHinzufuegen(s, "Der Palast hat Anleihen ausgegeben in Höhe von:\r\n" + geldFormat(s.AnleiheBetrag) +
                              ". Laufzeit:" + zahlText(s.AnleiheRestjahre) +
                              " Jahre.\r\nAm Fälligkeitstermin sind "
                              "zurückzuzahlen: " +
                              geldFormat(s.AnleiheRueckzahlung) + ".");
}

}  // namespace keltosar
