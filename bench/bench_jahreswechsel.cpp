// SPDX-License-Identifier: GPL-3.0-or-later
// How long year turns take, in a new game and in a late one, and how long a
// late game takes to save and to load. Run from a scratch folder (the late
// game is saved there): cd "$(mktemp -d)" && <build>/bench/keltosar_bench
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/base/stilledialoge.h"
#include "engine/base/zufall.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "spaetes_spiel.h"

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

// The random player's game after 700 of its 1000 years (seed 21), saved as
// "spaet.kel" with its history and loaded back; made once, on first use.
constexpr const char *kSpaeteDatei = "spaet.kel";
const Spielstand &spaetesSpiel() {
    static const Spielstand s = bench::spaetesSpiel(700, 21, kSpaeteDatei);
    return s;
}

// Year turns of the late game; it is set back to year 700 outside the
// timing every 50 turns, before its end comes into reach.
void BM_JahreswechselSpaetesSpiel(benchmark::State &state) {
    EchterZufall z(21, [] { return uint64_t{0}; });
    StilleDialoge d(kJa);
    Spielstand s = spaetesSpiel();
    int gespielt = 0;
    for (auto _ : state) {
        if (gespielt == 50 || !s.laeuft()) {
            state.PauseTiming();
            s = spaetesSpiel();
            gespielt = 0;
            state.ResumeTiming();
        }
        Jahreswechsel(s, z, d);
        ++gespielt;
        benchmark::DoNotOptimize(s.SchatzSumme);
    }
}
BENCHMARK(BM_JahreswechselSpaetesSpiel)->Unit(benchmark::kMicrosecond);

// The save command's file work a year after the game's last save: the game
// written whole, its history by a supplement of that year. The year is
// played outside the timing; every 50 years the late game is taken afresh
// and saved once outside the timing.
void BM_SpaetesSpielSpeichern(benchmark::State &state) {
    EchterZufall z(21, [] { return uint64_t{0}; });
    StilleDialoge d(kJa);
    Spielstand s;
    int gespielt = 50;
    for (auto _ : state) {
        state.PauseTiming();
        if (gespielt == 50 || !s.laeuft()) {
            s = spaetesSpiel();
            if (!SpielSpeichern(s, kSpaeteDatei, d)) state.SkipWithError("not saved");
            gespielt = 0;
        }
        Jahreswechsel(s, z, d);
        ++gespielt;
        state.ResumeTiming();
        if (!SpielSpeichern(s, kSpaeteDatei, d)) state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SpaetesSpielSpeichern)->Unit(benchmark::kMicrosecond);

// The first save of a late game in a program, or a save over a file changed
// since: the game and its whole history, each written to a temporary file,
// flushed to the disk and renamed. The CPU time is ours; the rest of the
// real time is the disk's.
void BM_SpaetesSpielErstmalsSpeichern(benchmark::State &state) {
    StilleDialoge d;
    Spielstand s = spaetesSpiel();
    for (auto _ : state) {
        s.Geschichte.ablage.reset();
        if (!SpielSpeichern(s, kSpaeteDatei, d)) state.SkipWithError("not saved");
    }
}
BENCHMARK(BM_SpaetesSpielErstmalsSpeichern)->Unit(benchmark::kMicrosecond);

// The load command's work: both files read, checked and taken into a
// running game.
void BM_SpaetesSpielLaden(benchmark::State &state) {
    StilleDialoge d;
    Spielstand s = spaetesSpiel();
    for (auto _ : state) {
        if (!SpielLaden(s, kSpaeteDatei, d).geladen()) state.SkipWithError("not loaded");
    }
}
BENCHMARK(BM_SpaetesSpielLaden)->Unit(benchmark::kMicrosecond);

}  // namespace
