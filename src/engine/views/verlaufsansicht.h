// SPDX-License-Identifier: GPL-3.0-or-later
// What the "Verlauf" window and the "Jahrbuch" show of the reign's history:
// the series, their panels, the values in German number format, and the
// figures as CSV for the export.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/state/verlauf.h"

namespace keltosar {

enum class Reihe { Score, Kasse, Schatz, Einwohner, Stimmung, Laender, Soldaten, Streitwagen, Kriege, Handel };

struct ReihenInfo {
    Reihe reihe;
    const char *name;    // the check box and the value list
    const char *objekt;  // the check box's object name
    int tafel;           // the panel it is drawn in (kVerlaufsTafeln)
};

// Series of very different sizes each get a panel of their own scale; series
// that are read together share one.
inline constexpr std::array<const char *, 7> kVerlaufsTafeln = {"Score",  "Geld", "Einwohner",        "Stimmung",
                                                                "Länder", "Heer", "Kriege und Handel"};

inline constexpr std::array<ReihenInfo, 10> kVerlaufsReihen = {{
    {Reihe::Score, "Score", "ReiheScore", 0},
    {Reihe::Kasse, "Kasse Babyloniens", "ReiheKasse", 1},
    {Reihe::Schatz, "Schatz des Reiches", "ReiheSchatz", 1},
    {Reihe::Einwohner, "Einwohner des Reiches", "ReiheEinwohner", 2},
    {Reihe::Stimmung, "Stimmung", "ReiheStimmung", 3},
    {Reihe::Laender, "Länder im Reich", "ReiheLaender", 4},
    {Reihe::Soldaten, "Soldaten", "ReiheSoldaten", 5},
    {Reihe::Streitwagen, "Streitwagen", "ReiheStreitwagen", 5},
    {Reihe::Kriege, "Kriege", "ReiheKriege", 6},
    {Reihe::Handel, "Handelsabkommen", "ReiheHandel", 6},
}};

// The value drawn; the mood's level (kKeineStimmung in a year without one).
int64_t reihenWert(const VerlaufZahlen &z, Reihe r);
// Whether the series has a value in that year (the mood may have none).
bool hatWert(const VerlaufZahlen &z, Reihe r);
// As the player reads it: "2.000.000 $", "198.000", "mit großer Hoffnung",
// "–" for a mood the report did not name.
std::string reihenWertText(const VerlaufZahlen &z, Reihe r);
// "1650 v. Chr."
std::string jahrAngabe(int32_t jahr);
// The title of the exported chart: whose reign, and which years
// ("Verlauf des Reiches unter Schatzkanzler Sumu-abum, 1699 bis 1650 v. Chr.").
std::string verlaufTitel(const Verlauf &v, const std::string &spieler);
// The axis label of a value in a panel: money and counts grouped, the mood's words.
std::string achsenText(Reihe r, int64_t wert);

// One line per year: German (";" between fields) or plain (","), with a
// header line, CR LF line ends, UTF-8 with a byte order mark so spreadsheets
// read the umlauts. Every figure is a whole number, so no decimal separator
// is ever needed; the mood appears as its level and its words.
std::string verlaufCsv(const Verlauf &v, bool deutsch);

}  // namespace keltosar
