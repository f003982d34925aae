// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base/zufall.h"

#include <chrono>
#include <string>

namespace keltosar {

namespace {
constexpr uint64_t kMultiplikator = 6364136223846793005ULL;
constexpr uint64_t kInkrement = 1442695040888963407ULL;
}  // namespace

EchterZufall::EchterZufall(uint64_t seed, Uhr uhr) : uhr_(std::move(uhr)) {
    if (!uhr_) {
        uhr_ = [] {
            return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
        };
    }
    setzen(seed);
}

void EchterZufall::setzen(uint64_t seed) {
    zustand_ = 0;
    naechste32();
    zustand_ += seed;
    naechste32();
}

uint32_t EchterZufall::naechste32() {
    const uint64_t alt = zustand_;
    zustand_ = alt * kMultiplikator + kInkrement;
    const auto xorshifted = static_cast<uint32_t>(((alt >> 18U) ^ alt) >> 27U);
    const auto rot = static_cast<uint32_t>(alt >> 59U);
    return (xorshifted >> rot) | (xorshifted << ((0U - rot) & 31U));
}

float EchterZufall::ziehen() {
    // 24 bits fill a float's mantissa exactly, so the result is never 1.0.
    return static_cast<float>(naechste32() >> 8) * (1.0F / 16777216.0F);
}

void EchterZufall::reseed() {
    // The clock alone repeats within one tick; the running count and the old
    // state make successive reseeds differ all the same.
    ++reseeds_;
    setzen(splitmix64(uhr_() ^ splitmix64(reseeds_) ^ zustand_));
}

SkriptZufall::SkriptZufall(std::vector<float> werte) : werte_(std::move(werte)) {
    for (std::size_t i = 0; i < werte_.size(); ++i) {
        // The negated test also refuses NaN.
        if (!(werte_[i] >= 0.0F && werte_[i] < 1.0F))
            throw std::invalid_argument("random number " + std::to_string(i + 1) + " is not in [0, 1)");
    }
}

float SkriptZufall::ziehen() {
    if (naechster_ >= werte_.size()) throw ZufallErschoepft();
    return werte_[naechster_++];
}

}  // namespace keltosar
