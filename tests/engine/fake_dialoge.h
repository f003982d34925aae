// SPDX-License-Identifier: GPL-3.0-or-later
// Records every window the rules open and answers questions from a script.
// Brings the shared fixtures along (testspiel.h).
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/military/schlacht.h"
#include "engine/military/sieg.h"
#include "testspiel.h"

namespace keltosar::test {

struct Aufzeichnung {
    std::string art;
    std::string titel;
    std::string text;
};

class FakeDialoge : public Dialoge {
public:
    // Every window in call order, with its kind in art.
    std::vector<Aufzeichnung> protokoll;
    // Answers consumed front first; an empty queue throws, so a question the test did not script
    // stops it.
    std::deque<bool> antworten;
    std::vector<int16_t> angezeigteJahre;
    // Rises on each busy-on and falls on each busy-off, so balanced calls leave it at zero.
    int beschaeftigtTiefe = 0;

    void meldung(const Meldung &m) override { protokoll.push_back({"meldung", m.titel, m.text}); }
    bool frage(const Frage &f) override {
        protokoll.push_back({"frage", f.titel, f.text});
        if (antworten.empty()) throw std::logic_error("unexpected question: " + f.titel);
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
    void verloren(const std::string &text) override { protokoll.push_back({"verloren", "Spiel verloren", text}); }
    std::deque<int> pleiteWahlen;
    int pleite(const std::string &schatzText) override {
        protokoll.push_back({"pleite", "Pleite im Staatshaushalt", schatzText});
        if (pleiteWahlen.empty()) throw std::logic_error("unexpected bankruptcy window");
        const int w = pleiteWahlen.front();
        pleiteWahlen.pop_front();
        return w;
    }
    // Every battle shown, in order; its "OK" is pressed at once.
    std::vector<SchlachtBericht> schlachten;
    // Stores a copy of the report and presses OK at once, so whatever runs after the window runs
    // inside this call.
    void schlacht(const SchlachtBericht &b, const Fenster &ok) override {
        protokoll.push_back({"schlacht", "Babylonien im Krieg", b.LabelC});
        schlachten.push_back(b);
        ok();
    }
    std::deque<int> siegWahlen;
    int siegWahl(const SiegLage &l) override {
        protokoll.push_back({"sieg", kSiegTitel, l.Label1});
        if (siegWahlen.empty()) throw std::logic_error("unexpected victory choices");
        const int w = siegWahlen.front();
        siegWahlen.pop_front();
        return w;
    }
    void result2(const std::string &text) override {
        protokoll.push_back({"result2", "Ein fremdes Heer im Reich", text});
    }
    // Only collects the years, outside the protocol.
    void jahrAnzeigen(int16_t jahr) override { angezeigteJahre.push_back(jahr); }
    void beschaeftigt(bool an) override { beschaeftigtTiefe += an ? 1 : -1; }
};

}  // namespace keltosar::test
