// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/variablen.h"

#include <array>

namespace keltosar::driver {

namespace {

// Builds the entry for a single field of the state through a member pointer. Reading picks the
// alsJson overload for T. Writing goes through ausJson<T>, which throws on a wrong type or an
// out-of-range number before the assignment runs, so a refused value leaves the field as it was.
// The lambdas capture only the member pointer, so one entry serves every Spielstand.
template <typename T>
Variable wert(std::string_view name, T Spielstand::*feld) {
    return {name, [feld](const Spielstand &s) { return alsJson(s.*feld); },
            [feld](Spielstand &s, const Json &j, const std::string &wo) { s.*feld = ausJson<T>(j, wo); }};
}

// For int16_t fields that hold flags. Reading shows the raw number. Writing accepts only -1 or 0
// through flagWert, where wert<int16_t> would take any value from -32768 to 32767.
Variable flag(std::string_view name, int16_t Spielstand::*feld) {
    return {name, [feld](const Spielstand &s) { return alsJson(s.*feld); },
            [feld](Spielstand &s, const Json &j, const std::string &wo) { s.*feld = flagWert(j, wo); }};
}

// A field that every land has, shown as one array with index 0 for land 1. s.land is addressed
// from 1 to kLaender.
template <typename T>
Variable proLand(std::string_view name, T Land::*feld) {
    return {name,
            [feld](const Spielstand &s) {
                Json liste = Json::array();
                for (int i = 1; i <= kLaender; ++i) liste.push_back(alsJson(s.land(i).*feld));
                return liste;
            },
            [feld](Spielstand &s, const Json &j, const std::string &wo) {
                // The length is checked before any element is read, so the loop below never
                // indexes past the end of j.
                if (!j.is_array() || j.size() != kLaender)
                    fehler(wo, "expected an array of 18 values (land 1 first), got " + beschreibung(j));
                // All values are converted into this scratch array first and stored only after the
                // last has passed. If element 7 is refused, lands 1 to 6 are untouched. Places in
                // messages count from 1: j[0] is reported as wo + "[1]".
                std::array<T, kLaender> neu{};
                for (int i = 1; i <= kLaender; ++i) {
                    const auto k = static_cast<std::size_t>(i - 1);
                    neu[k] = ausJson<T>(j[k], wo + "[" + std::to_string(i) + "]");
                }
                for (int i = 1; i <= kLaender; ++i) s.land(i).*feld = std::move(neu[static_cast<std::size_t>(i - 1)]);
            }};
}

// The report is written and shown as its whole text.
Variable bericht(std::string_view name, Bericht Spielstand::*feld) {
    return {name, [feld](const Spielstand &s) { return alsJson((s.*feld).text()); },
            [feld](Spielstand &s, const Json &j, const std::string &wo) { s.*feld = ausJson<std::string>(j, wo); }};
}

// The two tables are addressed 1-based as (row, place) and shown as two arrays of kTabellenPlaetze
// values each.
Variable tabelle(std::string_view name, Tabelle Spielstand::*feld) {
    return {name,
            [feld](const Spielstand &s) {
                Json zeilen = Json::array();
                for (int zeile = 1; zeile <= 2; ++zeile) {
                    Json plaetze = Json::array();
                    for (int platz = 1; platz <= kTabellenPlaetze; ++platz) plaetze.push_back((s.*feld)(zeile, platz));
                    zeilen.push_back(std::move(plaetze));
                }
                return zeilen;
            },
            [feld](Spielstand &s, const Json &j, const std::string &wo) {
                const std::string form = "expected [[5 values of row 1], [5 values of row 2]], got ";
                if (!j.is_array() || j.size() != 2) fehler(wo, form + beschreibung(j));
                // As with proLand, a fresh table is filled cell by cell and assigned whole at the
                // end, so a refused cell leaves the old table in place. Every cell is written,
                // because the loops cover both rows and all places.
                Tabelle neu;
                for (int zeile = 1; zeile <= 2; ++zeile) {
                    const Json &z = j[static_cast<std::size_t>(zeile - 1)];
                    const std::string zwo = wo + "[" + std::to_string(zeile) + "]";
                    if (!z.is_array() || z.size() != kTabellenPlaetze) fehler(zwo, form + beschreibung(z));
                    for (int platz = 1; platz <= kTabellenPlaetze; ++platz) {
                        const std::string pwo = zwo + "[" + std::to_string(platz) + "]";
                        // Cells are int16_t, so a number outside -32768 to 32767, or one written
                        // with a fraction, is refused here.
                        neu(zeile, platz) = ganzzahl<int16_t>(z[static_cast<std::size_t>(platz - 1)], pwo);
                    }
                }
                s.*feld = neu;
            }};
}

// The order of this list is the key order of standAlsJson and the search order of variable(). A
// name listed twice would be found only at its first entry.
std::vector<Variable> tabelleAnlegen() {
    using S = Spielstand;
    using L = Land;
    return {
        // The game.
        wert("Jahr", &S::Jahr),
        wert("Spieldauer", &S::Spieldauer),
        wert("Spielername", &S::Spielername),
        wert("Score", &S::Score),
        wert("Landpreis", &S::Landpreis),
        wert("PalastAecker", &S::PalastAecker),
        wert("HaushaltsSumme", &S::HaushaltsSumme),
        wert("Steuersatz", &S::Steuersatz),
        wert("Zollsatz", &S::Zollsatz),
        wert("Pachtzins", &S::Pachtzins),
        wert("Justiz", &S::Justiz),
        wert("AnteilAgrar", &S::AnteilAgrar),
        wert("AnteilHandel", &S::AnteilHandel),
        wert("AnteilKultur", &S::AnteilKultur),
        wert("AgrarNiveau", &S::AgrarNiveau),
        wert("HandelNiveau", &S::HandelNiveau),
        wert("KulturNiveau", &S::KulturNiveau),
        wert("Infanteristen", &S::Infanteristen),
        wert("Streitwagen", &S::Streitwagen),
        wert("StreitwagenForschung", &S::StreitwagenForschung),
        wert("EisenForschung", &S::EisenForschung),
        wert("AnleiheBetrag", &S::AnleiheBetrag),
        wert("AnleiheRestjahre", &S::AnleiheRestjahre),
        wert("AnleiheRueckzahlung", &S::AnleiheRueckzahlung),
        wert("BankrottZaehler", &S::BankrottZaehler),
        flag("SpielLaeuft", &S::SpielLaeuft),
        wert("SteuerSumme", &S::SteuerSumme),
        wert("EinwohnerVorjahr", &S::EinwohnerVorjahr),
        wert("Geburten", &S::Geburten),
        wert("Todesfaelle", &S::Todesfaelle),
        wert("Einwanderer", &S::Einwanderer),
        wert("Auswanderer", &S::Auswanderer),
        wert("SchatzSumme", &S::SchatzSumme),
        wert("ErnteIndex", &S::ErnteIndex),
        wert("ProduktionIndex", &S::ProduktionIndex),
        wert("InfoLand", &S::InfoLand),
        tabelle("Kriege", &S::Kriege),
        tabelle("Handelsabkommen", &S::Handelsabkommen),
        // The eighteen lands.
        proLand("LandName", &L::LandName),
        proLand("LandKuerzel", &L::LandKuerzel),
        proLand("Hauptstadt", &L::Hauptstadt),
        proLand("Nachbarn", &L::Nachbarn),
        proLand("LandNr", &L::LandNr),
        proLand("StartEinwohner", &L::StartEinwohner),
        proLand("Einwohner", &L::Einwohner),
        proLand("Kasse", &L::Kasse),
        proLand("Lehnsherr", &L::Lehnsherr),
        proLand("Machtbereich", &L::Machtbereich),
        proLand("Grenzlaender", &L::Grenzlaender),
        proLand("Kampfkraft", &L::Kampfkraft),
        proLand("Befestigung", &L::Befestigung),
        proLand("AgrarErtrag", &L::AgrarErtrag),
        proLand("Produktion", &L::Produktion),
        proLand("JustizEinnahmen", &L::JustizEinnahmen),
        proLand("ZollEinnahmen", &L::ZollEinnahmen),
        proLand("SteuerEinnahmen", &L::SteuerEinnahmen),
        proLand("AgrarBilanz", &L::AgrarBilanz),
        proLand("ProduktionBilanz", &L::ProduktionBilanz),
        // The running program.
        wert("Zufrieden", &S::Zufrieden),
        wert("Gegner", &S::Gegner),
        wert("Schlachtfeld", &S::Schlachtfeld),
        flag("Angreifer", &S::Angreifer),
        flag("Flag01", &S::Flag01),
        flag("Flag02", &S::Flag02),
        flag("Flag03", &S::Flag03),
        flag("Supersav", &S::Supersav),
        wert("Pi", &S::Pi),
        wert("Handelsfaktor", &S::Handelsfaktor),
        flag("TopEingetragen", &S::TopEingetragen),
        wert("Spielpfad", &S::Spielpfad),
        // Last, because it is by far the longest.
        bericht("Reporter", &S::Reporter),
    };
}

}  // namespace

const std::vector<Variable> &variablen() {
    // Built once, on the first call; C++ makes this initialisation happen only once even with
    // several threads. The reference stays valid for the rest of the program.
    static const std::vector<Variable> tabelle = tabelleAnlegen();
    return tabelle;
}

const Variable *variable(std::string_view name) {
    // A linear scan of the table on each call, compared by exact name, so spelling and case must
    // match.
    for (const Variable &v : variablen())
        if (v.name == name) return &v;
    return nullptr;
}

Json standAlsJson(const Spielstand &s) {
    Json stand = Json::object();
    // Json is ordered_json, so the keys come out in table order, not sorted.
    for (const Variable &v : variablen()) stand[std::string(v.name)] = v.lesen(s);
    return stand;
}

// Names are looked up and written one at a time in the object's order. When a later name is
// unknown or its value is refused, the variables before it have already been written when the
// exception leaves.
void standSetzen(Spielstand &s, const Json &stand, const std::string &wo) {
    if (!stand.is_object()) fehler(wo, "expected an object of variables, got " + beschreibung(stand));
    for (const auto &[name, wert] : stand.items()) {
        const Variable *v = variable(name);
        if (v == nullptr) fehler(wo, "unknown variable \"" + name + "\"");
        // The place grows by the variable's name, for example "stand" becomes "stand.Kasse", and
        // proLand appends the element, giving "stand.Kasse[3]".
        std::string stelle = wo;
        stelle += '.';
        stelle += name;
        v->schreiben(s, wert, stelle);
    }
}

}  // namespace keltosar::driver
