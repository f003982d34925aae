// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sim/aufzeichnung.h"

#include <algorithm>

#include "engine/military/kriege.h"
#include "engine/sim/bevoelkerung.h"
#include "engine/state/beziehungen.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {

// Agreements the trade list shows: a partner that took the offer.
int laufendeHandelsabkommen(const Spielstand &s) {
    // A slot counts only when a land stands in it and its row-2 value is at most 10. A value of 11
    // leaves the agreement out of the list.
    int n = 0;
    for (int k = 1; k <= kTabellenPlaetze; ++k)
        if (landImPlatz(s.Handelsabkommen, k) > 0 && s.Handelsabkommen(2, k) <= 10) ++n;
    return n;
}

}  // namespace

VerlaufZahlen verlaufZahlen(const Spielstand &s, bool stimmungGenannt) {
    VerlaufZahlen z;
    z.jahr = s.Jahr;
    z.score = s.Score;
    z.kasse = s.babylonien().Kasse;
    z.schatz = reichsSchatz(s, kBabylonien);
    z.einwohner = reichsEinwohner(s, kBabylonien);
    // When the report did not name the mood, kKeineStimmung is stored, so the history never shows
    // a mood the player was not told.
    z.stimmung = stimmungGenannt ? stimmungsStufe(s.Zufrieden) : kKeineStimmung;
    z.laender = provinzAnzahl(s, kBabylonien);
    z.soldaten = s.Infanteristen;
    z.streitwagen = s.Streitwagen;
    z.kriege = kriegsAnzahl(s);
    z.handel = laufendeHandelsabkommen(s);
    return z;
}

std::string berichtOffen(const Spielstand &s) {
    // `neu` is the number of bytes written since the marker. With 500 written and the marker at
    // 300, the first 200 bytes (the newest) are taken. If the counter lies below the marker, the
    // report was set anew, and all 500 count. The result is capped at what the report still holds.
    const uint64_t geschrieben = s.Reporter.geschrieben();
    // A report set anew since (a new game, a load) counts from its start.
    const uint64_t neu =
        geschrieben >= s.Geschichte.berichtMarke ? geschrieben - s.Geschichte.berichtMarke : geschrieben;
    return s.Reporter.anfang(static_cast<std::size_t>(std::min<uint64_t>(neu, s.Reporter.bytes()))) +
           s.Geschichte.offen;
}

std::string berichtSeitAufzeichnung(Spielstand &s) {
    std::string text = berichtOffen(s);
    // The text is taken before the marker moves and `offen` is cleared, so the next call starts
    // empty.
    s.Geschichte.berichtMarke = s.Reporter.geschrieben();
    s.Geschichte.offen.clear();
    return text;
}

void jahrAufzeichnen(Spielstand &s, bool stimmungGenannt, const std::string &davor) {
    VerlaufJahr jahr;
    jahr.zahlen = verlaufZahlen(s, stimmungGenannt);
    // `davor` follows this year's new text in the stored entry.
    jahr.bericht = berichtSeitAufzeichnung(s) + davor;
    s.Geschichte.anhaengen(std::move(jahr));
}

}  // namespace keltosar
