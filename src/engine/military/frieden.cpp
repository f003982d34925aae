// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/frieden.h"

#include <algorithm>

#include "engine/state/bericht.h"
#include "engine/state/beziehungen.h"

namespace keltosar {

std::optional<Meldung> friedenVerweigert(const Spielstand &s) {
    // Only a completely free war table refuses; the states of the slots play no part here.
    if (kriegsAnzahl(s) == 0)
        return Meldung{kFriedenTitel, "  Babylonien befindet sich nicht im Krieg !   ", Symbol::Information};
    return std::nullopt;
}

std::vector<int> friedensKandidaten(const Spielstand &s) {
    std::vector<int> laender;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int feind = landImPlatz(s.Kriege, k);
        // Only open war qualifies: a war still on the envoy's way, one waiting for a peace answer
        // or one already campaigned in this year is not offered.
        if (feind > 0 && s.Kriege(2, k) == kKriegOffen) laender.push_back(feind);
    }
    return nachName(s, std::move(laender));
}

Friedensangebot friedenAnbieten(Spielstand &s, int land) {
    Friedensangebot a;
    const std::vector<int> kandidaten = friedensKandidaten(s);
    if (kandidaten.empty()) {
        a.meldung = Meldung{kFriedenTitel, "  Du kannst zur Zeit keinen Frieden schließen!  ", Symbol::Information};
        return a;
    }
    // A land not in the list, 0 among them, returns with neither message nor change.
    if (std::find(kandidaten.begin(), kandidaten.end(), land) == kandidaten.end()) return a;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        if (s.Kriege(1, k) != land) continue;
        s.Kriege(2, k) = kFriedenAngeboten;
        // Only the first slot with that enemy is marked.
        break;
    }
    a.meldung = Meldung{kFriedenTitel, "  Ein Gesandter macht sich auf den Weg nach " + s.land(land).LandName + ".   ",
                        Symbol::Information};
    a.gesendet = true;
    return a;
}

float kampfkraftBegrenzt(float k) {
    // The bounds are not clamps: 6.2 becomes 5 and 0.5 becomes 1, while 6.0 and 0.6 stay as they
    // are.
    if (k > 6.0F) return 5.0F;
    if (k < 0.6F) return 1.0F;
    return k;
}

void Kriegsschritt(Spielstand &s, Zufall &z, Dialoge &d) {
    Tabelle &kriege = s.Kriege;
    z.reseed();
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        // One number per slot, used or not, so the draws do not depend on the table.
        const float r = z.rnd();
        const int feind = landImPlatz(kriege, k);
        if (feind == 0 || kriege(2, k) != kFriedenAngeboten) continue;
        const std::string &name = s.land(feind).LandName;
        // A draw below 0.4 refuses, so an offer is accepted in about three cases of five.
        if (r < 0.4F) {
            // The slot stays at 12 for now; the passage below makes it an open war again.
            d.meldung({kFriedenTitel,
                       "  Der Herrscher von " + name + " lehnt einen Frieden ab.   \r\n  Der Krieg geht weiter.",
                       Symbol::Information});
        } else {
            d.meldung({kFriedenTitel, "  Der Herrscher von " + name + " nimmt den Friedensvertrag an.  ",
                       Symbol::Information});
            berichtHinzufuegen(s, "Zwischen Babylonien und " + name + " wird ein Friedensvertrag geschlossen.");
            // The slot is freed at once, so the passage below finds it empty.
            platzFreigeben(kriege, k);
        }
    }
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        if (kriege(2, k) == kKriegErklaert) kriege(2, k) = kKriegAngekommen;
        // Declared wars arrive, and every state above 10, such as a refused offer or a campaign
        // this year, falls back to open war.
        if (kriege(2, k) > 10) kriege(2, k) = kKriegOffen;
    }

    z.reseed();
    for (int i = 1; i <= kLaender; ++i) {
        if (i == kBabylonien) continue;
        Land &l = s.land(i);
        // Each foreign land drifts by its draw less 0.5, e.g. 3.2 with a draw of 0.8 becomes 3.5
        // before bounding.
        l.Kampfkraft = kampfkraftBegrenzt(static_cast<float>(static_cast<double>(l.Kampfkraft) + (z.rnd() - 0.5)));
    }
    // The levels are summed in double and the strength stored once as a single.
    Land &ba = s.babylonien();
    const double stufen =
        static_cast<double>(s.KulturNiveau) + static_cast<double>(s.HandelNiveau) + static_cast<double>(s.AgrarNiveau);
    // Summed levels of 65 leave the strength unchanged before bounding; 130 add 0.5, and 0 take
    // 0.5 away.
    ba.Kampfkraft = kampfkraftBegrenzt(static_cast<float>(static_cast<double>(ba.Kampfkraft) + stufen / 130.0 - 0.5));
}

}  // namespace keltosar
