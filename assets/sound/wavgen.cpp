// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the start sound "Keltosar.wav": a short rising figure on a plucked
// lyre, D - F - A - D, closing on an open fifth. About 1.2 seconds, 22050 Hz,
// mono, 16-bit PCM. Additive synthesis only, so the file is the same on every
// machine and needs nothing but the standard library.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kLaenge = 1.2;  // seconds

struct Ton {
    double start;     // seconds
    double frequenz;  // Hz
    double staerke;   // relative loudness
};

// A lyre string: a bright attack whose upper partials die away quickly, a
// slightly detuned second partial for warmth, and a soft onset against clicks.
double saite(double t, double f) {
    if (t < 0.0) return 0.0;
    constexpr int kTeiltoene = 7;
    double wert = 0.0;
    for (int n = 1; n <= kTeiltoene; ++n) {
        const double amplitude = 1.0 / std::pow(static_cast<double>(n), 1.3);
        const double abklingen = 2.6 + 1.9 * (n - 1);
        const double verstimmung = (n == 2) ? 1.003 : 1.0;
        wert += amplitude * std::exp(-abklingen * t) * std::sin(2.0 * std::numbers::pi * f * n * verstimmung * t);
    }
    const double anschlag = std::min(1.0, t / 0.004);
    return wert * anschlag;
}

void schreibe16(std::ofstream &aus, uint16_t wert) {
    const char bytes[2] = {static_cast<char>(wert & 0xFFU), static_cast<char>((wert >> 8U) & 0xFFU)};
    aus.write(bytes, 2);
}

void schreibe32(std::ofstream &aus, uint32_t wert) {
    for (int i = 0; i < 4; ++i) {
        const char byte = static_cast<char>((wert >> (8U * static_cast<unsigned>(i))) & 0xFFU);
        aus.write(&byte, 1);
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::cerr << "usage: wavgen OUTPUT.wav\n";
        return 2;
    }

    const std::vector<Ton> toene = {
        {0.00, 293.66, 0.80},  // D4
        {0.13, 349.23, 0.75},  // F4
        {0.26, 440.00, 0.75},  // A4
        {0.39, 587.33, 0.85},  // D5
        {0.58, 293.66, 0.55},  // the closing fifth: D4 ...
        {0.58, 440.00, 0.50},  // ... and A4 together
    };

    const auto anzahl = static_cast<std::size_t>(kLaenge * kRate);
    std::vector<double> klang(anzahl, 0.0);
    for (std::size_t i = 0; i < anzahl; ++i) {
        const double t = static_cast<double>(i) / kRate;
        for (const Ton &ton : toene) klang[i] += ton.staerke * saite(t - ton.start, ton.frequenz);
    }
    // Fade the last 80 ms so the sound ends in silence, not with a click.
    const auto ausblenden = static_cast<std::size_t>(0.08 * kRate);
    for (std::size_t i = 0; i < ausblenden; ++i) {
        klang[anzahl - 1 - i] *= static_cast<double>(i) / static_cast<double>(ausblenden);
    }
    double spitze = 0.0;
    for (double wert : klang) spitze = std::max(spitze, std::abs(wert));
    const double faktor = spitze > 0.0 ? 0.8 / spitze : 0.0;

    std::ofstream aus(argv[1], std::ios::binary | std::ios::trunc);
    if (!aus) {
        std::cerr << "wavgen: cannot write " << argv[1] << "\n";
        return 1;
    }
    const auto datenBytes = static_cast<uint32_t>(anzahl * 2);
    aus.write("RIFF", 4);
    schreibe32(aus, 36 + datenBytes);
    aus.write("WAVE", 4);
    aus.write("fmt ", 4);
    schreibe32(aus, 16);         // size of the format block
    schreibe16(aus, 1);          // PCM
    schreibe16(aus, 1);          // mono
    schreibe32(aus, kRate);      // samples per second
    schreibe32(aus, kRate * 2);  // bytes per second
    schreibe16(aus, 2);          // bytes per sample frame
    schreibe16(aus, 16);         // bits per sample
    aus.write("data", 4);
    schreibe32(aus, datenBytes);
    for (double wert : klang) {
        const long probe = std::lround(std::clamp(wert * faktor, -1.0, 1.0) * 32767.0);
        schreibe16(aus, static_cast<uint16_t>(static_cast<int16_t>(probe)));
    }
    aus.close();
    if (!aus) {
        std::cerr << "wavgen: writing " << argv[1] << " failed\n";
        return 1;
    }
    return 0;
}
