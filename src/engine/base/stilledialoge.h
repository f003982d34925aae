// SPDX-License-Identifier: GPL-3.0-or-later
// The windowless player: every window the rules open is answered at once
// with the answers its user set, and nothing is shown. For callers that only
// need the rules to run (the benchmark, the fuzz check, the manual's and the
// screenshots' year turns, tests that load a game).
#pragma once

#include <string>
#include <vector>

#include "engine/base/dialoge.h"

namespace keltosar {

class StilleDialoge final : public Dialoge {
public:
    struct Antworten {
        bool ja = false;               // every question: Yes/OK, or No/Cancel
        int pleite = 0;                // the bankruptcy window: a measure 1 to 3, 0 closes it
        int sieg = 0;                  // the victory choices: 1 to 3, 0 closes them (withdraws)
        bool meldungenMerken = false;  // keep every message shown, in order
    };

    StilleDialoge() = default;
    explicit StilleDialoge(const Antworten &a) : antworten(a) {}

    Antworten antworten;
    std::vector<Meldung> meldungen;  // filled only with `meldungenMerken`

    void meldung(const Meldung &m) override {
        if (antworten.meldungenMerken) meldungen.push_back(m);
    }
    bool frage(const Frage &) override { return antworten.ja; }
    void verloren(const std::string &) override {}
    int pleite(const std::string &) override { return antworten.pleite; }
    // The battle's "OK" is pressed at once, so the strengths move.
    void schlacht(const SchlachtBericht &, const Fenster &ok) override { ok(); }
    int siegWahl(const SiegLage &) override { return antworten.sieg; }
    void result2(const std::string &) override {}
};

}  // namespace keltosar
