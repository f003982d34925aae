// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/reichszahlen.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/state/codeliste.h"

namespace keltosar {

// Sums in 64 bits, so adding up many 32-bit Einwohner values cannot overflow; a land that heads
// nothing contributes only what laenderIn finds in its Machtbereich.
int64_t reichsEinwohner(const Spielstand &s, int i) {
    int64_t summe = 0;
    for (int p : laenderIn(s.land(i).Machtbereich)) summe += s.land(p).Einwohner;
    return summe;
}

int64_t reichsSchatz(const Spielstand &s, int i) {
    int64_t summe = 0;
    for (int p : laenderIn(s.land(i).Machtbereich)) summe += s.land(p).Kasse;
    return summe;
}

// Each land code takes two characters of Machtbereich, so "BAEGSY" (six characters) gives 3, the
// head included; a stray odd character is dropped by the integer division.
int provinzAnzahl(const Spielstand &s, int i) { return static_cast<int>(s.land(i).Machtbereich.size() / 2); }

// Ordered by sortierSchluessel of each land's name rather than by the raw strings.
std::vector<int> reichslaenderNachName(const Spielstand &s) {
    std::vector<int> laender = landIndizes(s.babylonien().Machtbereich);
    std::sort(laender.begin(), laender.end(), [&](int a, int b) {
        return sortierSchluessel(s.land(a).LandName) < sortierSchluessel(s.land(b).LandName);
    });
    return laender;
}

int32_t schatzSummeBerechnen(Spielstand &s) {
    // The 64-bit realm sum passes through in32 before it is stored in the 32-bit field and
    // returned.
    s.SchatzSumme = in32(static_cast<double>(reichsSchatz(s, kBabylonien)));
    return s.SchatzSumme;
}

int32_t Schatzobergrenze(const Spielstand &s, int64_t einwohner) {
    auto faktorDes = [](int16_t jahr) {
        const double jahre = kStartjahr - jahr;
        // Example: in 1600 the game has run 100 years, so (126 - 1) x 1.0068^0 = 125, and 10,000
        // people may hold 1,250,000.
        return (126.0 - jahre / 100.0) * std::pow(1.0068, (1600.0 - jahr) / 2.0);
    };
    // Every realm asks in the same year; the factor of the year is the same for all of them.
    thread_local int16_t jahr = kStartjahr;
    // Cached per thread and recomputed only when s.Jahr differs from the cached year, so most
    // calls within a year skip std::pow.
    thread_local double faktor = faktorDes(jahr);
    if (s.Jahr != jahr) {
        jahr = s.Jahr;
        faktor = faktorDes(jahr);
    }
    const double grenze = runde(faktor * static_cast<double>(einwohner));
    // Written as a negated range test so that a NaN, for which both comparisons are false, also
    // yields 1,500,000,000.
    if (!(grenze >= -2147483648.0 && grenze <= 2147483647.0)) return 1500000000;
    return static_cast<int32_t>(grenze);
}

// Example: 900 acres over 3 lands is 300 each; losing one leaves 2 x 300 = 600. A count of one,
// zero or less returns 0 and never divides by zero.
int32_t palastAeckerOhneEinLand(int32_t aecker, int laender) {
    if (laender <= 1) return 0;
    const auto n = static_cast<double>(laender);
    return in32((n - 1.0) * (aecker / n));
}

}  // namespace keltosar
