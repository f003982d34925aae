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

#include "engine/state/spielstand.h"

namespace keltosar {

namespace {

constexpr uint64_t kFnvBasis = 14695981039346656037ULL;
constexpr uint64_t kFnvPrimzahl = 1099511628211ULL;

// Version 1: a chain of one multiplication per byte, which bounds its speed.
uint64_t fnv1a(std::string_view bytes) {
    uint64_t h = kFnvBasis;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= kFnvPrimzahl;
    }
    return h;
}

// Version 2: one step per eight bytes; the shift carries the high bits,
// which a multiplication never moves down, into the low ones.
uint64_t pruefsumme(std::string_view bytes) {
    uint64_t h = kFnvBasis;
    const auto schritt = [&h](uint64_t wort) {
        h = (h ^ wort) * kFnvPrimzahl;
        h ^= h >> 29U;
    };
    const auto wortAb = [&bytes](std::size_t i, std::size_t n) {
        uint64_t wort = 0;
        for (std::size_t k = 0; k < n; ++k) wort |= uint64_t{static_cast<unsigned char>(bytes[i + k])} << (8U * k);
        return wort;
    };
    std::size_t i = 0;
    for (; bytes.size() - i >= 8; i += 8) {
        uint64_t wort = 0;
        if constexpr (std::endian::native == std::endian::little)
            std::memcpy(&wort, bytes.data() + i, 8);
        else
            wort = wortAb(i, 8);
        schritt(wort);
    }
    schritt(wortAb(i, bytes.size() - i));
    schritt(static_cast<uint64_t>(bytes.size()));
    return h;
}

std::string &zahlAnhaengen(std::string &aus, int64_t wert) {
    std::array<char, 24> ziffern{};
    const auto [ende, fehler] = std::to_chars(ziffern.data(), ziffern.data() + ziffern.size(), wert);
    return aus.append(ziffern.data(), ende);
}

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
        if (s.size() - i <= n) return false;
        for (std::size_t k = 1; k <= n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0U) != 0x80U) return false;
            cp = (cp << 6U) | (f & 0x3FU);
        }
        if ((n == 2 && cp < 0x800U) || (n == 3 && cp < 0x10000U) || cp > 0x10FFFFU || (cp >= 0xD800U && cp <= 0xDFFFU))
            return false;
        i += n + 1;
    }
    return true;
}

struct Fehler {
    int zeile;
    std::string grund;
};

// A whole number in plain decimal, optional minus, no blanks, no plus.
std::optional<int64_t> ganzLesen(std::string_view text) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    if (text.size() > 1 && (text[0] == '0' || (text[0] == '-' && text[1] == '0'))) return std::nullopt;
    int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

class Leser {
public:
    explicit Leser(std::string_view bytes) : bytes_(bytes) {}

    // The next line without its LF; nullopt when no LF follows.
    std::optional<std::string_view> zeile() {
        const auto lf = bytes_.find('\n', pos_);
        if (lf == std::string_view::npos) return std::nullopt;
        const std::string_view z = bytes_.substr(pos_, lf - pos_);
        pos_ = lf + 1;
        ++zeile_;
        return z;
    }
    std::optional<std::string_view> bytes(std::size_t n) {
        if (bytes_.size() - pos_ < n) return std::nullopt;
        const std::string_view b = bytes_.substr(pos_, n);
        pos_ += n;
        for (const char *p = b.data(), *ende = b.data() + b.size();
             (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p)))) != nullptr; ++p)
            ++zeile_;
        return b;
    }
    int nummer() const { return zeile_ + 1; }
    std::size_t pos() const { return pos_; }
    bool amEnde() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int zeile_ = 0;
};

constexpr std::size_t kFelder = 12;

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
    constexpr int64_t kSumme = int64_t{kLaender} * k32max;
    struct Bereich {
        const char *name;
        int64_t von, bis;
    };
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
    if (!innerhalb(f[11], -1, static_cast<int64_t>(kVerlaufTextGrenze)))
        return Fehler{nummer, "report length out of range"};
    return std::nullopt;
}

}  // namespace

std::filesystem::path verlaufPfad(const std::filesystem::path &spielstand) {
    std::filesystem::path p = spielstand;
    if (p.extension() == kVerlaufEndung) return p += kVerlaufEndung;
    return p.replace_extension(kVerlaufEndung);
}

std::string verlaufText(const Verlauf &v) {
    std::string aus;
    aus.reserve(v.textBytes() + v.jahre().size() * 64 + 64);
    aus.append(kVerlaufKennung).append("\njahre ").append(std::to_string(v.jahre().size())).append("\n");
    for (const VerlaufJahr &j : v.jahre()) {
        const VerlaufZahlen &z = j.zahlen;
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
    const std::string summe = hex16(pruefsumme(aus));
    aus.append("pruefsumme ").append(summe).push_back('\n');
    return aus;
}

VerlaufLesebericht verlaufLesen(std::string_view bytes, Verlauf &v) {
    VerlaufLesebericht bericht;
    const auto fehler = [&](int zeile, std::string grund) {
        bericht.zeile = zeile;
        bericht.grund = std::move(grund);
        return bericht;
    };
    Leser l(bytes);
    const auto kennung = l.zeile();
    if (!kennung || (*kennung != kVerlaufKennung && *kennung != kVerlaufKennung1))
        return fehler(1, "not a history file of version 1 or 2");
    const bool version1 = *kennung == kVerlaufKennung1;
    const auto kopf = l.zeile();
    constexpr std::string_view kJahre = "jahre ";
    if (!kopf || !kopf->starts_with(kJahre)) return fehler(2, "the year count is missing");
    const auto anzahl = ganzLesen(kopf->substr(kJahre.size()));
    if (!anzahl || !innerhalb(*anzahl, 0, static_cast<int64_t>(kVerlaufHoechstJahre)))
        return fehler(2, "year count out of range");

    Verlauf neu(v.textGrenze());
    std::optional<int64_t> vorjahr;
    std::array<int64_t, kFelder> f{};
    for (int64_t k = 0; k < *anzahl; ++k) {
        const int nummer = l.nummer();
        const auto z = l.zeile();
        if (!z) return fehler(nummer, "the file ends before all years were read");
        if (auto fz = zeileLesen(*z, nummer, f)) return fehler(fz->zeile, fz->grund);
        if (auto fp = pruefen(f, nummer)) return fehler(fp->zeile, fp->grund);
        if (vorjahr && f[0] > *vorjahr) return fehler(nummer, "the years do not run as the game does");
        vorjahr = f[0];
        VerlaufJahr jahr;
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
        if (f[11] < 0) {
            jahr.berichtVerworfen = true;
        } else {
            const auto text = l.bytes(static_cast<std::size_t>(f[11]));
            if (!text) return fehler(l.nummer(), "the file ends inside a report");
            if (!gueltigesUtf8(*text)) return fehler(nummer + 1, "a report is not UTF-8");
            jahr.bericht = std::string(*text);
            const int nach = l.nummer();
            const auto rest = l.zeile();
            if (!rest || !rest->empty()) return fehler(nach, "a report does not end where its length says");
        }
        neu.anhaengen(std::move(jahr));
    }
    const std::size_t summeBis = l.pos();
    const int nummer = l.nummer();
    const auto summe = l.zeile();
    constexpr std::string_view kSumme = "pruefsumme ";
    if (!summe || !summe->starts_with(kSumme)) return fehler(nummer, "the checksum is missing");
    const std::string_view inhalt = bytes.substr(0, summeBis);
    if (summe->substr(kSumme.size()) != hex16(version1 ? fnv1a(inhalt) : pruefsumme(inhalt)))
        return fehler(nummer, "the checksum does not match: the file is damaged");
    if (!l.amEnde()) return fehler(nummer + 1, "bytes after the checksum");

    neu.berichtMarke = v.berichtMarke;
    v = std::move(neu);
    bericht.gelesen = true;
    return bericht;
}

}  // namespace keltosar
