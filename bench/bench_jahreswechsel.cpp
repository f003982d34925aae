// SPDX-License-Identifier: GPL-3.0-or-later
// How long year turns take. Run from a scratch folder (a game that ends
// writes its Top-10 file there): cd /tmp && <build>/bench/keltosar_bench
#include <benchmark/benchmark.h>

#include "engine/base/stilledialoge.h"
#include "engine/base/zufall.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"

namespace {

using namespace keltosar;

// Every question answered Yes, the first measure and the first choice taken.
constexpr StilleDialoge::Antworten kJa{.ja = true, .pleite = 1, .sieg = 1};

// A fresh game, played forward one year at a time; a new game is set up
// outside the timing whenever the 1000-year game runs out or is lost.
void BM_JahreswechselNeuesSpiel(benchmark::State &state) {
    EchterZufall z(1, [] { return uint64_t{0}; });
    StilleDialoge d(kJa);
    Spielstand s;
    s.Spielername = "Bench";
    s.Spieldauer = 1000;
    NeuesSpiel(s, z);
    for (auto _ : state) {
        if (s.Jahr == s.endjahr() || !s.laeuft()) {
            state.PauseTiming();
            NeuesSpiel(s, z);
            state.ResumeTiming();
        }
        Jahreswechsel(s, z, d);
        benchmark::DoNotOptimize(s.SchatzSumme);
    }
}
BENCHMARK(BM_JahreswechselNeuesSpiel);

// A realm of three lands and two foreign realms with provinces, the budget
// spent in full, an army and a trade agreement: a hundred years from there.
Spielstand mittleresSpiel(Zufall &z) {
    Spielstand s;
    s.Spielername = "Bench";
    s.Spieldauer = 1000;
    NeuesSpiel(s, z);
    for (int p : {10, 3}) einzellandErobern(s, kBabylonien, p);
    for (int p : {8, 18}) einzellandErobern(s, 7, p);
    einzellandErobern(s, 6, 12);
    s.Flag03 = kAn;
    s.AnteilAgrar = 30;
    s.AnteilHandel = 30;
    s.AnteilKultur = 25;
    s.Steuersatz = 20;
    s.Infanteristen = 2000;
    s.Handelsabkommen(1, 1) = 11;
    s.Handelsabkommen(2, 1) = 8;
    return s;
}

void BM_HundertJahreMittleresSpiel(benchmark::State &state) {
    EchterZufall z(7, [] { return uint64_t{0}; });
    StilleDialoge d(kJa);
    const Spielstand start = mittleresSpiel(z);
    for (auto _ : state) {
        Spielstand s = start;
        for (int jahr = 0; jahr < 100; ++jahr) Jahreswechsel(s, z, d);
        benchmark::DoNotOptimize(s.Score);
    }
}
BENCHMARK(BM_HundertJahreMittleresSpiel)->Unit(benchmark::kMicrosecond);

}  // namespace
