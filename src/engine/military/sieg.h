// SPDX-License-Identifier: GPL-3.0-or-later
// After a won campaign battle the army stands in the enemy land: it may
// withdraw, devastate and plunder the land, or try to conquer it.
#pragma once

#include <optional>
#include <string>

#include "engine/base/dialoge.h"
#include "engine/base/zufall.h"
#include "engine/military/schlacht.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kSiegTitel = "Eine gewonnene Schlacht";

// The choices of `Result1` (`Wahl`); its close box counts as withdrawing.
inline constexpr int kSiegFensterGeschlossen = 0;
inline constexpr int kAbziehen = 1;
inline constexpr int kPluendern = 2;
inline constexpr int kEroberungsversuch = 3;

// What `Result1` shows when it opens.
struct SiegLage {
    int Schlachtfeld = 0;
    std::string Label1;  // "Die babylonische Armee hat eine Schlacht in ... gewonnen." and the question
};

// The army stands in the battlefield of `befehl`, having beaten its enemy.
SiegLage siegLage(const Spielstand &s, const Schlachtbefehl &befehl);

// Carries out the choice made with "OK" (1 to 3); 0, the close box, is a
// withdrawal without "OK". Plunder and conquest reseed first, draw one
// number, book their results and write their paragraph into the report;
// the returned message shows it. A conquest goes through the realm
// transactions and ends the war when the enemy's only or home land falls.
std::optional<Meldung> siegAusfuehren(Spielstand &s, Zufall &z, const Schlachtbefehl &befehl, int wahl);

// `Result1` as the battle's "OK" opens it: the choice, then its message.
void siegWahlFenster(Spielstand &s, Zufall &z, Dialoge &d, const Schlachtbefehl &befehl);

}  // namespace keltosar
