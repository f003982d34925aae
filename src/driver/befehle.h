// The player's commands a scenario can give, by the names of the game's
// actions. Each entry checks its arguments when the scenario is read and
// returns the action to run later, so a bad command stops the scenario
// before anything has happened.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/skriptdialoge.h"
#include "driver/werte.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar::driver {

struct Lauf {
    Spielstand &s;
    Zufall &z;
    SkriptDialoge &d;
};

using Aktion = std::function<void(Lauf &)>;

// The members of one command object (or of "neu"), read one by one; whatever
// is left unread at the end is an unknown argument.
class Argumente {
public:
    // `wer` names the command or member in messages, `wo` is its place.
    Argumente(const Json &objekt, std::string wer, std::string wo)
        : objekt_(objekt), wer_(std::move(wer)), wo_(std::move(wo)) {}

    // nullptr when the member is absent.
    const Json *optional(const std::string &name);
    const Json &pflicht(const std::string &name);
    std::string wo(const std::string &name) const { return wo_ + "." + name; }
    // Refuses every member that no optional() or pflicht() asked for.
    void fertig() const;

private:
    const Json &objekt_;
    std::string wer_;
    std::string wo_;
    std::vector<std::string> bekannt_;
};

struct Befehl {
    std::string_view name;
    std::function<Aktion(Argumente &)> pruefen;
};

const std::vector<Befehl> &befehle();

// One entry of "befehle": a command name, or {"befehl": name, ...arguments}.
Aktion befehlPruefen(const Json &eintrag, const std::string &wo);

// What the start dialog hands to the new game: the name as typed and the
// chosen length; unset values keep the dialog's defaults.
struct Startdialog {
    std::optional<std::string> spielername;
    std::optional<int32_t> spieldauer;
};
Startdialog startdialogPruefen(Argumente &a);
// "Los geht's !" followed by the new game.
void startdialogSpielen(Lauf &l, const Startdialog &start);

}  // namespace keltosar::driver
