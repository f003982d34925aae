// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/szenario.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>

#include "driver/befehle.h"
#include "driver/skriptdialoge.h"
#include "driver/variablen.h"
#include "engine/base/zufall.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/startup/befehle.h"
#include "engine/state/reich.h"

namespace keltosar::driver {

namespace {

constexpr uint64_t kStandardSeed = 1;

// A scenario read and checked completely, before anything runs.
struct Szenario {
    std::optional<Startdialog> neu;
    Json stand = Json::object();
    std::optional<std::vector<float>> rnd;
    uint64_t seed = kStandardSeed;
    std::vector<Json> antworten;
    std::vector<std::pair<std::string, Aktion>> befehle;
    bool wiederherstellung = false;
};

Json einlesen(std::string_view text) {
    // A member written twice would silently lose one of its values.
    std::vector<std::set<std::string>> offen;
    std::string doppelt;
    const Json::parser_callback_t beobachter = [&](int, Json::parse_event_t ereignis, Json &wert) {
        if (ereignis == Json::parse_event_t::object_start)
            offen.emplace_back();
        else if (ereignis == Json::parse_event_t::object_end && !offen.empty())
            offen.pop_back();
        else if (ereignis == Json::parse_event_t::key && !offen.empty() && doppelt.empty() &&
                 !offen.back().insert(wert.get<std::string>()).second)
            doppelt = wert.get<std::string>();
        return true;
    };
    Json j;
    try {
        j = Json::parse(text.begin(), text.end(), beobachter);
    } catch (const Json::parse_error &e) {
        std::string was = e.what();
        // Drop the library's "[json.exception.parse_error.101] " tag.
        if (const auto ende = was.find("] "); was.rfind("[json.exception", 0) == 0 && ende != std::string::npos)
            was.erase(0, ende + 2);
        throw SzenarioFehler("not valid JSON: " + was);
    }
    if (!doppelt.empty()) throw SzenarioFehler("member \"" + doppelt + "\" is given twice");
    if (!j.is_object()) throw SzenarioFehler("a scenario is a JSON object, got " + beschreibung(j));
    return j;
}

std::vector<float> rndPruefen(const Json &j) {
    if (!j.is_array()) fehler("rnd", "expected an array of numbers in [0, 1), got " + beschreibung(j));
    std::vector<float> werte;
    for (std::size_t k = 0; k < j.size(); ++k) {
        const std::string wo = "rnd[" + std::to_string(k + 1) + "]";
        const float wert = einfach(j[k], wo);
        // 0.99999999 is below 1 as a double but becomes 1.0 as a single.
        if (!(wert >= 0.0F && wert < 1.0F))
            fehler(wo, "expected a number in [0, 1) in single precision, got " + beschreibung(j[k]));
        werte.push_back(wert);
    }
    return werte;
}

std::vector<Json> antwortenPruefen(const Json &j) {
    if (!j.is_array()) fehler("antworten", "expected an array of answers, got " + beschreibung(j));
    for (std::size_t k = 0; k < j.size(); ++k)
        if (!j[k].is_boolean() && !j[k].is_number_integer())
            fehler("antworten[" + std::to_string(k + 1) + "]",
                   "expected true, false or a whole number, got " + beschreibung(j[k]));
    return {j.begin(), j.end()};
}

Szenario pruefen(const Json &j) {
    static const std::set<std::string> kMitglieder = {
        "neu", "stand", "rnd", "seed", "antworten", "befehle", "wiederherstellung"};
    for (const auto &[name, wert] : j.items())
        if (!kMitglieder.contains(name))
            throw SzenarioFehler("unknown member \"" + name +
                                 "\" (known: neu, stand, rnd, seed, antworten, befehle, wiederherstellung)");

    Szenario sz;
    if (const auto it = j.find("neu"); it != j.end()) {
        if (!it->is_object()) fehler("neu", "expected an object, got " + beschreibung(*it));
        Argumente a(*it, "neu", "neu");
        sz.neu = startdialogPruefen(a);
    }
    if (const auto it = j.find("stand"); it != j.end()) {
        // Setting the values on a scratch state checks them all now; the real
        // state gets them after the new game.
        Spielstand probe;
        standSetzen(probe, *it, "stand");
        sz.stand = *it;
    }
    if (const auto it = j.find("rnd"); it != j.end()) {
        if (j.contains("seed")) throw SzenarioFehler("give either \"rnd\" or \"seed\", not both");
        sz.rnd = rndPruefen(*it);
    }
    if (const auto it = j.find("seed"); it != j.end()) sz.seed = seedWert(*it, "seed");
    if (const auto it = j.find("antworten"); it != j.end()) sz.antworten = antwortenPruefen(*it);
    if (const auto it = j.find("wiederherstellung"); it != j.end()) {
        if (!it->is_boolean()) fehler("wiederherstellung", "expected true or false, got " + beschreibung(*it));
        sz.wiederherstellung = it->get<bool>();
    }
    if (const auto it = j.find("befehle"); it != j.end()) {
        if (!it->is_array()) fehler("befehle", "expected an array of commands, got " + beschreibung(*it));
        for (std::size_t k = 0; k < it->size(); ++k) {
            const Json &eintrag = (*it)[k];
            const std::string wo = "befehle[" + std::to_string(k + 1) + "]";
            Aktion aktion = befehlPruefen(eintrag, wo);
            const Json *name = eintrag.is_object() ? &eintrag.at("befehl") : &eintrag;
            sz.befehle.emplace_back(wo + " (" + name->get<std::string>() + ")", std::move(aktion));
        }
    }
    return sz;
}

// Runs one step; whatever stops it is reported with the step's place.
template <typename F>
void schritt(const std::string &wo, const Zufall &z, F &&f) {
    try {
        f();
    } catch (const ZufallErschoepft &) {
        throw SzenarioFehler(wo + ": rnd: the scripted random numbers ran out after " + std::to_string(z.gezogen()) +
                             " numbers");
    } catch (const std::exception &e) {
        throw SzenarioFehler(wo + ": " + e.what());
    }
}

}  // namespace

Json szenarioAusfuehren(std::string_view scenarioJson) {
    const Szenario sz = pruefen(einlesen(scenarioJson));

    std::unique_ptr<Zufall> zufall;
    if (sz.rnd) zufall = std::make_unique<SkriptZufall>(*sz.rnd);
    // A clock that stands still makes every reseed of a seeded run repeatable.
    else
        zufall = std::make_unique<EchterZufall>(sz.seed, [] { return uint64_t{0}; });

    Spielstand s;
    SkriptDialoge d(sz.antworten);
    Lauf lauf{s, *zufall, d};
    // The game's recovery in the working directory, under the folder's lock;
    // each year it kept is told on the error output at once, for whoever
    // kills the driver and looks at what it left.
    std::unique_ptr<Wiederherstellung> wiederherstellung;
    if (sz.wiederherstellung) {
        wiederherstellung = std::make_unique<Wiederherstellung>(s.Dateien);
        if (!wiederherstellung->sperren())
            throw SzenarioFehler("wiederherstellung: another program keeps the folder's recovery");
        wiederherstellung->nachSichern = [](int32_t jahr) { std::fprintf(stderr, "gesichert %d\n", int{jahr}); };
        lauf.wiederherstellung = wiederherstellung.get();
    }

    if (sz.neu) {
        schritt("neu", *zufall, [&] {
            // The options are those of a missing settings file, so that nothing
            // in the working directory changes the result.
            programmstart(s, Optionen{});
            spielBeginnen(s, *zufall, [&] { startdialogAusfuellen(lauf, *sz.neu); });
        });
    }
    standSetzen(s, sz.stand, "stand");
    for (const auto &befehl : sz.befehle) schritt(befehl.first, *zufall, [&] { befehl.second(lauf); });
    // A run that ends as it should is a clean end.
    if (wiederherstellung) wiederherstellung->entfernen();

    Json realm = Json::array();
    for (const std::string &f : realmFehler(s)) realm.push_back(f);
    return Json{{"stand", standAlsJson(s)},
                {"dialoge", d.protokoll()},
                {"rnd_verbraucht", zufall->gezogen()},
                {"realm_fehler", std::move(realm)}};
}

namespace {

void schreiben(const Json &j, int tiefe, std::string &aus) {
    const auto einzug = [&](int t) { aus.append(2 * static_cast<std::size_t>(t), ' '); };
    const auto skalar = [](const Json &k) { return k.dump(-1, ' ', false, Json::error_handler_t::replace); };
    if (j.is_object() && !j.empty()) {
        aus += "{\n";
        bool erstes = true;
        for (const auto &[name, wert] : j.items()) {
            if (!erstes) aus += ",\n";
            erstes = false;
            einzug(tiefe + 1);
            aus += skalar(Json(name)) + ": ";
            schreiben(wert, tiefe + 1, aus);
        }
        aus += "\n";
        einzug(tiefe);
        aus += "}";
    } else if (j.is_array() && !j.empty()) {
        // The eighteen values of a land variable stand on one line, so that a
        // golden file reads like the state and a change shows as one line.
        const bool flach = std::none_of(j.begin(), j.end(), [](const Json &e) { return e.is_structured(); });
        aus += flach ? "[" : "[\n";
        bool erstes = true;
        for (const Json &e : j) {
            if (!erstes) aus += flach ? ", " : ",\n";
            erstes = false;
            if (!flach) einzug(tiefe + 1);
            schreiben(e, tiefe + 1, aus);
        }
        if (!flach) {
            aus += "\n";
            einzug(tiefe);
        }
        aus += "]";
    } else {
        aus += skalar(j);
    }
}

}  // namespace

std::string ausgabeText(const Json &ergebnis) {
    std::string aus;
    schreiben(ergebnis, 0, aus);
    return aus + "\n";
}

}  // namespace keltosar::driver
