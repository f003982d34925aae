// SPDX-License-Identifier: GPL-3.0-or-later
// The 150 court events as data: one row per event, or one row for a group of
// numbers that share everything. The dispatcher in hofereignisse.cpp reads
// these rows; no event has code of its own.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace keltosar {

inline constexpr int kEreignisse = 150;
// The quiet year; only the king's two raids on the treasury lead here.
inline constexpr int kRuhigesJahr = 1000;

// What a row's condition looks at. Money thresholds are compared in floating
// point against the plain numbers.
enum class Bedingung : uint8_t {
    immer,                // a pure redirection
    jahrUeber,            // Jahr > grenze
    jahrUnter,            // Jahr < grenze
    kasseUnter,           // Kasse of Babylonia < grenze
    kasseUeberEinwohner,  // Kasse of Babylonia > EinwohnerVorjahr
    schatzUnter,          // SchatzSumme < grenze
    geradesJahr,          // Jahr / 2 is whole
};

enum class Folge : uint8_t {
    keine,      // the row has no condition
    neuZiehen,  // a fresh draw, threshold test included
    gehZu,      // on to row `ziel` at once, nothing drawn
};

struct Umleitung {
    Folge folge = Folge::keine;
    Bedingung wenn = Bedingung::immer;
    double grenze = 0.0;
    int ziel = 0;
};

enum class Betragsart : uint8_t {
    keiner,            // the event only tells
    gleichverteilt,    // U(von; bis), then the factors
    halbeSchatzSumme,  // Round(SchatzSumme / 2)
    drittelKasse,      // Round(Kasse of Babylonia / 3)
};

// Applied to the amount in the order listed.
enum class Faktor : uint8_t {
    L,      // times the number of lands of the realm
    Inf,    // Round(A x 1.0014^(1700 - Jahr))
    Inf25,  // Round(A x 1.0025^(1700 - Jahr))
    P,      // Round(A x EinwohnerVorjahr / 200,000)
};

struct Betrag {
    Betragsart art = Betragsart::keiner;
    int32_t von = 0;
    int32_t bis = 0;
    std::vector<Faktor> faktoren;
    int vorzeichen = 0;  // +1 into the treasury, -1 out of it
};

// A land drawn after the amount: U(erstes; 17), then one up from 4 on, so
// that Babylonia itself is never named.
enum class Landwahl : uint8_t {
    keine,
    landName,    // from Arabien on, "{X}" is LandName
    hauptstadt,  // from Armenien on (Arabien has no capital), "{X}" is Hauptstadt
};

enum class Wirkung : uint8_t {
    keine,
    befestigungHoch,    // Befestigung of Babylonia +1 while below 5
    befestigungRunter,  // Befestigung of Babylonia -1 while above 3
};

// Which of the two texts a year reads.
enum class Fassung : uint8_t {
    eine,         // texte[0] every year
    geradesJahr,  // texte[0] in odd years, texte[1] in even years
    durchDrei,    // texte[0] when Jahr / 3 is not whole, texte[1] when it is
    vor1200,      // texte[0] while Jahr > 1200, texte[1] from 1200 on
};

// Texts hold "{A}" for the amount ("##,#0 $"), "{X}" for the drawn land and
// "{N}" for the name that belongs to the event's number in `namen`.
struct Ereignis {
    std::vector<int> nummern;
    Umleitung umleitung{};
    Betrag betrag{};
    Landwahl land = Landwahl::keine;
    Wirkung wirkung = Wirkung::keine;
    Fassung fassung = Fassung::eine;
    std::array<std::string_view, 2> texte{};
    std::vector<std::string_view> namen{};  // parallel to nummern, when "{N}" is used
};

// Every row, the quiet year included.
const std::vector<Ereignis> &ereignisTabelle();

// The row that holds event `nummer`, or nullptr when none does.
const Ereignis *ereignisZu(int nummer);

}  // namespace keltosar
