// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/verlauf.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace keltosar {

// Index 0 holds the worst words and 7 the best; any level outside 0..7, kKeineStimmung among them,
// yields an empty string.
const char *stimmungsWorte(int stufe) {
    static constexpr std::array<const char *, kStimmungsStufen> worte = {
        "mit großer Wut", "weitgehend hoffnungslos", "ziemlich entnervt",   "ohne viel Palaver",
        "mit Spannung",   "durchaus positiv",        "mit großer Hoffnung", "euphorisch",
    };
    if (stufe < 0 || stufe >= kStimmungsStufen) return "";
    return worte[static_cast<std::size_t>(stufe)];
}

namespace {

// One source for the stamps of every history, so that no two share one but
// by copying.
uint64_t neuerStempel() {
    // The counter is shared by every history and thread; it is pre-incremented, so stamps start at
    // 1 and never equal the 0 that stempel() reserves for none.
    static std::atomic<uint64_t> zaehler{0};
    return ++zaehler;
}

}  // namespace

// A fresh umbau value means no two separately built histories can pass each other's
// fortsetzungVon.
Verlauf::Verlauf(std::size_t textGrenze) : textGrenze_(textGrenze), umbau_(neuerStempel()) {}

void Verlauf::anhaengen(VerlaufJahr jahr) {
    // A year handed in already marked as dropped has its text cleared, so it adds nothing to
    // textBytes_.
    if (jahr.berichtVerworfen) jahr.bericht.clear();
    textBytes_ += jahr.bericht.size();
    jahre_.push_back(std::move(jahr));
    stempel_.push_back(neuerStempel());
    // Example: a 4097th row gives weg = 1. Its text bytes are subtracted before the erase, and the
    // stamps are erased alongside so stempel_ stays parallel to jahre_.
    if (jahre_.size() > kVerlaufHoechstJahre) {
        const auto weg = static_cast<std::ptrdiff_t>(jahre_.size() - kVerlaufHoechstJahre);
        for (auto it = jahre_.begin(); it != jahre_.begin() + weg; ++it) textBytes_ -= it->bericht.size();
        jahre_.erase(jahre_.begin(), jahre_.begin() + weg);
        stempel_.erase(stempel_.begin(), stempel_.begin() + weg);
        // The first years changed, so a file written before must be written anew.
        umbau_ = neuerStempel();
    }
    // Oldest texts first; the newest year keeps its text even when it alone is
    // beyond the bound, since the player has not read it yet.
    for (std::size_t i = 0; textBytes_ > textGrenze_ && i + 1 < jahre_.size(); ++i) {
        VerlaufJahr &alt = jahre_[i];
        // Already dropped years hold no bytes to release.
        if (alt.berichtVerworfen) continue;
        textBytes_ -= alt.bericht.size();
        alt.bericht = std::string();
        alt.berichtVerworfen = true;
        // Dropping a recorded text changes that year, so any earlier save no longer matches.
        umbau_ = neuerStempel();
    }
}

// The text bound is kept; everything tied to recorded years, the report mark and the save
// location, is reset.
void Verlauf::leeren() {
    jahre_.clear();
    stempel_.clear();
    textBytes_ = 0;
    berichtMarke = 0;
    offen.clear();
    ablage.reset();
    umbau_ = neuerStempel();
}

void Verlauf::kuerzen(std::size_t n) {
    // Nothing to cut, so umbau stays the same and an earlier save still matches.
    if (n >= jahre_.size()) return;
    for (auto it = jahre_.begin() + static_cast<std::ptrdiff_t>(n); it != jahre_.end(); ++it)
        textBytes_ -= it->bericht.size();
    jahre_.erase(jahre_.begin() + static_cast<std::ptrdiff_t>(n), jahre_.end());
    stempel_.resize(n);
    umbau_ = neuerStempel();
}

// Counts every flagged year wherever it stands, not only a leading run.
std::size_t Verlauf::verworfen() const {
    return static_cast<std::size_t>(
        std::count_if(jahre_.begin(), jahre_.end(), [](const VerlaufJahr &j) { return j.berichtVerworfen; }));
}

}  // namespace keltosar
