// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/persist/einstellungen.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/base/text.h"
#include "engine/persist/datei.h"

namespace keltosar {

namespace {
// A line counts as a number when, blanks aside, it is one decimal number.
std::optional<double> alsZahl(std::string_view zeile) {
    zeile = getrimmt(zeile);
    // from_chars takes no leading plus, so "+1" would fail without this step.
    if (!zeile.empty() && zeile.front() == '+') zeile.remove_prefix(1);
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(zeile.data(), zeile.data() + zeile.size(), wert);
    // Trailing characters such as "1x" fail the end check, and an empty line, including one that
    // held only a plus sign, is refused.
    if (fehler != std::errc() || ende != zeile.data() + zeile.size() || zeile.empty()) return std::nullopt;
    // from_chars also reads "nan" and "inf", which are no numbers of this file.
    if (!std::isfinite(wert)) return std::nullopt;
    return wert;
}

// Any nonzero value counts as on and is stored as -1, so "1", "0.5" and "-3" all read as on.
int16_t alsFlag(double wert) { return wert == 0.0 ? int16_t{0} : int16_t{-1}; }
}  // namespace

Optionen einstellungenLesen(const std::filesystem::path &pfad) {
    const auto inhalt = dateiLesen(pfad, kEinstellungenHoechstGroesse);
    if (!inhalt) return {};
    return einstellungenAusText(*inhalt);
}

Optionen einstellungenAusText(std::string_view text) {
    const auto z = zeilen(text);
    // Fewer than two lines, say a file holding only "-1", gives the defaults for both options, not
    // only the second.
    if (z.size() < 2) return {};
    const auto erste = alsZahl(z[0]);
    const auto zweite = alsZahl(z[1]);
    if (!erste || !zweite) return {};
    return {alsFlag(*erste), alsFlag(*zweite)};
}

std::string einstellungenText(const Optionen &o) {
    std::string inhalt;
    inhalt += o.Flag01 != 0 ? "-1\r\n" : "0\r\n";
    inhalt += o.Flag02 != 0 ? "-1\r\n" : "0\r\n";
    return inhalt;
}

bool einstellungenSchreiben(const std::filesystem::path &pfad, const Optionen &o) {
    // The write goes through a temporary file, so a failure leaves the old settings as they were.
    return atomarSchreiben(pfad, einstellungenText(o));
}

}  // namespace keltosar
