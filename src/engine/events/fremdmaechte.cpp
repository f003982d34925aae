// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/events/fremdmaechte.h"

#include <optional>

#include "engine/base/zahlen.h"
#include "engine/events/abspaltung.h"
#include "engine/military/heer.h"
#include "engine/military/kriege.h"
#include "engine/state/bericht.h"
#include "engine/state/beziehungen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {

constexpr int kAusgaenge = 27;

int wuerfel(Zufall &z, int seiten) { return static_cast<int>(abrunden(static_cast<double>(z.rnd()) * seiten)) + 1; }

// The land on the border and the head of the realm it belongs to.
struct Ziel {
    int land = 0;
    int kopf = 0;
};

// The head of the realm `b` belongs to, or 0 when `b` is no land to march
// on: no land at all, the acting land itself or one of its own provinces.
int zielKopf(const Spielstand &s, int x, int b) {
    if (b < 1 || b > kLaender || b == x) return 0;
    const Land &l = s.land(b);
    if (l.unabhaengig()) return b;
    const int c = LandIndex(l.Lehnsherr);
    return c == x ? 0 : c;
}

// Draws codes of the border list until one names a land outside the realm.
// A code that stands several times in the list is the likelier. A border
// without any such land would make the search run for ever; then there is
// no target and nothing is drawn.
std::optional<Ziel> zielSuchen(const Spielstand &s, Zufall &z, int x) {
    const std::string &grenze = s.land(x).Grenzlaender;
    bool gibtZiel = false;
    for (auto code : codes(grenze))
        if (zielKopf(s, x, LandIndex(code)) != 0) gibtZiel = true;
    if (!gibtZiel) return std::nullopt;
    const auto n = static_cast<double>(codeAnzahl(grenze));
    for (;;) {
        const auto k = static_cast<std::size_t>(abrunden(1.0 + static_cast<double>(z.rnd()) * n));
        const int b = LandIndex(codeAn(grenze, k));
        if (const int c = zielKopf(s, x, b); c != 0) return Ziel{b, c};
    }
}

void kriegserklaerung(Spielstand &s, Dialoge &d, int x) {
    if (imKriegMit(s, x) || inTabelle(s.Handelsabkommen, x)) return;
    const int platz = freierKriegsplatz(s);
    if (platz == 0) return;
    s.Kriege(1, platz) = static_cast<int16_t>(x);
    s.Kriege(2, platz) = kKriegErklaert;  // an open war from the turn after next
    s.Score = plus32(s.Score, -25);
    const std::string &name = s.land(x).LandName;
    d.meldung(
        {"Kriegserklärung",
         "  Ein Gesandter aus " + name + " erscheint im Palast.   \r\n  " + name + " erklärt Babylonien den Krieg!",
         Symbol::Information});
    berichtHinzufuegen(s, name + " hat Babylonien den Krieg erklärt.");
}

// An army raised for one war between foreign realms, with its working
// strength; the stored Kampfkraft is never changed.
struct Kriegsheer {
    Heer heer;
    float kraft = 0.0F;
};

// The chariots add 3 to the strength whenever the realm has them, however few.
Kriegsheer kriegsheer(const Spielstand &s, Zufall &z, double volk, float kraft) {
    Kriegsheer k{heerAusheben(z, s.Jahr, volk, kraft, Aushebungsart::FremderKrieg), kraft};
    if (k.heer.mitStreitwagen) k.kraft += 3.0F;
    return k;
}

// X takes b: the realm strings change as in every conquest, a positive
// treasury of b goes to its old head (and is lost when b was the head),
// and a fallen head's wars and agreements with Babylonia end.
void erobert(Spielstand &s, int x, const Ziel &ziel) {
    const int b = ziel.land;
    const int c = ziel.kopf;
    const auto e = erobern(s, x, b, Nachbarn::zweimal);
    if (!e) return;
    if (const int32_t beute = s.land(b).Kasse; beute > 0) {
        if (b != c) buchen(s.land(c).Kasse, beute);
        buchen(s.land(b).Kasse, -static_cast<int64_t>(beute));
    }
    std::string absatz = s.land(b).LandName + " ist von " + s.land(x).LandName + " erobert worden.";
    if (e->art != Eroberungsart::Provinz) bandeLoesen(s, c);
    if (e->art == Eroberungsart::Reichskopf) absatz += " Alle Provinzen werden zu selbständigen Staaten.";
    berichtHinzufuegen(s, absatz);
}

void fremderKrieg(Spielstand &s, Zufall &z, int x, const Ziel &ziel, double volkC, double volkX) {
    const int c = ziel.kopf;
    z.reseed();
    Kriegsheer verteidiger = kriegsheer(s, z, volkC, s.land(c).Kampfkraft);
    Kriegsheer angreifer = kriegsheer(s, z, volkX, s.land(x).Kampfkraft);
    // Egypt's armies fight at home; abroad it sends fewer soldiers and half its chariots.
    if (x == kAegypten) {
        angreifer.heer.soldaten = in32(angreifer.heer.soldaten / 1.8);
        angreifer.heer.streitwagen /= 2.0;
    }
    // Both pay for their armies, whatever the outcome.
    heerBezahlen(s.land(c), verteidiger.heer);
    heerBezahlen(s.land(x), angreifer.heer);
    // The iron thresholds see the strength after the chariot bonus.
    if (hatEisen(s.Jahr, verteidiger.kraft)) verteidiger.kraft += 4.0F;
    if (hatEisen(s.Jahr, angreifer.kraft)) angreifer.kraft += 4.0F;

    const double staerkeC = verteidiger.heer.soldaten + verteidiger.heer.streitwagen;
    const double staerkeX = angreifer.heer.soldaten + angreifer.heer.streitwagen;
    const double v = staerkeC / staerkeX;
    const int wurfC = wuerfel(z, 12);
    const double dWert = v * (wurfC + static_cast<double>(verteidiger.kraft));
    const int wurfX = wuerfel(z, 12);
    const double festung = s.land(c).Befestigung / 20.0;
    // An attacker without an army takes nothing; a defender without one
    // has only its walls.
    if (!(staerkeX > 0.0)) return;
    const double q = v > 0.0 ? dWert / ((wurfX + static_cast<double>(angreifer.kraft)) / v) + festung : festung;
    if (q > 0.75) return;
    erobert(s, x, ziel);
}

}  // namespace

void Fremdmaechte(Spielstand &s, Zufall &z, Dialoge &d) {
    if (s.Jahr > 1698) return;
    z.reseed();
    const int r = wuerfel(z, kAusgaenge);
    if (r > 21) {
        Abspaltung(s, z, d);
        return;
    }
    if (r > 17) return;
    int x = r > 3 ? r + 1 : r;
    // A province does not go to war on its own: its overlord acts for it,
    // and Babylonia's provinces stay quiet.
    if (!s.land(x).unabhaengig()) {
        x = LandIndex(s.land(x).Lehnsherr);
        if (x == 0 || x == kBabylonien || !s.land(x).unabhaengig()) return;
    }
    const auto ziel = zielSuchen(s, z, x);
    if (!ziel) return;

    const auto volkC = static_cast<double>(reichsEinwohner(s, ziel->kopf));
    const auto volkX = static_cast<double>(reichsEinwohner(s, x));
    if (volkC / 3.5 > volkX) return;                                  // the attacker does not dare
    if (static_cast<double>(s.land(x).Kasse) < -7.0 * volkX) return;  // nor can it pay

    if (ziel->kopf == kBabylonien)
        kriegserklaerung(s, d, x);
    else
        fremderKrieg(s, z, x, *ziel, volkC, volkX);
}

}  // namespace keltosar
