// How long one year turn takes. Run: build/bench/keltosar_bench
#include <benchmark/benchmark.h>

#include "base/dialoge.h"
#include "base/zufall.h"
#include "sim/jahreswechsel.h"
#include "state/neuesspiel.h"

namespace {

using namespace keltosar;

class StilleDialoge final : public Dialoge {
public:
    void meldung(const Meldung &) override {}
    bool frage(const Frage &) override { return true; }
    void verloren(const std::string &) override {}
    int pleite(const std::string &) override { return 1; }
};

// A fresh game, played forward one year at a time; a new game is set up
// outside the timing whenever the 1000-year game runs out.
void BM_JahreswechselNeuesSpiel(benchmark::State &state) {
    EchterZufall z(1, [] { return uint64_t{0}; });
    StilleDialoge d;
    Spielstand s;
    s.Spielername = "Bench";
    s.Spieldauer = 1000;
    NeuesSpiel(s, z);
    for (auto _ : state) {
        if (s.Jahr == s.endjahr()) {
            state.PauseTiming();
            NeuesSpiel(s, z);
            state.ResumeTiming();
        }
        Jahreswechsel(s, z, d);
        benchmark::DoNotOptimize(s.SchatzSumme);
    }
}
BENCHMARK(BM_JahreswechselNeuesSpiel);

}  // namespace
