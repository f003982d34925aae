// SPDX-License-Identifier: GPL-3.0-or-later
// The reign's history: one row of the figures the player sees for every year
// turn, and the report text that year added, kept whole. The year turn adds
// the rows; the windows, the driver and the companion file only read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keltosar {

// The mood as the report names it, from the worst words to the best;
// kKeineStimmung when no mood paragraph was written that year (a game lost
// or bankrupt before the mood step).
inline constexpr int kKeineStimmung = -1;
inline constexpr int kStimmungsStufen = 8;

// The words of the report's mood sentence that tell a level apart ("mit
// großer Wut" .. "euphorisch"); "" for kKeineStimmung.
const char *stimmungsWorte(int stufe);

struct VerlaufZahlen {
    int32_t jahr = 0;
    int64_t score = 0;
    int64_t kasse = 0;                  // Babylonia's treasury
    int64_t schatz = 0;                 // the realm's treasure sum
    int64_t einwohner = 0;              // the realm's population
    int32_t stimmung = kKeineStimmung;  // 0 (great anger) .. 7 (euphoric)
    int32_t laender = 0;                // lands in the realm
    int64_t soldaten = 0;
    int64_t streitwagen = 0;
    int32_t kriege = 0;  // wars running
    int32_t handel = 0;  // trade agreements running
    // A year the history lost (its file could not be written then): its year
    // is known, none of its figures.
    bool fehlt = false;
    bool operator==(const VerlaufZahlen &) const = default;
};

struct VerlaufJahr {
    VerlaufZahlen zahlen;
    std::string bericht;            // the paragraphs the year added, newest first, as the report shows them
    bool berichtVerworfen = false;  // dropped to keep the history within its bound
    bool operator==(const VerlaufJahr &) const = default;
};

// The report texts of all years together stay below this many bytes; beyond
// it the oldest years' texts are dropped (their rows stay), so a reign of a
// thousand years of wars cannot make the companion file or the memory grow
// without end.
inline constexpr std::size_t kVerlaufTextGrenze = std::size_t{8} * 1024 * 1024;
// More rows than years a game can have played; beyond it the oldest go.
inline constexpr std::size_t kVerlaufHoechstJahre = 4096;

// Where a history was last saved, as its writer (persist/verlaufsdatei) left
// that file: the next save there adds only the years since, as long as the
// file still holds exactly those bytes and no older year changed here. Plain
// data.
struct VerlaufAblage {
    std::string pfad;       // the companion file
    uint64_t umbau = 0;     // `Verlauf::umbau()` when it was written
    std::size_t jahre = 0;  // the years the file holds
    uint64_t stempel = 0;   // `Verlauf::stempel(jahre)` when it was written
    // The checksum run over every byte of the file so far: its state, the
    // bytes not yet a whole word, and the count of bytes.
    uint64_t summe = 0;
    std::string rest;
    uint64_t laenge = 0;
};

class Verlauf {
public:
    explicit Verlauf(std::size_t textGrenze = kVerlaufTextGrenze);

    // Adds a year at the end (newest last) and keeps the bounds.
    void anhaengen(VerlaufJahr jahr);
    void leeren();

    const std::vector<VerlaufJahr> &jahre() const { return jahre_; }
    bool empty() const { return jahre_.empty(); }
    std::size_t textBytes() const { return textBytes_; }
    std::size_t textGrenze() const { return textGrenze_; }
    // How many of the oldest years lost their text to the bound.
    std::size_t verworfen() const;

    // How far the report had been written when the last year was recorded
    // (`Bericht::geschrieben`), so the next year takes exactly what came since.
    uint64_t berichtMarke = 0;
    // What the report had gained since the last year when the game was
    // saved, given back by its load (which starts a new report): the next
    // year takes it after what came since.
    std::string offen;

    // Where this history was last saved by the player (or the automatic
    // save); only good while `umbau()` is what it was then.
    std::optional<VerlaufAblage> ablage;
    // Changes whenever years already recorded change (a text dropped for
    // the bound, the oldest year gone, everything cleared, cut back): a file
    // written before no longer holds these years and is written anew. Every
    // history gets values no other one had, and a copy shares them.
    uint64_t umbau() const { return umbau_; }
    // What tells the first `n` years of this history from those of another
    // one that only shares an older past with it (a copy that went on its
    // own way): the stamp every year gets when it is added; 0 for none.
    uint64_t stempel(std::size_t n) const { return n == 0 || n > stempel_.size() ? 0 : stempel_[n - 1]; }
    // Whether a file `a` describes holds exactly the first years of this history.
    bool fortsetzungVon(const VerlaufAblage &a) const {
        return a.umbau == umbau_ && a.jahre <= jahre_.size() && a.stempel == stempel(a.jahre);
    }
    // Keeps only the oldest `n` years, as a history that runs on past its
    // saved game is cut back to it.
    void kuerzen(std::size_t n);

    bool operator==(const Verlauf &o) const { return jahre_ == o.jahre_; }

private:
    std::vector<VerlaufJahr> jahre_;
    std::size_t textBytes_ = 0;
    std::size_t textGrenze_;
    std::vector<uint64_t> stempel_;
    uint64_t umbau_;
};

}  // namespace keltosar
