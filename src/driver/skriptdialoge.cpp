// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/skriptdialoge.h"

#include "engine/base/zahlen.h"
#include "engine/military/invasion.h"
#include "engine/military/schlacht.h"
#include "engine/military/sieg.h"

namespace keltosar::driver {

// Answers the engine's windows during a scenario run and records them. Each asking window takes
// its answer from the scripted list, read in order through naechsteAntwort, or, once
// zufallsspieler has set a random source, from that source. Records go into the protocol through
// aufzeichnen, except that with a random player nurGezaehlt only counts the window under its kind
// and title. symbolName and knoepfeName turn enum values into the words the record uses, and give
// "?" for any value the switch does not name.
const char *symbolName(Symbol s) {
    switch (s) {
        case Symbol::Information:
            return "information";
        case Symbol::Ausrufezeichen:
            return "ausrufezeichen";
        case Symbol::Frage:
            return "frage";
    }
    return "?";
}

namespace {
const char *knoepfeName(Knoepfe k) {
    switch (k) {
        case Knoepfe::Ok:
            return "ok";
        case Knoepfe::OkAbbrechen:
            return "ok_abbrechen";
        case Knoepfe::JaNein:
            return "ja_nein";
    }
    return "?";
}
}  // namespace

// Throws once the script is used up. naechste_ is advanced only after the read, so it counts the
// answers taken so far, and beantwortet() reports that count.
const Json &SkriptDialoge::naechsteAntwort(const std::string &fenster) {
    if (naechste_ >= antworten_.size())
        throw SzenarioFehler("antworten: the scripted answers ran out at " + fenster + " (" +
                             std::to_string(antworten_.size()) + " given)");
    return antworten_[naechste_++];
}

void SkriptDialoge::zufallsspieler(Zufall *spieler, bool erobernd) {
    spieler_ = spieler;
    erobernd_ = erobernd;
}

bool SkriptDialoge::jaNein(const std::string &fenster) {
    if (spieler_ != nullptr) return spieler_->rnd() < 0.5F;
    const Json &antwort = naechsteAntwort(fenster);
    // naechsteAntwort has already moved naechste_ past this answer, so the place reads one-based:
    // the first answer is reported as antworten[1].
    return wahrheitswert(antwort, "antworten[" + std::to_string(naechste_) + "] (for " + fenster + ")");
}

int SkriptDialoge::zahl(const std::string &fenster, int von, int bis) {
    // rnd() lies in [0, 1), so the product stays below the range's width before abrunden. For 0..3
    // the width is 4, and an rnd of 0.6 gives 2.4.
    if (spieler_ != nullptr)
        return von + static_cast<int>(abrunden(static_cast<double>(spieler_->rnd()) * (bis - von + 1)));
    const Json &antwort = naechsteAntwort(fenster);
    // ganzzahl is given von and bis together with the place, so a scripted number is checked
    // against this window's range.
    return static_cast<int>(
        ganzzahl(antwort, "antworten[" + std::to_string(naechste_) + "] (for " + fenster + ")", von, bis));
}

bool SkriptDialoge::nurGezaehlt(std::string_view art, std::optional<std::string_view> titel) {
    if (spieler_ == nullptr) return false;
    std::string schluessel(art);
    if (titel) schluessel.append(" ").append(*titel);
    // The key is the kind, then a space and the title when there is one, such as "schlacht
    // Babylonien im Krieg". The map starts an unseen key at zero.
    ++gezaehlt_[schluessel];
    return true;
}

void SkriptDialoge::meldung(const Meldung &m) {
    if (nurGezaehlt("meldung", m.titel)) return;
    aufzeichnen(Json{{"art", "meldung"}, {"titel", m.titel}, {"text", m.text}, {"symbol", symbolName(m.symbol)}});
}

bool SkriptDialoge::frage(const Frage &f) {
    // The answer is drawn before the counting check. A random game therefore uses one number for
    // every question, whether it is recorded or only counted.
    const bool ja = jaNein("the question \"" + f.titel + "\"");
    if (nurGezaehlt("frage", f.titel)) return ja;
    aufzeichnen(Json{{"art", "frage"},
                     {"titel", f.titel},
                     {"text", f.text},
                     {"symbol", symbolName(f.symbol)},
                     {"knoepfe", knoepfeName(f.knoepfe)},
                     {"antwort", ja}});
    return ja;
}

void SkriptDialoge::verloren(const std::string &text) {
    if (nurGezaehlt("verloren")) return;
    aufzeichnen(Json{{"art", "verloren"}, {"text", text}});
}

int SkriptDialoge::pleite(const std::string &schatzText) {
    const int wahl = zahl("the bankruptcy window", 0, 3);
    if (nurGezaehlt("pleite")) return wahl;
    aufzeichnen(Json{{"art", "pleite"}, {"text", schatzText}, {"antwort", wahl}});
    return wahl;
}

void SkriptDialoge::schlacht(const SchlachtBericht &b, const Fenster &ok) {
    // ok() runs even when the window is only counted, so the battle goes on the same way in both
    // modes.
    if (nurGezaehlt("schlacht", "Babylonien im Krieg")) {
        ok();
        return;
    }
    // The window as the player sees it, then the figures it was computed from.
    aufzeichnen(Json{{"art", "schlacht"},
                     {"titel", "Babylonien im Krieg"},
                     {"LabelA", b.LabelA},
                     {"Label1", "Babylonien"},
                     {"Label2", b.Label2},
                     {"Picture1", "armee_babylon"},
                     {"Picture2", "armee_gegner"},
                     {"Picture11", b.streitwagenBabylon ? "streitwagen_babylon" : ""},
                     {"Picture21", b.streitwagenGegner ? "streitwagen_gegner" : ""},
                     {"LabelB", b.LabelB},
                     {"LabelC", b.LabelC},
                     {"LabelD1", b.LabelD1},
                     {"LabelD2", b.LabelD2},
                     {"LabelE1", b.LabelE1},
                     {"LabelE2", b.LabelE2},
                     {"klang", b.klang},
                     {"werte", Json{{"Gegner", b.Gegner},
                                    {"Schlachtfeld", b.Schlachtfeld},
                                    {"Angreifer", b.Angreifer},
                                    {"Infanteristen", b.Infanteristen},
                                    {"Streitwagen", b.Streitwagen},
                                    {"EinwohnerGegner", b.EinwohnerGegner},
                                    {"EinwohnerReich", b.EinwohnerReich},
                                    {"SoldatenGegner", b.SoldatenGegner},
                                    {"StreitwagenGegner", b.StreitwagenGegner},
                                    {"KraftBabylon", alsJson(b.KraftBabylon)},
                                    {"KraftGegner", alsJson(b.KraftGegner)},
                                    {"Sieger", alsJson(b.Sieger)},
                                    {"SiegerStreitwagen", alsJson(b.SiegerStreitwagen)},
                                    {"VerlustSoldaten", b.VerlustSoldaten},
                                    {"VerlustSoldatenGegner", b.VerlustSoldatenGegner},
                                    {"VerlustStreitwagen", b.VerlustStreitwagen},
                                    {"VerlustStreitwagenGegner", b.VerlustStreitwagenGegner}}}});
    ok();
}

int SkriptDialoge::siegWahl(const SiegLage &l) {
    int wahl = 0;
    // Only a conquering random player uses the weighted table. Any other random player, and the
    // script, goes through zahl over 0..3.
    if (spieler_ != nullptr && erobernd_) {
        // Conquest, plunder, withdrawal and the close box, from most to least often.
        const float r = spieler_->rnd();
        // The thresholds give about 55% conquest, 30% plunder, 10% withdrawal and 5% close box. An
        // r of exactly 0.55 fails the first test and plunders. With eroberungVorziehen_ set, the
        // split is 90% conquest and 10% plunder.
        wahl = eroberungVorziehen_ ? (r < 0.9F ? kEroberungsversuch : kPluendern)
               : r < 0.55F         ? kEroberungsversuch
               : r < 0.85F         ? kPluendern
               : r < 0.95F         ? kAbziehen
                                   : kSiegFensterGeschlossen;
    } else {
        // Without a random player this takes the next scripted answer, which must lie in 0..3.
        wahl = zahl("the victory choices", 0, 3);
    }
    // The count uses kSiegTitel, the same title the full record carries, so counted and recorded
    // runs name the window alike.
    if (nurGezaehlt("sieg_wahl", kSiegTitel)) return wahl;
    aufzeichnen(Json{{"art", "sieg_wahl"}, {"titel", kSiegTitel}, {"Label1", l.Label1}, {"antwort", wahl}});
    return wahl;
}

void SkriptDialoge::result2(const std::string &text) {
    // Nothing is asked here, so a counted result2 window uses no answer and no random number.
    if (nurGezaehlt("result2", kResult2Titel)) return;
    aufzeichnen(Json{{"art", "result2"}, {"titel", kResult2Titel}, {"text", text}});
}

}  // namespace keltosar::driver
