// Code lists: texts of two-letter land codes written one after the other
// (Nachbarn, Machtbereich, Grenzlaender). Every rule that reads or changes a
// realm goes through these few functions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/state/spielstand.h"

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

// --- Realm surgery -------------------------------------------------------

// Land `land` becomes an independent realm of its own: Lehnsherr "0",
// Machtbereich its code, Grenzlaender its Nachbarn. Treasury untouched.
void alsEigenesReich(Spielstand &s, int land);

// Land `land` joins the realm headed by `herr` at its end.
void provinzAnhaengen(Spielstand &s, int herr, int land);

// Rebuilds the strings of the realm headed by `herr` without `land`, walking
// its Machtbereich in stored order; a realm that would be left empty keeps
// its old strings. The removed land's own strings are not touched.
void reichOhneLand(Spielstand &s, int herr, int land);

// Every land of the realm headed by `herr` except `herr` itself becomes an
// independent realm; returns their indexes in stored order. The head's own
// strings are left for the caller.
std::vector<int> provinzenFreigeben(Spielstand &s, int herr);

}  // namespace keltosar
