// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/schlacht.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/zahlen.h"
#include "engine/military/heer.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {

// One row of the outcome table: the text and the shares of the other side's
// army that each side loses (f for Babylonia, v for the enemy).
struct Ausgangszeile {
    const char *text;
    double f;
    double v;
};

constexpr std::array<Ausgangszeile, 7> kZeilen = {{
    {"Die babylonische Armee konnte gegen die Übermacht des Gegners nichts ausrichten. Ruhmlos ausgelöscht wurde "
     "sie.",
     0.7, 0.3},
    {"Welch ein Leid brachte dieser Streit! Die babylonische Armee wurde in die Flucht geschlagen.", 0.6, 0.4},
    {"Welch ein Gemetzel war dieser Kampf! So viele tapfere Streiter matt! Verloren ist die Schlacht.", 0.51, 0.49},
    {"Ein grandioser Sieg für die babylonische Armee! Zertreten wurde das gegnerische Heer!", 0.3, 0.7},
    {"Welch ein ruhmreicher Sieg! Am Ende floh das gegnerische Heer!", 0.4, 0.6},
    {"Der tapfere Kampf unserer Armee konnte die Schlacht endlich zum Sieg wenden.", 0.49, 0.51},
    {"Keinen Sieger, nur Verlierer sah das Feld. Die Schlacht endete mit einem Patt.", 0.5, 0.5},
}};
constexpr std::size_t kAusgeloescht = 0;
constexpr std::size_t kGrandios = 3;

constexpr const char *kNichtAngetretenText =
    "Die babylonische Armee trat nicht an. Somit wurde das gegnerische Heer nicht aufgehalten.";

// The rows are tested in table order: the three defeats from below, the
// three victories from above, the draw last. T is float for the battle
// ratio, which is compared in single precision, and double for the chariot
// ratio, which is not.
template <typename T>
std::size_t zeileFuer(T wert) {
    if (wert < T(0.25)) return 0;
    if (wert < T(0.45)) return 1;
    if (wert < T(0.8)) return 2;
    if (wert > T(4)) return 3;
    if (wert > T(2.24)) return 4;
    if (wert > T(1.25)) return 5;
    return 6;
}

int wuerfel12(Zufall &z) { return static_cast<int>(abrunden(12.0 * z.rnd())) + 1; }

int32_t einwohnerDesReichs(const Spielstand &s, int kopf) {
    return in32(static_cast<double>(reichsEinwohner(s, kopf)));
}

// A ratio that is no number can only come from strengths the game never
// reaches (a die and a strength that cancel out); it counts as a draw.
float zahlOderPatt(float wert) { return std::isnan(wert) ? 1.0F : wert; }

// A loss the formula makes negative (a tiny army against a tiny army) is no
// loss: no army grows from a battle.
int32_t verlust(double wert) { return std::max(in32(wert), 0); }

// Each land of the realm loses its share of the losses. A realm without
// people has nobody to lose, and no land loses more people than it has.
void einwohnerVerlieren(Spielstand &s, int kopf, int32_t verluste, int32_t einwohnerReich) {
    if (einwohnerReich <= 0) return;
    for (int y : landIndizes(s.land(kopf).Machtbereich)) {
        int32_t &einwohner = s.land(y).Einwohner;
        if (einwohner <= 0) continue;
        const double anteil = static_cast<double>(verluste) * einwohner / einwohnerReich;
        einwohner = std::max(in32(einwohner - anteil), 0);
    }
}

}  // namespace

Schlachtausgang schlachtausgang(float sieger) {
    if (sieger < 0.8F) return Schlachtausgang::Niederlage;
    if (sieger > 1.25F) return Schlachtausgang::Sieg;
    return Schlachtausgang::Unentschieden;
}

bool schlachtMoeglich(const Schlachtbefehl &befehl) {
    const auto land = [](int i) { return i >= 1 && i <= kLaender; };
    return land(befehl.Gegner) && land(befehl.Schlachtfeld) && befehl.Gegner != kBabylonien;
}

SchlachtBericht schlachtBerechnen(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl) {
    SchlachtBericht b;
    b.Gegner = befehl.Gegner;
    b.Schlachtfeld = befehl.Schlachtfeld;
    b.Angreifer = befehl.Angreifer;
    b.Infanteristen = s.Infanteristen;
    b.Streitwagen = s.Streitwagen;
    Land &feind = s.land(befehl.Gegner);

    // 1. The enemy raises its army from its people, more the later the year.
    b.EinwohnerGegner = einwohnerDesReichs(s, befehl.Gegner);
    b.EinwohnerReich = einwohnerDesReichs(s, kBabylonien);
    b.LabelA = "Eine Schlacht in " + s.land(befehl.Schlachtfeld).LandName + zahlText(s.Jahr);
    b.Label2 = feind.LandName;
    float kraftBabylon = s.babylonien().Kampfkraft;
    float kraftGegner = feind.Kampfkraft;
    // The enemy's thresholds for chariots and iron use its strength before any bonus.
    const float staerkeGegner = kraftGegner;

    z.reseed();
    const Heer heer =
        heerAusheben(z, s.Jahr, static_cast<double>(b.EinwohnerGegner), staerkeGegner, Aushebungsart::Schlacht);
    b.SoldatenGegner = heer.soldaten;
    b.StreitwagenGegner = static_cast<int32_t>(heer.streitwagen);
    // The enemy pays for its army: soldiers, officers, chariots.
    heerBezahlen(feind, heer);

    // 2. Iron and chariots strengthen either side.
    if (hatEisen(s.Jahr, staerkeGegner)) kraftGegner += 4.0F;
    if (erfunden(s.EisenForschung)) kraftBabylon += 4.0F;
    if (s.Streitwagen != 0)
        kraftBabylon += 3.0F;
    else
        b.streitwagenBabylon = false;
    if (b.StreitwagenGegner != 0)
        kraftGegner += 3.0F;
    else
        b.streitwagenGegner = false;

    // 3. The deployment, line by line.
    b.LabelB = "Babylonien entsendet" + zahlText(s.Infanteristen) + " Soldaten.\r\n";
    b.LabelB += s.Streitwagen >= 1 ? "Babylonien setzt" + zahlText(s.Streitwagen) + " Streitwagen ein.\r\n" : "\r\n";
    b.LabelB += feind.LandName + " entsendet" + zahlText(b.SoldatenGegner) + " Soldaten.\r\n";
    b.LabelB += b.StreitwagenGegner >= 1
                    ? feind.LandName + " setzt" + zahlText(b.StreitwagenGegner) + " Streitwagen ein."
                    : std::string("\r\n");

    // 4. The ratio: a chariot weighs as three soldiers. An enemy that fields
    // nobody (a realm without people, or too few to make one soldier) counts
    // as one soldier, so the ratio stays a number and Babylonia wins outright.
    const bool angetreten = s.Infanteristen > 0;
    if (!angetreten) {
        b.Sieger = kNichtAngetreten;
    } else {
        const double gegnerKraefte = std::max(b.SoldatenGegner + 3.0 * b.StreitwagenGegner, 1.0);
        const double v = (s.Infanteristen + 3.0 * s.Streitwagen) / gegnerKraefte;
        kraftBabylon = static_cast<float>(v * (wuerfel12(z) + static_cast<double>(kraftBabylon)));
        kraftGegner = static_cast<float>((wuerfel12(z) + static_cast<double>(kraftGegner)) / v);
        b.Sieger = zahlOderPatt(kraftBabylon / kraftGegner);
    }
    b.KraftBabylon = kraftBabylon;
    b.KraftGegner = kraftGegner;

    // 5. The outcome; each side loses a share of the other side's infantry.
    if (!angetreten) {
        b.LabelC = kNichtAngetretenText;
    } else {
        const Ausgangszeile &zeile = kZeilen[zeileFuer(b.Sieger)];
        b.LabelC = zeile.text;
        b.VerlustSoldaten = std::min(verlust(zeile.f * b.SoldatenGegner - 3.0), s.Infanteristen);
        b.VerlustSoldatenGegner = std::min(verlust(zeile.v * s.Infanteristen - 3.0), b.SoldatenGegner);
        // An army wiped out has lost, whatever the ratio said; an enemy wiped
        // out makes it a grand victory, even if both were.
        if (b.VerlustSoldaten == s.Infanteristen && b.Sieger > 0.0F) b.LabelC = kZeilen[kAusgeloescht].text;
        if (b.VerlustSoldatenGegner == b.SoldatenGegner) b.LabelC = kZeilen[kGrandios].text;
    }

    // 6. The losses shown, the chariots' own fight, and the dead.
    b.LabelD1 = "Soldaten: " + zahlText(b.VerlustSoldaten);
    b.LabelD2 = "Soldaten: " + zahlText(b.VerlustSoldatenGegner);
    if (angetreten) {
        // The chariots count as one soldier each here, and fight with the
        // strengths of the lands, without the bonuses.
        const double w = (s.Streitwagen + static_cast<double>(s.Infanteristen)) /
                         std::max(b.StreitwagenGegner + static_cast<double>(b.SoldatenGegner), 1.0);
        const double babylon = w * (wuerfel12(z) + static_cast<double>(s.babylonien().Kampfkraft));
        const double gegner = (wuerfel12(z) + static_cast<double>(feind.Kampfkraft)) / w;
        b.SiegerStreitwagen = zahlOderPatt(static_cast<float>(babylon / gegner));
        const Ausgangszeile &zeile = kZeilen[zeileFuer(static_cast<double>(b.SiegerStreitwagen))];
        b.VerlustStreitwagen = verlust(s.Streitwagen * zeile.f - 5.0);
        b.VerlustStreitwagenGegner = verlust(b.StreitwagenGegner * zeile.v - 5.0);
    }
    b.LabelE1 = s.Streitwagen < 1 ? "" : "Streitwagen: " + zahlText(b.VerlustStreitwagen);
    b.LabelE2 = b.StreitwagenGegner < 1 ? "" : "Streitwagen: " + zahlText(b.VerlustStreitwagenGegner);

    einwohnerVerlieren(s, befehl.Gegner, b.VerlustSoldatenGegner, b.EinwohnerGegner);
    if (angetreten) {
        einwohnerVerlieren(s, kBabylonien, b.VerlustSoldaten, b.EinwohnerReich);
        s.Infanteristen -= b.VerlustSoldaten;
        s.Todesfaelle = plus32(s.Todesfaelle, b.VerlustSoldaten);
        if (s.Streitwagen > 0) s.Streitwagen -= b.VerlustStreitwagen;
    }
    b.klang = s.Flag02 == kAn;
    return b;
}

Schlachtausgang schlachtOk(Spielstand &s, const SchlachtBericht &b) {
    const Schlachtausgang a = schlachtausgang(b.Sieger);
    float &babylon = s.babylonien().Kampfkraft;
    float &gegner = s.land(b.Gegner).Kampfkraft;
    if (a == Schlachtausgang::Niederlage) {
        babylon -= 0.25F;
        gegner += 0.25F;
    } else if (a == Schlachtausgang::Sieg) {
        babylon += 0.25F;
        gegner -= 0.25F;
    }
    return a;
}

std::optional<SchlachtBericht> schlacht(Spielstand &s, Zufall &z, Dialoge &d, const Schlachtbefehl &befehl,
                                        const Folgefenster &folge) {
    if (!schlachtMoeglich(befehl)) return std::nullopt;
    const SchlachtBericht b = schlachtBerechnen(s, z, befehl);
    bool ok = false;
    const Fenster okGedrueckt = [&] {
        if (ok) return;
        ok = true;
        const Schlachtausgang a = schlachtOk(s, b);
        const bool folgt = (a == Schlachtausgang::Sieg && befehl.Angreifer == kAus) ||
                           (a == Schlachtausgang::Niederlage && befehl.Angreifer == kAn);
        if (folgt && folge) folge(b);
    };
    d.schlacht(b, okGedrueckt);
    // "OK" is the window's only way out: however it was closed, OK happened.
    okGedrueckt();
    return b;
}

std::vector<std::string_view> schlachtAusgangsTexte() {
    std::vector<std::string_view> texte{kNichtAngetretenText};
    for (const Ausgangszeile &z : kZeilen) texte.emplace_back(z.text);
    return texte;
}

}  // namespace keltosar
