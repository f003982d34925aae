// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/views/verlaufsansicht.h"

#include "engine/base/zahlen.h"

namespace keltosar {

// Every series is widened to 64 bits for the chart and the CSV; the final return covers a value
// outside the listed enumerators.
int64_t reihenWert(const VerlaufZahlen &z, Reihe r) {
    switch (r) {
        case Reihe::Score:
            return z.score;
        case Reihe::Kasse:
            return z.kasse;
        case Reihe::Schatz:
            return z.schatz;
        case Reihe::Einwohner:
            return z.einwohner;
        case Reihe::Stimmung:
            return z.stimmung;
        case Reihe::Laender:
            return z.laender;
        case Reihe::Soldaten:
            return z.soldaten;
        case Reihe::Streitwagen:
            return z.streitwagen;
        case Reihe::Kriege:
            return z.kriege;
        case Reihe::Handel:
            return z.handel;
    }
    return 0;
}

bool hatWert(const VerlaufZahlen &z, Reihe r) {
    // A lost year has no value in any series; the mood series is also empty when no mood paragraph
    // was written.
    return !z.fehlt && (r != Reihe::Stimmung || z.stimmung != kKeineStimmung);
}

std::string jahrAngabe(int32_t jahr) { return std::to_string(jahr) + " v. Chr."; }

// Years are appended newest last, so front is the first recorded. Example: only 1699 gives ", 1699
// v. Chr.", while 1700 through 1650 gives ", 1700 bis 1650 v. Chr.".
std::string verlaufTitel(const Verlauf &v, const std::string &spieler) {
    std::string titel = "Verlauf des Reiches unter Schatzkanzler " + spieler;
    const auto &jahre = v.jahre();
    if (jahre.empty()) return titel;
    const int32_t erstes = jahre.front().zahlen.jahr;
    const int32_t letztes = jahre.back().zahlen.jahr;
    titel += ", ";
    if (erstes != letztes) titel += std::to_string(erstes) + " bis ";
    return titel + jahrAngabe(letztes);
}

std::string achsenText(Reihe r, int64_t wert) {
    // Mood axis values are shown as the report's words, money series in money format, all others
    // grouped.
    if (r == Reihe::Stimmung) return stimmungsWorte(static_cast<int>(wert));
    if (r == Reihe::Kasse || r == Reihe::Schatz) return geldFormat(wert);
    return gruppiert(wert);
}

std::string reihenWertText(const VerlaufZahlen &z, Reihe r) {
    // A dash marks a missing value, so a real zero stays distinguishable.
    if (!hatWert(z, r)) return "–";
    return achsenText(r, reihenWert(z, r));
}

std::string verlaufCsv(const Verlauf &v, bool deutsch) {
    // Semicolons suit German spreadsheets, where the comma is the decimal separator.
    const char trenner = deutsch ? ';' : ',';
    // A UTF-8 byte order mark comes first, so spreadsheet programs read the umlauts correctly.
    std::string aus = "\xEF\xBB\xBF";
    aus += "Jahr (v. Chr.)";
    for (const ReihenInfo &r : kVerlaufsReihen) {
        aus += trenner;
        aus += r.reihe == Reihe::Stimmung ? "Stimmung (Stufe 0-7)" : r.name;
        // Mood takes two columns, the level number and its words, so the header adds the second
        // title here.
        if (r.reihe == Reihe::Stimmung) (aus += trenner) += "Stimmung";
    }
    // Lines end in CR LF, including the header.
    aus += "\r\n";
    for (const VerlaufJahr &j : v.jahre()) {
        aus += std::to_string(j.zahlen.jahr);
        for (const ReihenInfo &r : kVerlaufsReihen) {
            aus += trenner;
            if (hatWert(j.zahlen, r.reihe)) aus += std::to_string(reihenWert(j.zahlen, r.reihe));
            // A year without a mood paragraph gets an empty level and, through stimmungsWorte,
            // empty words.
            if (r.reihe == Reihe::Stimmung && !j.zahlen.fehlt) (aus += trenner) += stimmungsWorte(j.zahlen.stimmung);
            // A lost year still writes the second mood separator, so every row keeps the header's
            // column count.
            if (r.reihe == Reihe::Stimmung && j.zahlen.fehlt) aus += trenner;
        }
        aus += "\r\n";
    }
    return aus;
}

}  // namespace keltosar
