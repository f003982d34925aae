// SPDX-License-Identifier: GPL-3.0-or-later
// What the domestic-policy tests look at: a print of every variable the
// commands may touch and the report's newest paragraph. Their new game with
// provinces is `neuesReich` (testspiel.h).
#pragma once

#include <array>
#include <string>

#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/spielstand.h"
#include "testspiel.h"

namespace keltosar::test {

// The variables the domestic commands may touch, for "nothing changed" checks.
struct Abdruck {
    std::array<int32_t, kLaender> kassen{};
    std::array<std::string, kLaender> machtbereiche, grenzlaender, lehnsherren;
    int32_t score, aecker, landpreis, haushalt, anleihe, restjahre, rueckzahlung;
    std::string bericht;
    bool operator==(const Abdruck &) const = default;
};

// The newest paragraph of the report.
inline std::string ersterAbsatz(const Spielstand &s) {
    return s.Reporter.text().substr(0, s.Reporter.text().find("\r\n\r\n"));
}

inline Abdruck abdruck(const Spielstand &s) {
    Abdruck a{};
    for (int i = 1; i <= kLaender; ++i) {
        const auto k = static_cast<std::size_t>(i - 1);
        a.kassen[k] = s.land(i).Kasse;
        a.machtbereiche[k] = s.land(i).Machtbereich;
        a.grenzlaender[k] = s.land(i).Grenzlaender;
        a.lehnsherren[k] = s.land(i).Lehnsherr;
    }
    a.score = s.Score;
    a.aecker = s.PalastAecker;
    a.landpreis = s.Landpreis;
    a.haushalt = s.HaushaltsSumme;
    a.anleihe = s.AnleiheBetrag;
    a.restjahre = s.AnleiheRestjahre;
    a.rueckzahlung = s.AnleiheRueckzahlung;
    a.bericht = s.Reporter.text();
    return a;
}

}  // namespace keltosar::test
