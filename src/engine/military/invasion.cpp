// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/invasion.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/military/frieden.h"
#include "engine/military/schlacht.h"
#include "engine/state/bericht.h"
#include "engine/state/beziehungen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {

int wuerfel(Zufall &z, int seiten) { return static_cast<int>(abrunden(static_cast<double>(z.rnd()) * seiten)) + 1; }

// The realm is lost: every war and every agreement ends, the king's
// treasure goes to the conqueror, and the game is over.
void babylonienFaellt(Spielstand &s, int sieger) {
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        platzFreigeben(s.Kriege, k);
        platzFreigeben(s.Handelsabkommen, k);
    }
    if (const int32_t schatz = s.babylonien().Kasse; schatz > 0) {
        buchen(s.land(sieger).Kasse, schatz);
        buchen(s.babylonien().Kasse, -static_cast<int64_t>(schatz));
    }
    s.SpielLaeuft = kAus;
}

// The invader takes `land` out of the realm: the palace loses the land's
// share of its acres and the chancellor 100 points. Returns the sentence
// the window adds after "... ist erobert!", or nullopt when the realm
// strings do not allow the change (a damaged state): then nothing happens.
std::optional<std::string> landVerlieren(Spielstand &s, int gegner, int land) {
    const int n = static_cast<int>(codeAnzahl(s.babylonien().Machtbereich));
    const auto e = erobern(s, gegner, land);
    if (!e) return std::nullopt;
    kontoSetzen(s.PalastAecker, palastAeckerOhneEinLand(s.PalastAecker, n));
    s.Score = plus32(s.Score, -100);
    const std::string umbruch(kZeilenumbruch);
    switch (e->art) {
        case Eroberungsart::Provinz:
            if (const int32_t kasse = s.land(land).Kasse; kasse > 0) {
                buchen(s.land(gegner).Kasse, kasse);
                buchen(s.land(land).Kasse, -static_cast<int64_t>(kasse));
            }
            return "";
        case Eroberungsart::Reichskopf:
            babylonienFaellt(s, gegner);
            return "Babylonien wurde zerschlagen. Alle Provinzen werden zu selbständigen Reichen." + umbruch;
        case Eroberungsart::Einzelland:
            babylonienFaellt(s, gegner);
            return "Babylonien wurde zerschlagen." + umbruch;
    }
    return "";
}

}  // namespace

int invasionsZiel(const Spielstand &s, int feind) {
    if (feind < 1 || feind > kLaender) return 0;
    const std::string &grenze = s.land(feind).Grenzlaender;
    for (auto code : codes(s.babylonien().Machtbereich))
        if (enthaeltCode(grenze, code)) return LandIndex(code);
    return 0;
}

std::string result2Oeffnen(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl) {
    const int l = befehl.Schlachtfeld;
    const int g = befehl.Gegner;
    const std::string umbruch(kZeilenumbruch);
    const std::string &land = s.land(l).LandName;
    const std::string heer = "Das fremde Heer aus " + s.land(g).LandName;
    z.reseed();
    const int w = wuerfel(z, 8);
    std::string p;
    if (w < 3) {
        p = heer + " hat " + land +
            " unverrichteter Dinge wieder verlassen. Welch ein Glück für die Bevölkerung nach dieser Schmach!" +
            umbruch;
    } else if (w < 6) {
        // A land in debt is plundered too: the army takes from the amount.
        const auto gewollt = static_cast<int64_t>(
            abrunden(static_cast<double>(z.rnd()) * std::abs(static_cast<double>(s.land(l).Kasse))));
        // The invader carries off what its own treasury can still hold and
        // the land can still give; the damage named is that amount.
        const int64_t beute = umbuchen(s.land(l).Kasse, s.land(g).Kasse, gewollt);
        p = heer + " hat " + land + " verwüstet und die Städte geplündert." + umbruch +
            "Der Schaden ist hoch: " + geldFormat(beute) + umbruch;
    } else {
        const int wurf = wuerfel(z, 6);
        p = heer + " versucht " + land + " zu erobern..." + umbruch;
        std::optional<std::string> folge;
        if (wurf >= s.land(l).Befestigung) folge = landVerlieren(s, g, l);
        if (folge)
            p += land + " ist erobert!" + umbruch + *folge;
        else
            p += land + " hält dem Eroberungsversuch stand!" + umbruch;
    }
    berichtHinzufuegen(s, std::string_view(p).substr(0, p.size() - umbruch.size()));
    return p;
}

void Invasionsschritt(Spielstand &s, Zufall &z, Dialoge &d) {
    Tabelle &kriege = s.Kriege;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int feind = landImPlatz(kriege, k);
        int schlachtfeld = 0;
        if (feind > 0 && kriege(2, k) == kKriegOffen) {
            schlachtfeld = invasionsZiel(s, feind);
            if (schlachtfeld > 0) s.Schlachtfeld = schlachtfeld;
        }
        // One number per slot, used or not; the turn reseeded before.
        const float r = z.rnd();
        if (schlachtfeld > 0 && r > 0.6F) {
            s.Gegner = feind;
            d.meldung({"Kriegerischer Angriff",
                       "   Eine Armee aus " + s.land(feind).LandName + " marschiert in " +
                           s.land(schlachtfeld).LandName + " ein!   ",
                       Symbol::Information});
            s.Angreifer = kAn;
            const Schlachtbefehl befehl{feind, schlachtfeld, kAn};
            schlacht(s, z, d, befehl, [&](const SchlachtBericht &) { d.result2(result2Oeffnen(s, z, befehl)); });
        } else if (kriege(2, k) == kKriegAngekommen) {
            kriege(2, k) = kKriegOffen;
        }
    }
}

}  // namespace keltosar
