// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding that is exact to the last digit. A few rules round a rate made of
// decimals, fractions and single-precision levels times a population; in
// double such a product can land a hair beside a value that lies exactly
// half-way between two whole numbers, and then on the wrong side of it. Here
// every part keeps its exact value (a single its exact binary value) and only
// the result is rounded.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace keltosar {

// A single-precision level and the whole factor it is multiplied by.
struct Gewichtet {
    int64_t faktor = 0;
    float wert = 0.0F;
};

// Round(multiplikator × (ganz + Σ faktor × wert) / nenner): the exact value,
// halves to the even neighbour, held to the 32-bit range. `nenner` is a
// positive number below 2^32. Any finite inputs with at most eight levels are
// exact; a level that is infinite or NaN has no exact value, and then (as for
// more levels) the sum is taken in double and stored like any other computed
// value (NaN gives 0).
int32_t genauGerundet(int64_t multiplikator, int64_t ganz, std::initializer_list<Gewichtet> werte, uint32_t nenner);

}  // namespace keltosar
