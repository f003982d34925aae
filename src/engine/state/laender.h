// The constant table of the eighteen lands and what is derived from it.
#pragma once

#include <array>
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

// The index 1..18 of a land code, compared exactly; 0 for a code of no land.
int LandIndex(std::string_view code);

// The population land i can carry in the current year.
int32_t Tragfaehigkeit(const Spielstand &s, int i);

}  // namespace keltosar
