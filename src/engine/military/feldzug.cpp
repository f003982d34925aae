// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/feldzug.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/military/kriege.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"

namespace keltosar {

namespace {

Meldung feldzugMeldung(const char *text) { return {kFeldzugTitel, text, Symbol::Information}; }

// Whether every taken slot is in the given state.
bool alleImZustand(const Spielstand &s, int16_t zustand) {
    // With no slot taken nothing fails the test and the answer is true, so both state tests in
    // feldzugBedingungen come out false; feldzugVerweigert asks about war first, so that case
    // stops at its first refusal.
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (kriegsplatzBelegt(s, k) && s.Kriege(2, k) != zustand) return false;
    return true;
}

}  // namespace

Feldzugbedingungen feldzugBedingungen(const Spielstand &s) {
    // The last two tests pass once a single taken slot is in another state, e.g. one war still on
    // the envoy's way while another is open.
    return {kriegsAnzahl(s) > 0, s.Infanteristen != 0, !alleImZustand(s, kKriegErklaert),
            !alleImZustand(s, kFriedenAngeboten)};
}

std::optional<Meldung> feldzugVerweigert(const Spielstand &s) {
    const Feldzugbedingungen b = feldzugBedingungen(s);
    if (!b.imKrieg) return feldzugMeldung("  Babylonien befindet sich nicht im Krieg !   ");
    if (!b.armee) return feldzugMeldung("  Du hast keine Armee aufgestellt !  ");
    if (!b.erklaerungAngekommen)
        return feldzugMeldung(
            "  Der Gesandte mit der Kriegserklärung ist noch unterwegs !   \r\n"
            "  Ein Feldzug ist frühestens nächstes Jahr möglich.");
    if (!b.nichtNurFrieden)
        return feldzugMeldung(
            "  Ein Gesandter ist mit einem Friedensangebot unterwegs !   \r\n"
            "  Man warte erstmal die Antwort ab...");
    return std::nullopt;
}

std::vector<int> feldzugZiele(const Spielstand &s) {
    std::vector<int> ziele;
    const std::string &grenze = s.babylonien().Grenzlaender;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int feind = s.Kriege(1, k);
        const int16_t zustand = s.Kriege(2, k);
        // Free slots (state 0), states of 10 and above, such as a waiting peace offer or a
        // campaign already fought this year, and enemy indexes outside 1 to kLaender offer no
        // targets.
        if (zustand <= 0 || zustand >= 10 || feind < 1 || feind > kLaender) continue;
        for (std::string_view code : codes(s.land(feind).Machtbereich)) {
            const int land = LandIndex(code);
            // Codes LandIndex cannot resolve (0) are skipped, as are lands missing from
            // Babylonia's border list.
            if (land == 0 || !enthaeltCode(grenze, code)) continue;
            // A land reached through two wars is listed once, where it was first found.
            if (std::find(ziele.begin(), ziele.end(), land) == ziele.end()) ziele.push_back(land);
        }
    }
    std::stable_sort(ziele.begin(), ziele.end(), [&](int a, int b) {
        return sortierSchluessel(s.land(a).LandName) < sortierSchluessel(s.land(b).LandName);
    });
    return ziele;
}

int reichVon(const Spielstand &s, int land) {
    if (land < 1 || land > kLaender) return 0;
    int reich = 0;
    // There is no early exit, so the last matching index wins: if lands 3 and 7 both list the
    // code, the answer is 7.
    for (int i = 1; i <= kLaender; ++i)
        if (enthaeltCode(s.land(i).Machtbereich, s.land(land).LandKuerzel)) reich = i;
    return reich;
}

std::vector<int> feldzugZiele(const Spielstand &s, int feind) {
    std::vector<int> ziele = feldzugZiele(s);
    // erase_if keeps the name order of the full list.
    std::erase_if(ziele, [&](int land) { return reichVon(s, land) != feind; });
    return ziele;
}

bool feldzugBereit(const Spielstand &s, int feind) { return !feldzugVerweigert(s) && !feldzugZiele(s, feind).empty(); }

Feldzugstart feldzugStarten(Spielstand &s, int land) {
    const std::vector<int> ziele = feldzugZiele(s);
    if (ziele.empty()) return {feldzugMeldung(kKeinFeldzugZiel), std::nullopt};
    // A land not in the list, 0 among them, returns an empty start and leaves the state as it was.
    if (std::find(ziele.begin(), ziele.end(), land) == ziele.end()) return {};
    const Schlachtbefehl befehl{reichVon(s, land), land, kAus};
    s.Schlachtfeld = befehl.Schlachtfeld;
    s.Gegner = befehl.Gegner;
    return {std::nullopt, befehl};
}

}  // namespace keltosar
