// SPDX-License-Identifier: GPL-3.0-or-later
// Code lists: texts of two-letter land codes written one after the other
// (Nachbarn, Machtbereich, Grenzlaender), and the few words every rule uses to
// read them. Changing a realm is the business of state/reich.
#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state/laender.h"

namespace keltosar {

// The codes of a list, in stored order, read in place: the list must outlive
// the range. A trailing odd character belongs to no code.
class Codes {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::string_view *;
        using reference = std::string_view;

        iterator() = default;
        iterator(std::string_view liste, std::size_t stelle) : liste_(liste), stelle_(stelle) {}
        std::string_view operator*() const { return liste_.substr(stelle_, 2); }
        iterator &operator++() {
            stelle_ += 2;
            return *this;
        }
        iterator operator++(int) {
            iterator vorher = *this;
            ++*this;
            return vorher;
        }
        bool operator==(const iterator &o) const { return stelle_ == o.stelle_; }

    private:
        std::string_view liste_;
        std::size_t stelle_ = 0;
    };

    explicit Codes(std::string_view liste) : liste_(liste.substr(0, liste.size() / 2 * 2)) {}
    iterator begin() const { return {liste_, 0}; }
    iterator end() const { return {liste_, liste_.size()}; }
    std::size_t size() const { return liste_.size() / 2; }

private:
    std::string_view liste_;
};

// The land indexes of a list, in stored order, read in place; codes of no
// land are left out.
class Laender {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = int;
        using difference_type = std::ptrdiff_t;
        using pointer = const int *;
        using reference = int;

        iterator() = default;
        iterator(Codes::iterator code, Codes::iterator ende) : code_(code), ende_(ende) { ueberspringen(); }
        int operator*() const { return land_; }
        iterator &operator++() {
            ++code_;
            ueberspringen();
            return *this;
        }
        iterator operator++(int) {
            iterator vorher = *this;
            ++*this;
            return vorher;
        }
        bool operator==(const iterator &o) const { return code_ == o.code_; }

    private:
        // Looks each code up once: the land it names is kept for reading.
        void ueberspringen() {
            while (code_ != ende_ && (land_ = LandIndex(*code_)) == 0) ++code_;
        }
        Codes::iterator code_;
        Codes::iterator ende_;
        int land_ = 0;
    };

    explicit Laender(std::string_view liste) : codes_(liste) {}
    iterator begin() const { return {codes_.begin(), codes_.end()}; }
    iterator end() const { return {codes_.end(), codes_.end()}; }

private:
    Codes codes_;
};

Codes codes(std::string_view liste);
Laender laenderIn(std::string_view liste);

// The land indexes of a list, in stored order, as a list of their own that
// stays as it is while the realm changes.
std::vector<int> landIndizes(std::string_view liste);

std::size_t codeAnzahl(std::string_view liste);

// Whether the code stands in the list as one of its two-character units; a
// match across two codes ("SA" in "MSAS") does not count.
bool enthaeltCode(std::string_view liste, std::string_view code);

// The k-th code (1-based), or "" when there is none.
std::string_view codeAn(std::string_view liste, std::size_t k);

}  // namespace keltosar
