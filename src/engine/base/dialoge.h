// SPDX-License-Identifier: GPL-3.0-or-later
// The one interface through which the rules show something to the player or
// ask him. The application answers with real windows; the driver and the
// tests with scripted answers that they record.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace keltosar {

struct SchlachtBericht;
struct SiegLage;

enum class Symbol { Information, Ausrufezeichen, Frage };
enum class Knoepfe { Ok, OkAbbrechen, JaNein };

struct Meldung {
    std::string titel;
    std::string text;
    Symbol symbol = Symbol::Information;
};

struct Frage {
    std::string titel;
    std::string text;
    Symbol symbol = Symbol::Frage;
    Knoepfe knoepfe = Knoepfe::JaNein;
};

// The window a menu command opens, run by the caller at the point the
// command's flow reaches it: the game shows the real dialog and returns when
// it closes; the driver acts out the scenario's choice.
using Fenster = std::function<void()>;

class Dialoge {
public:
    virtual ~Dialoge() = default;

    // A message box with an OK button.
    virtual void meldung(const Meldung &m) = 0;

    // A question; true for Yes or OK.
    virtual bool frage(const Frage &f) = 0;

    // The lost-game window `Verloren`; returns when the player closes it.
    virtual void verloren(const std::string &text) = 0;

    // The bankruptcy window `Pleite`, showing the state treasure: the measure
    // chosen with "OK" (1 to 3), or 0 when the player closed the window without one.
    virtual int pleite(const std::string &schatzText) = 0;

    // The battle window `Schlacht`, showing a battle the rules have computed.
    // "OK" is its only way out: it runs `ok` (the change of strengths and
    // the window that follows, which opens over the battle) and then closes
    // the window.
    virtual void schlacht(const SchlachtBericht &bericht, const Fenster &ok) = 0;

    // The victory choices `Result1` after a won campaign: 1 withdraw, 2
    // plunder, 3 try to conquer, chosen with "OK"; 0 when the player closed
    // the window with its close box, which withdraws as well.
    virtual int siegWahl(const SiegLage &lage) = 0;

    // The invasion result `Result2` ("Ein fremdes Heer im Reich"): shows the
    // text the rules computed when it opened; returns when the player closes it.
    virtual void result2(const std::string &text) = 0;

    // The year turn announces the new year before its first window opens and
    // shows the busy pointer while it works; windowless callers ignore both.
    virtual void jahrAnzeigen(int16_t /*jahr*/) {}
    virtual void beschaeftigt(bool /*an*/) {}
    // Steps of the turn that change the score show it at once, before the
    // turn's later boxes open.
    virtual void scoreAnzeigen(int32_t /*score*/) {}
};

// The shape of every menu command that a refusal can keep shut: the refusal
// is shown instead of the window. Returns whether the window opened.
inline bool verweigernOderOeffnen(Dialoge &d, const std::optional<Meldung> &verweigert, const Fenster &fenster) {
    if (verweigert) {
        d.meldung(*verweigert);
        return false;
    }
    fenster();
    return true;
}

}  // namespace keltosar
