// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/base/text.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace keltosar {

namespace {

// Code points of the bytes 0x80..0x9F. The five bytes Windows-1252 leaves
// unused map to the C1 controls of the same number, as Windows itself does,
// so that any file survives a round trip byte for byte.
constexpr std::array<char32_t, 32> kCp1252Oben = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char32_t kErsatz = 0xFFFD;

void anhaengenUtf8(std::string &ziel, char32_t c) {
    if (c < 0x80) {
        ziel += static_cast<char>(c);
    } else if (c < 0x800) {
        ziel += static_cast<char>(0xC0 | (c >> 6));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        ziel += static_cast<char>(0xE0 | (c >> 12));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ziel += static_cast<char>(0xF0 | (c >> 18));
        ziel += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        ziel += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ziel += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one code point at position i and moves i past it.
char32_t naechstesZeichen(std::string_view s, std::size_t &i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int folge = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        folge = 1;
        c = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        folge = 2;
        c = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        folge = 3;
        c = b0 & 0x07;
        minimum = 0x10000;
    } else
        return kErsatz;
    for (int k = 0; k < folge; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return kErsatz;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kErsatz;
    return c;
}

std::optional<unsigned char> cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t k = 0; k < kCp1252Oben.size(); ++k)
        if (kCp1252Oben[k] == c) return static_cast<unsigned char>(0x80 + k);
    return std::nullopt;
}

}  // namespace

std::u32string codepunkte(std::string_view utf8) {
    std::u32string ergebnis;
    std::size_t i = 0;
    while (i < utf8.size()) ergebnis += naechstesZeichen(utf8, i);
    return ergebnis;
}

std::string alsUtf8(std::u32string_view zeichen) {
    std::string ergebnis;
    for (char32_t c : zeichen) anhaengenUtf8(ergebnis, c);
    return ergebnis;
}

namespace {
// The bytes of the first `hoechstens` characters and how many characters
// that is. A character takes the bytes naechstesZeichen would read for it:
// its lead byte and as many continuation bytes as the lead announces and
// follow it, whether or not they make a valid code point.
struct Zaehlung {
    std::size_t bytes = 0;
    std::size_t zeichen = 0;
};

Zaehlung zaehlen(std::string_view utf8, std::size_t hoechstens) {
    constexpr uint64_t kHoheBits = 0x8080808080808080ULL;
    const auto *b = reinterpret_cast<const unsigned char *>(utf8.data());
    const std::size_t groesse = utf8.size();
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < groesse && n < hoechstens) {
        // Plain ASCII, most of every text, is one character a byte: counted
        // eight bytes at a time up to the next byte above 0x7F.
        for (uint64_t acht = 0; i + sizeof acht <= groesse && hoechstens - n >= sizeof acht;
             i += sizeof acht, n += sizeof acht) {
            std::memcpy(&acht, b + i, sizeof acht);
            if ((acht & kHoheBits) != 0) break;
        }
        // Then byte by byte up to the next eight-byte boundary of the run.
        const std::size_t bis = std::min(groesse, i + sizeof(uint64_t));
        while (i < bis && n < hoechstens) {
            const unsigned char b0 = b[i++];
            ++n;
            if (b0 < 0xC0) continue;
            int folge = b0 < 0xE0 ? 1 : b0 < 0xF0 ? 2 : b0 < 0xF8 ? 3 : 0;
            while (folge-- > 0 && i < groesse && (b[i] & 0xC0) == 0x80) ++i;
        }
    }
    return {i, n};
}
}  // namespace

std::size_t zeichenAnzahl(std::string_view utf8) { return zaehlen(utf8, utf8.size()).zeichen; }

std::string ersteZeichen(std::string_view utf8, std::size_t n) {
    return std::string(utf8.substr(0, zaehlen(utf8, n).bytes));
}

std::string_view ohneFuehrendeLeerzeichen(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string_view::npos ? std::string_view{} : text.substr(anfang);
}

std::string_view getrimmt(std::string_view text) {
    text = ohneFuehrendeLeerzeichen(text);
    const auto ende = text.find_last_not_of(' ');
    return ende == std::string_view::npos ? std::string_view{} : text.substr(0, ende + 1);
}

std::string sortierSchluessel(std::string_view utf8) {
    std::string schluessel;
    for (char32_t c : codepunkte(utf8)) {
        switch (c) {
            case U'Ä':
            case U'ä':
                schluessel += 'a';
                break;
            case U'Ö':
            case U'ö':
                schluessel += 'o';
                break;
            case U'Ü':
            case U'ü':
                schluessel += 'u';
                break;
            case U'ß':
                schluessel += "ss";
                break;
            default:
                if (c >= U'A' && c <= U'Z')
                    schluessel += static_cast<char>(c - U'A' + 'a');
                else
                    anhaengenUtf8(schluessel, c);
        }
    }
    return schluessel;
}

bool inWindows1252(char32_t zeichen) { return cp1252Byte(zeichen).has_value(); }

std::optional<std::string> nachWindows1252(std::string_view utf8) {
    std::string ergebnis;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = cp1252Byte(naechstesZeichen(utf8, i));
        if (!byte) return std::nullopt;
        ergebnis += static_cast<char>(*byte);
    }
    return ergebnis;
}

std::string ausWindows1252(std::string_view bytes) {
    std::string ergebnis;
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        char32_t c = u;
        if (u >= 0x80 && u < 0xA0) c = kCp1252Oben[u - 0x80];
        anhaengenUtf8(ergebnis, c);
    }
    return ergebnis;
}

}  // namespace keltosar
