// SPDX-License-Identifier: GPL-3.0-or-later
// The constant table of the eighteen lands and what is derived from it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/state/spielstand.h"

namespace keltosar {

struct LandDaten {
    std::string_view name;
    std::string_view kuerzel;
    std::string_view hauptstadt;
    std::string_view nachbarn;
    int32_t startEinwohner;
    double kassenFaktor;  // start treasury = 10 x StartEinwohner x this
    float kampfkraft;
    int16_t befestigung;
};

// Index 1 is element 0.
extern const std::array<LandDaten, kLaender> kLandTabelle;

// The lands by their index in the table, for rules and tests that name one
// (Babylonia, kBabylonien, is 4).
inline constexpr int kArabien = 1;
inline constexpr int kArmenien = 2;
inline constexpr int kAssyrien = 3;
inline constexpr int kBaktrien = 5;
inline constexpr int kAegypten = 6;
inline constexpr int kHethitien = 7;
inline constexpr int kKilikien = 8;
inline constexpr int kMedien = 9;
inline constexpr int kMesopotamien = 10;
inline constexpr int kNabataea = 11;
inline constexpr int kPalaestina = 12;
inline constexpr int kPersien = 13;
inline constexpr int kPhoenikien = 14;
inline constexpr int kParthien = 15;
inline constexpr int kSaba = 16;
inline constexpr int kSyrien = 17;
inline constexpr int kZypern = 18;

// Codes are read in every rule, so a code finds its land in one step: the
// index of each pair of capital letters, 0 for a pair that names no land.
inline constexpr std::size_t kCodeBuchstaben = 26;
constexpr std::size_t codeStelle(char a, char b) {
    return static_cast<std::size_t>(a - 'A') * kCodeBuchstaben + static_cast<std::size_t>(b - 'A');
}
extern const std::array<int8_t, kCodeBuchstaben * kCodeBuchstaben> kLandNachCode;

// The index 1..18 of a land code, compared exactly; 0 for a code of no land.
inline int LandIndex(std::string_view code) {
    const auto gross = [](char c) { return c >= 'A' && c <= 'Z'; };
    if (code.size() != 2 || !gross(code[0]) || !gross(code[1])) return 0;
    return kLandNachCode[codeStelle(code[0], code[1])];
}

// The population land i can carry in the current year.
int32_t Tragfaehigkeit(const Spielstand &s, int i);

}  // namespace keltosar
