// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/diplomacy/handel.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/military/kriege.h"
#include "engine/state/bericht.h"
#include "engine/state/beziehungen.h"

namespace keltosar {

// freierPlatz returns 0 only when no slot is free, so pending offers block the window just like
// running agreements; any other slot number lets it open.
std::optional<Meldung> handelVerweigert(const Spielstand &s) {
    if (freierPlatz(s.Handelsabkommen) != 0) return std::nullopt;
    return Meldung{kHandelTitel, "  Du hast bereits 5 laufende Handelsabkommen !  ", Symbol::Information};
}

// Walks the land numbers 1 to kLaender. It skips Babylonia, any land it is at war with, and any
// land already in the table as an offer or a running agreement. Of the rest it keeps only
// independent lands, and nachName sorts them by name.
std::vector<int> handelsKandidaten(const Spielstand &s) {
    std::vector<int> laender;
    for (int x = 1; x <= kLaender; ++x) {
        if (x == kBabylonien || imKriegMit(s, x) || inTabelle(s.Handelsabkommen, x)) continue;
        if (s.land(x).unabhaengig()) laender.push_back(x);
    }
    return nachName(s, std::move(laender));
}

// The checks run in this order: no candidates at all, then no free slot, then a land not in the
// list. A land not in the list, such as 0 when nothing is selected, returns an offer with no
// message and gesendet false, and the table stays untouched.
Handelsangebot handelAnbieten(Spielstand &s, int land) {
    Handelsangebot a;
    const std::vector<int> kandidaten = handelsKandidaten(s);
    if (kandidaten.empty()) {
        a.meldung = Meldung{kHandelTitel, "  Du kannst keine Handelsabkommen mehr abschließen!  ", Symbol::Information};
        return a;
    }
    const int platz = freierPlatz(s.Handelsabkommen);
    if (platz == 0) {
        a.meldung = handelVerweigert(s);
        return a;
    }
    if (std::find(kandidaten.begin(), kandidaten.end(), land) == kandidaten.end()) return a;
    // Row 1 of a slot holds the partner and row 2 its state: the offer marker here, and later the
    // years left.
    s.Handelsabkommen(1, platz) = static_cast<int16_t>(land);
    s.Handelsabkommen(2, platz) = kHandelsangebot;
    a.meldung = Meldung{kHandelTitel, "  Ein Gesandter macht sich auf den Weg nach " + s.land(land).LandName + ".   ",
                        Symbol::Information};
    a.gesendet = true;
    return a;
}

// Row 2 of at most 10 excludes pending offers, which still carry the offer marker until the yearly
// step answers them. Each partner gets a line indented by ten blanks and ended with CRLF. An empty
// list gets its own message with the information symbol; otherwise the list uses the exclamation
// symbol.
Meldung handelsInfo(const Spielstand &s) {
    std::string zeilen;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int partner = landImPlatz(s.Handelsabkommen, k);
        if (partner > 0 && s.Handelsabkommen(2, k) <= 10)
            zeilen += std::string(10, ' ') + s.land(partner).LandName + std::string(kZeilenumbruch);
    }
    if (zeilen.empty()) return {kHandelTitel, "  Es existieren keine Handelsabkommen.   ", Symbol::Information};
    const std::string umbruch(kZeilenumbruch);
    return {kHandelTitel,
            "   Babylonien hat Handelsabkommen mit folgenden Ländern:     " + umbruch + umbruch + zeilen + umbruch,
            Symbol::Ausrufezeichen};
}

// The trade factor is reset to 1 every year and rebuilt from scratch. The first pass answers
// offers and ends agreements; the second counts the years down and applies the effects. An offer
// accepted this year stays at 11 through the first pass, drops to 10 and takes effect at once. It
// takes effect again at 9 down to 1. In its eleventh step the first pass finds 1 and frees the
// slot, so it has ten years of effect.
void Handelsschritt(Spielstand &s, Zufall &z, Dialoge &d) {
    Tabelle &h = s.Handelsabkommen;
    s.Handelsfaktor = 1.0F;
    z.reseed();
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        // One number per slot, used or not, so the draws do not depend on the table.
        const float r = z.rnd();
        const int partner = landImPlatz(h, k);
        if (partner == 0) continue;
        const std::string &name = s.land(partner).LandName;
        if (h(2, k) == kHandelsangebot) {
            // A draw below 0.4 refuses, so an offer fails in about 40 of 100 years.
            if (r < 0.4F) {
                d.meldung({kHandelTitel, "  Der Herrscher von " + name + " lehnt das Handelsabkommen leider ab.   ",
                           Symbol::Information});
                // The slot is freed before the second pass, so a refused offer has no effect this
                // year.
                platzFreigeben(h, k);
            } else {
                // The offer keeps its 11 for now: the count below makes it 10.
                d.meldung({kHandelTitel,
                           "  Der Herrscher von " + name + " stimmt dem Handelsabkommen mit Zuversicht zu.   ",
                           Symbol::Information});
                berichtHinzufuegen(
                    s, {"Zwischen Babylonien und ", name, " wird ein 10-jähriges Handelsabkommen vereinbart."});
            }
        } else if (h(2, k) == 1) {
            berichtHinzufuegen(s,
                               {"Das 10-jährige Handelsabkommen zwischen Babylonien und ", name, " ist ausgelaufen."});
            platzFreigeben(h, k);
        }
    }
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        // Only positive counts go down, so free slots stay at 0.
        if (h(2, k) > 0) --h(2, k);
        const int partner = landImPlatz(h, k);
        if (partner > 0 && h(2, k) > 0) {
            // 0.15 is a double, so the sum is formed in double and stored back as float. Two
            // running agreements give 1.0 + 0.15 + 0.15, about 1.3.
            s.Handelsfaktor = static_cast<float>(s.Handelsfaktor + 0.15);
            // One point per running agreement each year, saturating at the 32-bit limit.
            s.Score = plus32(s.Score, 1);
            // The partner's gain shrinks as the year grows: in year 1500 each partner gains 98500.
            buchen(s.land(partner).Kasse, 100000 - s.Jahr);
        }
    }
    // The score is shown once, after both passes, even when no agreement exists.
    d.scoreAnzeigen(s.Score);
}

}  // namespace keltosar
