// SPDX-License-Identifier: GPL-3.0-or-later
// What the world map and the situation window show: who rules which land,
// every war and agreement of Babylonia in plain words, its army and the
// limit the army window would accept, its loan, and each condition of a
// campaign. Built only from what the player can find out in the game
// already; no hidden figure (a land's strength or walls) is shown.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/state/spielstand.h"

namespace keltosar {

// One war slot as the player knows it.
struct KriegsLage {
    int platz = 0;  // 1..5
    int feind = 0;  // land index of the enemy realm
    std::string feindName;
    int16_t zustand = 0;      // row 2 of the war table
    std::string zustandText;  // the state in plain words, and whether a campaign may go now
    // The enemy's lands a campaign could reach now, sorted by name (empty
    // unless the war is open and the enemy borders Babylonia's realm).
    std::vector<int> ziele;
    bool bereit = false;  // "Feld&zug" would march against this enemy now (`feldzugBereit`)
};

// One trade slot: a running agreement or an offer waiting for its answer.
struct HandelsLage {
    int platz = 0;
    int partner = 0;
    std::string partnerName;
    int16_t jahre = 0;  // years left, or 11 for a pending offer
    bool angebot = false;
    std::string text;
};

// A realm: its head (an independent land) and every land it rules.
struct ReichsLage {
    int haupt = 0;
    std::string hauptName;
    std::vector<int> laender;  // in the order of its Machtbereich
    bool babylonien = false;
};

struct LandLage {
    int reich = 0;       // head of the realm the land belongs to (0: none)
    int16_t krieg = 0;   // state of Babylonia's war with that realm, 0 when at peace
    int16_t handel = 0;  // Babylonia's trade slot with this land: years left, 11 offered, 0 none
    // One line on the land for the map's tooltip and for screen readers:
    // name and code, whose realm, war and trade.
    std::string text;
};

struct Weltlage {
    int16_t jahr = 0;
    std::vector<ReichsLage> reiche;            // Babylonia's first, then by the head's name
    std::array<LandLage, kLaender> laender{};  // land 1 is element 0
    std::vector<KriegsLage> kriege;            // slot order
    std::vector<HandelsLage> handel;           // slot order

    const LandLage &land(int i) const { return laender.at(static_cast<std::size_t>(i - 1)); }
};

Weltlage weltlage(const Spielstand &s);

// A war's state in plain words ("Offener Krieg", ...); an open war says
// whether the campaign command would march against this enemy now.
std::string kriegsZustandText(const Spielstand &s, int feind, int16_t zustand);

struct Bedingung {
    std::string text;
    bool erfuellt = false;
};

struct Lagebericht {
    int16_t jahr = 0;

    int32_t infanteristen = 0;
    int32_t offiziere = 0;
    int32_t streitwagen = 0;
    int64_t kostenProJahr = 0;  // pay and rent the next year turn charges
    int32_t aeckerProJahr = 0;  // acres the officers take each year
    int32_t maxInfanteristen = 0;
    int32_t maxStreitwagen = 0;
    std::vector<std::string> armeeZeilen;  // the army and its limit, with the reason

    std::vector<KriegsLage> kriege;
    std::vector<HandelsLage> handel;
    std::string anleihe;  // the running loan, or that there is none

    std::vector<Bedingung> feldzug;  // each condition of a campaign, in the order the command asks
    // The answer "Feld&zug" gives now, as its message box says it; empty when
    // the target window would open with at least one target.
    std::string feldzugAntwort;
};

Lagebericht lagebericht(const Spielstand &s);

}  // namespace keltosar
