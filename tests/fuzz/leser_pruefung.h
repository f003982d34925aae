// SPDX-License-Identifier: GPL-3.0-or-later
// What must hold for any bytes handed to the small readers: the Top-10 list,
// the settings file, the history beside a saved game and the amount typed
// into a text box. Shared by their
// fuzz targets and the engine test that replays the seed corpora.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/eingabe.h"
#include "engine/base/text.h"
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

// A refused history leaves the one it was to replace as it was; a history
// taken keeps the years in the game's order and its bound, and reads back
// from what the game writes of it to the same years and the same bytes.
inline std::string verlaufPruefen(std::string_view bytes) {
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
    for (std::size_t k = 1; k < v.jahre().size(); ++k)
        if (v.jahre()[k].zahlen.jahr > v.jahre()[k - 1].zahlen.jahr) return "years that run backwards";
    const std::string text = verlaufText(v);
    Verlauf zurueck;
    if (!verlaufLesen(text, zurueck).gelesen) return "the history the game writes does not read back";
    if (!(zurueck == v)) return "the history read back has other years";
    if (verlaufText(zurueck) != text) return "writing the history again gives other bytes";
    return "";
}

}  // namespace keltosar::pruefung
