// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base/zahlen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace keltosar {

int32_t plus32(int32_t a, int64_t b) {
    // Beyond 2^40 the result sticks at an end anyway; clamping first keeps the
    // sum itself from overflowing.
    constexpr int64_t kWeit = int64_t{1} << 40;
    const int64_t summe = static_cast<int64_t>(a) + std::clamp(b, -kWeit, kWeit);
    if (summe < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (summe > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(summe);
}

void buchen(int32_t &konto, int32_t betrag) { konto = plus32(konto, betrag); }

void buchen(int32_t &konto, int64_t betrag) { konto = plus32(konto, betrag); }

void buchen(int32_t &konto, double betrag) {
    // An amount that is no number books nothing rather than wiping the account.
    if (std::isnan(betrag)) return;
    konto = in32(static_cast<double>(konto) + betrag);
}

void kontoSetzen(int32_t &konto, int32_t wert) { konto = wert; }

void kontoSetzen(int32_t &konto, int64_t wert) { konto = plus32(0, wert); }

void kontoSetzen(int32_t &konto, double wert) { konto = in32(wert); }

int64_t umbuchen(int32_t &von, int32_t &nach, int64_t betrag) {
    const int64_t nehmbar = int64_t{std::numeric_limits<int32_t>::max()} - nach;
    const int64_t gebbar = int64_t{von} - std::numeric_limits<int32_t>::min();
    const int64_t bewegt = std::clamp(betrag, int64_t{0}, std::min(nehmbar, gebbar));
    von = static_cast<int32_t>(von - bewegt);
    nach = static_cast<int32_t>(nach + bewegt);
    return bewegt;
}

std::string gruppiert(int64_t zahl) {
    // Work on the magnitude as unsigned so that the most negative value has one.
    const bool negativ = zahl < 0;
    uint64_t rest = negativ ? 0 - static_cast<uint64_t>(zahl) : static_cast<uint64_t>(zahl);
    std::string ziffern;
    int gruppe = 0;
    do {
        if (gruppe == 3) {
            ziffern.insert(ziffern.begin(), '.');
            gruppe = 0;
        }
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + rest % 10));
        rest /= 10;
        ++gruppe;
    } while (rest != 0);
    return (negativ ? "-" : "") + ziffern;
}

std::string geldFormat(int64_t betrag) { return gruppiert(betrag) + " $"; }

std::string zahlText(int64_t zahl) { return (zahl < 0 ? "" : " ") + std::to_string(zahl); }

}  // namespace keltosar
