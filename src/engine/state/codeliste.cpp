// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/codeliste.h"

namespace keltosar {

Codes codes(std::string_view liste) { return Codes(liste); }

Laender laenderIn(std::string_view liste) { return Laender(liste); }

std::vector<int> landIndizes(std::string_view liste) {
    const Laender laender(liste);
    return {laender.begin(), laender.end()};
}

std::size_t codeAnzahl(std::string_view liste) { return liste.size() / 2; }

bool enthaeltCode(std::string_view liste, std::string_view code) {
    // Codes are two letters: compared as two characters, not through memcmp,
    // since every rule asks who belongs to a realm.
    if (code.size() != 2) {
        for (auto c : codes(liste))
            if (c == code) return true;
        return false;
    }
    for (auto c : codes(liste))
        if (c.size() == 2 && c[0] == code[0] && c[1] == code[1]) return true;
    return false;
}

std::string_view codeAn(std::string_view liste, std::size_t k) {
    if (k < 1 || k > codeAnzahl(liste)) return {};
    return liste.substr(2 * (k - 1), 2);
}

}  // namespace keltosar
