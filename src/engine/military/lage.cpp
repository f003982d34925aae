// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/lage.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/military/armee.h"
#include "engine/military/feldzug.h"
#include "engine/military/heer.h"
#include "engine/military/kriege.h"
#include "engine/state/beziehungen.h"
#include "engine/state/codeliste.h"

namespace keltosar {

namespace {

// The campaign counts every state below 10 as open war.
bool offen(int16_t zustand) { return zustand > 0 && zustand < 10; }

// Singular only for exactly one: 1 gives "1 Jahr", while 0 and 3 give "0 Jahre" and "3 Jahre". It
// serves both trade years and the loan's remaining years.
std::string jahreText(int64_t n) { return std::to_string(n) + (n == 1 ? " Jahr" : " Jahre"); }

// The officers take their acres every year whether the palace has them or
// not, so its land can fall below nothing; a negative figure is said as what
// it means to the player.
std::string palastText(int32_t aecker) {
    const std::string anfang = "Jeder neue Offizier erhält einen Acker Palastland; ";
    if (aecker >= 0) return anfang + "der Palast hat " + gruppiert(aecker) + (aecker == 1 ? " Acker." : " Äcker.");
    // Negating in 64 bits keeps even the lowest int32 value representable. For example, aecker =
    // -3 gives schuld 3 and the line "... sind 3 Äcker mehr überlassen, als er besaß ...".
    const int64_t schuld = -static_cast<int64_t>(aecker);
    return anfang + "doch der Palast hat kein Land mehr: den Offizieren " + (schuld == 1 ? "ist " : "sind ") +
           gruppiert(schuld) + (schuld == 1 ? " Acker" : " Äcker") +
           " mehr überlassen, als er besaß. Ohne Land bringt er keine Pacht, und für neue Offiziere steht kein "
           "Acker bereit.";
}

// Walks the war slots 1..kTabellenPlaetze in order and skips those that name no enemy. The result
// is therefore in slot order, with gaps closed.
std::vector<KriegsLage> kriegsLage(const Spielstand &s) {
    std::vector<KriegsLage> kriege;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int feind = landImPlatz(s.Kriege, k);
        if (feind == 0) continue;
        KriegsLage w;
        w.platz = k;
        w.feind = feind;
        w.feindName = s.land(feind).LandName;
        w.zustand = s.Kriege(2, k);
        w.zustandText = kriegsZustandText(s, feind, w.zustand);
        // Targets are gathered only for open states 1..9. A war in state 11, 12 or 15 keeps an
        // empty list, but `bereit` is still asked for every slot.
        if (offen(w.zustand)) w.ziele = feldzugZiele(s, feind);
        w.bereit = feldzugBereit(s, feind);
        kriege.push_back(std::move(w));
    }
    return kriege;
}

// Same slot walk as kriegsLage, over the trade table.
std::vector<HandelsLage> handelsLage(const Spielstand &s) {
    std::vector<HandelsLage> handel;
    for (int k = 1; k <= kTabellenPlaetze; ++k) {
        const int partner = landImPlatz(s.Handelsabkommen, k);
        if (partner == 0) continue;
        HandelsLage h;
        h.platz = k;
        h.partner = partner;
        h.partnerName = s.land(partner).LandName;
        h.jahre = s.Handelsabkommen(2, k);
        // The offer marker is tested first, so a pending offer is never read as years left. For
        // example, 1 gives "läuft mit dem nächsten Jahreswechsel aus", 4 gives "läuft noch 4
        // Jahre", and 0 or less gives "abgelaufen".
        h.angebot = h.jahre == kHandelsangebot;
        if (h.angebot)
            h.text = "Angebot unterwegs, die Antwort kommt mit dem nächsten Jahreswechsel";
        else if (h.jahre == 1)
            h.text = "läuft mit dem nächsten Jahreswechsel aus";
        else if (h.jahre > 1)
            h.text = "läuft noch " + jahreText(h.jahre);
        else
            h.text = "abgelaufen";
        handel.push_back(std::move(h));
    }
    return handel;
}

}  // namespace

// The three waiting states have fixed texts. Any other state outside 1..9, such as 0 or 13, is
// only named by its number.
std::string kriegsZustandText(const Spielstand &s, int feind, int16_t zustand) {
    switch (zustand) {
        case kKriegErklaert:
            return "Kriegserklärung unterwegs, ein Feldzug ist frühestens nächstes Jahr möglich";
        case kFriedenAngeboten:
            return "Friedensangebot unterwegs, die Antwort kommt mit dem nächsten Jahreswechsel";
        case kFeldzugGefuehrt:
            return "Feldzug in diesem Jahr schon geführt, nächstes Jahr wieder möglich";
        default:
            break;
    }
    if (!offen(zustand)) return "Zustand " + std::to_string(zustand);
    // State 2 is worded as an arrived declaration; every other open state is worded as open war.
    const std::string krieg = zustand == kKriegAngekommen ? "Kriegserklärung angekommen" : "Offener Krieg";
    // Ready only when the command itself would march: the same test.
    if (feldzugBereit(s, feind)) return krieg + ", bereit für einen Feldzug";
    // When not ready and no enemy land borders the realm, the border is the reason given.
    // Otherwise the text names the missing infantry.
    if (feldzugZiele(s, feind).empty()) return krieg + ", doch kein Land des Gegners grenzt an dein Reich";
    return krieg + ", doch ohne Infanteristen ist kein Feldzug möglich";
}

// Realm heads are the independent lands other than Babylonia, sorted by name. Babylonia is then
// put in front when it is independent itself.
Weltlage weltlage(const Spielstand &s) {
    Weltlage w;
    w.jahr = s.Jahr;
    std::vector<int> haeupter;
    for (int i = 1; i <= kLaender; ++i)
        if (s.land(i).unabhaengig() && i != kBabylonien) haeupter.push_back(i);
    haeupter = nachName(s, std::move(haeupter));
    if (s.babylonien().unabhaengig()) haeupter.insert(haeupter.begin(), kBabylonien);
    for (int haupt : haeupter) {
        ReichsLage r;
        r.haupt = haupt;
        r.hauptName = s.land(haupt).LandName;
        r.babylonien = haupt == kBabylonien;
        // Lands come in Machtbereich order, and a land listed twice is kept once, at its first
        // place.
        for (int land : landIndizes(s.land(haupt).Machtbereich))
            if (std::find(r.laender.begin(), r.laender.end(), land) == r.laender.end()) r.laender.push_back(land);
        w.reiche.push_back(std::move(r));
    }
    for (int i = 1; i <= kLaender; ++i) w.laender.at(static_cast<std::size_t>(i - 1)).reich = reichVon(s, i);

    w.kriege = kriegsLage(s);
    w.handel = handelsLage(s);
    // Each land takes the state of the first war in slot order whose enemy heads its realm. The
    // `krieg == 0` test stops later slots from overwriting it. A land with no realm (0) never
    // matches, since empty slots were skipped.
    for (const KriegsLage &k : w.kriege)
        for (int i = 1; i <= kLaender; ++i) {
            LandLage &l = w.laender.at(static_cast<std::size_t>(i - 1));
            if (l.reich == k.feind && l.krieg == 0) l.krieg = k.zustand;
        }
    for (const HandelsLage &h : w.handel) {
        // The partner indexes the array through at(), so a partner outside 1..kLaender throws.
        // Only the first slot with this partner sets `handel`.
        LandLage &l = w.laender.at(static_cast<std::size_t>(h.partner - 1));
        if (l.handel == 0) l.handel = h.jahre;
    }
    for (int i = 1; i <= kLaender; ++i) {
        LandLage &l = w.laender.at(static_cast<std::size_t>(i - 1));
        const Land &land = s.land(i);
        l.text = land.LandName + " (" + land.LandKuerzel + ")";
        if (l.reich == i)
            l.text += ", ein selbständiger Staat";
        else if (l.reich > 0)
            l.text += ", eine Provinz des Reichs " + s.land(l.reich).LandName;
        // The war is found again by enemy and by the state chosen above, so the text names the
        // same war that `krieg` holds.
        for (const KriegsLage &k : w.kriege)
            if (k.feind == l.reich && k.zustand == l.krieg) {
                l.text += ". Krieg mit Babylonien: " + k.zustandText;
                break;
            }
        // Unlike `handel`, which keeps only the first slot, every trade slot naming this land is
        // appended to the text.
        for (const HandelsLage &h : w.handel)
            if (h.partner == i) l.text += ". Handelsabkommen: " + h.text;
        l.text += ".";
    }
    return w;
}

Lagebericht lagebericht(const Spielstand &s) {
    Lagebericht b;
    b.jahr = s.Jahr;
    b.infanteristen = s.Infanteristen;
    b.offiziere = offiziere(s.Infanteristen);
    b.streitwagen = s.Streitwagen;
    // Pay is kSold for each infantryman and each officer, plus kMiete for each chariot. Each
    // officer also takes one acre, so the acres equal the officers.
    b.kostenProJahr = kSold * s.Infanteristen + kSold * b.offiziere + kMiete * s.Streitwagen;
    b.aeckerProJahr = b.offiziere;

    const Heeresgrenze grenze = heeresgrenze(s);
    b.maxInfanteristen = grenze.maxInfanteristen;
    b.maxStreitwagen = grenze.maxStreitwagen;
    auto &z = b.armeeZeilen;
    z.push_back("Infanteristen: " + gruppiert(b.infanteristen) + ", davon geführt von " + gruppiert(b.offiziere) +
                (b.offiziere == 1 ? " Offizier" : " Offizieren"));
    z.push_back("Streitwagen: " + gruppiert(b.streitwagen));
    z.push_back("Sold und Miete pro Jahr: " + geldFormat(b.kostenProJahr) + ", dazu " + gruppiert(b.aeckerProJahr) +
                (b.aeckerProJahr == 1 ? " Acker" : " Äcker") + " Palastland für die Offiziere");
    z.push_back("Die Armee darf in diesem Jahr höchstens " + gruppiert(b.maxInfanteristen) + " Infanteristen zählen.");
    const auto e = static_cast<double>(grenze.einwohner);
    const std::string einwohner = "Dein Reich hat " + gruppiert(grenze.einwohner) + " Einwohner";
    // Compared with the reference: above it raises the limit, and from half up to just below it
    // lowers it. Anything else, whether under half or exactly equal, gets the plain rule. For
    // example, with referenz 10000, 12000 raises, 6000 lowers, and 4000 or 10000 give the plain
    // line.
    if (e > grenze.referenz)
        z.push_back(einwohner + ", mehr als es mit den Jahren erwarten ließ: das hebt die Grenze.");
    else if (e >= grenze.referenz / 2.0 && e < grenze.referenz)
        z.push_back(einwohner + ", weniger als es mit den Jahren erwarten ließ: das senkt die Grenze.");
    else
        z.push_back(einwohner + "; ein Fünfzigstel davon, mit den Jahren wachsend, ist die Grenze.");
    if (!erfunden(s.StreitwagenForschung))
        z.push_back("Streitwagen gibt es erst, wenn Babylonien sie eingeführt hat.");
    else
        z.push_back("Streitwagen: höchstens " + gruppiert(b.maxStreitwagen) +
                    ", einer auf gut dreihundert Einwohner und nie mehr als Infanteristen.");
    z.push_back(palastText(s.PalastAecker));

    b.kriege = kriegsLage(s);
    b.handel = handelsLage(s);

    // A count of 0 or more means a running loan, so 0 still reads "noch 0 Jahre". A negative count
    // means none.
    if (s.AnleiheRestjahre >= 0)
        b.anleihe = "Anleihe über " + geldFormat(s.AnleiheBetrag) + ", noch " + jahreText(s.AnleiheRestjahre) +
                    "; am Fälligkeitstermin sind " + geldFormat(s.AnleiheRueckzahlung) + " zurückzuzahlen.";
    else
        b.anleihe = "Der Palast hat keine Anleihe ausgegeben.";

    const Feldzugbedingungen f = feldzugBedingungen(s);
    // The target test asks feldzugZiele over all enemies, not per war.
    const bool ziel = !feldzugZiele(s).empty();
    b.feldzug = {
        {"Babylonien befindet sich im Krieg.", f.imKrieg},
        {"Mindestens ein Infanterist ist aufgestellt (Streitwagen allein genügen nicht).", f.armee},
        {"Eine Kriegserklärung ist beim Gegner angekommen.", f.erklaerungAngekommen},
        {"Nicht jeder Krieg wartet auf die Antwort auf ein Friedensangebot.", f.nichtNurFrieden},
        {"Ein Land eines Gegners in offenem Krieg grenzt an dein Reich.", ziel},
    };
    // The command's own refusal text wins. Only when nothing refuses does a missing target give
    // kKeinFeldzugZiel; with a target, the answer stays empty.
    if (const auto verweigert = feldzugVerweigert(s))
        b.feldzugAntwort = verweigert->text;
    else if (!ziel)
        b.feldzugAntwort = kKeinFeldzugZiel;
    return b;
}

}  // namespace keltosar
