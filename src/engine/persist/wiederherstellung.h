// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery: after every year turn the running game is also kept, with
// its history, in a file of its own in the game's folder, so that a crash, a
// kill or a power cut loses at most the year being played. A clean exit
// removes it; a start that finds one left behind by a program that did not
// end cleanly offers to continue that reign.
//
// A running program holds a lock on the folder (released by the system
// however the program ends), so a second program started in the same folder
// neither offers the first one's reign nor keeps a recovery of its own.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/dialoge.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// A reign the recovery keeps, as the question names it.
struct Fortsetzung {
    std::string spieler;
    int32_t jahr = 0;
};

// "Keltosar wurde beim letzten Mal nicht ordnungsgemäß beendet. ..."
Frage fortsetzungsFrage(const Fortsetzung &f);

// The game's side of the recovery, one per program.
class Wiederherstellung {
public:
    explicit Wiederherstellung(Dateiorte orte);
    ~Wiederherstellung();
    Wiederherstellung(const Wiederherstellung &) = delete;
    Wiederherstellung &operator=(const Wiederherstellung &) = delete;

    // Takes the folder's lock; false when another running program holds it,
    // and then this one keeps no recovery and offers none. Temporary files a
    // killed program left of the recovery go.
    bool sperren();
    bool gesperrt() const { return sperre_ >= 0; }

    // The reign a program that did not end cleanly left behind: only under
    // the lock, and only a recovery that reads as a running game.
    std::optional<Fortsetzung> gefunden() const;
    // Continues it: the game and its history as a load takes them; false
    // (and `s` as it was) when it cannot be read after all.
    bool fortsetzen(Spielstand &s) const;

    // After a year turn: the game as it stands and its history, each
    // written safely (the history first) by a worker of its own, so that the
    // player does not wait for the disk; the files are made here, at once.
    // A lost game is no reign to continue, so its recovery goes. False when
    // nothing is to be kept.
    bool sichern(const Spielstand &s);
    // The reign was given up (a new game, a load, a clean exit, "no"): what
    // the worker has not begun is dropped, then the files go.
    void entfernen();
    // Waits until the worker has written everything handed to it.
    void warten();
    // Told on the worker's thread after each year it kept, with that year;
    // for the tests that kill the game and look at what it left.
    std::function<void(int32_t)> nachSichern;

private:
    struct Auftrag {
        VerlaufSchreibauftrag verlauf;
        std::string spiel;
        int32_t jahr = 0;
    };
    void arbeiten();

    Dateiorte orte_;
    int sperre_ = -1;
    // What the history's file will be once the worker is done: the next
    // year is made as its supplement.
    std::optional<VerlaufAblage> ablage_;

    std::mutex mutex_;
    std::condition_variable wecker_;
    std::deque<Auftrag> auftraege_;
    bool beschaeftigt_ = false;
    bool ende_ = false;
    // The worker found the file not as it was left: write it whole next time.
    bool ganzSchreiben_ = false;
    std::thread arbeiter_;
};

}  // namespace keltosar
