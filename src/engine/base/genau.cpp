// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base/genau.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/base/zahlen.h"

namespace keltosar {

namespace {

// A whole number of L × 32 bits in two's complement, the lowest limb first.
// Sums and products wrap like unsigned numbers, which is exact as long as
// the true value fits; the caller picks L so that it always does.
template <std::size_t L>
struct Ganz {
    std::array<uint32_t, L> z{};

    static Ganz von(int64_t v) {
        Ganz g;
        auto u = static_cast<uint64_t>(v);
        g.z[0] = static_cast<uint32_t>(u);
        g.z[1] = static_cast<uint32_t>(u >> 32);
        const uint32_t rest = v < 0 ? ~uint32_t{0} : 0;
        for (std::size_t k = 2; k < L; ++k) g.z[k] = rest;
        return g;
    }

    bool negativ() const { return (z[L - 1] >> 31) != 0; }

    void plus(const Ganz &b) {
        uint64_t uebertrag = 0;
        for (std::size_t k = 0; k < L; ++k) {
            uebertrag += uint64_t{z[k]} + b.z[k];
            z[k] = static_cast<uint32_t>(uebertrag);
            uebertrag >>= 32;
        }
    }

    void minus(const Ganz &b) {
        Ganz n = b;
        n.negieren();
        plus(n);
    }

    void negieren() {
        uint64_t uebertrag = 1;
        for (std::size_t k = 0; k < L; ++k) {
            uebertrag += uint32_t{~z[k]};
            z[k] = static_cast<uint32_t>(uebertrag);
            uebertrag >>= 32;
        }
    }

    void mal32(uint32_t f) {
        uint64_t uebertrag = 0;
        for (std::size_t k = 0; k < L; ++k) {
            uebertrag += uint64_t{z[k]} * f;
            z[k] = static_cast<uint32_t>(uebertrag);
            uebertrag >>= 32;
        }
    }

    void mal(int64_t f) {
        // A negative factor turns the number round and multiplies by its
        // magnitude, which is 2^63 at most and so fits unsigned 64 bits.
        uint64_t u = static_cast<uint64_t>(f);
        if (f < 0) {
            negieren();
            u = 0 - u;
        }
        Ganz hoch = *this;
        mal32(static_cast<uint32_t>(u));
        hoch.mal32(static_cast<uint32_t>(u >> 32));
        hoch.links(32);
        plus(hoch);
    }

    void links(int n) {
        const auto woerter = static_cast<std::size_t>(n / 32);
        const int bits = n % 32;
        for (std::size_t k = L; k-- > 0;) {
            uint32_t neu = 0;
            if (k >= woerter) {
                neu = z[k - woerter] << bits;
                if (bits != 0 && k > woerter) neu |= z[k - woerter - 1] >> (32 - bits);
            }
            z[k] = neu;
        }
    }

    // Only for numbers of 0 or more: the bits shifted out are dropped.
    void rechts(int n) {
        const auto woerter = static_cast<std::size_t>(n / 32);
        const int bits = n % 32;
        for (std::size_t k = 0; k < L; ++k) {
            uint32_t neu = 0;
            if (k + woerter < L) {
                neu = z[k + woerter] >> bits;
                if (bits != 0 && k + woerter + 1 < L) neu |= z[k + woerter + 1] << (32 - bits);
            }
            z[k] = neu;
        }
    }

    // Only for numbers of 0 or more: the quotient stays, the remainder is lost.
    void geteilt(uint32_t d) {
        uint64_t rest = 0;
        for (std::size_t k = L; k-- > 0;) {
            const uint64_t teil = (rest << 32) | z[k];
            z[k] = static_cast<uint32_t>(teil / d);
            rest = teil % d;
        }
    }

    // Compares two numbers of 0 or more.
    friend int vergleich(const Ganz &a, const Ganz &b) {
        for (std::size_t k = L; k-- > 0;)
            if (a.z[k] != b.z[k]) return a.z[k] < b.z[k] ? -1 : 1;
        return 0;
    }
};

// A finite single as m × 2^e with m odd (or 0), so that |m| < 2^24.
struct Binaer {
    int64_t faktor = 0;  // the whole factor the level is multiplied by
    int64_t m = 0;
    int e = 0;
};

Binaer binaer(const Gewichtet &g) {
    // Read from the bits: exponent field 0 is the subnormal range, where the
    // hidden leading one is missing.
    Binaer b;
    b.faktor = g.faktor;
    const auto bits = std::bit_cast<uint32_t>(g.wert);
    const auto exponent = static_cast<int>((bits >> 23) & 0xFFU);
    uint32_t m = bits & 0x7FFFFFU;
    if (exponent != 0) m |= 0x800000U;
    if (m == 0) return b;
    const int nullen = std::countr_zero(m);
    b.m = static_cast<int64_t>(m >> nullen);
    if ((bits >> 31) != 0) b.m = -b.m;
    b.e = (exponent == 0 ? -149 : exponent - 150) + nullen;
    return b;
}

int bitlaenge(int64_t v) {
    const uint64_t betrag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return static_cast<int>(std::bit_width(betrag));
}

template <std::size_t L>
int32_t rechne(int64_t multiplikator, int64_t ganz, const Binaer *teile, std::size_t anzahl, int skala,
               uint32_t nenner) {
    // The sum over the common denominator 2^skala, then times the multiplier.
    Ganz<L> n = Ganz<L>::von(ganz);
    n.links(skala);
    for (std::size_t k = 0; k < anzahl; ++k) {
        const Binaer &t = teile[k];
        if (t.m == 0) continue;
        Ganz<L> teil = Ganz<L>::von(t.m);
        teil.mal(t.faktor);
        teil.links(t.e + skala);
        n.plus(teil);
    }
    n.mal(multiplikator);

    // Round(n / (nenner × 2^skala)) on the magnitude, halves to even.
    const bool negativ = n.negativ();
    if (negativ) n.negieren();
    Ganz<L> q = n;
    q.rechts(skala);
    q.geteilt(nenner);
    Ganz<L> rest = q;
    rest.mal(nenner);
    rest.links(skala);
    Ganz<L> doppelterRest = n;
    doppelterRest.minus(rest);
    doppelterRest.links(1);
    Ganz<L> teiler = Ganz<L>::von(nenner);
    teiler.links(skala);
    const int c = vergleich(doppelterRest, teiler);
    if (c > 0 || (c == 0 && (q.z[0] & 1U) != 0)) q.plus(Ganz<L>::von(1));

    bool gross = q.z[0] > 0x80000000U;
    for (std::size_t k = 1; k < L; ++k) gross = gross || q.z[k] != 0;
    if (gross) return negativ ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
    const int64_t betrag = q.z[0];
    return plus32(0, negativ ? -betrag : betrag);
}

// The same with the built-in 128-bit numbers, for sums that fit them: with
// the settings and levels of a real game they always do, and this is quicker.
__extension__ typedef __int128 Breit;

int32_t rechne128(int64_t multiplikator, int64_t ganz, const Binaer *teile, std::size_t anzahl, int skala,
                  uint32_t nenner) {
    const auto zweiHoch = [](int k) { return static_cast<Breit>(1) << k; };
    Breit n = static_cast<Breit>(ganz) * zweiHoch(skala);
    for (std::size_t k = 0; k < anzahl; ++k) {
        const Binaer &t = teile[k];
        if (t.m != 0) n += static_cast<Breit>(t.faktor) * t.m * zweiHoch(t.e + skala);
    }
    n *= multiplikator;
    const Breit teiler = static_cast<Breit>(nenner) * zweiHoch(skala);
    Breit q = n / teiler;
    const Breit rest = n - q * teiler;  // the sign of n, as the quotient goes towards zero
    const Breit doppelterRest = 2 * (rest < 0 ? -rest : rest);
    if (doppelterRest > teiler || (doppelterRest == teiler && q % 2 != 0)) q += n < 0 ? -1 : 1;
    if (q > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (q < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(q);
}

}  // namespace

int32_t genauGerundet(int64_t multiplikator, int64_t ganz, std::initializer_list<Gewichtet> werte, uint32_t nenner) {
    constexpr std::size_t kHoechstens = 8;
    if (nenner == 0) return 0;
    bool endlich = werte.size() <= kHoechstens;
    for (const Gewichtet &g : werte) endlich = endlich && std::isfinite(g.wert);
    if (!endlich) {
        double summe = static_cast<double>(ganz);
        for (const Gewichtet &g : werte) summe += static_cast<double>(g.faktor) * static_cast<double>(g.wert);
        return in32(static_cast<double>(multiplikator) * summe / nenner);
    }

    // The levels with their binary exponents; the finest one sets the scale.
    std::array<Binaer, kHoechstens> teile{};
    std::size_t anzahl = 0;
    int skala = 0;
    for (const Gewichtet &g : werte) {
        teile[anzahl] = binaer(g);
        if (teile[anzahl].m != 0 && -teile[anzahl].e > skala) skala = -teile[anzahl].e;
        ++anzahl;
    }

    // How many bits the largest intermediate needs: the sum of at most nine
    // parts, times the multiplier, and twice the divisor at the same scale.
    int summenBits = bitlaenge(ganz) + skala;
    for (std::size_t k = 0; k < anzahl; ++k)
        if (teile[k].m != 0) {
            const int bits = bitlaenge(teile[k].faktor) + bitlaenge(teile[k].m) + teile[k].e + skala;
            if (bits > summenBits) summenBits = bits;
        }
    const int bits = std::max(summenBits + 4 + bitlaenge(multiplikator), bitlaenge(nenner) + skala + 2) + 1;
    // A single is m × 2^e with |m| < 2^24 and -149 <= e <= 104, so with
    // 64-bit factors nothing needs more than 410 bits: 512 always suffice.
    if (bits <= 127) return rechne128(multiplikator, ganz, teile.data(), anzahl, skala, nenner);
    return rechne<16>(multiplikator, ganz, teile.data(), anzahl, skala, nenner);
}

}  // namespace keltosar
