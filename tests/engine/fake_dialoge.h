// Records every window the rules open and answers questions from a script.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/dialoge.h"
#include "base/zufall.h"

namespace keltosar::test {

struct Aufzeichnung {
    std::string art;
    std::string titel;
    std::string text;
};

class FakeDialoge : public Dialoge {
public:
    std::vector<Aufzeichnung> protokoll;
    std::deque<bool> antworten;
    std::vector<int16_t> angezeigteJahre;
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
    void jahrAnzeigen(int16_t jahr) override { angezeigteJahre.push_back(jahr); }
    void beschaeftigt(bool an) override { beschaeftigtTiefe += an ? 1 : -1; }
};

// Returns the same number for ever: for tests whose figures do not hinge on
// the draws (0.5 never hits a plague).
class KonstanterZufall final : public Zufall {
public:
    explicit KonstanterZufall(float wert = 0.5F) : wert_(wert) {}
    void reseed() override {}

private:
    float ziehen() override { return wert_; }
    float wert_;
};

}  // namespace keltosar::test
