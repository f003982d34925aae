// The player of a scenario: answers questions from a script and records every
// window the rules open, in order.
#pragma once

#include <cstddef>
#include <vector>

#include "driver/werte.h"
#include "engine/base/dialoge.h"

namespace keltosar::driver {

class SkriptDialoge final : public Dialoge {
public:
    // Each answer is true or false for a question; numbers are kept for the
    // choice windows and refused by a question.
    explicit SkriptDialoge(std::vector<Json> antworten) : antworten_(std::move(antworten)) {}

    void meldung(const Meldung &m) override;
    bool frage(const Frage &f) override;
    void verloren(const std::string &text) override;
    // Answered by a whole number: 1 to 3 for a measure, 0 for closing the window.
    int pleite(const std::string &schatzText) override;
    // Recorded with every text and picture of the window and the figures
    // behind them; its "OK" is pressed at once.
    void schlacht(const SchlachtBericht &bericht, const Fenster &ok) override;
    // Recorded with the text the window shows; it asks nothing.
    void result2(const std::string &text) override;
    // Answered by a whole number: 1 to 3 for the option chosen with "OK", 0
    // for the close box.
    int siegWahl(const SiegLage &lage) override;

    const Json &protokoll() const { return protokoll_; }
    std::size_t beantwortet() const { return naechste_; }

private:
    const Json &naechsteAntwort(const std::string &fenster);

    std::vector<Json> antworten_;
    std::size_t naechste_ = 0;
    Json protokoll_ = Json::array();
};

// "information", "ausrufezeichen", "frage"
const char *symbolName(Symbol s);

}  // namespace keltosar::driver
