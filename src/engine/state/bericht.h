// SPDX-License-Identifier: GPL-3.0-or-later
// The annual report: one text, newest paragraph first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

namespace keltosar {

class Spielstand;

// The report as the pieces it was written in, newest first, each with its
// character count, so that adding a paragraph and the yearly cut touch only
// the pieces they change; the text is made when it is read. Every piece but
// the oldest ends in a line break or the cut's dots, so each starts at a
// character boundary and the counts add up to the count of the whole text.
class Bericht {
public:
    Bericht() = default;
    explicit Bericht(std::string text);
    Bericht &operator=(std::string text);

    // The paragraph and two line breaks go in front.
    void voranstellen(std::string_view absatz) { voranstellen({absatz}); }
    // The same for a paragraph made of parts, joined once into its piece.
    void voranstellen(std::initializer_list<std::string_view> teile);
    // A report longer than 18,600 characters keeps its first 17,594 and ends with "  ....".
    void kuerzen();

    std::string text() const;
    std::size_t zeichen() const { return zeichen_; }
    std::size_t bytes() const { return bytes_; }
    bool empty() const { return bytes_ == 0; }
    // The text's first n bytes (all of it when shorter).
    std::string anfang(std::size_t n) const;
    // Bytes put in front since the text was last set; the cut does not lower
    // it, so the history can tell what a year added.
    uint64_t geschrieben() const { return geschrieben_; }

private:
    struct Stueck {
        std::string text;
        std::size_t zeichen = 0;
    };
    void vorne(std::string text);

    std::deque<Stueck> stuecke_;  // newest first
    std::size_t zeichen_ = 0;
    std::size_t bytes_ = 0;
    uint64_t geschrieben_ = 0;
};

// "======   Jahres-Report des Jahres 1699 v. Chr.   ======"
std::string jahresKopf(int jahr);

// Puts the paragraph in front of the report, followed by two line breaks.
void berichtHinzufuegen(Spielstand &s, std::string_view absatz);
// The same for a paragraph made of parts: the year turn writes dozens a year,
// and joining the parts once spares a string for every "+".
void berichtHinzufuegen(Spielstand &s, std::initializer_list<std::string_view> teile);

// A report longer than 18,600 characters keeps its first 17,594 and ends with "  ....".
void berichtKuerzen(Bericht &bericht);

// The paragraph of the chancellor's appointment, written at every new game and name change.
std::string ernennungsAbsatz(const Spielstand &s);

}  // namespace keltosar
