// SPDX-License-Identifier: GPL-3.0-or-later
// The engine tests' shared fixtures: a new game as the start dialog leaves
// it, a realm with provinces, and the real generator on a stopped clock.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/zufall.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "engine/state/spielstand.h"

namespace keltosar::test {

// The real generator on a stopped clock: whole year turns draw many numbers
// (and the court events redraw until a condition lets go), so tests whose
// figures do not hinge on single draws use this, and get the same run each time.
class FesterZufall final : public Zufall {
public:
    explicit FesterZufall(uint64_t seed = 1) : z_(seed, [] { return uint64_t{0}; }) {}
    void reseed() override { z_.reseed(); }

private:
    float ziehen() override { return z_.rnd(); }
    EchterZufall z_;
};

// A new game as the start dialog leaves it; the land price draws `landpreis`.
inline Spielstand testSpiel(int32_t dauer = 1000, float landpreis = 0.0F, const std::string &name = "Jemand") {
    Spielstand s;
    s.Spielername = name;
    s.Spieldauer = dauer;
    SkriptZufall z({landpreis});
    NeuesSpiel(s, z);
    return s;
}

// A hundred-year game with Landpreis 17 (the one draw is 0) and the given
// provinces attached to Babylonia the way a conquest attaches them.
inline Spielstand neuesReich(std::initializer_list<int> provinzen = {}) {
    Spielstand s = testSpiel(100, 0.0F, "Sumu-abum");
    for (int p : provinzen) einzellandErobern(s, kBabylonien, p);
    return s;
}

// Fills the war slots from the first on, each enemy with its state.
inline void kriegeEintragen(Spielstand &s, const std::vector<std::pair<int, int16_t>> &kriege) {
    int k = 1;
    for (const auto &[feind, zustand] : kriege) {
        s.Kriege(1, k) = static_cast<int16_t>(feind);
        s.Kriege(2, k++) = zustand;
    }
}

}  // namespace keltosar::test
