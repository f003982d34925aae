// SPDX-License-Identifier: GPL-3.0-or-later
// Texts: the game keeps UTF-8 in memory and counts characters, not bytes;
// files are Windows-1252, converted only at the file boundary.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace keltosar {

inline constexpr std::string_view kZeilenumbruch = "\r\n";

// Number of characters (code points) of a UTF-8 text.
std::size_t zeichenAnzahl(std::string_view utf8);

// The first n characters of a UTF-8 text.
std::string ersteZeichen(std::string_view utf8, std::size_t n);

// Without leading blanks; without leading and trailing blanks.
std::string_view ohneFuehrendeLeerzeichen(std::string_view text);
std::string_view getrimmt(std::string_view text);

// Windows-1252 <-> UTF-8. A character that Windows-1252 cannot hold makes the
// conversion fail rather than silently lose data.
std::optional<std::string> nachWindows1252(std::string_view utf8);
std::string ausWindows1252(std::string_view bytes);

// Whether a code point can be written as one Windows-1252 byte.
bool inWindows1252(char32_t zeichen);

// A key that sorts German names as a reader expects: case ignored, umlauts
// as their base letters, "ß" as "ss" ("Ägypten" before "Arabien").
std::string sortierSchluessel(std::string_view utf8);

// Splits a UTF-8 text into code points; invalid bytes become U+FFFD.
std::u32string codepunkte(std::string_view utf8);
std::string alsUtf8(std::u32string_view zeichen);

}  // namespace keltosar
