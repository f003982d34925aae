// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/military/armee.h"

#include <cmath>

#include "engine/base/eingabe.h"
#include "engine/base/zahlen.h"
#include "engine/military/heer.h"
#include "engine/state/bericht.h"
#include "engine/state/codeliste.h"

namespace keltosar {

namespace {

// Plain decimal digits with no separator or leading space, used where a number starts a label or
// fills a box.
std::string bloss(int64_t zahl) { return std::to_string(zahl); }

Meldung armeeMeldung(const char *text) { return {kArmeeTitel, text, Symbol::Information}; }

// "Bei 250 Infanteristen werden 2 Offiziere ernannt."
std::string offiziersZeile(int32_t infanteristen, int32_t offiziere, bool einzahlErlaubt) {
    // Singular wording needs both the permission and exactly one officer. armeeOeffnen passes
    // false, so the label shown on opening is always plural. The space after "Bei" comes from
    // zahlText.
    const bool einer = einzahlErlaubt && offiziere == 1;
    return "Bei" + zahlText(infanteristen) + (einer ? " Infanteristen wird" : " Infanteristen werden") +
           zahlText(offiziere) + (einer ? " Offizier ernannt." : " Offiziere ernannt.");
}

}  // namespace

Heeresgrenze heeresgrenze(const Spielstand &s) {
    Heeresgrenze g;
    int64_t start = 0;
    // Sums current and starting population over every land in Babylonia's Machtbereich, so
    // provinces raise the limit too.
    for (int p : landIndizes(s.babylonien().Machtbereich)) {
        g.einwohner += s.land(p).Einwohner;
        start += s.land(p).StartEinwohner;
    }
    // The limit grows with the people and with the years; a realm above its
    // reference population may raise more, one below it (but above half of
    // it) fewer, down to a single soldier.
    const auto e = static_cast<double>(g.einwohner);
    const int jahre = kStartjahr - s.Jahr;
    // The reference is the starting population grown by 0.14 % per year of play.
    g.referenz = runde(static_cast<double>(start) * std::pow(1.0014, jahre));
    double x = e - g.referenz;
    // x + e < 0 means the people number fewer than half the reference, and the shortfall is then
    // ignored. Example: 100,000 people against 120,000 gives x = -20,000 and (2,000 - 500) ×
    // growth. 50,000 people against the same reference gives x = 0 and 1,000 × growth.
    if (x + e < 0.0) x = 0.0;
    g.maxInfanteristen = in32((e / 50.0 + x / 40.0) * heeresWachstum(s.Jahr));
    if (g.maxInfanteristen < 1) g.maxInfanteristen = 1;
    if (erfunden(s.StreitwagenForschung)) {
        // Chariots are 0.33 % of the people, so 100,000 people give 330, but never more than the
        // infantry limit. Without the invention, maxStreitwagen keeps its initial value.
        g.maxStreitwagen = in32(e * 0.0033);
        if (g.maxInfanteristen < g.maxStreitwagen) g.maxStreitwagen = g.maxInfanteristen;
    }
    return g;
}

ArmeeFenster armeeOeffnen(const Spielstand &s) {
    ArmeeFenster f;
    // What the boxes and labels show before anything is typed: an army of none.
    f.Text3 = "0";
    f.Label3 = "Streitwagen werden erst ca. 1600 v. Chr. erfunden.";
    f.Label04 = "0 Soldaten kosten pro Jahr:";
    f.LabelA = geldFormat(0);
    f.Label05 = "0 Offiziere kosten pro Jahr:";
    f.LabelC = geldFormat(0);
    f.LabelB = "0 Äcker Land";
    f.Label06 = "0 Streitwagen kosten pro Jahr:";
    f.LabelD = geldFormat(0);

    f.Label00 = "Die babylonische Armee aufstellen " + zahlText(s.Jahr);
    const Heeresgrenze grenze = heeresgrenze(s);

    // Setting the box is an edit like any other, when it changes the text.
    if (const std::string infanterie = bloss(s.Infanteristen); infanterie != f.Text1)
        if (auto warnung = infanterieEingeben(f, infanterie)) f.meldungen.push_back(*warnung);
    // Officers and their label are then recomputed from the stored count in plural form, replacing
    // whatever the edit call set.
    f.Offiziere = offiziere(s.Infanteristen);
    f.Text2 = bloss(f.Offiziere);
    f.Label2 = offiziersZeile(s.Infanteristen, f.Offiziere, false);

    f.MaxInfanteristen = grenze.maxInfanteristen;
    f.Label1 = "Du kannst maximal" + zahlText(f.MaxInfanteristen) + " Infanteristen aufstellen.";

    // Jahr counts down, so below kStreitwagenJahr the chariot date has passed without the
    // invention. When chariots have been invented, the next branch replaces this label.
    if (s.Jahr < kStreitwagenJahr) f.Label3 = "Streitwagen wurden in Babylonien noch nicht eingeführt.";
    if (erfunden(s.StreitwagenForschung)) {
        f.streitwagenVerfuegbar = true;
        if (const std::string streitwagen = bloss(s.Streitwagen); streitwagen != f.Text3)
            if (auto warnung = streitwagenEingeben(f, streitwagen)) f.meldungen.push_back(*warnung);
        f.MaxStreitwagen = grenze.maxStreitwagen;
        // Any count below 2, zero included, reads singular.
        f.Label3 = bloss(f.MaxStreitwagen) +
                   (f.MaxStreitwagen < 2 ? " Streitwagen steht zur Verfügung." : " Streitwagen stehen zur Verfügung.");
    }
    f.eisenwaffen = erfunden(s.EisenForschung);
    return f;
}

std::optional<Meldung> infanterieEingeben(ArmeeFenster &f, std::string_view text) {
    // The raw text is stored first, so the box shows what was typed even when the value is
    // rejected.
    f.Text1 = std::string(text);
    const auto wert = texteingabe(text, 6);
    // Text that texteingabe cannot read within its limit of 6 returns the too-large warning and
    // leaves SollInfanteristen unchanged.
    if (!wert) return texteingabeZuGross();
    f.SollInfanteristen = in32(abrunden(*wert));
    // A zero or negative count is stored but changes no label; armeeAufstellen refuses the
    // negative case.
    if (f.SollInfanteristen <= 0) return std::nullopt;

    const int32_t soll = f.SollInfanteristen;
    f.Offiziere = offiziere(soll);
    f.Text2 = bloss(f.Offiziere);
    f.Label2 = offiziersZeile(soll, f.Offiziere, true);
    f.Label04 = bloss(soll) + (soll == 1 ? " Soldat kostet pro Jahr:" : " Soldaten kosten pro Jahr:");
    // Soldiers and officers each cost kSold per year, and each officer also takes one acre.
    f.LabelA = geldFormat(static_cast<int64_t>(soll) * kSold);
    f.Label05 = bloss(f.Offiziere) + (f.Offiziere == 1 ? " Offizier kostet pro Jahr:" : " Offiziere kosten pro Jahr:");
    f.LabelC = geldFormat(static_cast<int64_t>(f.Offiziere) * kSold);
    f.LabelB = bloss(f.Offiziere) + (f.Offiziere == 1 ? " Acker Land" : " Äcker Land");
    return std::nullopt;
}

std::optional<Meldung> streitwagenEingeben(ArmeeFenster &f, std::string_view text) {
    f.Text3 = std::string(text);
    const auto wert = texteingabe(text, 5);
    if (!wert) return texteingabeZuGross();
    // Unlike infantry, any value here updates the labels; range checks wait for armeeAufstellen.
    f.SollStreitwagen = in32(abrunden(*wert));
    const int32_t soll = f.SollStreitwagen;
    f.Label06 = bloss(soll) + (soll == 1 ? " Streitwagen kostet pro Jahr:" : " Streitwagen kosten pro Jahr:");
    f.LabelD = geldFormat(static_cast<int64_t>(soll) * kMiete);
    return std::nullopt;
}

ArmeeAufstellung armeeAufstellen(Spielstand &s, const ArmeeFenster &f) {
    // The checks run in order: infantry range, chariot range, then acres. The first failure
    // returns its warning and the box to focus, and nothing is changed.
    if (f.SollInfanteristen > f.MaxInfanteristen || f.SollInfanteristen < 0)
        return {armeeMeldung("   Diese Anzahl an Soldaten steht nicht zur Verfügung.   "), ArmeeFokus::Infanterie,
                false};
    if (f.SollStreitwagen > f.MaxStreitwagen || f.SollStreitwagen < 0)
        return {armeeMeldung("   Diese Anzahl an Streitwagen steht nicht zur Verfügung.   "), ArmeeFokus::Streitwagen,
                false};
    // The officers of the new soldiers alone, not the difference of the totals.
    const int64_t neu = static_cast<int64_t>(f.SollInfanteristen) - s.Infanteristen;
    const int32_t neueOffiziere = neu > 0 ? offiziere(static_cast<int32_t>(neu)) : 0;
    if (neu > 0 && s.PalastAecker < neueOffiziere)
        return {armeeMeldung("   Für diese Anzahl an Offizieren stehen nicht\r\n"
                             "   genügend Versorgungsäcker zur Verfügung.   \r\n"
                             "   (Jeder Offizier erhält 1 Acker Land.)"),
                ArmeeFokus::Infanterie, false};

    if (neu > 0) {
        const int64_t sold = neu * kSold + neueOffiziere * kSold;
        buchen(s.babylonien().Kasse, -sold);
        buchen(s.PalastAecker, -static_cast<int64_t>(neueOffiziere));
        berichtHinzufuegen(s, "Die frisch aufgestellten Soldaten und Offiziere erhalten ihren Sold.\r\n" +
                                  geldFormat(sold) + " werden ausgezahlt.\r\n" + bloss(neueOffiziere) +
                                  " Äcker Land werden den Offizieren überlassen.");
    }
    // Chariots pay kMiete each, again only for the increase. Lowering either count costs nothing
    // and refunds nothing, and the officers keep their acres.
    const int64_t neueWagen = static_cast<int64_t>(f.SollStreitwagen) - s.Streitwagen;
    if (neueWagen > 0) {
        buchen(s.babylonien().Kasse, -neueWagen * kMiete);
        berichtHinzufuegen(
            s, "Als Miete für die neuen Streitwagen wird bezahlt:\r\n" + geldFormat(neueWagen * kMiete) + ".");
    }
    // The counts are stored only after every check has passed and every booking is made.
    s.Infanteristen = f.SollInfanteristen;
    s.Streitwagen = f.SollStreitwagen;
    return {std::nullopt, ArmeeFokus::Keiner, true};
}

}  // namespace keltosar
