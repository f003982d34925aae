// Code lists: texts of two-letter land codes written one after the other
// (Nachbarn, Machtbereich, Grenzlaender), and the few words every rule uses to
// read them. Changing a realm is the business of state/reich.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace keltosar {

// The codes of a list, in stored order.
std::vector<std::string_view> codes(std::string_view liste);

// The land indexes of a list, in stored order; codes of no land are left out.
std::vector<int> landIndizes(std::string_view liste);

std::size_t codeAnzahl(std::string_view liste);

// Whether the code stands in the list as one of its two-character units; a
// match across two codes ("SA" in "MSAS") does not count.
bool enthaeltCode(std::string_view liste, std::string_view code);

// The k-th code (1-based), or "" when there is none.
std::string_view codeAn(std::string_view liste, std::size_t k);

}  // namespace keltosar
