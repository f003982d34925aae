// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/persist/spielstandsdatei.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/persist/datei.h"
#include "engine/persist/verlaufsdatei.h"
#include "engine/policy/ausgaben.h"
#include "engine/policy/einnahmen.h"
#include "engine/sim/aufzeichnung.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"

namespace keltosar {

namespace {

// The marker is the one character 0x14 between double quotes.
constexpr std::string_view kMarker = "\x14";
constexpr std::string_view kZeilenende = "\r\n";

bool istLeer(char c) { return c == ' ' || c == '\t'; }

std::string_view ohneLeer(std::string_view t) {
    while (!t.empty() && istLeer(t.front())) t.remove_prefix(1);
    while (!t.empty() && istLeer(t.back())) t.remove_suffix(1);
    return t;
}

// Digits with an optional sign, nothing else: "5.0", "0x10" or "1e3" are no
// whole numbers of this file.
template <typename T>
std::optional<T> ganzLesen(std::string_view text) {
    text = ohneLeer(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T wert{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

// The same single written with p significant digits, in exponent style
// ("1.2345678E+07") or plain style ("14.666667"), trailing zeros dropped.
std::string mitStellen(float wert, int p, bool exponent) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.*E", p - 1, static_cast<double>(wert));
    std::string e = puffer;
    const auto epos = e.find('E');
    std::string mantisse = e.substr(0, epos);
    const std::string hochzahl = e.substr(epos);  // "E+07"
    if (exponent) {
        if (mantisse.find('.') != std::string::npos) {
            while (mantisse.back() == '0') mantisse.pop_back();
            if (mantisse.back() == '.') mantisse.pop_back();
        }
        return mantisse + hochzahl;
    }
    const int x = std::atoi(hochzahl.c_str() + 1);
    const int nachkomma = std::max(0, p - 1 - x);
    std::snprintf(puffer, sizeof puffer, "%.*f", nachkomma, static_cast<double>(wert));
    std::string t = puffer;
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    return t;
}

// A text item: the characters the format cannot hold become "?".
std::string textItem(const std::string &utf8) {
    std::u32string zeichen = codepunkte(utf8);
    for (char32_t &c : zeichen)
        if (c == U'"' || c < 0x20 || !inWindows1252(c)) c = U'?';
    return "\"" + *nachWindows1252(alsUtf8(zeichen)) + "\"";
}

// The items of the file between the two markers, in their order, with the
// name each one has in a message. Writer and reader walk the same list, so
// they cannot drift apart. `wert` is a reference for the reader and a value
// or const reference for the writer.
template <typename S, typename B, typename F>
void itemsBesuchen(S &s, B &budgetOption, F &&f) {
    for (int i = 1; i <= kLaender; ++i) {
        auto &l = s.land(i);
        const std::string n = "(" + std::to_string(i) + ")";
        f("Einwohner" + n, l.Einwohner);
        f("Kampfkraft" + n, l.Kampfkraft);
        f("Befestigung" + n, l.Befestigung);
        f("Lehnsherr" + n, l.Lehnsherr);
        f("Kasse" + n, l.Kasse);
        f("Machtbereich" + n, l.Machtbereich);
        f("Grenzlaender" + n, l.Grenzlaender);
        f("JustizEinnahmen" + n, l.JustizEinnahmen);
        f("ZollEinnahmen" + n, l.ZollEinnahmen);
        f("AgrarErtrag" + n, l.AgrarErtrag);
        f("Produktion" + n, l.Produktion);
        f("AgrarBilanz" + n, l.AgrarBilanz);
        f("ProduktionBilanz" + n, l.ProduktionBilanz);
    }
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const std::string n = std::to_string(k) + ")";
        f("Handelsabkommen(1, " + n, s.Handelsabkommen(1, k));
        f("Handelsabkommen(2, " + n, s.Handelsabkommen(2, k));
        f("Kriege(1, " + n, s.Kriege(1, k));
        f("Kriege(2, " + n, s.Kriege(2, k));
    }
    f("PalastAecker", s.PalastAecker);
    f("HaushaltsSumme", s.HaushaltsSumme);
    f("Infanteristen", s.Infanteristen);
    f("Streitwagen", s.Streitwagen);
    f("EisenForschung", s.EisenForschung);
    f("StreitwagenForschung", s.StreitwagenForschung);
    f("AgrarNiveau", s.AgrarNiveau);
    f("HandelNiveau", s.HandelNiveau);
    f("KulturNiveau", s.KulturNiveau);
    f("Steuersatz", s.Steuersatz);
    f("Zollsatz", s.Zollsatz);
    f("Pachtzins", s.Pachtzins);
    f("AnteilAgrar", s.AnteilAgrar);
    f("AnteilHandel", s.AnteilHandel);
    f("AnteilKultur", s.AnteilKultur);
    f("SteuerSumme", s.SteuerSumme);
    f("Justiz", s.Justiz);
    f("AnleiheBetrag", s.AnleiheBetrag);
    f("AnleiheRestjahre", s.AnleiheRestjahre);
    f("AnleiheRueckzahlung", s.AnleiheRueckzahlung);
    f("Geburten", s.Geburten);
    f("Todesfaelle", s.Todesfaelle);
    f("EinwohnerVorjahr", s.EinwohnerVorjahr);
    f("Einwanderer", s.Einwanderer);
    f("Auswanderer", s.Auswanderer);
    f("BankrottZaehler", s.BankrottZaehler);
    f("Spieldauer", s.Spieldauer);
    f("Spielername", s.Spielername);
    f("Landpreis", s.Landpreis);
    f("Score", s.Score);
    f("Budgetoption", budgetOption);
    f("Jahr", s.Jahr);
    f("Handelsfaktor", s.Handelsfaktor);
}

// One item as it stood in the file.
struct Item {
    std::string_view text;  // between the quotes for a quoted item, else trimmed
    bool inAnfuehrung = false;
    int zeile = 0;
};

// Splits the file into items the way the game's files were always read: an
// item ends at the line end or at a comma outside double quotes; blanks
// around an item do not count. A quoted item ends at its closing quote on
// the same line, and only blanks may follow it before the delimiter.
class ItemLeser {
public:
    explicit ItemLeser(std::string_view text) : text_(text) {}

    bool amEnde() const { return pos_ >= text_.size(); }
    int zeile() const { return zeile_; }

    // nullopt with `fehler` set when the item is malformed, with `fehler`
    // empty at the end of the file.
    std::optional<Item> naechstes(std::string &fehler) {
        fehler.clear();
        if (amEnde()) return std::nullopt;
        Item item;
        item.zeile = zeile_;
        while (pos_ < text_.size() && istLeer(text_[pos_])) ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '"') {
            const std::size_t anfang = ++pos_;
            while (pos_ < text_.size() && text_[pos_] != '"' && !zeilenende(text_[pos_])) ++pos_;
            if (pos_ >= text_.size() || text_[pos_] != '"') {
                fehler = "a text without its closing double quote";
                return std::nullopt;
            }
            item.text = text_.substr(anfang, pos_ - anfang);
            item.inAnfuehrung = true;
            ++pos_;
            while (pos_ < text_.size() && istLeer(text_[pos_])) ++pos_;
            if (pos_ < text_.size() && text_[pos_] != ',' && !zeilenende(text_[pos_])) {
                fehler = "characters after the closing double quote";
                return std::nullopt;
            }
        } else {
            const std::size_t anfang = pos_;
            while (pos_ < text_.size() && text_[pos_] != ',' && !zeilenende(text_[pos_])) ++pos_;
            item.text = ohneLeer(text_.substr(anfang, pos_ - anfang));
        }
        trennerUeberspringen();
        return item;
    }

private:
    static bool zeilenende(char c) { return c == '\r' || c == '\n'; }

    void trennerUeberspringen() {
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == ',') {
            ++pos_;
            return;
        }
        // CR LF, a lone LF or a lone CR end a line.
        if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
        ++pos_;
        ++zeile_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int zeile_ = 1;
};

std::string kurz(std::string_view text) {
    std::string t(text.substr(0, 40));
    for (char &c : t)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
    return "\"" + t + (text.size() > 40 ? "...\"" : "\"");
}

// Converts one item into the variable's type; the reason when it cannot.
std::optional<std::string> umwandeln(const Item &item, int32_t &ziel) {
    const auto w = item.inAnfuehrung ? std::nullopt : ganz32Lesen(item.text);
    if (!w) return kurz(item.text) + " is no 32-bit whole number";
    ziel = *w;
    return std::nullopt;
}

std::optional<std::string> umwandeln(const Item &item, int16_t &ziel) {
    const auto w = item.inAnfuehrung ? std::nullopt : ganz16Lesen(item.text);
    if (!w) return kurz(item.text) + " is no 16-bit whole number";
    ziel = *w;
    return std::nullopt;
}

std::optional<std::string> umwandeln(const Item &item, float &ziel) {
    const auto w = item.inAnfuehrung ? std::nullopt : einfachLesen(item.text);
    if (!w) return kurz(item.text) + " is no single";
    ziel = *w;
    return std::nullopt;
}

std::optional<std::string> umwandeln(const Item &item, std::string &ziel) {
    if (!item.inAnfuehrung) return kurz(item.text) + " is no text in double quotes";
    ziel = ausWindows1252(item.text);
    return std::nullopt;
}

bool istMarker(const std::optional<Item> &item) { return item && item->inAnfuehrung && item->text == kMarker; }

// The line an item stands on, found by its name in the item list: the
// marker holds line 1, the first item line 2. Messages name the line of the
// value they refuse, and this way no item added to the list can shift them.
int itemZeile(std::string_view name) {
    static const std::vector<std::string> namen = [] {
        std::vector<std::string> n;
        Spielstand leer;
        int16_t budget = 0;
        itemsBesuchen(leer, budget, [&n](const std::string &item, const auto &) { n.push_back(item); });
        return n;
    }();
    const auto it = std::find(namen.begin(), namen.end(), name);
    return it == namen.end() ? 0 : static_cast<int>(it - namen.begin()) + 2;
}

std::string landItem(const char *name, int land) { return std::string(name) + "(" + std::to_string(land) + ")"; }

// What the reader cannot leave to chance: a loaded game must not hand the
// rules a land index or a realm they would trip over.
std::optional<std::pair<int, std::string>> unbrauchbar(const Spielstand &s) {
    for (int i = 1; i <= kLaender; ++i) {
        const Land &l = s.land(i);
        const auto nurLaender = [](std::string_view liste) {
            if (liste.size() % 2 != 0) return false;
            for (auto code : codes(liste))
                if (LandIndex(code) == 0) return false;
            return true;
        };
        const auto fund = [](const std::string &item, const char *warum) {
            return std::pair{itemZeile(item), item + warum};
        };
        if (l.Lehnsherr != "0" && (l.Lehnsherr.size() != 2 || !nurLaender(l.Lehnsherr)))
            return fund(landItem("Lehnsherr", i), " is no land code");
        if (!nurLaender(l.Machtbereich)) return fund(landItem("Machtbereich", i), " is no list of land codes");
        if (!nurLaender(l.Grenzlaender)) return fund(landItem("Grenzlaender", i), " is no list of land codes");
    }
    const std::pair<const char *, const Tabelle *> tabellen[] = {{"Handelsabkommen", &s.Handelsabkommen},
                                                                 {"Kriege", &s.Kriege}};
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        for (const auto &[name, tabelle] : tabellen) {
            const int16_t partner = (*tabelle)(1, k);
            const std::string item = std::string(name) + "(1, " + std::to_string(k) + ")";
            if (partner < 0 || partner > kLaender) return std::pair{itemZeile(item), item + " is no land index"};
        }
    }
    if (std::find(kSpieldauern.begin(), kSpieldauern.end(), s.Spieldauer) == kSpieldauern.end())
        return std::pair{itemZeile("Spieldauer"), "Spieldauer " + std::to_string(s.Spieldauer) + " is no game length"};
    if (auto wert = unmoeglicherWert(s)) return wert;
    const auto realm = realmFehler(s);
    if (!realm.empty()) {
        const int land = LandIndex(realm.front().substr(0, 2));
        return std::pair{land > 0 ? itemZeile(landItem("Machtbereich", land)) : 0,
                         "the realms do not fit together: " + realm.front()};
    }
    return std::nullopt;
}

// Fortification: 3 to 6 in a new game, and the court events keep
// Babylonia's between 3 and 5; the rules know the levels 1 to 6.
constexpr int kBefestigungMin = 1;
constexpr int kBefestigungMax = 6;

// Combat strength: the war step keeps it at 0.6 or more at every year turn;
// after it, each battle lowers the loser's by 0.25, and Babylonia fights at
// most ten before the next war step (an invasion and a campaign per war
// slot). Upwards the file may hold more than the war step leaves, up to
// where a single still counts the whole dice and bonuses a battle adds.
constexpr double kKampfkraftMin = static_cast<double>(0.6F) - 10 * 0.25;
constexpr double kKampfkraftMax = 16777216.0;  // 2^24

// The war and trade tables as the game fills them: a free slot holds 0 and
// 0; an occupied one a realm head other than Babylonia that stands in no
// other slot of either table, with a state the rules give it (a war 11 when
// declared, 2 within the turn it arrives, 1 when open, 12 with a peace
// offer, 15 after a campaign; an agreement 11 when offered, then 10 down
// to 1).
constexpr std::array<int16_t, 5> kKriegszustaende = {1, 2, 11, 12, 15};

std::optional<std::pair<int, std::string>> tabellenFehler(const Spielstand &s) {
    struct Tafel {
        const char *name;
        const Tabelle &tabelle;
        bool (*zustandGueltig)(int16_t);
    };
    const Tafel tafeln[] = {
        {"Handelsabkommen", s.Handelsabkommen, [](int16_t z) { return z >= 1 && z <= 11; }},
        {"Kriege", s.Kriege,
         [](int16_t z) {
             return std::find(kKriegszustaende.begin(), kKriegszustaende.end(), z) != kKriegszustaende.end();
         }},
    };
    std::array<bool, kLaender + 1> gesehen{};
    // Slot by slot in the order of the file, so that the line named is the
    // first one at which the tables stop making sense.
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        for (const Tafel &t : tafeln) {
            const std::string n = std::to_string(k) + ")";
            const std::string landItemName = std::string(t.name) + "(1, " + n;
            const std::string zustandItem = std::string(t.name) + "(2, " + n;
            const int16_t land = t.tabelle(1, k);
            const int16_t zustand = t.tabelle(2, k);
            const auto fund = [](const std::string &item, const std::string &warum) {
                return std::pair{itemZeile(item), item + warum};
            };
            if (land == 0) {
                if (zustand != 0) return fund(zustandItem, " " + std::to_string(zustand) + " in a free slot");
                continue;
            }
            if (land < 0 || land > kLaender) return fund(landItemName, " is no land index");
            if (land == kBabylonien) return fund(landItemName, " is Babylonia itself");
            if (!s.land(land).unabhaengig()) return fund(landItemName, " " + std::to_string(land) + " heads no realm");
            if (gesehen[static_cast<std::size_t>(land)])
                return fund(landItemName, " " + std::to_string(land) + " stands in another slot already");
            gesehen[static_cast<std::size_t>(land)] = true;
            if (!t.zustandGueltig(zustand))
                return fund(zustandItem, " " + std::to_string(zustand) + " is no state of a slot");
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::pair<int, std::string>> unmoeglicherWert(const Spielstand &s) {
    using Fund = std::pair<int, std::string>;
    const auto ausserhalb = [](int64_t wert, int64_t von, int64_t bis) { return wert < von || wert > bis; };
    const auto bereich = [](int64_t von, int64_t bis) {
        return " is outside " + std::to_string(von) + " to " + std::to_string(bis);
    };
    // A value named with the item that holds it: "Justiz 4 is ...".
    const auto fund = [](const char *name, int64_t wert, const std::string &warum) {
        return Fund{itemZeile(name), std::string(name) + " " + std::to_string(wert) + warum};
    };
    for (int i = 1; i <= kLaender; ++i) {
        if (s.land(i).Einwohner < 0) {
            const std::string item = landItem("Einwohner", i);
            return Fund{itemZeile(item), item + " is negative"};
        }
    }
    for (int i = 1; i <= kLaender; ++i) {
        const Land &l = s.land(i);
        if (ausserhalb(l.Befestigung, kBefestigungMin, kBefestigungMax)) {
            const std::string item = landItem("Befestigung", i);
            return Fund{itemZeile(item),
                        item + " " + std::to_string(l.Befestigung) + bereich(kBefestigungMin, kBefestigungMax)};
        }
        if (!(l.Kampfkraft >= kKampfkraftMin && l.Kampfkraft <= kKampfkraftMax)) {
            const std::string item = landItem("Kampfkraft", i);
            return Fund{itemZeile(item), item + " is outside what the war step and the battles leave"};
        }
    }
    if (auto tabelle = tabellenFehler(s)) return tabelle;

    const std::pair<const char *, int32_t> nichtNegativ[] = {
        {"Infanteristen", s.Infanteristen},
        {"Streitwagen", s.Streitwagen},
        {"EinwohnerVorjahr", s.EinwohnerVorjahr},
    };
    for (const auto &[name, wert] : nichtNegativ)
        if (wert < 0) return fund(name, wert, " is negative");

    const Schieberegler anteil = anteilRegler();
    const std::tuple<const char *, int32_t, Schieberegler> regler[] = {
        {"Steuersatz", s.Steuersatz, einnahmeRegler(Einnahme::Steuern)},
        {"Zollsatz", s.Zollsatz, einnahmeRegler(Einnahme::Zoelle)},
        {"Pachtzins", s.Pachtzins, einnahmeRegler(Einnahme::Pachtzinsen)},
        {"AnteilAgrar", s.AnteilAgrar, anteil},
        {"AnteilHandel", s.AnteilHandel, anteil},
        {"AnteilKultur", s.AnteilKultur, anteil},
    };
    for (const auto &[name, wert, r] : regler)
        if (ausserhalb(wert, r.min, r.max)) return fund(name, wert, bereich(r.min, r.max));
    if (ausserhalb(s.Justiz, 1, 3)) return fund("Justiz", s.Justiz, " is no justice option");
    if (ausserhalb(s.BankrottZaehler, 0, 3)) return fund("BankrottZaehler", s.BankrottZaehler, bereich(0, 3));
    if (zeichenAnzahl(s.Spielername) > kNamensLaenge)
        return Fund{itemZeile("Spielername"),
                    "Spielername is longer than " + std::to_string(kNamensLaenge) + " characters"};
    // A game runs from 1700 down to the end year of its length and stops there.
    if (ausserhalb(s.Jahr, s.endjahr(), kStartjahr)) return fund("Jahr", s.Jahr, bereich(s.endjahr(), kStartjahr));
    return std::nullopt;
}

std::optional<std::string> einfachText(float wert) {
    if (!std::isfinite(wert)) return std::nullopt;
    if (wert == 0.0F) return std::signbit(wert) ? "-0" : "0";
    // The style follows what seven digits give, so that a value keeps its
    // look when it needs a digit more.
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.6E", static_cast<double>(wert));
    const int x = std::atoi(std::strchr(puffer, 'E') + 1);
    const bool exponent = x < -4 || x >= 7;
    for (int p = 7; p < 9; ++p) {
        std::string t = mitStellen(wert, p, exponent);
        const auto zurueck = einfachLesen(t);
        if (zurueck && std::bit_cast<uint32_t>(*zurueck) == std::bit_cast<uint32_t>(wert)) return t;
    }
    // Nine significant digits tell every single apart.
    return mitStellen(wert, 9, exponent);
}

std::optional<float> einfachLesen(std::string_view text) {
    text = ohneLeer(text);
    // Only the shapes the game writes or once wrote: sign, digits with at
    // most one point, an optional exponent. from_chars alone would also take
    // "inf" and "nan".
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    const std::size_t zahlAnfang = i;
    std::size_t ziffern = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++ziffern;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++ziffern;
    }
    if (ziffern == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t hochziffern = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++hochziffern;
        if (hochziffern == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;

    std::string_view zahl = text.substr(zahlAnfang);
    float wert = 0.0F;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    // Beyond the range of a single, too large or too small: a conversion
    // error, as the game always treated it.
    if (fehler != std::errc() || ende != zahl.data() + zahl.size() || !std::isfinite(wert)) return std::nullopt;
    return negativ ? -wert : wert;
}

std::optional<int32_t> ganz32Lesen(std::string_view text) { return ganzLesen<int32_t>(text); }
std::optional<int16_t> ganz16Lesen(std::string_view text) { return ganzLesen<int16_t>(text); }

std::optional<std::string> spielstandText(const Spielstand &s, int16_t budgetOption) {
    std::string text;
    text.reserve(8192);
    const auto marker = "\"" + std::string(kMarker) + "\"";
    text += marker;
    text += kZeilenende;
    bool endlich = true;
    const auto schreibe = [&](const std::string &, const auto &wert) {
        using T = std::decay_t<decltype(wert)>;
        if constexpr (std::is_same_v<T, float>) {
            const auto t = einfachText(wert);
            if (!t) endlich = false;
            text += t.value_or("0");
        } else if constexpr (std::is_same_v<T, std::string>) {
            text += textItem(wert);
        } else {
            text += std::to_string(wert);
        }
        text += kZeilenende;
    };
    int16_t budget = budgetOption;
    itemsBesuchen(s, budget, schreibe);
    text += marker;
    text += kZeilenende;
    if (!endlich) return std::nullopt;
    return text;
}

Ladebericht spielstandLesen(std::string_view bytes, Spielstand &s) {
    Ladebericht bericht;
    ItemLeser leser(bytes);
    std::string fehler;

    const auto erstes = leser.naechstes(fehler);
    if (!erstes && fehler.empty()) {
        bericht.zeile = 1;
        bericht.grund = "the file is empty";
        return bericht;
    }
    if (!istMarker(erstes)) {
        bericht.ergebnis = LadeErgebnis::FalschesFormat;
        bericht.zeile = 1;
        bericht.grund = "the first line is not the marker";
        return bericht;
    }

    Spielstand neu = s;
    int16_t budget = 0;
    bool gut = true;
    const auto lies = [&](const std::string &name, auto &ziel) {
        if (!gut) return;
        const int zeile = leser.zeile();
        const auto item = leser.naechstes(fehler);
        if (!item) {
            gut = false;
            bericht.zeile = zeile;
            bericht.grund = name + ": " + (fehler.empty() ? std::string("the file ends before this item") : fehler);
            return;
        }
        if (const auto warum = umwandeln(*item, ziel)) {
            gut = false;
            bericht.zeile = item->zeile;
            bericht.grund = name + ": " + *warum;
        }
    };
    itemsBesuchen(neu, budget, lies);
    if (!gut) return bericht;

    const int letzteZeile = leser.zeile();
    const auto letztes = leser.naechstes(fehler);
    if (!letztes && fehler.empty()) {
        bericht.zeile = letzteZeile;
        bericht.grund = "the file ends before the closing marker";
        return bericht;
    }

    // A loaded game runs; the realm check relies on it.
    neu.SpielLaeuft = kAn;
    if (const auto warum = unbrauchbar(neu)) {
        bericht.zeile = warum->first;
        bericht.grund = warum->second;
        return bericht;
    }

    s = std::move(neu);
    bericht.ergebnis = LadeErgebnis::Geladen;
    bericht.endmarkerFalsch = !istMarker(letztes);
    bericht.budgetOption = budget;
    return bericht;
}

std::optional<Meldung> speichernVerweigert(const Spielstand &s) {
    if (s.laeuft()) return std::nullopt;
    return Meldung{"Spiel speichern",
                   "  Dieses Spiel wurde als verloren beendet.\r\n  Es kann daher nicht gespeichert werden.   ",
                   Symbol::Information};
}

std::string platzMeldung(const std::filesystem::path &pfad, Platz platz) {
    return "Unter dem Namen „" + pfad.filename().string() + "“ steht " + platzText(platz) + ".";
}

Meldung spielNichtAnSeinemPlatz(const std::filesystem::path &pfad, Platz platz) {
    return {"Spiel speichern",
            "  " + platzMeldung(pfad, platz) +
                "\r\n  Das Spiel wurde dort nicht gespeichert; was dort steht, bleibt unberührt.   ",
            Symbol::Information};
}

Meldung verlaufNichtGespeichert(const std::filesystem::path &pfad, VerlaufSchreibfehler fehler) {
    std::string text = "  Das Spiel wurde gespeichert, sein Verlauf aber nicht:\r\n  ";
    if (fehler == VerlaufSchreibfehler::Platz)
        text += platzMeldung(pfad, platzVon(pfad)) + "\r\n  Was dort steht, bleibt unberührt.   ";
    else
        text += "„" + pfad.filename().string() +
                "“ ließ sich nicht schreiben (ist der Datenträger voll?).\r\n  Was dort stand, bleibt, wie es war.   ";
    return {"Spiel speichern", text, Symbol::Information};
}

VerlaufSiegel siegelFuer(const Spielstand &s, std::string_view text) {
    return {spielstandFingerabdruck(text), s.Spieldauer, s.Spielername, 0, berichtOffen(s)};
}

namespace {

// The history goes first: a crash between the two files then leaves a
// history that runs on past its game, which the next load cuts back, rather
// than a game whose last years no history holds.
Speicherbericht schreiben(Spielstand &s, int16_t budgetOption, Dialoge &d) {
    const auto text = spielstandText(s, budgetOption);
    const std::filesystem::path pfad(s.Spielpfad);
    const Platz platz = platzVon(pfad);
    if (!text || !beschreibbar(platz)) {
        d.meldung(speicherFehler());
        if (text) d.meldung(spielNichtAnSeinemPlatz(pfad, platz));
        return {};
    }
    const std::filesystem::path verlauf = verlaufPfad(pfad);
    // A history written whole replaces one that may be another game's (or
    // another way of this reign's): it is put aside until the game has
    // followed, so that a kill between the two files leaves the game there
    // with its own history beside it, which the load then takes.
    const std::filesystem::path beiseite = verlaufBeiseitePfad(pfad);
    const auto &a = s.Geschichte.ablage;
    const bool ganz = !(a && a->pfad == verlauf.string() && s.Geschichte.fortsetzungVon(*a));
    std::error_code fehler;
    const bool gesichert = ganz && platzVon(verlauf) == Platz::Datei && beschreibbar(platzVon(beiseite)) &&
                           (std::filesystem::rename(verlauf, beiseite, fehler), !fehler);
    const auto zurueck = [&] {
        if (gesichert && beschreibbar(platzVon(verlauf))) std::filesystem::rename(beiseite, verlauf, fehler);
    };
    const VerlaufSchreibfehler verlaufFehler =
        verlaufSpeichern(s.Geschichte, verlauf, siegelFuer(s, *text), s.Geschichte.ablage);
    if (verlaufFehler != VerlaufSchreibfehler::Keiner) zurueck();
    if (!atomarSchreiben(pfad, *text)) {
        // The game there stays, and so does its history.
        if (verlaufFehler == VerlaufSchreibfehler::Keiner) zurueck();
        s.Geschichte.ablage.reset();
        d.meldung(speicherFehler());
        if (!beschreibbar(platzVon(pfad))) d.meldung(spielNichtAnSeinemPlatz(pfad, platzVon(pfad)));
        return {};
    }
    if (gesichert) (void)dateiEntfernen(beiseite);
    if (verlaufFehler != VerlaufSchreibfehler::Keiner) d.meldung(verlaufNichtGespeichert(verlauf, verlaufFehler));
    return {.spiel = true, .verlauf = verlaufFehler == VerlaufSchreibfehler::Keiner};
}

// The history of a game just loaded from `pfad` (whose bytes were `spiel`):
// its own companion, or one of the earlier versions' name; a missing one is
// no fault, a damaged or foreign one is told beside the game, never in its way.
void verlaufLaden(Spielstand &s, const std::string &pfad, std::string_view spiel, Ladebericht &bericht) {
    s.Geschichte.leeren();
    // A save killed between its two files left this game's own history put
    // aside: it is the one that belongs here.
    if (const auto beiseite = dateiLesen(verlaufBeiseitePfad(pfad), kVerlaufHoechstGroesse)) {
        const VerlaufLesebericht gelesen = verlaufLesen(*beiseite, s.Geschichte);
        if (gelesen.gelesen) {
            const VerlaufZuordnung z =
                verlaufZuordnen(gelesen, s.Geschichte, siegelFuer(s, spiel), verlaufZahlen(s, false));
            if (z.passt == VerlaufPasst::Ganz || z.passt == VerlaufPasst::Gekuerzt) {
                verlaufAnpassen(s.Geschichte, z, s.Jahr);
                s.Geschichte.ablage.reset();
                bericht.verlaufPasst = z.passt;
                bericht.verlaufGrund = "its history was put aside by a save that did not finish";
                return;
            }
        }
        s.Geschichte.leeren();
    }
    const std::filesystem::path neu = verlaufPfad(std::filesystem::path(pfad));
    std::filesystem::path verlauf = neu;
    Dateiinhalt inhalt = dateiEinlesen(verlauf, kVerlaufHoechstGroesse);
    bool alt = false;
    if (inhalt.stand == Lesestand::Fehlt) {
        verlauf = alterVerlaufPfad(std::filesystem::path(pfad));
        alt = true;
        inhalt = dateiEinlesen(verlauf, kVerlaufHoechstGroesse);
    }
    if (inhalt.stand == Lesestand::Fehlt) return;
    const std::string name = verlauf.filename().string();
    const std::string beginnt = "Der Verlauf dieses Spiels beginnt neu mit dem Jahr " + std::to_string(s.Jahr) +
                                " v. Chr.;\r\n  das nächste Speichern ersetzt ihn.   ";
    if (inhalt.stand == Lesestand::Unlesbar) {
        // The earlier versions' name may be another saved game's companion.
        if (alt) return;
        bericht.verlaufGrund = inhalt.grund;
        bericht.verlaufHinweis = "  Der Verlauf „" + name + "“ ließ sich nicht lesen.\r\n  " + beginnt;
        return;
    }
    const VerlaufLesebericht gelesen = verlaufLesen(inhalt.bytes, s.Geschichte, alt ? nullptr : &neu);
    if (!gelesen.gelesen) {
        if (alt) return;
        bericht.verlaufGrund = "line " + std::to_string(gelesen.zeile) + ": " + gelesen.grund;
        bericht.verlaufHinweis = "  Der Verlauf „" + name + "“ ist beschädigt.\r\n  " + beginnt;
        return;
    }
    // Under the earlier versions' name only what they wrote is looked at.
    const VerlaufZuordnung z =
        alt && gelesen.version >= 4
            ? VerlaufZuordnung{}
            : verlaufZuordnen(gelesen, s.Geschichte, siegelFuer(s, spiel), verlaufZahlen(s, false));
    const int32_t letztesJahr = s.Geschichte.empty() ? kStartjahr : s.Geschichte.jahre().back().zahlen.jahr;
    verlaufAnpassen(s.Geschichte, z, s.Jahr);
    if (!alt || z.passt != VerlaufPasst::Fremd) bericht.verlaufPasst = z.passt;
    switch (z.passt) {
        case VerlaufPasst::Ganz:
            return;
        case VerlaufPasst::Gekuerzt:
            bericht.verlaufGrund = "it runs on past the game; cut back to its year";
            return;
        case VerlaufPasst::Luecke: {
            bericht.verlaufGrund = "it ends before the game's year";
            const int32_t von = letztesJahr - 1;
            bericht.verlaufHinweis =
                "  Dem Verlauf „" + name + "“ " +
                (von == s.Jahr ? "fehlt das Jahr " + std::to_string(von)
                               : "fehlen die Jahre " + std::to_string(von) + " bis " + std::to_string(s.Jahr)) +
                (von == s.Jahr ? " v. Chr.;\r\n  es ist in ihm als verloren vermerkt.   "
                               : " v. Chr.;\r\n  sie sind in ihm als verloren vermerkt.   ");
            return;
        }
        case VerlaufPasst::Fremd:
            break;
    }
    if (alt) return;
    bericht.verlaufGrund = "it belongs to another saved game";
    bericht.verlaufHinweis =
        "  Der Verlauf „" + name + "“ gehört zu einem anderen Spiel\r\n  und wird nicht übernommen.\r\n  " + beginnt;
}

// What every load does once the game was read: the game goes on from its
// year with a new report, and its history comes from beside it.
void nachDemLesen(Spielstand &s, const std::string &pfad, std::string_view bytes, Ladebericht &bericht) {
    s.Flag03 = bericht.budgetOption != 0 ? kAn : kAus;
    s.TopEingetragen = kAus;
    s.SpielLaeuft = kAn;
    s.Reporter = jahresKopf(s.Jahr);
    berichtHinzufuegen(s, fortsetzungsAbsatz(s));
    verlaufLaden(s, pfad, bytes, bericht);
}

}  // namespace

Ladebericht spielUebernehmen(Spielstand &s, const std::string &pfad) {
    Ladebericht bericht;
    const Dateiinhalt inhalt = dateiEinlesen(std::filesystem::path(pfad), kSpielstandHoechstGroesse);
    if (inhalt.stand != Lesestand::Gelesen) {
        bericht.grund = inhalt.grund;
        return bericht;
    }
    bericht = spielstandLesen(inhalt.bytes, s);
    if (bericht.geladen()) nachDemLesen(s, pfad, inhalt.bytes, bericht);
    return bericht;
}

Speicherbericht SpielSpeichern(Spielstand &s, const std::string &pfad, Dialoge &d) {
    s.Spielpfad = pfad;
    if (pfad.empty()) return {};
    return schreiben(s, s.Flag03 != kAus ? kAn : kAus, d);
}

Speicherbericht autosaveSpeichern(Spielstand &s, Dialoge &d) {
    if (!s.laeuft()) return {};
    s.Spielpfad = s.Dateien.autosave;
    // The budget option is left off: a game continued from the automatic
    // save starts with the budget as the player sets it.
    return schreiben(s, kAus, d);
}

bool notfallSpeichern(const Spielstand &s) noexcept {
    try {
        if (!s.laeuft()) return false;
        const auto text = spielstandText(s, s.Flag03 != kAus ? kAn : kAus);
        const std::filesystem::path pfad(s.Dateien.notfall);
        if (!text) return false;
        // Its own file state: the running game keeps what it knows of its
        // own files, so the copy is written whole.
        std::optional<VerlaufAblage> ablage;
        (void)verlaufSpeichern(s.Geschichte, verlaufPfad(pfad), siegelFuer(s, *text), ablage);
        return atomarSchreiben(pfad, *text);
    } catch (...) {
        return false;
    }
}

Frage ladenFrage() {
    return {"Keltosar",
            "  Soll dieses Spiel tatsächlich abgebrochen und     \r\n  ein gespeichertes Spiel geladen werden?",
            Symbol::Frage, Knoepfe::JaNein};
}

std::string fortsetzungsAbsatz(const Spielstand &s) {
    return s.Spielername + " setzt seine Amtszeit über " + std::to_string(s.Spieldauer) +
           " Jahre als Schatzkanzler von Babylonien fort. König Keltosar ist erfreut!";
}

Ladebericht SpielLaden(Spielstand &s, const std::string &pfad, Dialoge &d) {
    s.Spielpfad = pfad;
    Ladebericht bericht;
    if (pfad.empty()) {
        bericht.grund = "no file name";
        return bericht;
    }
    // A device or a pipe chosen in the dialog can neither hang nor flood the program.
    const Dateiinhalt inhalt = dateiEinlesen(std::filesystem::path(pfad), kSpielstandHoechstGroesse);
    if (inhalt.stand == Lesestand::Gelesen)
        bericht = spielstandLesen(inhalt.bytes, s);
    else
        bericht.grund = inhalt.grund;
    // Everything the file decided is in the copy; keep the name it came from.
    s.Spielpfad = pfad;

    switch (bericht.ergebnis) {
        case LadeErgebnis::FalschesFormat:
            d.meldung({"Spiel laden",
                       "  Das Format dieser Datei entspricht nicht der Programm-Version!    \r\n  Es kann daher nicht "
                       "geöffnet werden.",
                       Symbol::Information});
            return bericht;
        case LadeErgebnis::Fehler:
            d.meldung({"Fataler Fehler", "     Unvorhergesehener Fehler beim Laden !   ", Symbol::Information});
            return bericht;
        case LadeErgebnis::Geladen:
            break;
    }

    if (bericht.endmarkerFalsch)
        d.meldung({"Spiel laden",
                   "  Beim Laden des Spiels trat offenbar ein Fehler auf.\r\n  Möglicherweise kann das Spiel nicht "
                   "ordnungsgemäß fortgesetzt werden.   ",
                   Symbol::Information});
    else
        d.meldung({"Spiel laden", "  Das Spiel wurde erfolgreich geladen!    ", Symbol::Ausrufezeichen});

    nachDemLesen(s, pfad, inhalt.bytes, bericht);
    if (!bericht.verlaufHinweis.empty()) d.meldung({"Spiel laden", bericht.verlaufHinweis, Symbol::Information});
    return bericht;
}

}  // namespace keltosar
