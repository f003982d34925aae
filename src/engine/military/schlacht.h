// SPDX-License-Identifier: GPL-3.0-or-later
// A battle between Babylonia's army and an army that an enemy realm raises
// on the spot from its people. It is fought in two situations: Babylonia's
// campaign into an enemy land (`Angreifer` 0) and a foreign army marching
// into the realm (`Angreifer` -1). The caller hands over its orders; the
// whole battle is computed when its window opens, and the window's "OK"
// moves the strengths and hands over to what follows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

namespace keltosar {

// `Sieger` when Babylonia fields no infantry and does not take the field.
inline constexpr float kNichtAngetreten = -1.0F;

// A battle's orders: the head of the enemy realm, the land fought over, and
// who attacks (`kAus` Babylonia's campaign, `kAn` a foreign army marching in).
struct Schlachtbefehl {
    int Gegner = 0;
    int Schlachtfeld = 0;
    int16_t Angreifer = kAus;
};

// Everything the battle window shows, and the figures behind it.
struct SchlachtBericht {
    int Gegner = 0;        // head of the enemy realm
    int Schlachtfeld = 0;  // the land fought over
    int16_t Angreifer = kAus;

    std::string LabelA;   // "Eine Schlacht in Assyrien 1699"
    std::string Label2;   // the enemy's name under its army
    std::string LabelB;   // both deployments, four lines
    std::string LabelC;   // the outcome
    std::string LabelD1;  // "Soldaten:  250", Babylonia's infantry losses
    std::string LabelD2;  // the enemy's
    std::string LabelE1;  // "Streitwagen:  12", or "" when Babylonia has no chariots
    std::string LabelE2;
    // The chariot pictures: a side without chariots gets an empty picture box.
    bool streitwagenBabylon = true;
    bool streitwagenGegner = true;
    // The sound option was on: the battle plays "keltosar.wav".
    bool klang = false;

    int32_t Infanteristen = 0;  // Babylonia's army as it marched out
    int32_t Streitwagen = 0;
    int32_t EinwohnerGegner = 0;
    int32_t EinwohnerReich = 0;
    int32_t SoldatenGegner = 0;
    int32_t StreitwagenGegner = 0;
    float KraftBabylon = 0.0F;  // working strengths after the dice
    float KraftGegner = 0.0F;
    float Sieger = 0.0F;  // the battle ratio; kNichtAngetreten without infantry
    float SiegerStreitwagen = 0.0F;
    int32_t VerlustSoldaten = 0;
    int32_t VerlustSoldatenGegner = 0;
    int32_t VerlustStreitwagen = 0;
    int32_t VerlustStreitwagenGegner = 0;
};

enum class Schlachtausgang { Niederlage, Unentschieden, Sieg };

// Below 0.8 (the absent army included) Babylonia lost, above 1.25 it won.
Schlachtausgang schlachtausgang(float sieger);

// Whether the orders name a battle that can be fought: `Gegner` and
// `Schlachtfeld` are lands and the enemy is not Babylonia.
bool schlachtMoeglich(const Schlachtbefehl &befehl);

// Computes the battle the orders name and applies it: the enemy's army and
// its cost, the strengths, the ratio, the outcome, the losses of soldiers,
// chariots and people on both sides. Reseeds once, then draws r1, r2 only
// when the enemy has chariots, two dice only when Babylonia fields infantry
// and two more dice only then. Opens no window. Requires schlachtMoeglich.
SchlachtBericht schlachtBerechnen(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl);

// "OK": the winner gains 0.25 of strength and the loser gives up as much; a
// draw changes nothing. The strengths are not bounded here.
Schlachtausgang schlachtOk(Spielstand &s, const SchlachtBericht &b);

// The window that follows a battle: the victory choices after a won
// campaign, the invasion result after a lost or unfought defence.
using Folgefenster = std::function<void(const SchlachtBericht &)>;

// The battle window as the game opens it: computes the battle, shows it, and
// on "OK" moves the strengths and then runs `folge`, but only where a window
// follows: a won battle with `Angreifer` 0, a lost or unfought one with
// `Angreifer` -1. The follow-up opens over the battle window, which closes
// after it. nullopt (and nothing happens) when no battle can be fought.
std::optional<SchlachtBericht> schlacht(Spielstand &s, Zufall &z, Dialoge &d, const Schlachtbefehl &befehl,
                                        const Folgefenster &folge);

// Every outcome text a battle can show, so that the window can keep the
// room of the longest.
std::vector<std::string_view> schlachtAusgangsTexte();

}  // namespace keltosar
