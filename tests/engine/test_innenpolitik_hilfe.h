// A new game for the domestic-policy tests, with provinces attached the way
// a conquest attaches them.
#pragma once

#include <initializer_list>

#include "engine/base/zufall.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "engine/state/spielstand.h"

namespace keltosar::test {

inline constexpr int kAssyrien = 3;
inline constexpr int kAegypten = 6;
inline constexpr int kMedien = 9;
inline constexpr int kSyrien = 17;

// Landpreis 17 (the one draw is 0).
inline Spielstand neuesReich(std::initializer_list<int> provinzen = {}) {
    Spielstand s;
    s.Spielername = "Sumu-abum";
    s.Spieldauer = 100;
    SkriptZufall z({0.0F});
    NeuesSpiel(s, z);
    for (int p : provinzen) einzellandErobern(s, kBabylonien, p);
    return s;
}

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
