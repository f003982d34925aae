// SPDX-License-Identifier: GPL-3.0-or-later
// "Zufallsspiel": a whole game played by a random player. Each year it gives
// a few commands the menus offer, with arguments the windows would accept,
// answers every question and choice at random, and presses "Nächste Runde",
// until the game has ended. Every command runs through the scenario's own
// command table, and the realm rules are checked after every step.
//
// A soak run adds the player who wages war to win, a save and load every few
// years whose loaded game must go on exactly as the unsaved one, and checks
// of every figure after every step.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/befehle.h"
#include "engine/base/zahlen.h"
#include "engine/diplomacy/handel.h"
#include "engine/military/armee.h"
#include "engine/military/feldzug.h"
#include "engine/military/frieden.h"
#include "engine/military/heer.h"
#include "engine/military/kriege.h"
#include "engine/persist/einstellungen.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/policy/ausgaben.h"
#include "engine/policy/einnahmen.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/unabhaengigkeit.h"
#include "engine/sim/spielende.h"
#include "engine/startup/befehle.h"
#include "engine/state/beziehungen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"

namespace keltosar::driver {

namespace {

constexpr uint64_t kStandardSpieler = 1;

// Who plays: a chancellor who wants to last, one who keeps his wars going
// to fight campaigns in them, and one who wages war to win.
enum class Spielart { friedlich, kriegerisch, sieger };

// The player who wages war to win comes in two versions: the first fights
// with the people it has; the second grows its people first and picks its
// wars by the army that people will raise. The first stays as it was, for
// the games already recorded with it.
inline constexpr int64_t kSiegerErste = 1;
inline constexpr int64_t kSiegerNeueste = 2;

// The random player's own numbers, apart from the game's.
class Spieler {
public:
    Spieler(uint64_t seed, Spielart art, int64_t fassung = kSiegerNeueste)
        : art_(art), fassung_(fassung), z_(seed, [] { return uint64_t{0}; }) {}
    bool kriegerisch() const { return art_ != Spielart::friedlich; }
    bool sieger() const { return art_ == Spielart::sieger; }
    // The version of the winner (kSiegerErste, kSiegerNeueste).
    int64_t fassung() const { return fassung_; }
    EchterZufall &zufall() { return z_; }
    // A whole number from von to bis.
    int64_t zahl(int64_t von, int64_t bis) {
        if (bis <= von) return von;
        return von + static_cast<int64_t>(abrunden(static_cast<double>(z_.rnd()) * static_cast<double>(bis - von + 1)));
    }
    bool ja(double p = 0.5) { return z_.rnd() < p; }
    // A land of the list by name, or "" (the list's own selection) now and then.
    Json landAus(const Spielstand &s, const std::vector<int> &liste) {
        if (liste.empty() || ja(0.2)) return "";
        return s.land(liste[static_cast<std::size_t>(zahl(0, static_cast<int64_t>(liste.size()) - 1))]).LandName;
    }

private:
    Spielart art_;
    int64_t fassung_;
    EchterZufall z_;
};

// One kind of command the player may give, with how often it is picked.
struct Zug {
    int gewicht;
    std::function<Json(const Spielstand &, Spieler &)> befehl;
};

Json befehl(const char *name) { return Json{{"befehl", name}}; }

// A slider or option set to a value from von to bis.
Zug regler(int gewicht, const char *name, int64_t von, int64_t bis) {
    return {gewicht, [name, von, bis](const Spielstand &, Spieler &p) {
                return Json{{"befehl", name}, {"wert", p.zahl(von, bis)}};
            }};
}

template <typename T>
T eines(const std::vector<T> &liste, Spieler &p) {
    return liste[static_cast<std::size_t>(p.zahl(0, static_cast<int64_t>(liste.size()) - 1))];
}

// The player is random but not reckless: taxes, budgets and sales stay in
// ranges a chancellor might choose, and wars are declared now and then.
const std::vector<Zug> &zuege() {
    static const std::vector<Zug> tabelle = {
        // Domestic policy.
        regler(3, "Steuersatz", 12, 25),
        regler(2, "Zollsatz", 0, 15),
        regler(2, "Pachtzins", 0, 5),
        regler(1, "Justiz", 1, 3),
        regler(2, "AnteilAgrar", 20, 40),
        regler(2, "AnteilHandel", 20, 40),
        regler(2, "AnteilKultur", 20, 40),
        {2,
         [](const Spielstand &s, Spieler &p) {
             const int64_t volk = reichsEinwohner(s, kBabylonien);
             return Json{{"befehl", "HaushaltsSumme"}, {"text", std::to_string(p.zahl(5 * volk, 10 * volk))}};
         }},
        {1,
         [](const Spielstand &, Spieler &p) {
             return Json{{"befehl", "SummeAutomatisch"}, {"an", p.ja(0.8)}};
         }},
        {1,
         [](const Spielstand &s, Spieler &p) {
             const int64_t aecker = std::max(s.PalastAecker, 0);
             return Json{{"befehl", "Landverkauf"}, {"text", std::to_string(p.zahl(0, aecker / 10))}};
         }},
        {1,
         [](const Spielstand &s, Spieler &p) {
             // With Babylonia alone the menu refuses before the lists are looked at.
             const std::vector<int> laender = ueberweisungsLaender(s);
             const int von = eines(laender, p);
             const int nach = eines(laender, p);
             return Json{{"befehl", "Ueberweisung"},
                         {"von", s.land(von).LandName},
                         {"nach", s.land(nach).LandName},
                         {"text", std::to_string(p.zahl(0, std::max(s.land(von).Kasse, 0)))}};
         }},
        {1,
         [](const Spielstand &, Spieler &p) {
             // A small loan now and then: a large one is the quickest way to ruin.
             return Json{
                 {"befehl", "Anleihe"}, {"laufzeit", p.ja() ? 5 : 10}, {"text", std::to_string(p.zahl(0, 1000000))}};
         }},
        {1,
         [](const Spielstand &s, Spieler &p) {
             const std::vector<int> provinzen = provinzenNachName(s);
             const int land = provinzen.empty() ? kBabylonien : eines(provinzen, p);
             return Json{{"befehl", "Unabhaengigkeit"}, {"provinz", s.land(land).LandName}};
         }},
        // Foreign policy.
        {4,
         [](const Spielstand &s, Spieler &p) {
             return Json{{"befehl", "Handelsabkommen"}, {"mit", p.landAus(s, handelsKandidaten(s))}};
         }},
        {1, [](const Spielstand &, Spieler &) { return befehl("HandelsInfo"); }},
        {1,
         [](const Spielstand &s, Spieler &p) {
             // War only with an army to fight it; a warlike player picks a
             // weak neighbour, one its army can beat.
             const int32_t max = armeeOeffnen(s).MaxInfanteristen;
             if (s.Infanteristen < (p.kriegerisch() ? max / 2 : max / 5)) return befehl("KriegsInfo");
             std::vector<int> ziele = kriegsKandidaten(s);
             if (p.kriegerisch()) {
                 std::erase_if(
                     ziele, [&](int z) { return !enthaeltCode(s.babylonien().Grenzlaender, s.land(z).LandKuerzel); });
                 std::sort(ziele.begin(), ziele.end(),
                           [&](int a, int b) { return reichsEinwohner(s, a) < reichsEinwohner(s, b); });
                 if (ziele.size() > 2) ziele.resize(2);
             }
             return Json{{"befehl", "Kriegserklaerung"}, {"gegen", p.landAus(s, ziele)}};
         }},
        {1, [](const Spielstand &, Spieler &) { return befehl("KriegsInfo"); }},
        {2,
         [](const Spielstand &s, Spieler &p) {
             return Json{{"befehl", "Friedensvertrag"}, {"mit", p.landAus(s, friedensKandidaten(s))}};
         }},
        {2,
         [](const Spielstand &s, Spieler &p) {
             const ArmeeFenster f = armeeOeffnen(s);
             Json j = {{"befehl", "ArmeeAufstellen"},
                       {"Infanteristen", std::to_string(p.zahl(0, f.MaxInfanteristen / 4))},
                       {"ok", p.ja(0.9)}};
             if (f.streitwagenVerfuegbar && p.ja()) j["Streitwagen"] = std::to_string(p.zahl(0, f.MaxStreitwagen));
             return j;
         }},
        {1, [](const Spielstand &, Spieler &) { return befehl("ArmeeEntlassen"); }},
        {4,
         [](const Spielstand &s, Spieler &p) {
             return Json{{"befehl", "Feldzug"}, {"nach", p.landAus(s, feldzugZiele(s))}};
         }},
    };
    return tabelle;
}

// What a chancellor who wants to last does first, most years: seek peace
// with every enemy that can be asked, trade with the neighbours, mend the
// treasury when it runs dry, and keep an army while the treasury can pay
// it. Each move looks at the state as the moves before it left it.
using Vernunft = std::function<std::optional<Json>(const Spielstand &, Spieler &)>;

int32_t maxArmee(const Spielstand &s) { return armeeOeffnen(s).MaxInfanteristen; }
bool stark(const Spielstand &s, const Spieler &p) {
    return s.Infanteristen >= (p.kriegerisch() ? maxArmee(s) / 2 : maxArmee(s) / 5);
}
int64_t schatz(const Spielstand &s) { return reichsSchatz(s, kBabylonien); }

// An empty treasury mended, most times: higher taxes, lower spending, the
// army sent home, or land sold.
std::optional<Json> kasseFlicken(const Spielstand &s, Spieler &p) {
    if (!p.ja(0.7)) return std::nullopt;
    switch (p.zahl(0, 3)) {
        case 0:
            return Json{{"befehl", "Steuersatz"}, {"wert", p.zahl(20, 30)}};
        case 1: {
            static const char *const kAnteile[] = {"AnteilAgrar", "AnteilHandel", "AnteilKultur"};
            return Json{{"befehl", kAnteile[p.zahl(0, 2)]}, {"wert", p.zahl(0, 15)}};
        }
        case 2:
            return befehl(s.Infanteristen > 0 ? "ArmeeEntlassen" : "HandelsInfo");
        default:
            return Json{{"befehl", "Landverkauf"},
                        {"text", std::to_string(p.zahl(0, std::max(s.PalastAecker, 0) / 5))}};
    }
}

const std::vector<Vernunft> &vernunft() {
    static const std::vector<Vernunft> zuege = {
        // A weak or peaceful realm asks every enemy for peace; a strong
        // warlike one now and then, and fights its campaigns meanwhile.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            const std::vector<int> feinde = friedensKandidaten(s);
            if (feinde.empty() || (stark(s, p) && p.kriegerisch() && !p.ja(0.3))) return std::nullopt;
            Json mit = Json::array();
            for (int f : feinde) mit.push_back(s.land(f).LandName);
            return Json{{"befehl", "Friedensvertrag"}, {"mit", std::move(mit)}};
        },
        // A partner in trade does not declare war: the neighbours come first.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            std::vector<int> nachbarn;
            for (int k : handelsKandidaten(s))
                if (enthaeltCode(s.babylonien().Grenzlaender, s.land(k).LandKuerzel)) nachbarn.push_back(k);
            if (nachbarn.empty() || freierPlatz(s.Handelsabkommen) == 0 || !p.ja(0.7)) return std::nullopt;
            return Json{{"befehl", "Handelsabkommen"}, {"mit", s.land(eines(nachbarn, p)).LandName}};
        },
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            const std::vector<int> ziele = feldzugZiele(s);
            if (!p.kriegerisch() || !stark(s, p) || ziele.empty() || !p.ja(0.6)) return std::nullopt;
            return Json{{"befehl", "Feldzug"}, {"nach", s.land(eines(ziele, p)).LandName}};
        },
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            if (schatz(s) < 0) return kasseFlicken(s, p);
            // A warlike realm wants an army that can win a campaign.
            const int32_t soll = p.kriegerisch() ? maxArmee(s) / 2 : maxArmee(s) / 10;
            if (schatz(s) <= 1000000 || s.Infanteristen >= soll || !p.ja(0.5)) return std::nullopt;
            return Json{{"befehl", "ArmeeAufstellen"},
                        {"Infanteristen", std::to_string(p.zahl(soll, 2 * static_cast<int64_t>(soll)))}};
        },
    };
    return zuege;
}

// Whether any land of the realm headed by `kopf` touches Babylonia's realm.
bool grenztAnBabylonien(const Spielstand &s, int kopf) {
    for (std::string_view code : codes(s.land(kopf).Machtbereich))
        if (enthaeltCode(s.babylonien().Grenzlaender, code)) return true;
    return false;
}

Json namen(const Spielstand &s, const std::vector<int> &laender) {
    Json liste = Json::array();
    for (int l : laender) liste.push_back(s.land(l).LandName);
    return liste;
}

// How far Babylonia's army outweighs the army the realm headed by `kopf`
// would raise against it, by the battle's own measures with average dice
// (a battle is won above 1.25).
double uebermacht(const Spielstand &s, int kopf, double infanteristen, double streitwagen) {
    const Land &feind = s.land(kopf);
    const auto einwohner = static_cast<double>(reichsEinwohner(s, kopf));
    const double kraft = feind.Kampfkraft;
    double gegner = einwohner / std::max(53.0 - kraft, 1.0);
    double kraftGegner = 6.5 + kraft;
    if (hatStreitwagen(s.Jahr, feind.Kampfkraft)) {
        gegner += 3.0 * einwohner * 0.003;
        kraftGegner += 3.0;
    }
    if (hatEisen(s.Jahr, feind.Kampfkraft)) kraftGegner += 4.0;
    double kraftBabylon = 6.5 + s.babylonien().Kampfkraft;
    if (erfunden(s.EisenForschung)) kraftBabylon += 4.0;
    if (streitwagen != 0) kraftBabylon += 3.0;
    const double v = (infanteristen + 3.0 * streitwagen) / std::max(gegner, 1.0);
    return v * v * kraftBabylon / kraftGegner;
}
double uebermacht(const Spielstand &s, int kopf) { return uebermacht(s, kopf, s.Infanteristen, s.Streitwagen); }

// A campaign against an enemy the army can beat: into a realm's home land
// half of the time (which takes a single land, or breaks a realm up),
// otherwise into any land the window offers of it (often a province).
std::optional<Json> feldzugWagen(const Spielstand &s, Spieler &p) {
    std::vector<int> ziele = feldzugZiele(s);
    std::erase_if(ziele, [&](int z) {
        return uebermacht(s, reichVon(s, z)) < (provinzAnzahl(s, reichVon(s, z)) > 1 ? 0.8 : 1.5);
    });
    if (ziele.empty() || !p.ja(0.9)) return std::nullopt;
    std::vector<int> koepfe;
    for (int z : ziele)
        if (reichVon(s, z) == z) koepfe.push_back(z);
    const int ziel = !koepfe.empty() && p.ja() ? eines(koepfe, p) : eines(ziele, p);
    return Json{{"befehl", "Feldzug"}, {"nach", s.land(ziel).LandName}};
}

// The army at the limit the window allows (its boxes hold six and five
// digits), while the treasury can pay for it.
std::optional<Json> armeeAmLimit(const Spielstand &s, Spieler &p) {
    const ArmeeFenster f = armeeOeffnen(s);
    const int32_t soll = std::min(f.MaxInfanteristen, 999999);
    const int32_t wagen = f.streitwagenVerfuegbar ? std::min(f.MaxStreitwagen, 99999) : 0;
    const bool fehlt = s.Infanteristen < soll || s.Streitwagen < wagen;
    // Two years of pay in the treasury first.
    if (!fehlt || schatz(s) <= int64_t{1000} * soll || !p.ja(0.9)) return std::nullopt;
    Json j = {{"befehl", "ArmeeAufstellen"}, {"Infanteristen", std::to_string(soll)}};
    if (f.streitwagenVerfuegbar) j["Streitwagen"] = std::to_string(wagen);
    return j;
}

// The player who wages war to win: an army at the limit, wars declared on
// realms at the border it outweighs, a campaign against every enemy it can
// beat each year, peace with the others and whenever the treasury is empty,
// and now and then a province set free. Each victory choice is answered at
// random, as every window is, so plunder, conquest and withdrawal all come.
const std::vector<Vernunft> &siegerVernunft() {
    static const std::vector<Vernunft> zuege = {
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            std::vector<int> feinde = friedensKandidaten(s);
            if (schatz(s) >= 0) std::erase_if(feinde, [&](int f) { return uebermacht(s, f) >= 2.0 && !p.ja(0.05); });
            if (feinde.empty()) return std::nullopt;
            return Json{{"befehl", "Friedensvertrag"}, {"mit", namen(s, feinde)}};
        },
        // Taxes that pay for the army, higher while the treasury is empty,
        // and land sold when they are at their height.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            if (schatz(s) >= 0) {
                if (s.Steuersatz >= 14 || !p.ja(0.8)) return std::nullopt;
                return Json{{"befehl", "Steuersatz"}, {"wert", p.zahl(14, 20)}};
            }
            if (s.Steuersatz < 30) return Json{{"befehl", "Steuersatz"}, {"wert", std::min(s.Steuersatz + 4, 30)}};
            return Json{{"befehl", "Landverkauf"},
                        {"text", std::to_string(p.zahl(0, std::max(s.PalastAecker, 0) / 5))}};
        },
        // A budget for the fields, the workshops and the sciences, which
        // keep the people content and the army strong.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            if (schatz(s) < 0) return std::nullopt;
            const std::pair<const char *, int32_t> anteile[] = {
                {"AnteilAgrar", s.AnteilAgrar}, {"AnteilHandel", s.AnteilHandel}, {"AnteilKultur", s.AnteilKultur}};
            for (const auto &[name, wert] : anteile)
                if (wert < 20) return Json{{"befehl", name}, {"wert", p.zahl(25, 35)}};
            return std::nullopt;
        },
        // A full treasury buys content people, who stay and grow in number:
        // an army is raised from them, and a shrinking people raises none.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            const int64_t volk = reichsEinwohner(s, kBabylonien);
            if (schatz(s) < 25 * volk || !p.ja(0.7)) return std::nullopt;
            if (s.Flag03 != kAus) return Json{{"befehl", "SummeAutomatisch"}, {"an", false}};
            if (s.HaushaltsSumme < 10 * volk)
                return Json{{"befehl", "HaushaltsSumme"}, {"text", std::to_string(p.zahl(12 * volk, 20 * volk))}};
            if (s.Steuersatz > 12) return Json{{"befehl", "Steuersatz"}, {"wert", p.zahl(8, 12)}};
            if (s.Zollsatz > 5) return Json{{"befehl", "Zollsatz"}, {"wert", p.zahl(0, 5)}};
            if (s.Justiz != 1) return Json{{"befehl", "Justiz"}, {"wert", 1}};
            return std::nullopt;
        },
        armeeAmLimit,
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            if (kriegsAnzahl(s) >= 2 || schatz(s) <= 0 || !p.ja(0.6)) return std::nullopt;
            std::vector<int> ziele = kriegsKandidaten(s);
            // A realm of several lands is worth a closer fight.
            std::erase_if(ziele, [&](int z) {
                return !grenztAnBabylonien(s, z) || uebermacht(s, z) < (provinzAnzahl(s, z) > 1 ? 1.0 : 2.5);
            });
            if (ziele.empty()) return std::nullopt;
            // A realm of several lands first: its home land and its provinces
            // are conquered in other ways than a single land.
            std::vector<int> reiche = ziele;
            std::erase_if(reiche, [&](int z) { return provinzAnzahl(s, z) < 2; });
            const int ziel = !reiche.empty() && p.ja(0.7) ? eines(reiche, p) : eines(ziele, p);
            return Json{{"befehl", "Kriegserklaerung"}, {"gegen", s.land(ziel).LandName}};
        },
        // One campaign per enemy and year: each looks at the war table as the
        // one before it left it.
        feldzugWagen,
        feldzugWagen,
        feldzugWagen,
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            const std::vector<int> provinzen = provinzenNachName(s);
            if (provinzen.empty() || !p.ja(0.08)) return std::nullopt;
            return Json{{"befehl", "Unabhaengigkeit"}, {"provinz", s.land(eines(provinzen, p)).LandName}};
        },
        // Trade only with realms it will not want to fight.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            std::vector<int> fern = handelsKandidaten(s);
            std::erase_if(fern, [&](int k) { return grenztAnBabylonien(s, k); });
            if (fern.empty() || freierPlatz(s.Handelsabkommen) == 0 || !p.ja(0.3)) return std::nullopt;
            return Json{{"befehl", "Handelsabkommen"}, {"mit", s.land(eines(fern, p)).LandName}};
        },
    };
    return zuege;
}

// The second winner. An army is raised from the people, and the limit the
// army window allows grows with the people above what the realm's lands can
// carry (up to 1.75 times that, where the plague strikes): it keeps its
// people growing to that mark with a lenient justice, a full budget and
// taxes it lowers while they are short of it, raises the army when it goes
// to war, and picks its wars and campaigns by the army the window allows.

// The realm's people against what its lands can carry, and the highest
// such share of a single land (the plague looks at each land alone).
struct Volkslage {
    double anteil = 1.0;
    double hoechster = 1.0;
};
Volkslage volkslage(const Spielstand &s) {
    Volkslage v;
    double volk = 0.0;
    double tragbar = 0.0;
    v.hoechster = 0.0;
    for (std::string_view code : codes(s.babylonien().Machtbereich)) {
        const int i = LandIndex(code);
        if (i < 1 || i > kLaender) continue;
        const double e = s.land(i).Einwohner;
        const double t = std::max<double>(Tragfaehigkeit(s, i), 1.0);
        volk += e;
        tragbar += t;
        v.hoechster = std::max(v.hoechster, e / t);
    }
    v.anteil = volk / std::max(tragbar, 1.0);
    return v;
}

// The army the window would allow now, as the battle weighs it.
double moeglicheUebermacht(const Spielstand &s, int kopf) {
    const ArmeeFenster f = armeeOeffnen(s);
    return uebermacht(s, kopf, std::min(f.MaxInfanteristen, 999999),
                      f.streitwagenVerfuegbar ? std::min(f.MaxStreitwagen, 99999) : 0);
}

// What a campaign needs: a realm of several lands is worth a closer fight.
double noetig(const Spielstand &s, int kopf) { return provinzAnzahl(s, kopf) > 1 ? 0.7 : 1.4; }

std::optional<Json> feldzugWagen2(const Spielstand &s, Spieler &p) {
    std::vector<int> ziele = feldzugZiele(s);
    std::erase_if(ziele, [&](int z) { return uebermacht(s, reichVon(s, z)) < noetig(s, reichVon(s, z)); });
    if (ziele.empty()) return std::nullopt;
    // A realm of several lands first: its home land breaks it up, its
    // provinces are taken one by one.
    std::vector<int> reiche = ziele;
    std::erase_if(reiche, [&](int z) { return provinzAnzahl(s, reichVon(s, z)) < 2; });
    if (!reiche.empty() && p.ja(0.9)) ziele = reiche;
    std::vector<int> koepfe = ziele;
    std::erase_if(koepfe, [&](int z) { return reichVon(s, z) != z; });
    const int ziel = !koepfe.empty() && p.ja(0.9) ? eines(koepfe, p) : eines(ziele, p);
    return Json{{"befehl", "Feldzug"}, {"nach", s.land(ziel).LandName}};
}

// The army at the limit the window allows while the treasury holds two
// years of its pay.
std::optional<Json> armeeAmLimit2(const Spielstand &s, Spieler &) {
    const ArmeeFenster f = armeeOeffnen(s);
    const int32_t soll = std::min(f.MaxInfanteristen, 999999);
    const int32_t wagen = f.streitwagenVerfuegbar ? std::min(f.MaxStreitwagen, 99999) : 0;
    if ((s.Infanteristen >= soll && s.Streitwagen >= wagen) || schatz(s) <= int64_t{500} * soll) return std::nullopt;
    Json j = {{"befehl", "ArmeeAufstellen"}, {"Infanteristen", std::to_string(soll)}};
    if (f.streitwagenVerfuegbar) j["Streitwagen"] = std::to_string(wagen);
    return j;
}

const std::vector<Vernunft> &siegerVernunft2() {
    static const std::vector<Vernunft> zuege = {
        // Peace with the enemies the army cannot beat, and with all of them
        // while the treasury is empty.
        [](const Spielstand &s, Spieler &) -> std::optional<Json> {
            std::vector<int> feinde = friedensKandidaten(s);
            if (schatz(s) >= 0)
                std::erase_if(feinde, [&](int f) { return moeglicheUebermacht(s, f) >= 0.8 * noetig(s, f); });
            if (feinde.empty()) return std::nullopt;
            return Json{{"befehl", "Friedensvertrag"}, {"mit", namen(s, feinde)}};
        },
        // Taxes: low while the people grow towards the mark, high enough
        // to halt them just below it, higher while the treasury is empty.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            if (schatz(s) < 0) {
                if (s.Steuersatz < 35) return Json{{"befehl", "Steuersatz"}, {"wert", std::min(s.Steuersatz + 4, 35)}};
                return Json{{"befehl", "Landverkauf"},
                            {"text", std::to_string(p.zahl(0, std::max(s.PalastAecker, 0) / 5))}};
            }
            const Volkslage v = volkslage(s);
            const int64_t volk = reichsEinwohner(s, kBabylonien);
            int32_t soll = s.Steuersatz;
            if (v.hoechster > 1.68)
                soll = std::max(soll, 30);
            else if (schatz(s) < 5 * volk)
                soll = std::min(soll + 2, 30);
            else if (schatz(s) > 15 * volk && v.hoechster < 1.6)
                soll = std::max(soll - 2, 8);
            if (s.Steuersatz == soll) return std::nullopt;
            return Json{{"befehl", "Steuersatz"}, {"wert", soll}};
        },
        [](const Spielstand &s, Spieler &) -> std::optional<Json> {
            if (s.Justiz == 1) return std::nullopt;
            return Json{{"befehl", "Justiz"}, {"wert", 1}};
        },
        [](const Spielstand &s, Spieler &) -> std::optional<Json> {
            if (s.Zollsatz <= 5) return std::nullopt;
            return Json{{"befehl", "Zollsatz"}, {"wert", 5}};
        },
        // A budget of ten per inhabitant, for the fields first: they feed
        // the people, and every share keeps the army strong.
        [](const Spielstand &s, Spieler &) -> std::optional<Json> {
            if (s.Flag03 == kAus) return Json{{"befehl", "SummeAutomatisch"}, {"an", true}};
            const std::pair<const char *, int32_t> anteile[] = {
                {"AnteilAgrar", s.AnteilAgrar}, {"AnteilHandel", s.AnteilHandel}, {"AnteilKultur", s.AnteilKultur}};
            const int32_t soll[] = {40, 30, 30};
            for (std::size_t k = 0; k < 3; ++k)
                if (anteile[k].second != soll[k]) return Json{{"befehl", anteile[k].first}, {"wert", soll[k]}};
            return std::nullopt;
        },
        // War on a realm at the border that the army the window allows
        // outweighs, a realm of several lands first.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            if (kriegsAnzahl(s) >= 2 || schatz(s) <= 0 || s.Infanteristen < maxArmee(s) * 9 / 10 || !p.ja(0.6))
                return std::nullopt;
            std::vector<int> ziele = kriegsKandidaten(s);
            std::erase_if(ziele,
                          [&](int z) { return !grenztAnBabylonien(s, z) || uebermacht(s, z) < 1.3 * noetig(s, z); });
            if (ziele.empty()) return std::nullopt;
            std::vector<int> reiche = ziele;
            std::erase_if(reiche, [&](int z) { return provinzAnzahl(s, z) < 2; });
            const int ziel = !reiche.empty() && p.ja(0.8) ? eines(reiche, p) : eines(ziele, p);
            return Json{{"befehl", "Kriegserklaerung"}, {"gegen", s.land(ziel).LandName}};
        },
        armeeAmLimit2,
        feldzugWagen2,
        feldzugWagen2,
        feldzugWagen2,
        // Now and then a province set free: the smallest, and only from a
        // realm of three lands or more.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            std::vector<int> provinzen = provinzenNachName(s);
            if (provinzen.size() < 2 || !p.ja(0.04)) return std::nullopt;
            const int kleinste = *std::min_element(provinzen.begin(), provinzen.end(), [&](int a, int b) {
                return s.land(a).Einwohner < s.land(b).Einwohner;
            });
            return Json{{"befehl", "Unabhaengigkeit"}, {"provinz", s.land(kleinste).LandName}};
        },
        // A partner in trade declares no war: trade with the neighbours the
        // army cannot beat, the strongest first, and now and then with a
        // realm far away.
        [](const Spielstand &s, Spieler &p) -> std::optional<Json> {
            if (freierPlatz(s.Handelsabkommen) == 0) return std::nullopt;
            std::vector<int> stark = handelsKandidaten(s);
            std::erase_if(stark, [&](int k) {
                return !grenztAnBabylonien(s, k) || moeglicheUebermacht(s, k) >= 1.3 * noetig(s, k);
            });
            if (!stark.empty()) {
                const int ziel = *std::max_element(stark.begin(), stark.end(), [&](int a, int b) {
                    return reichsEinwohner(s, a) < reichsEinwohner(s, b);
                });
                return Json{{"befehl", "Handelsabkommen"}, {"mit", s.land(ziel).LandName}};
            }
            std::vector<int> fern = handelsKandidaten(s);
            std::erase_if(fern, [&](int k) { return grenztAnBabylonien(s, k); });
            if (fern.empty() || !p.ja(0.3)) return std::nullopt;
            return Json{{"befehl", "Handelsabkommen"}, {"mit", s.land(eines(fern, p)).LandName}};
        },
    };
    return zuege;
}

// What happened, read from the paragraphs a step added to the report. The
// paragraphs are the game's own fixed sentences around names.
struct Ereignisart {
    const char *name;
    std::function<bool(std::string_view)> passt;
};

bool enthaelt(std::string_view t, std::string_view teil) { return t.find(teil) != std::string_view::npos; }
bool endetMit(std::string_view t, std::string_view ende) {
    return t.size() >= ende.size() && t.substr(t.size() - ende.size()) == ende;
}
bool beginntMit(std::string_view t, std::string_view anfang) { return t.rfind(anfang, 0) == 0; }

const std::vector<Ereignisart> &ereignisarten() {
    static const std::vector<Ereignisart> tabelle = {
        {"Kriegserklaerung_an_Babylonien",
         [](std::string_view t) {
             return !beginntMit(t, "Babylonien hat ") && endetMit(t, " hat Babylonien den Krieg erklärt.");
         }},
        {"Kriegserklaerung_Babyloniens",
         [](std::string_view t) { return beginntMit(t, "Babylonien hat ") && endetMit(t, " den Krieg erklärt."); }},
        {"Friedensschluss", [](std::string_view t) { return endetMit(t, " wird ein Friedensvertrag geschlossen."); }},
        {"Handelsabkommen",
         [](std::string_view t) { return endetMit(t, " wird ein 10-jähriges Handelsabkommen vereinbart."); }},
        {"Handelsabkommen_ausgelaufen",
         [](std::string_view t) { return beginntMit(t, "Das 10-jährige Handelsabkommen"); }},
        {"Invasion_abgezogen",
         [](std::string_view t) {
             return beginntMit(t, "Das fremde Heer aus ") && enthaelt(t, "unverrichteter Dinge");
         }},
        {"Invasion_gepluendert",
         [](std::string_view t) { return beginntMit(t, "Das fremde Heer aus ") && enthaelt(t, " geplündert."); }},
        {"Invasion_abgewehrt",
         [](std::string_view t) {
             return beginntMit(t, "Das fremde Heer aus ") && enthaelt(t, " hält dem Eroberungsversuch stand!");
         }},
        {"Invasion_Provinz_verloren",
         [](std::string_view t) {
             return beginntMit(t, "Das fremde Heer aus ") && enthaelt(t, " ist erobert!") &&
                    !enthaelt(t, "Babylonien wurde zerschlagen.");
         }},
        {"Invasion_Babylonien_erobert",
         [](std::string_view t) {
             return beginntMit(t, "Das fremde Heer aus ") && enthaelt(t, "Babylonien wurde zerschlagen.");
         }},
        {"Abspaltung_babylonisch", [](std::string_view t) { return enthaelt(t, "babylonische Provinz "); }},
        {"Abspaltung_fremd",
         [](std::string_view t) {
             return enthaelt(t, " seiner Provinz ") || enthaelt(t, " setzt seinen Bruder als König von ") ||
                    enthaelt(t, " die Unabhängigkeit von ") || beginntMit(t, "Rebellische Nomaden rufen");
         }},
        {"Eroberung_fremd",
         [](std::string_view t) { return enthaelt(t, " ist von ") && endetMit(t, " erobert worden."); }},
        {"Eroberung_fremd_Reich_zerschlagen",
         [](std::string_view t) {
             return endetMit(t, " erobert worden. Alle Provinzen werden zu selbständigen Staaten.");
         }},
        {"Staatskrise",
         [](std::string_view t) { return enthaelt(t, " ist nach einer schweren inneren Staatskrise zerbrochen."); }},
        {"Feldzug_gepluendert",
         [](std::string_view t) {
             return beginntMit(t, "Die babylonische Armee hat ") && enthaelt(t, " geplündert.");
         }},
        {"Feldzug_erobert",
         [](std::string_view t) {
             return beginntMit(t, "Die babylonische Armee versucht ") && enthaelt(t, " ist erobert!");
         }},
        {"Feldzug_abgewehrt",
         [](std::string_view t) {
             return beginntMit(t, "Die babylonische Armee versucht ") &&
                    enthaelt(t, " hält dem Eroberungsversuch stand!");
         }},
    };
    return tabelle;
}

// The paragraphs a step put in front of the report that stood before it:
// the old report's beginning survives every cut, which only shortens its end.
std::vector<std::string> neueAbsaetze(const std::string &vorher, const std::string &nachher) {
    const std::string anfang = vorher.substr(0, std::min<std::size_t>(vorher.size(), 300));
    const std::size_t ende = anfang.empty() ? nachher.size() : nachher.find(anfang);
    const std::string neu = nachher.substr(0, ende == std::string::npos ? nachher.size() : ende);
    std::vector<std::string> absaetze;
    std::size_t pos = 0;
    while (pos < neu.size()) {
        const std::size_t trenner = neu.find("\r\n\r\n", pos);
        const std::size_t bis = trenner == std::string::npos ? neu.size() : trenner;
        if (bis > pos) absaetze.push_back(neu.substr(pos, bis - pos));
        pos = bis + 4;
    }
    return absaetze;
}

struct Zaehler {
    std::map<std::string, int64_t> befehle;
    std::map<std::string, int64_t> ereignisse;
    // Only a soak run reports these.
    int64_t rundreisen = 0;
    int64_t freilassungen = 0;
    std::map<std::string, int64_t> eroberungen = {{"Einzelland", 0}, {"Reichskopf", 0}, {"Provinz", 0}};
};

// The kind of conquest a campaign's victory would bring, judged before it
// starts; nullopt when the command starts no campaign.
std::optional<std::string> eroberungsart(const Spielstand &s, const Json &eintrag) {
    if (!eintrag.is_object() || eintrag.at("befehl") != "Feldzug" || feldzugVerweigert(s)) return std::nullopt;
    const std::vector<int> ziele = feldzugZiele(s);
    int ziel = ziele.empty() ? 0 : ziele.front();
    if (const auto nach = eintrag.find("nach"); nach != eintrag.end() && !nach->get<std::string>().empty())
        ziel = landNachName(*nach, "nach");
    if (std::find(ziele.begin(), ziele.end(), ziel) == ziele.end()) return std::nullopt;
    const int reich = reichVon(s, ziel);
    if (provinzAnzahl(s, reich) <= 1) return "Einzelland";
    return ziel == reich ? "Reichskopf" : "Provinz";
}

// The first figure that is not finite, or nullptr.
const char *nichtEndlich(const Spielstand &s) {
    for (int i = 1; i <= kLaender; ++i)
        if (!std::isfinite(s.land(i).Kampfkraft)) return "Kampfkraft";
    const std::pair<const char *, float> werte[] = {{"AgrarNiveau", s.AgrarNiveau},
                                                    {"HandelNiveau", s.HandelNiveau},
                                                    {"KulturNiveau", s.KulturNiveau},
                                                    {"Zufrieden", s.Zufrieden},
                                                    {"Handelsfaktor", s.Handelsfaktor}};
    for (const auto &[name, wert] : werte)
        if (!std::isfinite(wert)) return name;
    return std::isfinite(s.Pi) ? nullptr : "Pi";
}

std::string alsText(const Spielstand &s) {
    return spielstandText(s, s.Flag03 != kAus ? kAn : kAus).value_or("(a figure that is not finite)");
}

// Where two saved games first differ: the line and both items.
std::string ersterUnterschied(const std::string &a, const std::string &b) {
    std::size_t pa = 0;
    std::size_t pb = 0;
    for (int zeile = 1;; ++zeile) {
        const std::size_t ea = std::min(a.find("\r\n", pa), a.size());
        const std::size_t eb = std::min(b.find("\r\n", pb), b.size());
        const std::string_view la(a.data() + pa, ea - pa);
        const std::string_view lb(b.data() + pb, eb - pb);
        if (la != lb) return "line " + std::to_string(zeile) + ": " + std::string(la) + " against " + std::string(lb);
        if (ea >= a.size() || eb >= b.size()) return "the length";
        pa = ea + 2;
        pb = eb + 2;
    }
}

// Copies of the game's generator for the unsaved game.
std::unique_ptr<Zufall> kopie(const Zufall &z) {
    if (const auto *e = dynamic_cast<const EchterZufall *>(&z)) return std::make_unique<EchterZufall>(*e);
    if (const auto *k = dynamic_cast<const SkriptZufall *>(&z)) return std::make_unique<SkriptZufall>(*k);
    throw SzenarioFehler("a round trip cannot copy this random source");
}

// The game as it stood when it was saved, played on beside the loaded one
// with copies of both generators: the loaded game must go the same way.
struct Zwilling {
    Zwilling(const Spielstand &stand, const Zufall &spiel, const EchterZufall &spieler, bool sieger)
        : s(stand), z(kopie(spiel)), antworten(spieler), d(std::vector<Json>{}) {
        d.zufallsspieler(&antworten, sieger);
        // Its end of the game must not write the list the loaded game writes.
        s.Dateien.topListe = "/keltosar-gibt-es-nicht/Top10.top";
    }
    Spielstand s;
    std::unique_ptr<Zufall> z;
    EchterZufall antworten;  // the player's answers, from the same place as the loaded game's
    SkriptDialoge d;
    std::string seit;  // the year of the round trip
};

constexpr const char *kRundreiseDatei = "Zufallsspiel-Rundreise.kel";

// One random game: its player, its counts and, in a soak run, its checks.
class Partie {
public:
    Partie(Lauf &l, Spieler &p, bool streng) : l_(l), p_(p), streng_(streng) {}

    // Runs one step, checks the game afterwards and counts what it reported.
    void schritt(const Json &eintrag, const std::string &wo) {
        const std::string vorher = l_.s.Reporter.anfang(300);
        const std::string name =
            eintrag.is_string() ? eintrag.get<std::string>() : eintrag.at("befehl").get<std::string>();
        const std::optional<std::string> art =
            streng_ || p_.fassung() != kSiegerErste ? eroberungsart(l_.s, eintrag) : std::nullopt;
        // The second winner takes a province or a realm's home land whenever
        // it can: such a victory is rare.
        const bool vorziehen = p_.sieger() && p_.fassung() != kSiegerErste && art && *art != "Einzelland";
        const Aktion aktion = befehlPruefen(eintrag, wo);
        std::string zwillingsFehler;
        if (zwilling_) {
            zwilling_->antworten = p_.zufall();
            Lauf zl{zwilling_->s, *zwilling_->z, zwilling_->d};
            zwilling_->d.eroberungVorziehen(vorziehen);
            try {
                aktion(zl);
            } catch (const std::exception &e) {
                zwillingsFehler = e.what();
            }
            zwilling_->d.eroberungVorziehen(false);
        }
        l_.d.eroberungVorziehen(vorziehen);
        aktion(l_);
        l_.d.eroberungVorziehen(false);
        ++z_.befehle[name];
        pruefen(eintrag, wo, zwillingsFehler);
        for (const std::string &absatz : neueAbsaetze(vorher, l_.s.Reporter.text())) {
            for (const Ereignisart &e : ereignisarten())
                if (e.passt(absatz)) ++z_.ereignisse[e.name];
            if (!streng_) continue;
            if (beginntMit(absatz, "Der Schatzkanzler schenkt der Provinz ")) ++z_.freilassungen;
            if (art && beginntMit(absatz, "Die babylonische Armee versucht ") && enthaelt(absatz, " ist erobert!"))
                ++z_.eroberungen[*art];
        }
    }

    // Saves the game with the player's command, starts a fresh program that
    // loads it, and goes on with the loaded game; the unsaved one follows it
    // until the next round trip.
    void rundreise(const std::string &wo) {
        zwilling_.reset();
        schritt(Json{{"befehl", "speichern"}, {"datei", kRundreiseDatei}}, wo);
        Spielstand neu;
        programmstart(neu, Optionen{l_.s.Flag01, l_.s.Flag02});
        EchterZufall startzufall(static_cast<uint64_t>(z_.rundreisen), [] { return uint64_t{0}; });
        spielBeginnen(neu, startzufall, [&] {
            neu.Spielername = "Rundreise";
            neu.Spieldauer = 100;
        });
        neu.Dateien = l_.s.Dateien;
        const Ladebericht b = SpielLaden(neu, kRundreiseDatei, l_.d);
        if (!b.geladen() || b.endmarkerFalsch)
            throw SzenarioFehler(wo + ": the game saved there does not load: line " + std::to_string(b.zeile) + ": " +
                                 b.grund);
        if (const std::string a = alsText(l_.s), n = alsText(neu); a != n)
            throw SzenarioFehler(wo + ": the loaded game is not the saved one, " + ersterUnterschied(n, a));
        // The history comes back whole, whether its file was written whole or grown by the years since.
        if (!b.verlaufGrund.empty() || !(neu.Geschichte == l_.s.Geschichte))
            throw SzenarioFehler(wo + ": the loaded history is not the saved one" +
                                 (b.verlaufGrund.empty() ? std::string() : ": " + b.verlaufGrund));
        zwilling_ = std::make_unique<Zwilling>(l_.s, l_.z, p_.zufall(), p_.sieger());
        zwilling_->seit = wo;
        l_.s = std::move(neu);
        ++z_.rundreisen;
    }

    // The end of the game is not played twice.
    void zwillingBeenden() { zwilling_.reset(); }

    const Zaehler &zaehler() const { return z_; }

private:
    [[noreturn]] void befund(const std::string &wo, const Json &eintrag, const std::string &was) const {
        throw SzenarioFehler(wo + ": after " + eintrag.dump() + ": " + was);
    }

    void pruefen(const Json &eintrag, const std::string &wo, const std::string &zwillingsFehler) {
        if (const auto fehler = realmFehler(l_.s); !fehler.empty())
            throw SzenarioFehler(wo + ": the realm rules are broken after " + eintrag.dump() + ": " + fehler.front());
        if (!streng_) return;
        if (const char *name = nichtEndlich(l_.s)) befund(wo, eintrag, std::string(name) + " is not finite");
        // What the game can never hold, as the saved-game reader judges it.
        if (l_.s.laeuft())
            if (const auto wert = unmoeglicherWert(l_.s)) befund(wo, eintrag, "impossible value: " + wert->second);
        const bool jahreswechsel = eintrag == Json("Jahreswechsel");
        if (jahreswechsel && l_.s.laeuft()) {
            const auto text = spielstandText(l_.s, l_.s.Flag03 != kAus ? kAn : kAus);
            if (!text) befund(wo, eintrag, "the game cannot be saved");
            Spielstand probe = l_.s;
            if (const Ladebericht b = spielstandLesen(*text, probe); !b.geladen())
                befund(wo, eintrag,
                       "the saved-game reader refuses the game at line " + std::to_string(b.zeile) + ": " + b.grund);
        }
        if (!zwilling_) return;
        const std::string seit = " (the game was saved and loaded in " + zwilling_->seit + ")";
        if (!zwillingsFehler.empty())
            befund(wo, eintrag, "the unsaved game stopped where the loaded one went on: " + zwillingsFehler + seit);
        if (zwilling_->z->gezogen() != l_.z.gezogen())
            befund(wo, eintrag,
                   "the loaded game drew " + std::to_string(l_.z.gezogen()) + " random numbers, the unsaved one " +
                       std::to_string(zwilling_->z->gezogen()) + seit);
        if (zwilling_->antworten.gezogen() != p_.zufall().gezogen())
            befund(wo, eintrag, "the loaded game asked other questions than the unsaved one" + seit);
        if (jahreswechsel)
            if (const std::string a = alsText(l_.s), u = alsText(zwilling_->s); a != u)
                befund(wo, eintrag, "the loaded game differs from the unsaved one, " + ersterUnterschied(a, u) + seit);
    }

    Lauf &l_;
    Spieler &p_;
    bool streng_;
    Zaehler z_;
    std::unique_ptr<Zwilling> zwilling_;
};

const char *spielende(const Spielstand &s) {
    if (s.laeuft()) return zeitGrenzeErreicht(s) ? "zeitgrenze" : "offen";
    return s.BankrottZaehler == 0 ? "staatsbankrott" : "erobert";
}

int64_t anzahl(const std::map<std::string, int64_t> &m, const std::string &name) {
    const auto it = m.find(name);
    return it == m.end() ? 0 : it->second;
}

Aktion zufallsspiel(Argumente &a) {
    uint64_t seed = kStandardSpieler;
    if (const Json *j = a.optional("seed")) seed = seedWert(*j, a.wo("seed"));
    int64_t zuegeProJahr = 3;
    if (const Json *j = a.optional("befehle_pro_jahr")) zuegeProJahr = ganzzahl(*j, a.wo("befehle_pro_jahr"), 0, 100);
    Spielart art = Spielart::friedlich;
    if (const Json *j = a.optional("kriegerisch"))
        if (wahrheitswert(*j, a.wo("kriegerisch"))) art = Spielart::kriegerisch;
    int64_t jahre = -1;  // until the game ends
    if (const Json *j = a.optional("jahre")) jahre = ganzzahl(*j, a.wo("jahre"), 0, 100000);
    // A soak run names either of these; it checks every figure and reports more.
    bool streng = false;
    if (const Json *j = a.optional("sieger")) {
        streng = true;
        if (wahrheitswert(*j, a.wo("sieger"))) art = Spielart::sieger;
    }
    int64_t rundreise = 0;
    if (const Json *j = a.optional("rundreise")) {
        streng = true;
        rundreise = ganzzahl(*j, a.wo("rundreise"), 0, 1000);
    }
    int64_t fassung = kSiegerNeueste;
    if (const Json *j = a.optional("fassung")) fassung = ganzzahl(*j, a.wo("fassung"), kSiegerErste, kSiegerNeueste);
    return [seed, zuegeProJahr, art, jahre, streng, rundreise, fassung](Lauf &l) {
        if (const auto fehler = realmFehler(l.s); !fehler.empty())
            throw SzenarioFehler("the realm rules are broken before the random game starts: " + fehler.front());
        Spieler spieler(seed, art, fassung);
        Partie partie(l, spieler, streng);
        int gewichte = 0;
        for (const Zug &z : zuege()) gewichte += z.gewicht;
        const std::vector<Vernunft> &vorhaben = !spieler.sieger()                   ? vernunft()
                                                : spieler.fassung() == kSiegerErste ? siegerVernunft()
                                                                                    : siegerVernunft2();
        l.d.zufallsspieler(&spieler.zufall(), spieler.sieger());
        const auto start = l.d.gezaehlt();
        int64_t runden = 0;
        int16_t startjahr = l.s.Jahr;
        // The year turn after the end shows the end once more, as the game does.
        bool vorbei = false;
        while (jahre < 0 || runden < jahre) {
            const std::string jahr = "Zufallsspiel, " + std::to_string(l.s.Jahr) + " v. Chr.";
            vorbei = !l.s.laeuft() || zeitGrenzeErreicht(l.s);
            if (vorbei) partie.zwillingBeenden();
            if (!vorbei) {
                if (rundreise > 0 && runden > 0 && runden % rundreise == 0) partie.rundreise(jahr);
                for (const Vernunft &zug : vorhaben)
                    if (const auto eintrag = zug(l.s, spieler)) partie.schritt(*eintrag, jahr);
                const int64_t n = spieler.zahl(0, zuegeProJahr);
                for (int64_t k = 0; k < n; ++k) {
                    int64_t wahl = spieler.zahl(0, gewichte - 1);
                    const Zug *zug = &zuege().front();
                    for (const Zug &z : zuege()) {
                        zug = &z;
                        if ((wahl -= z.gewicht) < 0) break;
                    }
                    partie.schritt(zug->befehl(l.s, spieler), jahr);
                }
                // The winner does not meet an invader with an army its own
                // commands have just cut down.
                if (spieler.sieger())
                    if (const auto eintrag = spieler.fassung() == kSiegerErste ? armeeAmLimit(l.s, spieler)
                                                                               : armeeAmLimit2(l.s, spieler))
                        partie.schritt(*eintrag, jahr);
            }
            partie.schritt("Jahreswechsel", jahr);
            ++runden;
            if (vorbei) break;
        }
        l.d.zufallsspieler(nullptr);
        Json fenster = Json::object();
        for (const auto &[name, n] : l.d.gezaehlt()) {
            const auto alt = start.find(name);
            fenster[name] = n - (alt == start.end() ? 0 : alt->second);
        }
        const Zaehler &z = partie.zaehler();
        Json eintrag = {
            {"art", "zufallsspiel"},   {"seed", seed},           {"von", startjahr},     {"bis", l.s.Jahr},
            {"jahreswechsel", runden}, {"ende", spielende(l.s)}, {"befehle", z.befehle}, {"ereignisse", z.ereignisse},
            {"fenster", fenster}};
        if (streng) {
            int64_t befehle = 0;
            for (const auto &[name, n] : z.befehle)
                if (name != "Jahreswechsel") befehle += n;
            const auto fenstern = [&](const char *name) { return fenster.value(name, int64_t{0}); };
            eintrag["kennzahlen"] = {{"jahre", runden},
                                     {"befehle", befehle},
                                     {"rundreisen", z.rundreisen},
                                     {"schlachten", fenstern("schlacht Babylonien im Krieg")},
                                     {"siegwahlen", fenstern("sieg_wahl Eine gewonnene Schlacht")},
                                     {"pluenderungen", anzahl(z.ereignisse, "Feldzug_gepluendert")},
                                     {"eroberungsversuche", anzahl(z.ereignisse, "Feldzug_erobert") +
                                                                anzahl(z.ereignisse, "Feldzug_abgewehrt")},
                                     {"eroberungen", z.eroberungen},
                                     {"abspaltungen", anzahl(z.ereignisse, "Abspaltung_babylonisch")},
                                     {"freilassungen", z.freilassungen}};
        }
        l.d.protokollieren(std::move(eintrag));
    };
}

}  // namespace

std::vector<Befehl> zufallsBefehle() {
    return {
        {"Zufallsspiel", zufallsspiel},
    };
}

}  // namespace keltosar::driver
