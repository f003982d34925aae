#include "engine/diplomacy/handel.h"

#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"

namespace keltosar {

namespace {
constexpr const char *kTitel = "Handelsabkommen";
constexpr int16_t kAngebot = 11;  // an offer on its way, answered in the next year turn
}  // namespace

void Handelsschritt(Spielstand &s, Zufall &z, Dialoge &d) {
    Tabelle &h = s.Handelsabkommen;
    s.Handelsfaktor = 1.0F;
    z.reseed();
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        // One number per slot, used or not, so the draws do not depend on the table.
        const float r = z.rnd();
        const int partner = h(1, k);
        const bool bekannt = partner >= 1 && partner <= kLaender;
        if (h(2, k) == kAngebot && bekannt) {
            const std::string &name = s.land(partner).LandName;
            if (r < 0.4F) {
                d.meldung({kTitel, "  Der Herrscher von " + name + " lehnt das Handelsabkommen leider ab.   ",
                           Symbol::Information});
                h(1, k) = h(2, k) = 0;
            } else {
                d.meldung({kTitel, "  Der Herrscher von " + name + " stimmt dem Handelsabkommen mit Zuversicht zu.   ",
                           Symbol::Information});
                berichtHinzufuegen(
                    s, "Zwischen Babylonien und " + name + " wird ein 10-jähriges Handelsabkommen vereinbart.");
            }
        } else if (h(2, k) == 1 && bekannt) {
            berichtHinzufuegen(s, "Das 10-jährige Handelsabkommen zwischen Babylonien und " + s.land(partner).LandName +
                                      " ist ausgelaufen.");
            h(1, k) = h(2, k) = 0;
        }
    }
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        if (h(2, k) > 0) --h(2, k);
        const int partner = h(1, k);
        if (partner >= 1 && partner <= kLaender && h(2, k) > 0) {
            s.Handelsfaktor = static_cast<float>(s.Handelsfaktor + 0.15);
            s.Score = plus32(s.Score, 1);
            buchen(s.land(partner).Kasse, 100000 - s.Jahr);
        }
    }
}

}  // namespace keltosar
