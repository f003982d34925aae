// "Zufallsspiel": a whole game played by a random player. Each year it gives
// a few commands the menus offer, with arguments the windows would accept,
// answers every question and choice at random, and presses "Nächste Runde",
// until the game has ended. Every command runs through the scenario's own
// command table, and the realm rules are checked after every step.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "driver/befehle.h"
#include "engine/base/zahlen.h"
#include "engine/diplomacy/handel.h"
#include "engine/military/armee.h"
#include "engine/military/feldzug.h"
#include "engine/military/frieden.h"
#include "engine/military/kriege.h"
#include "engine/policy/ausgaben.h"
#include "engine/policy/einnahmen.h"
#include "engine/policy/geldtransfer.h"
#include "engine/policy/unabhaengigkeit.h"
#include "engine/sim/spielende.h"
#include "engine/state/beziehungen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/reich.h"
#include "engine/state/reichszahlen.h"

namespace keltosar::driver {

namespace {

constexpr uint64_t kStandardSpieler = 1;

// The random player's own numbers, apart from the game's.
class Spieler {
public:
    Spieler(uint64_t seed, bool kriegerisch) : kriegerisch_(kriegerisch), z_(seed, [] { return uint64_t{0}; }) {}
    // A warlike player keeps its wars going to fight campaigns in them.
    bool kriegerisch() const { return kriegerisch_; }
    Zufall &zufall() { return z_; }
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
    bool kriegerisch_;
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
int64_t schatz(const Spielstand &s) {
    int64_t summe = 0;
    for (int l : laenderIn(s.babylonien().Machtbereich)) summe += s.land(l).Kasse;
    return summe;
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
            if (schatz(s) < 0) {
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
            // A warlike realm wants an army that can win a campaign.
            const int32_t soll = p.kriegerisch() ? maxArmee(s) / 2 : maxArmee(s) / 10;
            if (schatz(s) <= 1000000 || s.Infanteristen >= soll || !p.ja(0.5)) return std::nullopt;
            return Json{{"befehl", "ArmeeAufstellen"},
                        {"Infanteristen", std::to_string(p.zahl(soll, 2 * static_cast<int64_t>(soll)))}};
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
};

// Runs one step and checks the realm afterwards; counts what it reported.
void schritt(Lauf &l, Zaehler &z, const Json &eintrag, const std::string &wo) {
    const std::string vorher = l.s.Reporter.anfang(300);
    const std::string name = eintrag.is_string() ? eintrag.get<std::string>() : eintrag.at("befehl").get<std::string>();
    befehlPruefen(eintrag, wo)(l);
    ++z.befehle[name];
    if (const auto fehler = realmFehler(l.s); !fehler.empty())
        throw SzenarioFehler(wo + ": the realm rules are broken after " + eintrag.dump() + ": " + fehler.front());
    for (const std::string &absatz : neueAbsaetze(vorher, l.s.Reporter.text()))
        for (const Ereignisart &art : ereignisarten())
            if (art.passt(absatz)) ++z.ereignisse[art.name];
}

const char *spielende(const Spielstand &s) {
    if (s.laeuft()) return zeitGrenzeErreicht(s) ? "zeitgrenze" : "offen";
    return s.BankrottZaehler == 0 ? "staatsbankrott" : "erobert";
}

Aktion zufallsspiel(Argumente &a) {
    uint64_t seed = kStandardSpieler;
    if (const Json *j = a.optional("seed")) seed = seedWert(*j, a.wo("seed"));
    int64_t zuegeProJahr = 3;
    if (const Json *j = a.optional("befehle_pro_jahr")) zuegeProJahr = ganzzahl(*j, a.wo("befehle_pro_jahr"), 0, 100);
    bool kriegerisch = false;
    if (const Json *j = a.optional("kriegerisch")) kriegerisch = wahrheitswert(*j, a.wo("kriegerisch"));
    int64_t jahre = -1;  // until the game ends
    if (const Json *j = a.optional("jahre")) jahre = ganzzahl(*j, a.wo("jahre"), 0, 100000);
    return [seed, zuegeProJahr, kriegerisch, jahre](Lauf &l) {
        if (const auto fehler = realmFehler(l.s); !fehler.empty())
            throw SzenarioFehler("the realm rules are broken before the random game starts: " + fehler.front());
        Spieler spieler(seed, kriegerisch);
        Zaehler zaehler;
        int gewichte = 0;
        for (const Zug &z : zuege()) gewichte += z.gewicht;
        l.d.zufallsspieler(&spieler.zufall());
        const auto start = l.d.gezaehlt();
        int64_t runden = 0;
        int16_t startjahr = l.s.Jahr;
        // The year turn after the end shows the end once more, as the game does.
        bool vorbei = false;
        while (jahre < 0 || runden < jahre) {
            const std::string jahr = "Zufallsspiel, " + std::to_string(l.s.Jahr) + " v. Chr.";
            vorbei = !l.s.laeuft() || zeitGrenzeErreicht(l.s);
            if (!vorbei) {
                for (const Vernunft &zug : vernunft())
                    if (const auto eintrag = zug(l.s, spieler)) schritt(l, zaehler, *eintrag, jahr);
                const int64_t n = spieler.zahl(0, zuegeProJahr);
                for (int64_t k = 0; k < n; ++k) {
                    int64_t wahl = spieler.zahl(0, gewichte - 1);
                    const Zug *zug = &zuege().front();
                    for (const Zug &z : zuege()) {
                        zug = &z;
                        if ((wahl -= z.gewicht) < 0) break;
                    }
                    schritt(l, zaehler, zug->befehl(l.s, spieler), jahr);
                }
            }
            schritt(l, zaehler, "Jahreswechsel", jahr);
            ++runden;
            if (vorbei) break;
        }
        l.d.zufallsspieler(nullptr);
        Json fenster = Json::object();
        for (const auto &[art, n] : l.d.gezaehlt()) {
            const auto alt = start.find(art);
            fenster[art] = n - (alt == start.end() ? 0 : alt->second);
        }
        l.d.protokollieren(Json{{"art", "zufallsspiel"},
                                {"seed", seed},
                                {"von", startjahr},
                                {"bis", l.s.Jahr},
                                {"jahreswechsel", runden},
                                {"ende", spielende(l.s)},
                                {"befehle", zaehler.befehle},
                                {"ereignisse", zaehler.ereignisse},
                                {"fenster", std::move(fenster)}});
    };
}

}  // namespace

std::vector<Befehl> zufallsBefehle() {
    return {
        {"Zufallsspiel", zufallsspiel},
    };
}

}  // namespace keltosar::driver
