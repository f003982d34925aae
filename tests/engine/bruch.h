// SPDX-License-Identifier: GPL-3.0-or-later
// An exact fraction for checking the engine's exact rounding a second way:
// reduced numerator and denominator in 128 bits, every step checked, so a
// case too large for it fails loudly instead of comparing wrong numbers.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace keltosar::test {

// The 128-bit integer that holds numerator and denominator; __extension__ keeps pedantic builds
// from warning about this non-standard type.
__extension__ typedef __int128 Gross;

class Bruch {
public:
    // Every constructor call reduces at once, so each Bruch is in lowest terms with a positive
    // denominator, which the defaulted equality relies on.
    Bruch(Gross zaehler = 0, Gross nenner = 1) : z_(zaehler), n_(nenner) { kuerzen(); }

    // A single at its exact binary value.
    static Bruch von(float f) {
        if (f == 0.0F) return {};
        int exponent = 0;
        // frexp splits the value into a mantissa in [0.5, 1) and a power of two; scaling the
        // mantissa by 2^53 makes it an exact integer, e.g. 0.75 gives m = 3·2^51 and e = -53, so
        // the result is 3/4.
        const double mantisse = std::frexp(static_cast<double>(f), &exponent);
        const auto m = static_cast<Gross>(std::ldexp(mantisse, 53));
        const int e = exponent - 53;
        if (e >= 0) return {mal(m, potenz(e)), 1};
        return {m, potenz(-e)};
    }

    friend Bruch operator+(const Bruch &a, const Bruch &b) {
        // Scaling by the denominators' gcd keeps the products small, e.g. 1/6 + 1/4: g = 2,
        // numerator 1·2 + 1·3 = 5, denominator 6·2 = 12, giving 5/12.
        const Gross g = ggt(a.n_, b.n_);
        return {plus(mal(a.z_, b.n_ / g), mal(b.z_, a.n_ / g)), mal(a.n_, b.n_ / g)};
    }
    friend Bruch operator-(const Bruch &a, const Bruch &b) { return a + Bruch(-b.z_, b.n_); }
    friend Bruch operator*(const Bruch &a, const Bruch &b) {
        // Cancels crosswise before multiplying so the products stay inside 128 bits longer.
        const Gross g1 = ggt(a.z_, b.n_), g2 = ggt(b.z_, a.n_);
        return {mal(a.z_ / g1, b.z_ / g2), mal(a.n_ / g2, b.n_ / g1)};
    }
    friend Bruch operator/(const Bruch &a, const Bruch &b) { return a * Bruch(b.n_, b.z_); }
    // Works because the denominator is always positive, so the sign of the difference lies in its
    // numerator.
    friend bool operator>(const Bruch &a, const Bruch &b) { return (a - b).z_ > 0; }
    friend bool operator<(const Bruch &a, const Bruch &b) { return (a - b).z_ < 0; }
    friend bool operator==(const Bruch &a, const Bruch &b) = default;

    // Round half to even.
    int64_t gerundet() const {
        // Division truncates toward zero, so a negative remainder shifts q down to the floor; e.g.
        // -5/2 becomes q = -3, r = 1, a tie with odd q, and rounds to -2.
        Gross q = z_ / n_, r = z_ % n_;
        if (r < 0) {
            --q;
            r += n_;
        }
        const Gross doppelt = 2 * r;
        if (doppelt > n_ || (doppelt == n_ && q % 2 != 0)) ++q;
        return static_cast<int64_t>(q);
    }

private:
    static Gross potenz(int e) { return static_cast<Gross>(1) << e; }
    static Gross ggt(Gross a, Gross b) {
        if (a < 0) a = -a;
        if (b < 0) b = -b;
        while (b != 0) {
            const Gross r = a % b;
            a = b;
            b = r;
        }
        // Returns 1 for two zeros so callers never divide by zero.
        return a == 0 ? 1 : a;
    }
    static Gross mal(Gross a, Gross b) {
        Gross p = 0;
        // ADD_FAILURE marks the test failed but carries on with the wrapped product.
        if (__builtin_mul_overflow(a, b, &p)) ADD_FAILURE() << "Bruch: product beyond 128 bits";
        return p;
    }
    static Gross plus(Gross a, Gross b) {
        Gross p = 0;
        if (__builtin_add_overflow(a, b, &p)) ADD_FAILURE() << "Bruch: sum beyond 128 bits";
        return p;
    }
    void kuerzen() {
        if (n_ == 0) {
            ADD_FAILURE() << "Bruch: division by zero";
            n_ = 1;
        }
        if (n_ < 0) {
            z_ = -z_;
            n_ = -n_;
        }
        const Gross g = ggt(z_, n_);
        z_ /= g;
        n_ /= g;
    }

    Gross z_, n_;
};

inline Bruch operator+(const Bruch &a, int64_t b) { return a + Bruch(b); }
inline Bruch operator-(const Bruch &a, int64_t b) { return a - Bruch(b); }
inline Bruch operator*(const Bruch &a, int64_t b) { return a * Bruch(b); }
inline Bruch operator/(const Bruch &a, int64_t b) { return a / Bruch(b); }

}  // namespace keltosar::test
