// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold for any bytes handed to the small readers: the Top-10 list,
// the settings file, the history beside a saved game and the amount typed
// into a text box. Shared by their
// fuzz targets and the engine test that replays the seed corpora.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/eingabe.h"
#include "engine/base/text.h"
#include "engine/persist/datei.h"
#include "engine/persist/einstellungen.h"
#include "engine/persist/topliste.h"
#include "engine/persist/verlaufsdatei.h"

namespace keltosar::pruefung {

// Returns what went wrong, or "" when everything held.
inline std::string topListePruefen(std::string_view bytes) {
    const TopListe l = topListeAusText(bytes);
    if (l.eintraege.size() > kTopPlaetze) return "more than ten entries";
    if (l.unlesbar) return "bytes that were read count as unreadable";
    if (l.fehlerhaft && !l.vorhanden) return "a faulty list that is not there";
    // What the game writes from it reads back as the same list, and the
    // second writing gives the very same bytes.
    const std::string text = topListeText(l.eintraege);
    const TopListe zurueck = topListeAusText(text);
    if (zurueck.fehlerhaft || !zurueck.vorhanden) return "the list the game writes does not read back";
    if (zurueck.eintraege.size() != l.eintraege.size()) return "the list read back has another length";
    for (std::size_t k = 0; k < l.eintraege.size(); ++k)
        if (zurueck.eintraege[k].dauer != l.eintraege[k].dauer || zurueck.eintraege[k].score != l.eintraege[k].score)
            return "an entry read back has other numbers";
    if (topListeText(zurueck.eintraege) != text) return "writing the list again gives other bytes";
    return "";
}

inline std::string einstellungenPruefen(std::string_view bytes) {
    const Optionen o = einstellungenAusText(bytes);
    const auto flag = [](int16_t f) { return f == 0 || f == -1; };
    if (!flag(o.Flag01) || !flag(o.Flag02)) return "a flag that is neither 0 nor -1";
    if (einstellungenAusText(einstellungenText(o)) != o) return "the settings the game writes do not read back";
    return "";
}

// The amount rule with the limits of its text boxes: nine characters, and the
// army's six and five.
inline std::string eingabePruefen(std::string_view bytes) {
    if (std::isnan(fuehrendeZahl(bytes))) return "a number that is NaN";
    // The rule refuses by length alone; whatever fits is read, and the
    // dialogs compare the value (possibly infinite) with their own bounds.
    for (const std::size_t hoechstens : {std::size_t{9}, std::size_t{6}, std::size_t{5}}) {
        const auto wert = texteingabe(bytes, hoechstens);
        const bool passt = zeichenAnzahl(getrimmt(bytes)) <= hoechstens;
        if (wert.has_value() != passt) return "an amount refused or taken against its length";
        if (wert && std::isnan(*wert)) return "an amount that is NaN";
    }
    return "";
}

// The bytes with every checksum line made right for what stands before it,
// so that a fuzzer's changes reach the checks behind the checksum instead
// of all ending there.
inline std::string verlaufVersiegelt(std::string_view bytes) {
    constexpr std::string_view kSumme = "pruefsumme ";
    const bool version1 = bytes.starts_with("Keltosar-Verlauf 1\n");
    std::string aus;
    aus.reserve(bytes.size());
    std::size_t seitSiegel = 0;
    while (!bytes.empty()) {
        const auto lf = bytes.find('\n');
        const std::string_view zeile = bytes.substr(0, lf == std::string_view::npos ? bytes.size() : lf + 1);
        bytes.remove_prefix(zeile.size());
        if (!zeile.starts_with(kSumme) || !zeile.ends_with('\n')) {
            aus.append(zeile);
            continue;
        }
        uint64_t h = 0;
        if (version1) {
            h = 14695981039346656037ULL;
            for (const char c : std::string_view(aus).substr(seitSiegel)) {
                h ^= static_cast<unsigned char>(c);
                h *= 1099511628211ULL;
            }
        } else {
            h = spielstandFingerabdruck(aus);
        }
        aus.append(kSumme);
        for (int k = 15; k >= 0; --k) aus.push_back("0123456789abcdef"[(h >> (4U * static_cast<unsigned>(k))) & 0xFU]);
        aus.push_back('\n');
        seitSiegel = aus.size();
    }
    return aus;
}

// A history read from its file grows that file by a year and a seal, and
// the grown file reads back as the history with that year; a file changed
// in between by a byte is written whole instead, and reads back the same.
inline std::string verlaufWachsenPruefen(const Verlauf &gelesen, std::string_view datei, unsigned wahl) {
    static const std::filesystem::path pfad =
        std::filesystem::temp_directory_path() / ("keltosar-verlauf-fuzz-" + std::to_string(::getpid()) + ".kvl");
    if (!atomarSchreiben(pfad, datei)) return "";  // no room to try it here
    // The history as a load takes it from its file, which it then grows.
    Verlauf v;
    if (!verlaufLesen(datei, v, &pfad).gelesen) return "the file does not read again";
    if (!(v == gelesen)) return "the file reads as other years the second time";
    const bool konnteWachsen = v.ablage.has_value();
    VerlaufJahr jahr;
    jahr.zahlen.jahr = v.empty() ? 1699 : v.jahre().back().zahlen.jahr - 1;
    if (jahr.zahlen.jahr < -30000) return "";
    jahr.bericht = "Ein neues Jahr.";
    v.anhaengen(jahr);
    const bool aendern = (wahl & 1U) != 0 && !datei.empty();
    if (aendern) {
        std::string anders(datei);
        anders[wahl % anders.size()] ^= 0x01;
        if (!atomarSchreiben(pfad, anders)) return "";
    }
    const VerlaufSiegel siegel{wahl, 100, "Fuzz", 0};
    if (verlaufSpeichern(v, pfad, siegel, v.ablage) != VerlaufSchreibfehler::Keiner) return "";
    const auto bytes = dateiLesen(pfad, kVerlaufHoechstGroesse);
    std::filesystem::remove(pfad);
    if (!bytes) return "the grown file cannot be read";
    Verlauf zurueck;
    if (!verlaufLesen(*bytes, zurueck).gelesen) return "the grown file does not read back";
    if (!(zurueck == v)) return "the grown file holds other years";
    const bool gewachsen = konnteWachsen && !aendern;
    if (gewachsen && !bytes->starts_with(datei)) return "a file that could grow was written anew";
    if (!gewachsen && *bytes != verlaufText(v, siegel)) return "a file that could not grow was not written whole";
    return "";
}

// A refused history leaves the one it was to replace as it was; a history
// taken keeps the years in the game's order and its bound, reads back from
// what the game writes of it to the same years and the same bytes, and
// grows its file as a save does.
inline std::string verlaufPruefen(std::string_view roh) {
    const std::string bytes = verlaufVersiegelt(roh);
    Verlauf v;
    VerlaufJahr vorher;
    vorher.zahlen.jahr = 1234;
    vorher.bericht = "vorher";
    v.anhaengen(vorher);
    const VerlaufLesebericht b = verlaufLesen(bytes, v);
    if (!b.gelesen) {
        if (b.zeile < 1 || b.grund.empty()) return "a refusal that names no line or reason";
        if (v.jahre().size() != 1 || !(v.jahre()[0] == vorher)) return "a refused file changed the history";
        return "";
    }
    if (b.zeile != 0 || !b.grund.empty()) return "a file read with a reason to refuse it";
    if (v.jahre().size() > kVerlaufHoechstJahre || v.textBytes() > v.textGrenze() + kVerlaufTextGrenze)
        return "a history beyond its bounds";
    if ((b.version >= 4) != !b.siegel.empty()) return "seals where the version has none, or none where it has";
    for (std::size_t k = 1; k < v.jahre().size(); ++k)
        if (v.jahre()[k].zahlen.jahr > v.jahre()[k - 1].zahlen.jahr) return "years that run backwards";
    for (const VerlaufSiegel &s : b.siegel)
        if (s.jahre > v.jahre().size()) return "a seal beyond the years read";
    const VerlaufSiegel siegel = b.siegel.empty() ? VerlaufSiegel{} : b.siegel.back();
    const std::string text = verlaufText(v, siegel);
    Verlauf zurueck;
    if (!verlaufLesen(text, zurueck).gelesen) return "the history the game writes does not read back";
    if (!(zurueck == v)) return "the history read back has other years";
    if (verlaufText(zurueck, siegel) != text) return "writing the history again gives other bytes";
    // Whatever the seals say, matching the history to a game keeps it within
    // its years and its years in order.
    Verlauf angepasst = v;
    const VerlaufZahlen jetzt{v.empty() ? 1650 : v.jahre().back().zahlen.jahr - 3};
    verlaufAnpassen(angepasst, verlaufZuordnen(b, v, siegel, jetzt), jetzt.jahr);
    if (angepasst.jahre().size() > kVerlaufHoechstJahre) return "a matched history beyond its bounds";
    for (std::size_t k = 1; k < angepasst.jahre().size(); ++k)
        if (angepasst.jahre()[k].zahlen.jahr > angepasst.jahre()[k - 1].zahlen.jahr)
            return "a matched history whose years run backwards";
    return verlaufWachsenPruefen(v, bytes, static_cast<unsigned>(roh.size()));
}

}  // namespace keltosar::pruefung
