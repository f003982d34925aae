// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/views/landinfo.h"

#include "engine/base/zahlen.h"
#include "engine/state/beziehungen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"

namespace keltosar {

Landinfo landinfo(const Spielstand &s, int land) {
    const Land &l = s.land(land);
    Landinfo info;
    info.ueberschrift = l.LandName + zahlText(s.Jahr);
    info.kuerzel = l.LandKuerzel;
    info.hauptstadt = l.Hauptstadt;
    info.einwohner = std::to_string(l.Einwohner);
    info.kasse = geldFormat(l.Kasse);

    info.provinzen = "Provinzen: ";
    // A lone stray character lists nothing; a longer string is cut into pairs
    // from the front, a last odd character standing on its own.
    if (l.Machtbereich.size() > 1)
        for (std::size_t k = 0; k < l.Machtbereich.size(); k += 2) info.provinzen += l.Machtbereich.substr(k, 2) + "  ";

    if (l.Lehnsherr != "0") {
        const int herr = LandIndex(l.Lehnsherr);
        // An overlord code of no land names nobody rather than failing the window.
        const std::string herrName = herr != 0 ? s.land(herr).LandName : std::string();
        info.status = l.LandName + " ist eine Provinz von " + herrName + ".";
        return info;
    }
    info.status = l.LandName + " ist ein selbständiger Staat.";
    for (int platz = 1; platz <= kTabellenPlaetze; ++platz) {
        if (s.Handelsabkommen(1, platz) == land && s.Handelsabkommen(2, platz) > 0) {
            // An offer still on its way is no agreement yet: the trade
            // information does not list it, and neither may this line.
            if (s.Handelsabkommen(2, platz) == kHandelsangebot) {
                info.handel = kAngebotUnterwegs;
                break;
            }
            // The word is misspelt in the window and stays so.
            info.handel = "Es besteht ein Handelsabkomen mit Babylonien.";
            break;
        }
        if (land != kBabylonien) info.handel = "Kein Handelsabkommen.";
    }
    return info;
}

std::vector<int> machtbereichLaender(const Spielstand &s) { return landIndizes(s.babylonien().Machtbereich); }

}  // namespace keltosar
