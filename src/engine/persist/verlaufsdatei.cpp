// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/persist/verlaufsdatei.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

#include "engine/persist/datei.h"
#include "engine/state/spielstand.h"

namespace keltosar {

namespace {

// The seed and the multiplier shared by the byte-wise hash of version 1 and the word-wise checksum
// of the later versions; changing either makes every history already on disk fail its checksum.
constexpr uint64_t kFnvBasis = 14695981039346656037ULL;
constexpr uint64_t kFnvPrimzahl = 1099511628211ULL;

// Version 1: a chain of one multiplication per byte, which bounds its speed.
uint64_t fnv1a(std::string_view bytes) {
    uint64_t h = kFnvBasis;
    for (const char c : bytes) {
        // The byte goes through unsigned char, so a byte from 0x80 up is mixed in as 128 to 255
        // and not sign-extended into the high bits; each byte is XORed in before the
        // multiplication, so swapping two bytes changes the result.
        h ^= static_cast<unsigned char>(c);
        h *= kFnvPrimzahl;
    }
    return h;
}

// Versions 2 and 3: one step per eight bytes; the shift carries the high
// bits, which a multiplication never moves down, into the low ones. It runs
// over the bytes as they come, so that a file that grows at its end is
// sealed again without reading what it held.
class Pruefsummer {
public:
    // A new summer starts from the seed with no bytes pending; the second constructor resumes from
    // the state stored after the last save, so feeding it only the appended bytes gives the same
    // sum as running over the whole file.
    Pruefsummer() = default;
    explicit Pruefsummer(const VerlaufAblage &a) : h_(a.summe), rest_(a.rest), laenge_(a.laenge) {}

    // The length counts the bytes before they are used. A partial word left by an earlier call is
    // topped up first. Example: with 3 bytes pending and 10 new, 5 complete the word, which is
    // stepped, and the other 5 become the new rest.
    void weiter(std::string_view bytes) {
        laenge_ += bytes.size();
        if (!rest_.empty()) {
            const std::size_t n = std::min(8 - rest_.size(), bytes.size());
            rest_.append(bytes.substr(0, n));
            bytes.remove_prefix(n);
            // Still short of a whole word: the bytes wait in rest_ for the next call.
            if (rest_.size() < 8) return;
            schritt(wort(rest_));
            rest_.clear();
        }
        // Whole words go straight through and fewer than eight bytes are left over, so the same
        // bytes split over several calls give the same state as one call.
        for (; bytes.size() >= 8; bytes.remove_prefix(8)) schritt(wort(bytes.substr(0, 8)));
        rest_.assign(bytes);
    }
    // The checksum of every byte so far: the last word filled up with zero
    // bytes, then the count of bytes.
    uint64_t summe() const {
        // Works on a copy, so the running state stays open for more bytes. An empty rest steps a
        // zero word, and the length comes last, so inputs that differ only by trailing zero bytes
        // ("ab" and "ab" plus a zero byte) still get different sums.
        Pruefsummer fertig = *this;
        fertig.schritt(wort(rest_));
        fertig.schritt(laenge_);
        return fertig.h_;
    }
    // What a history remembers of the file it was saved to or read from,
    // this checksum run over every byte of it.
    VerlaufAblage ablage(std::string pfad, const Verlauf &v) const {
        // Keeps the unfinished state (h_, rest_, laenge_), not the final sum, so a later append
        // can continue the checksum; the year count, v.umbau() and the stamp are what
        // fortsetzungVon later compares to decide whether appending is allowed.
        return {std::move(pfad), v.umbau(), v.jahre().size(), v.stempel(v.jahre().size()), h_, rest_, laenge_};
    }
    // Compares the unfinished state, so it tells whether exactly the same bytes were consumed up
    // to the same point.
    bool gleich(const VerlaufAblage &a) const { return h_ == a.summe && rest_ == a.rest && laenge_ == a.laenge; }

private:
    // Reads up to eight bytes as a little-endian number on every platform: memcpy only for a full
    // word on a little-endian machine, otherwise byte k goes to bits 8k. A short input leaves the
    // high bytes zero, which is the padding summe() relies on.
    static uint64_t wort(std::string_view acht) {
        uint64_t w = 0;
        if (acht.size() == 8 && std::endian::native == std::endian::little) {
            std::memcpy(&w, acht.data(), 8);
            return w;
        }
        for (std::size_t k = 0; k < acht.size(); ++k) w |= uint64_t{static_cast<unsigned char>(acht[k])} << (8U * k);
        return w;
    }
    // The XOR, the multiplication and the fold by 29 places, in this order, are part of the
    // format: any change alters every checksum of versions 2 to 4.
    void schritt(uint64_t w) {
        h_ = (h_ ^ w) * kFnvPrimzahl;
        h_ ^= h_ >> 29U;
    }

    // After each call of weiter, rest_ holds the bytes not yet forming a word, and laenge_ counts
    // every byte ever passed in.
    uint64_t h_ = kFnvBasis;
    std::string rest_;
    uint64_t laenge_ = 0;
};

// 24 characters hold any int64_t in decimal with its sign, so to_chars cannot run out of room; the
// function returns aus so that appends can be chained after it.
std::string &zahlAnhaengen(std::string &aus, int64_t wert) {
    std::array<char, 24> ziffern{};
    const auto [ende, fehler] = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    return aus.append(ziffern.data(), ende);
}

// Always sixteen lowercase digits with leading zeros kept: siegelLesen takes exactly sixteen
// lowercase characters and checksum lines are compared as text, so neither the width nor the case
// may change.
std::string hex16(uint64_t wert) {
    std::array<char, 16> ziffern{};
    for (std::size_t k = 0; k < ziffern.size(); ++k) {
        ziffern[ziffern.size() - 1 - k] = "0123456789abcdef"[wert & 0xFU];
        wert >>= 4U;
    }
    return {ziffern.begin(), ziffern.end()};
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool gueltigesUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        // Reports are mostly ASCII: eight bytes at a time while no byte has its high bit.
        while (s.size() - i >= 8) {
            uint64_t acht = 0;
            // memcpy avoids an unaligned read; the mask tests the high bit of all eight bytes at
            // once, whatever the byte order.
            std::memcpy(&acht, s.data() + i, 8);
            if ((acht & 0x8080808080808080ULL) != 0) break;
            i += 8;
        }
        if (i == s.size()) break;
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        uint32_t cp = 0;
        if (b < 0x80U) {
            ++i;
            continue;
        }
        // Lead bytes C0 and C1 could only begin overlong two-byte forms and F5 to FF lie beyond
        // U+10FFFF, so they fall to the refusal below, as do stray continuation bytes 80 to BF.
        if (b >= 0xC2U && b <= 0xDFU) {
            n = 1;
            cp = b & 0x1FU;
        } else if (b >= 0xE0U && b <= 0xEFU) {
            n = 2;
            cp = b & 0x0FU;
        } else if (b >= 0xF0U && b <= 0xF4U) {
            n = 3;
            cp = b & 0x07U;
        } else {
            return false;
        }
        // n continuation bytes must follow the lead byte. Example: a lead E2 two bytes before the
        // end leaves s.size() - i equal to 2, which is not more than n = 2, so one is missing.
        if (s.size() - i <= n) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0U) != 0x80U) return false;
            cp = (cp << 6U) | (f & 0x3FU);
        }
        // Overlong three- and four-byte forms are caught by their lowest code point. Example: E0
        // 80 80 decodes to 0 and is refused; ED A0 80 decodes to U+D800, a surrogate, and is
        // refused too.
        if ((n == 2 && cp < 0x800U) || (n == 3 && cp < 0x10000U) || cp > 0x10FFFFU || (cp >= 0xD800U && cp <= 0xDFFFU))
            return false;
        i += n + 1;
    }
    return true;
}

// The 1-based line a read fault was found on and its reason, handed up unchanged into the read
// report.
struct Fehler {
    int zeile;
    std::string grund;
};

// A whole number in plain decimal, optional minus, no blanks, no plus.
std::optional<int64_t> ganzLesen(std::string_view text) {
    // Twenty characters hold the longest int64_t with its sign; longer text is refused before
    // parsing.
    if (text.empty() || text.size() > 20) return std::nullopt;
    // Leading zeros are refused so that each number has one written form: "007", "-0" and "-05"
    // fail, "0" passes. from_chars refuses a plus sign on its own.
    if (text.size() > 1 && (text[0] == '0' || (text[0] == '-' && text[1] == '0'))) return std::nullopt;
    int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // from_chars refuses a value beyond int64_t, and the end check refuses anything after the
    // digits, such as a blank or a CR.
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

// Walks the bytes once, by lines or by counted runs of bytes, and counts the LFs passed so that
// every error names the line where it was found.
class Leser {
public:
    explicit Leser(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its LF; nullopt when no LF follows.
    std::optional<std::string_view> zeile() {
        // A last line with no LF after it is never returned: a file cut inside a line reads as
        // ending before it.
        const auto lf = bytes_.find('\n', pos_);
        if (lf == std::string_view::npos) return std::nullopt;
        const std::string_view z = bytes_.substr(pos_, lf - pos_);
        pos_ = lf + 1;
        ++zeile_;
        return z;
    }
    std::optional<std::string_view> bytes(std::size_t n) {
        // A run longer than what is left is refused without moving on; LFs inside the run are
        // counted so the line numbers after a report stay right.
        if (bytes_.size() - pos_ < n) return std::nullopt;
        const std::string_view b = bytes_.substr(pos_, n);
        pos_ += n;
        for (const char *p = b.data(), *ende = b.data() + b.size();
             (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)))) != nullptr; ++p)
            ++zeile_;
        return b;
    }
    // The 1-based number of the line the next zeile() will return.
    int nummer() const { return zeile_ + 1; }
    std::size_t pos() const { return pos_; }
    bool amEnde() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int zeile_ = 0;
};

// Each year's row: eleven figures and then the report length.
constexpr std::size_t kFelder = 12;

// Fields are split at single blanks, so two blanks or a blank at the end make an empty field that
// ganzLesen refuses. A thirteenth field is refused before it is stored, so the array is never
// written beyond its end.
std::optional<Fehler> zeileLesen(std::string_view z, int nummer, std::array<int64_t, kFelder> &felder) {
    std::size_t feld = 0;
    std::size_t start = 0;
    while (true) {
        const auto blank = z.find(' ', start);
        const std::string_view teil =
            z.substr(start, blank == std::string_view::npos ? z.size() - start : blank - start);
        if (feld == kFelder) return Fehler{nummer, "more than twelve numbers"};
        const auto wert = ganzLesen(teil);
        if (!wert) return Fehler{nummer, "not a whole number: field " + std::to_string(feld + 1)};
        felder[feld++] = *wert;
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (feld != kFelder) return Fehler{nummer, "fewer than twelve numbers"};
    return std::nullopt;
}

bool innerhalb(int64_t wert, int64_t von, int64_t bis) { return wert >= von && wert <= bis; }

std::optional<Fehler> pruefen(const std::array<int64_t, kFelder> &f, int nummer) {
    constexpr int64_t k32min = std::numeric_limits<int32_t>::min();
    constexpr int64_t k32max = std::numeric_limits<int32_t>::max();
    // A total over all lands may reach kLaender times the largest int32_t, so its bound is that
    // product, which still fits in int64_t.
    constexpr int64_t kSumme = int64_t{kLaender} * k32max;
    struct Bereich {
        const char *name;
        int64_t von, bis;
    };
    // The ranges follow the order of the fields in a row, the same order jahreAnhaengen writes;
    // the twelfth field, the report length, is checked apart because -1 marks a dropped report.
    static constexpr std::array<Bereich, kFelder - 1> bereiche = {{
        {"year", std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()},
        {"score", k32min, k32max},
        {"treasury", k32min, k32max},
        {"treasure sum", -kSumme, kSumme},
        {"population", 0, kSumme},
        {"mood", kKeineStimmung, kStimmungsStufen - 1},
        {"lands", 0, kLaender},
        {"soldiers", 0, k32max},
        {"chariots", 0, k32max},
        {"wars", 0, 5},
        {"trade agreements", 0, 5},
    }};
    for (std::size_t k = 0; k < bereiche.size(); ++k)
        if (!innerhalb(f[k], bereiche[k].von, bereiche[k].bis))
            return Fehler{nummer, std::string(bereiche[k].name) + " out of range"};
    // The upper bound of a report's length is the text bound of a history, so a file cannot
    // announce a report larger than one the program would keep.
    if (!innerhalb(f[11], -1, static_cast<int64_t>(kVerlaufTextGrenze)))
        return Fehler{nummer, "report length out of range"};
    return std::nullopt;
}

}  // namespace

std::filesystem::path verlaufPfad(const std::filesystem::path &spielstand) {
    std::filesystem::path p = spielstand;
    // The companion is the game's full name with the history ending appended, its own extension
    // kept.
    return p += kVerlaufEndung;
}

std::filesystem::path verlaufBeiseitePfad(const std::filesystem::path &spielstand) {
    std::filesystem::path p = verlaufPfad(spielstand);
    // The history's path with ".alt" appended.
    return p += ".alt";
}

std::filesystem::path alterVerlaufPfad(const std::filesystem::path &spielstand) {
    std::filesystem::path p = spielstand;
    // The extension is replaced by the history ending; a name that already ends in it gets the
    // ending twice, so the path never falls on the given file itself.
    if (p.extension() == kVerlaufEndung) return p += kVerlaufEndung;
    return p.replace_extension(kVerlaufEndung);
}

uint64_t spielstandFingerabdruck(std::string_view bytes) {
    // The fingerprint is the word-wise checksum over all of the bytes given, with the same padding
    // and length step as the history's checksum.
    Pruefsummer summe;
    summe.weiter(bytes);
    return summe.summe();
}

namespace {

// Suffix of a row for a year known to have been played without its figures; with the year before
// it the row is the year, a blank and the word.
constexpr std::string_view kFehlt = " fehlt";

// The rows of the years from `ab` on, each with its text.
void jahreAnhaengen(std::string &aus, const Verlauf &v, std::size_t ab) {
    for (std::size_t k = ab; k < v.jahre().size(); ++k) {
        const VerlaufJahr &j = v.jahre()[k];
        const VerlaufZahlen &z = j.zahlen;
        // A missing year has no figures and no report, which is the form jahreLesen accepts when
        // gaps are allowed.
        if (z.fehlt) {
            zahlAnhaengen(aus, z.jahr).append(kFehlt).push_back('\n');
            continue;
        }
        // Eleven figures, each followed by a blank, then the report length as the twelfth field:
        // -1 for a dropped report, else its byte count, then the report and one LF. The reader
        // takes exactly that many bytes, so a report may hold LFs of its own.
        for (const int64_t wert : {int64_t{z.jahr}, z.score, z.kasse, z.schatz, z.einwohner, int64_t{z.stimmung},
                                   int64_t{z.laender}, z.soldaten, z.streitwagen, int64_t{z.kriege}, int64_t{z.handel}})
            zahlAnhaengen(aus, wert).push_back(' ');
        if (j.berichtVerworfen) {
            aus.append("-1\n");
            continue;
        }
        zahlAnhaengen(aus, static_cast<int64_t>(j.bericht.size())).push_back('\n');
        aus.append(j.bericht).push_back('\n');
    }
}

// A player's name as a seal holds it: the rest of its line, so no line end.
std::string siegelName(std::string_view name) {
    // CR and LF become blanks because the name runs to the end of the seal's line; a name that is
    // not valid UTF-8 becomes "?", since siegelLesen refuses anything else.
    std::string aus(name);
    std::replace_if(
        aus.begin(), aus.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return gueltigesUtf8(aus) ? aus : std::string("?");
}

// Seals what `aus` holds from `ab` on: the game it belongs to, then the
// checksum line of every byte before it, which then runs on over the line
// itself.
void versiegeln(std::string &aus, std::size_t ab, Pruefsummer &summe, const VerlaufSiegel &siegel) {
    // Fingerprint, game length and name, in the order siegelLesen reads them.
    aus.append("spielstand ").append(hex16(siegel.spielstand)).push_back(' ');
    zahlAnhaengen(aus, siegel.dauer).push_back(' ');
    aus.append(siegelName(siegel.spieler)).push_back('\n');
    // Cut back to whole characters within the bound, so the reader takes it.
    std::string_view offen(siegel.offen);
    // Cut to the bound first, then byte by byte until valid, so a multi-byte character split at
    // the bound goes as a whole.
    if (offen.size() > kVerlaufTextGrenze) offen = offen.substr(0, kVerlaufTextGrenze);
    while (!offen.empty() && !gueltigesUtf8(offen)) offen.remove_suffix(1);
    aus.append("offen ").append(std::to_string(offen.size())).push_back('\n');
    // An empty open text has no text line, as the reader takes bytes only for a count above zero.
    if (!offen.empty()) aus.append(offen).push_back('\n');
    // Everything from `ab` up to the checksum line goes into the sum before it is printed; the
    // checksum line itself is added afterwards, so the next supplement's checksum covers it too,
    // as verlaufLesen counts it.
    summe.weiter(std::string_view(aus).substr(ab));
    const std::size_t pruef = aus.size();
    aus.append("pruefsumme ").append(hex16(summe.summe())).push_back('\n');
    summe.weiter(std::string_view(aus).substr(pruef));
}

std::string ganzerText(const Verlauf &v, Pruefsummer &summe, const VerlaufSiegel &siegel) {
    std::string aus;
    // Room for the report bytes, about 64 bytes per row and 128 for the header and the seal, an
    // estimate to spare regrowing.
    aus.reserve(v.textBytes() + v.jahre().size() * 64 + 128);
    // Header: the version marker, then the year count; the reader expects both in this order on
    // the first two lines.
    aus.append(kVerlaufKennung).append("\njahre ").append(std::to_string(v.jahre().size())).append("\n");
    jahreAnhaengen(aus, v, 0);
    versiegeln(aus, 0, summe, siegel);
    return aus;
}

}  // namespace

std::string verlaufText(const Verlauf &v, const VerlaufSiegel &siegel) {
    // A fresh summer, so the checksum covers this file alone from its first byte.
    Pruefsummer summe;
    return ganzerText(v, summe, siegel);
}

VerlaufSchreibauftrag verlaufAuftrag(const Verlauf &v, const std::filesystem::path &pfad, const VerlaufSiegel &siegel,
                                     const std::optional<VerlaufAblage> &ablage) {
    VerlaufSchreibauftrag auftrag;
    auftrag.pfad = pfad;
    const std::string ziel = pfad.string();
    // Appending is chosen only when the stored state was left at this very path and the history
    // has only grown since; vorher keeps the expected state so the file can be checked before
    // anything is added.
    if (ablage && ablage->pfad == ziel && v.fortsetzungVon(*ablage)) {
        auftrag.vorher = ablage;
        // Example: 12 years stored and 14 now gives "nachtrag 2"; with no new year it is "nachtrag
        // 0", and only the new seal is added.
        auftrag.bytes = "nachtrag " + std::to_string(v.jahre().size() - ablage->jahre) + "\n";
        jahreAnhaengen(auftrag.bytes, v, ablage->jahre);
        // Resumes from the stored state, so the new checksum line covers the old file plus the
        // supplement without rereading it.
        Pruefsummer summe(*ablage);
        versiegeln(auftrag.bytes, 0, summe, siegel);
        auftrag.nachher = summe.ablage(ziel, v);
        return auftrag;
    }
    // The whole file: the first save of this history here, or an older year changed.
    Pruefsummer summe;
    auftrag.bytes = ganzerText(v, summe, siegel);
    auftrag.nachher = summe.ablage(ziel, v);
    return auftrag;
}

VerlaufSchreibfehler verlaufAusfuehren(const VerlaufSchreibauftrag &a) {
    if (a.vorher) {
        const VerlaufAblage &vorher = *a.vorher;
        // The check handed to anhaengenWennUnveraendert recomputes the checksum state over the
        // content it is given and compares it with the state stored after the last save.
        const auto unveraendert = [&vorher](std::string_view inhalt) {
            Pruefsummer nachgerechnet;
            nachgerechnet.weiter(inhalt);
            return nachgerechnet.gleich(vorher);
        };
        if (anhaengenWennUnveraendert(a.pfad, vorher.laenge, unveraendert, a.bytes))
            return VerlaufSchreibfehler::Keiner;
        // After a failure the place is looked at again, to tell a place that may not be written
        // (Platz) from a failed write.
        return beschreibbar(platzVon(a.pfad)) ? VerlaufSchreibfehler::Schreiben : VerlaufSchreibfehler::Platz;
    }
    // A whole file is written only where the place allows it, before any byte is written.
    if (!beschreibbar(platzVon(a.pfad))) return VerlaufSchreibfehler::Platz;
    if (atomarSchreiben(a.pfad, a.bytes)) return VerlaufSchreibfehler::Keiner;
    return beschreibbar(platzVon(a.pfad)) ? VerlaufSchreibfehler::Schreiben : VerlaufSchreibfehler::Platz;
}

VerlaufSchreibfehler verlaufSpeichern(const Verlauf &v, const std::filesystem::path &pfad, const VerlaufSiegel &siegel,
                                      std::optional<VerlaufAblage> &ablage) {
    VerlaufSchreibauftrag auftrag = verlaufAuftrag(v, pfad, siegel, ablage);
    VerlaufSchreibfehler fehler = verlaufAusfuehren(auftrag);
    // A file no longer as it was left (or not there) is written whole.
    if (fehler != VerlaufSchreibfehler::Keiner && auftrag.vorher) {
        auftrag = verlaufAuftrag(v, pfad, siegel, std::nullopt);
        fehler = verlaufAusfuehren(auftrag);
    }
    // The stored state mirrors the file only after a successful write; after any failure it is
    // cleared, so the next save writes the whole file rather than appending to something unknown.
    if (fehler == VerlaufSchreibfehler::Keiner)
        ablage = std::move(auftrag.nachher);
    else
        ablage.reset();
    return fehler;
}

namespace {

// Reads `anzahl` rows into `neu`, the years running down as the game's do.
std::optional<Fehler> jahreLesen(Leser &l, int64_t anzahl, bool luecken, Verlauf &neu, std::optional<int64_t> &vorjahr,
                                 std::size_t &verworfen) {
    // Reused for every row; zeileLesen sets all twelve fields or fails, so no value carries over
    // from an earlier row.
    std::array<int64_t, kFelder> f{};
    for (int64_t k = 0; k < anzahl; ++k) {
        const int nummer = l.nummer();
        const auto z = l.zeile();
        if (!z) return Fehler{nummer, "the file ends before all years were read"};
        VerlaufJahr jahr;
        // Gap rows exist only in sealed files; in older versions such a row is parsed as figures
        // and refused.
        if (luecken && z->ends_with(kFehlt)) {
            const auto j = ganzLesen(z->substr(0, z->size() - kFehlt.size()));
            if (!j || !innerhalb(*j, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()))
                return Fehler{nummer, "year out of range"};
            // The years may not rise from one row to the next, across supplements as well, since
            // the caller keeps vorjahr between calls; equal years pass.
            if (vorjahr && *j > *vorjahr) return Fehler{nummer, "the years do not run as the game does"};
            vorjahr = *j;
            jahr.zahlen.jahr = static_cast<int32_t>(*j);
            jahr.zahlen.fehlt = true;
            neu.anhaengen(std::move(jahr));
            continue;
        }
        if (auto fz = zeileLesen(*z, nummer, f)) return fz;
        if (auto fp = pruefen(f, nummer)) return fp;
        if (vorjahr && f[0] > *vorjahr) return Fehler{nummer, "the years do not run as the game does"};
        vorjahr = f[0];
        jahr.zahlen = {static_cast<int32_t>(f[0]),
                       f[1],
                       f[2],
                       f[3],
                       f[4],
                       static_cast<int32_t>(f[5]),
                       static_cast<int32_t>(f[6]),
                       f[7],
                       f[8],
                       static_cast<int32_t>(f[9]),
                       static_cast<int32_t>(f[10])};
        // -1 marks a dropped report; the count lets verlaufLesen see whether the new history
        // dropped any more text while rows were appended.
        if (f[11] < 0) {
            jahr.berichtVerworfen = true;
            ++verworfen;
        } else {
            const auto text = l.bytes(static_cast<std::size_t>(f[11]));
            if (!text) return Fehler{l.nummer(), "the file ends inside a report"};
            // nummer + 1 is the line the report starts on, right after its row.
            if (!gueltigesUtf8(*text)) return Fehler{nummer + 1, "a report is not UTF-8"};
            jahr.bericht = std::string(*text);
            // Exactly one LF must follow the counted bytes, so the next line is empty. Example:
            // length 5 with "Hallo" and LF passes; with "Hallo!" and LF the rest is "!" and the
            // file is refused.
            const int nach = l.nummer();
            const auto rest = l.zeile();
            if (!rest || !rest->empty()) return Fehler{nach, "a report does not end where its length says"};
        }
        neu.anhaengen(std::move(jahr));
    }
    return std::nullopt;
}

// A count after its keyword ("jahre 12", "nachtrag 1") within its bounds.
std::optional<int64_t> anzahlLesen(std::optional<std::string_view> zeile, std::string_view wort, int64_t von) {
    // `von` is 0 or 1: sealed files may hold an empty supplement, version 3 may not. Each count is
    // bounded by kVerlaufHoechstJahre; the running total is checked by the caller.
    if (!zeile || !zeile->starts_with(wort)) return std::nullopt;
    const auto anzahl = ganzLesen(zeile->substr(wort.size()));
    if (!anzahl || !innerhalb(*anzahl, von, static_cast<int64_t>(kVerlaufHoechstJahre))) return std::nullopt;
    return anzahl;
}

// "offen 123": a length of text within the history's bound.
std::optional<int64_t> anzahlText(std::optional<std::string_view> zeile, std::string_view wort) {
    if (!zeile || !zeile->starts_with(wort)) return std::nullopt;
    const auto anzahl = ganzLesen(zeile->substr(wort.size()));
    // Bounded by kVerlaufTextGrenze, the same bound versiegeln cuts the open text to.
    if (!anzahl || !innerhalb(*anzahl, 0, static_cast<int64_t>(kVerlaufTextGrenze))) return std::nullopt;
    return anzahl;
}

// "spielstand <16 hex> <game length> <name>"
std::optional<VerlaufSiegel> siegelLesen(std::optional<std::string_view> zeile) {
    constexpr std::string_view kWort = "spielstand ";
    // The keyword, sixteen hex digits, a blank and at least one more character must be there, so
    // `rest` below is never empty when front() is read.
    if (!zeile || !zeile->starts_with(kWort) || zeile->size() < kWort.size() + 18) return std::nullopt;
    const std::string_view hex = zeile->substr(kWort.size(), 16);
    VerlaufSiegel siegel;
    for (const char c : hex) {
        // Only lowercase digits count, as hex16 writes them.
        const auto ziffer = std::string_view("0123456789abcdef").find(c);
        if (ziffer == std::string_view::npos) return std::nullopt;
        siegel.spielstand = (siegel.spielstand << 4U) | ziffer;
    }
    std::string_view rest = zeile->substr(kWort.size() + 16);
    if (rest.front() != ' ') return std::nullopt;
    rest.remove_prefix(1);
    // The game length ends at the first blank after it; everything after that blank, blanks
    // included, is the player's name, which may be empty.
    const auto blank = rest.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto dauer = ganzLesen(rest.substr(0, blank));
    if (!dauer || !innerhalb(*dauer, 0, std::numeric_limits<int32_t>::max())) return std::nullopt;
    siegel.dauer = static_cast<int32_t>(*dauer);
    siegel.spieler = std::string(rest.substr(blank + 1));
    if (!gueltigesUtf8(siegel.spieler)) return std::nullopt;
    return siegel;
}

}  // namespace

VerlaufLesebericht verlaufLesen(std::string_view bytes, Verlauf &v, const std::filesystem::path *herkunft) {
    VerlaufLesebericht bericht;
    // A failed read reports no seals and leaves v untouched, as the new history is only moved in
    // at the end.
    const auto fehler = [&](int zeile, std::string grund) {
        bericht.zeile = zeile;
        bericht.grund = std::move(grund);
        bericht.siegel.clear();
        return bericht;
    };
    Leser l(bytes);
    const auto kennung = l.zeile();
    if (kennung == kVerlaufKennung)
        bericht.version = 4;
    else if (kennung == kVerlaufKennung3)
        bericht.version = 3;
    else if (kennung == kVerlaufKennung2)
        bericht.version = 2;
    else if (kennung == kVerlaufKennung1)
        bericht.version = 1;
    else
        return fehler(1, "not a history file of version 1 to 4");
    // Version 1 checks each part with the byte-wise hash; version 3 and later may carry
    // supplements; only version 4 has seals, open text and gap rows.
    const bool version1 = bericht.version == 1;
    const bool nachtraege = bericht.version >= 3;
    const bool gesiegelt = bericht.version >= 4;
    const auto kopf = l.zeile();
    constexpr std::string_view kJahre = "jahre ";
    if (!kopf || !kopf->starts_with(kJahre)) return fehler(2, "the year count is missing");
    const auto anzahl = anzahlLesen(kopf, kJahre, 0);
    if (!anzahl) return fehler(2, "year count out of range");

    // Built apart with v's text bound, so a failure anywhere leaves v as it was.
    Verlauf neu(v.textGrenze());
    std::optional<int64_t> vorjahr;
    std::size_t verworfenGelesen = 0;
    if (auto f = jahreLesen(l, *anzahl, gesiegelt, neu, vorjahr, verworfenGelesen)) return fehler(f->zeile, f->grund);
    Pruefsummer summe;
    std::size_t bisher = 0;
    int64_t gelesen = *anzahl;
    while (true) {
        if (gesiegelt) {
            const int nummer = l.nummer();
            auto siegel = siegelLesen(l.zeile());
            if (!siegel) return fehler(nummer, "the saved game this history belongs to is not named");
            // The seal records how many years the history held at that save, which verlaufZuordnen
            // uses to cut back to it.
            siegel->jahre = neu.jahre().size();
            const int offenZeile = l.nummer();
            const auto offen = anzahlText(l.zeile(), "offen ");
            if (!offen) return fehler(offenZeile, "the report's open text is not counted");
            if (*offen > 0) {
                const auto text = l.bytes(static_cast<std::size_t>(*offen));
                if (!text) return fehler(l.nummer(), "the file ends inside the report's open text");
                if (!gueltigesUtf8(*text)) return fehler(offenZeile + 1, "the report's open text is not UTF-8");
                siegel->offen = std::string(*text);
                const int nach = l.nummer();
                const auto rest = l.zeile();
                if (!rest || !rest->empty())
                    return fehler(nach, "the report's open text does not end where its length says");
            }
            bericht.siegel.push_back(std::move(*siegel));
        }
        // The checksum line starts at summeBis: the sum covers the bytes from `bisher` up to it,
        // then the line itself is added, matching versiegeln.
        const std::size_t summeBis = l.pos();
        const int nummer = l.nummer();
        const auto zeile = l.zeile();
        constexpr std::string_view kSumme = "pruefsumme ";
        if (!zeile || !zeile->starts_with(kSumme)) return fehler(nummer, "the checksum is missing");
        const std::string_view inhalt = bytes.substr(bisher, summeBis - bisher);
        // Version 1 has one seal and a checksum of its own.
        if (!version1) summe.weiter(inhalt);
        // Version 1 compares the byte-wise hash of this part alone; the later versions compare the
        // running checksum of every byte before this line, over all supplements.
        if (zeile->substr(kSumme.size()) != hex16(version1 ? fnv1a(inhalt) : summe.summe()))
            return fehler(nummer, "the checksum does not match: the file is damaged");
        if (!version1) summe.weiter(bytes.substr(summeBis, l.pos() - summeBis));
        bisher = l.pos();
        // A file must end right after a checksum line; anything else has to be a supplement.
        if (l.amEnde()) break;
        // Versions 3 and 4 grow at their end: each save adds the years since,
        // sealed again over the whole file.
        if (!nachtraege) return fehler(nummer + 1, "bytes after the checksum");
        // Version 3 supplements add at least one year; sealed ones may add none, as a save with no
        // new year still adds a seal.
        const auto mehr = anzahlLesen(l.zeile(), "nachtrag ", gesiegelt ? 0 : 1);
        if (!mehr) return fehler(nummer + 1, "bytes after the checksum that are no supplement of years");
        gelesen += *mehr;
        // The total of announced years may not pass what a history keeps, and the seal count is
        // bounded too, so a file of empty supplements cannot grow without end.
        if (gelesen > static_cast<int64_t>(kVerlaufHoechstJahre)) return fehler(nummer + 1, "too many years");
        if (bericht.siegel.size() > kVerlaufHoechstJahre * 4) return fehler(nummer + 1, "too many seals");
        if (auto f = jahreLesen(l, *mehr, gesiegelt, neu, vorjahr, verworfenGelesen)) return fehler(f->zeile, f->grund);
    }

    // Only a history that is exactly the file (no text dropped for the bound
    // while reading) may grow it.
    if (herkunft != nullptr && gesiegelt && neu.jahre().size() == static_cast<std::size_t>(gelesen) &&
        neu.verworfen() == verworfenGelesen) {
        neu.ablage = summe.ablage(herkunft->string(), neu);
    }
    // berichtMarke is not in the file; it is carried over from the history that was there.
    neu.berichtMarke = v.berichtMarke;
    v = std::move(neu);
    bericht.gelesen = true;
    return bericht;
}

VerlaufZuordnung verlaufZuordnen(const VerlaufLesebericht &gelesen, const Verlauf &v, const VerlaufSiegel &spiel,
                                 const VerlaufZahlen &jetzt) {
    const auto &jahre = v.jahre();
    // An unsealed history fits only when its last row is the game's year; otherwise it counts as
    // another game's.
    if (gelesen.siegel.empty()) {
        const bool endetImJahr = !jahre.empty() && jahre.back().zahlen.jahr == jetzt.jahr;
        return {endetImJahr ? VerlaufPasst::Ganz : VerlaufPasst::Fremd, jahre.size(), {}};
    }

    const auto &siegel = gelesen.siegel;
    // From the newest seal back: when the last seal names this game the whole history fits; an
    // earlier one means the history ran on past this save, so it is cut to the years that seal
    // recorded, its open text restored.
    for (std::size_t k = siegel.size(); k-- > 0;) {
        if (siegel[k].spielstand != spiel.spielstand) continue;
        if (k + 1 == siegel.size()) return {VerlaufPasst::Ganz, jahre.size(), siegel[k].offen};
        return {VerlaufPasst::Gekuerzt, siegel[k].jahre, siegel[k].offen};
    }
    // No seal of this very file: the history of a save whose companion could
    // not be written with it, if it is the same player's reign of the same
    // length and its row of the game's year shows the game's own figures
    // (those no command between two years changes but a battle).
    const VerlaufSiegel &letztes = siegel.back();
    if (letztes.dauer != spiel.dauer || letztes.spieler != spiel.spieler) return {VerlaufPasst::Fremd, 0, {}};
    // Years run down, so a last row above the game's year means the history stops before the game:
    // all rows are kept and the years between are marked as missing.
    if (jahre.empty() || jahre.back().zahlen.jahr > jetzt.jahr) return {VerlaufPasst::Luecke, jahre.size(), {}};
    // Otherwise the row of the game's year must show its score, population and lands; a match
    // keeps the rows up to it, a mismatch or a gap row makes it another game's.
    for (std::size_t r = 0; r < jahre.size(); ++r) {
        const VerlaufZahlen &z = jahre[r].zahlen;
        if (z.jahr != jetzt.jahr) continue;
        if (z.fehlt || z.score != jetzt.score || z.einwohner != jetzt.einwohner || z.laender != jetzt.laender) break;
        return {r + 1 == jahre.size() ? VerlaufPasst::Ganz : VerlaufPasst::Gekuerzt, r + 1, {}};
    }
    return {VerlaufPasst::Fremd, 0, {}};
}

void verlaufAnpassen(Verlauf &v, const VerlaufZuordnung &z, int32_t jahr) {
    // The open text always comes from the match, and it is empty for a foreign or unsealed
    // history.
    v.offen = z.offen;
    switch (z.passt) {
        case VerlaufPasst::Ganz:
            return;
        case VerlaufPasst::Fremd:
            v.leeren();
            return;
        case VerlaufPasst::Gekuerzt:
        case VerlaufPasst::Luecke:
            break;
    }
    // The mark is saved here and set again at the end, so cutting back and filling gaps leave it
    // as it was.
    const uint64_t marke = v.berichtMarke;
    v.kuerzen(z.behalten);
    // A cut history no longer matches its file, so the next save writes the whole file.
    v.ablage.reset();
    // The years from the last one recorded down to the game's own are known
    // to have been played, but not how; a new game's first year is 1699.
    int32_t fehlt = v.empty() ? kStartjahr - 1 : v.jahre().back().zahlen.jahr - 1;
    // No more rows than a history keeps: the older ones would go at once.
    if (int64_t{fehlt} - jahr >= static_cast<int64_t>(kVerlaufHoechstJahre)) {
        v.leeren();
        fehlt = jahr + static_cast<int32_t>(kVerlaufHoechstJahre) - 1;
    }
    for (; fehlt >= jahr; --fehlt) {
        VerlaufJahr lueckenjahr;
        lueckenjahr.zahlen.jahr = fehlt;
        lueckenjahr.zahlen.fehlt = true;
        v.anhaengen(std::move(lueckenjahr));
    }
    v.berichtMarke = marke;
}

}  // namespace keltosar
