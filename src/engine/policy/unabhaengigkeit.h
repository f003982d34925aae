// SPDX-License-Identifier: GPL-3.0-or-later
// Releasing a province of Babylonia's realm into independence: its treasury
// stays with Babylonia, the palace gives up the province's share of the
// palace land, and the chancellor loses 200 points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/dialoge.h"
#include "engine/state/spielstand.h"

namespace keltosar {

inline constexpr const char *kUnabhaengigkeitTitel = "Provinz die Unabhängigkeit schenken";

// The menu command refuses a realm of Babylonia alone; nullopt when the window may open.
std::optional<Meldung> unabhaengigkeitVerweigert(const Spielstand &s);

// The provinces the list offers: the realm without Babylonia, sorted by name.
std::vector<int> provinzenNachName(const Spielstand &s);

struct Freigabe {
    std::optional<Meldung> meldung;  // the refusal of an empty list
    bool freigegeben = false;
};

// "Unabhängigkeit schenken" with `provinz` selected (0 when the list is
// empty). Asks the player first; on Yes the province becomes a realm of its
// own, its treasury goes to Babylonia, the score falls by 200, the palace
// land shrinks by the province's share, Babylonia's realm is rebuilt without
// it and the report says so. A land that is no province of Babylonia is not
// asked about and changes nothing.
Freigabe unabhaengigkeitSchenken(Spielstand &s, Dialoge &d, int provinz);

}  // namespace keltosar
