// SPDX-License-Identifier: GPL-3.0-or-later
// The player of a scenario: answers questions from a script and records every
// window the rules open, in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/werte.h"
#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"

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

    // A whole game played at random: from now on every window that asks is
    // answered with a number from `spieler` (nullptr: from the script again),
    // and windows are counted by kind and title instead of being recorded,
    // since a long game opens thousands of them. A player who wages war to
    // win (`erobernd`) picks conquest after a victory most often.
    void zufallsspieler(Zufall *spieler, bool erobernd = false);
    // While set, that player nearly always tries the conquest: the next
    // battle's land is worth more taken than plundered.
    void eroberungVorziehen(bool ja) { eroberungVorziehen_ = ja; }
    const std::map<std::string, int64_t> &gezaehlt() const { return gezaehlt_; }
    // Adds an entry to the record, whoever plays.
    void protokollieren(Json eintrag) { protokoll_.push_back(std::move(eintrag)); }

private:
    const Json &naechsteAntwort(const std::string &fenster);
    // The answer of a Yes/No window, and the whole number a choice window
    // takes (von .. bis), from the script or from the random player.
    bool jaNein(const std::string &fenster);
    int zahl(const std::string &fenster, int von, int bis);
    // A window of the random player is only counted, by kind and title:
    // true when it was, and then its record need not be made.
    bool nurGezaehlt(std::string_view art, std::optional<std::string_view> titel = std::nullopt);
    void aufzeichnen(Json eintrag) { protokoll_.push_back(std::move(eintrag)); }

    std::vector<Json> antworten_;
    std::size_t naechste_ = 0;
    Json protokoll_ = Json::array();
    Zufall *spieler_ = nullptr;
    bool erobernd_ = false;
    bool eroberungVorziehen_ = false;
    std::map<std::string, int64_t> gezaehlt_;
};

// "information", "ausrufezeichen", "frage"
const char *symbolName(Symbol s);

}  // namespace keltosar::driver
