// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/geldtransfer.h"

#include <cmath>
#include <limits>

#include "engine/base/eingabe.h"
#include "engine/base/zahlen.h"
#include "engine/state/codeliste.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {
constexpr const char *kTitel = "Geld überweisen";

bool imReich(const Spielstand &s, int land) {
    if (land < 1 || land > kLaender) return false;
    return enthaeltCode(s.babylonien().Machtbereich, s.land(land).LandKuerzel);
}
}  // namespace

std::optional<Meldung> geldUeberweisenVerweigert(const Spielstand &s) {
    if (s.babylonien().Machtbereich.size() > 3) return std::nullopt;
    return Meldung{kTitel, "  Babylonien hat keine weiteren Provinzen !  ", Symbol::Information};
}

std::vector<int> ueberweisungsLaender(const Spielstand &s) { return reichslaenderNachName(s); }

bool transportUeberfallen(float handelNiveau, float r) {
    // Single precision throughout, as the level and the draw are singles.
    const float n = std::floor(10.0F + handelNiveau);
    const float x = n * r + 1.0F;
    return runde(x) == 3.0;
}

Ueberweisung geldUeberweisen(Spielstand &s, Zufall &z, int quelle, int ziel, std::string_view eingabe) {
    Ueberweisung u;
    const auto wert = texteingabe(eingabe);
    if (!wert) {
        u.meldung = texteingabeZuGross();
        return u;
    }
    // Compared in double: "1e10" or "-5e9" is simply more or less than the
    // source holds, not a number that wraps.
    const double summe = abrunden(*wert);
    if (summe == 0.0) {
        u.fokus = Fokus::Betrag;
        return u;
    }
    // Lands outside the realm never stand in the lists; a caller that names
    // one gets nothing booked.
    if (!imReich(s, quelle) || !imReich(s, ziel)) return u;

    const Meldung nichtBuchbar{kTitel, "   Diese überweisung läßt sich leider nicht buchen...   ", Symbol::Information};
    const auto nichtBuchen = [&] {
        u.meldung = nichtBuchbar;
        u.fokus = Fokus::Betrag;
        return u;
    };
    if (summe < 0.0 || summe > s.land(quelle).Kasse) return nichtBuchen();
    const auto betrag = static_cast<int32_t>(summe);
    // A destination that could not hold the full amount would lose money;
    // such a transfer cannot be booked either.
    const int64_t zielNachher = static_cast<int64_t>(s.land(ziel).Kasse) + betrag;
    if (quelle != ziel && zielNachher > std::numeric_limits<int32_t>::max()) return nichtBuchen();
    if (quelle == ziel) {
        u.meldung =
            Meldung{kTitel, "   Quelle und Ziel bei dieser Überweisung sind identisch...   ", Symbol::Information};
        u.fokus = Fokus::Quelle;
        return u;
    }

    buchen(s.land(quelle).Kasse, -betrag);
    z.reseed();
    const float r = z.rnd();
    u.ueberfallen = transportUeberfallen(s.HandelNiveau, r);
    u.angekommen = betrag;
    if (u.ueberfallen) {
        u.angekommen = in32(betrag / 2.0);
        u.meldung =
            Meldung{kTitel,
                    "  Der Geldtransport wurde von diebischen Nomaden überfallen   !\r\n  Somit erreichen nur " +
                        geldFormat(u.angekommen) + " das Ziel.",
                    Symbol::Ausrufezeichen};
    } else {
        u.meldung = Meldung{kTitel, "  Ein bewachter Geldtransport hat " + geldFormat(betrag) + " transferiert.   ",
                            Symbol::Ausrufezeichen};
    }
    buchen(s.land(ziel).Kasse, u.angekommen);
    u.gebucht = true;
    return u;
}

std::string kontostandText(const Spielstand &s, int land) {
    if (land < 1 || land > kLaender) return {};
    return geldFormat(s.land(land).Kasse);
}

}  // namespace keltosar
