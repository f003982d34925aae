// SPDX-License-Identifier: GPL-3.0-or-later
// The one random generator of the game. The order of draws is part of the
// rules, so tests and the driver replace it with a scripted source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

namespace keltosar {

// A 64-bit mixer: spreads a counter or a clock reading over all bits.
constexpr uint64_t splitmix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

class Zufall {
public:
    virtual ~Zufall() = default;

    // A uniform number in [0, 1), single precision; never 1.0.
    float rnd() {
        const float wert = ziehen();
        ++gezogen_;
        return wert;
    }

    // Seeds the generator anew from the clock. Draws nothing.
    virtual void reseed() = 0;

    // How many numbers were drawn so far.
    std::size_t gezogen() const { return gezogen_; }

protected:
    virtual float ziehen() = 0;

private:
    std::size_t gezogen_ = 0;
};

// PCG32 (O'Neill), written out so that a seed gives the same numbers with any
// standard library.
class EchterZufall final : public Zufall {
public:
    using Uhr = std::function<uint64_t()>;

    // The clock defaults to the system's high-resolution clock; a fixed one
    // makes a seeded run repeatable (the driver uses that).
    explicit EchterZufall(uint64_t seed, Uhr uhr = {});
    void reseed() override;

private:
    float ziehen() override;
    uint32_t naechste32();
    void setzen(uint64_t seed);

    Uhr uhr_;
    uint64_t zustand_ = 0;
    uint64_t reseeds_ = 0;
};

class ZufallErschoepft : public std::runtime_error {
public:
    ZufallErschoepft() : std::runtime_error("the scripted random numbers ran out") {}
};

// Returns the given numbers in order and ignores reseeds.
class SkriptZufall final : public Zufall {
public:
    // Every value must lie in [0, 1); throws std::invalid_argument otherwise.
    explicit SkriptZufall(std::vector<float> werte);
    void reseed() override {}

private:
    float ziehen() override;

    std::vector<float> werte_;
    std::size_t naechster_ = 0;
};

}  // namespace keltosar
