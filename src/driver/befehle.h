// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "engine/base/schieberegler.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {
class Wiederherstellung;
}

namespace keltosar::driver {

struct Lauf {
    Spielstand &s;
    Zufall &z;
    SkriptDialoge &d;
    // The recovery of a scenario that keeps one, as the game keeps it after
    // every year turn; nullptr in every other.
    Wiederherstellung *wiederherstellung = nullptr;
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

// Every command, room by room.
const std::vector<Befehl> &befehle();

// The commands of each room, in driver/befehle_<room>.cpp.
std::vector<Befehl> spielBefehle();         // new game, year turn, name, length, save, load, history
std::vector<Befehl> innenpolitikBefehle();  // revenue, expenses, sale, transfer, loan, independence
std::vector<Befehl> handelBefehle();        // trade agreements and their list
std::vector<Befehl> friedenBefehle();       // peace offers
std::vector<Befehl> zufallsBefehle();       // a whole game played at random
std::vector<Befehl> kriegBefehle();         // declarations, war list, army, campaign

// --- What the rooms' commands share -----------------------------------------

// A name as the player can type it into a name box.
std::string namensEingabe(const Json &j, const std::string &wo);
// A game length the dialogs know: 100, 250, 500 or 1000.
int32_t spieldauerWert(const Json &j, const std::string &wo);
// A slider position: the slider itself cannot go beyond its ends.
int32_t reglerWert(const Json &j, const std::string &wo, const Schieberegler &r);
// A land as the player picks it from a list: by its name.
int landNachName(const Json &j, const std::string &wo);
// Stops the scenario when a list does not offer the land it picks.
void inListe(const Spielstand &s, const std::vector<int> &liste, int land, const char *welche);

// One press of a dialog's button: a land name, or "" (nullopt) for the
// entry the list selects on its own.
std::optional<int> landWahl(const Json &j, const std::string &wo);
// The presses of a dialog's button, one per entry: one entry or an array of them.
std::vector<std::optional<int>> landWahlen(const Json &j, const std::string &wo);
// The land one press acts on: the chosen land, which the list must offer,
// or the list's own selection (its first entry, 0 when it is empty).
int gewaehltesLand(const Spielstand &s, const std::vector<int> &liste, const std::optional<int> &wahl,
                   const char *welche);

// One entry of "befehle": a command name, or {"befehl": name, ...arguments}.
Aktion befehlPruefen(const Json &eintrag, const std::string &wo);

// What the start dialog hands to the new game: the name as typed and the
// chosen length; unset values keep the dialog's defaults.
struct Startdialog {
    std::optional<std::string> spielername;
    std::optional<int32_t> spieldauer;
};
Startdialog startdialogPruefen(Argumente &a);
// The start dialog filled in and closed with "Los geht's !".
void startdialogAusfuellen(Lauf &l, const Startdialog &start);

}  // namespace keltosar::driver
