// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/spielstand.h"

#include <stdexcept>
#include <string>

namespace keltosar {

namespace {
// Out of the way of the check, which every rule passes thousands of times a year.
[[noreturn]] [[gnu::cold]] [[gnu::noinline]] void ausserhalb(int i, int bis, const char *was) {
    throw std::out_of_range(std::string(was) + " index " + std::to_string(i) + " outside 1.." + std::to_string(bis));
}

inline void pruefeIndex(int i, int bis, const char *was) {
    if (i < 1 || i > bis) [[unlikely]]
        ausserhalb(i, bis, was);
}
}  // namespace

int16_t &Tabelle::operator()(int zeile, int platz) {
    pruefeIndex(zeile, 2, "table row");
    pruefeIndex(platz, kTabellenPlaetze, "table slot");
    return werte_[static_cast<std::size_t>(zeile - 1)][static_cast<std::size_t>(platz - 1)];
}

int16_t Tabelle::operator()(int zeile, int platz) const { return const_cast<Tabelle &>(*this)(zeile, platz); }

Land &Spielstand::land(int i) {
    pruefeIndex(i, kLaender, "land");
    return laender_[static_cast<std::size_t>(i - 1)];
}

const Land &Spielstand::land(int i) const { return const_cast<Spielstand &>(*this).land(i); }

}  // namespace keltosar
