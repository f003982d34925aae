// SPDX-License-Identifier: GPL-3.0-or-later
// Babylonia's army: infantry with the officers they need, and rented
// chariots once they are invented. The army window sets its size within
// limits drawn from the realm's people; new soldiers and officers are paid
// at once, officers get an acre of palace land, new chariots cost their rent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kArmeeTitel = "Armee aufstellen";

// The army window `Armee` while it is open: its working values and every
// text it shows, named after its controls.
struct ArmeeFenster {
    int32_t SollInfanteristen = 0;
    int32_t SollStreitwagen = 0;
    int32_t Offiziere = 0;
    int32_t MaxInfanteristen = 0;
    int32_t MaxStreitwagen = 0;

    bool streitwagenVerfuegbar = false;  // Text3 can be typed into
    bool eisenwaffen = false;            // Label4 and Image4 are shown

    std::string Label00;  // heading
    std::string Text1;    // infantry, as typed
    std::string Label1;   // the limit
    std::string Text2;    // officers
    std::string Label2;
    std::string Text3;  // chariots, as typed
    std::string Label3;
    std::string Label04, LabelA;  // infantry costs
    std::string Label05, LabelC;  // officers' costs
    std::string LabelB;           // officers' acres
    std::string Label06, LabelD;  // chariot rent

    // Warnings of entries that filled the boxes on opening (an army too big
    // for them), to be shown as the window opens.
    std::vector<Meldung> meldungen;
};

// The largest army the window accepts this year and the realm's figures
// that set it; the window and the situation report both read it here.
struct Heeresgrenze {
    int64_t einwohner = 0;  // the people of Babylonia's realm now
    double referenz = 0.0;  // the realm's start population grown 0.14 % a year
    int32_t maxInfanteristen = 1;
    int32_t maxStreitwagen = 0;  // 0 until chariots are invented
};
Heeresgrenze heeresgrenze(const Spielstand &s);

// Fills the window from the state: limits, counts and texts.
ArmeeFenster armeeOeffnen(const Spielstand &s);

// The infantry box now holds `text`. An entry of more than six characters
// is refused with the "Texteingabe" warning and keeps the previous number;
// a number of 0 or less is taken but leaves the displays as they were.
std::optional<Meldung> infanterieEingeben(ArmeeFenster &f, std::string_view text);

// The chariot box now holds `text`; more than five characters are refused.
std::optional<Meldung> streitwagenEingeben(ArmeeFenster &f, std::string_view text);

enum class ArmeeFokus { Keiner, Infanterie, Streitwagen };

struct ArmeeAufstellung {
    std::optional<Meldung> meldung;  // the refusal, if any
    ArmeeFokus fokus = ArmeeFokus::Keiner;
    bool aufgestellt = false;  // the army is set and the window closes
};

// "OK": checks both numbers and the acres for new officers, then pays the
// new soldiers, officers and chariots and sets the army. Lowering the army
// costs and refunds nothing.
ArmeeAufstellung armeeAufstellen(Spielstand &s, const ArmeeFenster &f);

}  // namespace keltosar
