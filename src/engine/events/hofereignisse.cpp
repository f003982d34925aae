// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/events/hofereignisse.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/events/ereignistabelle.h"
#include "engine/state/bericht.h"
#include "engine/state/laender.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {

// More than this in the realm's treasuries brings the king (event 29), whatever the threshold says.
constexpr double kSchatzObergrenze = 1'500'000'000.0;
// Event number forced by ereignisDesJahres when the realm's treasure passes either limit; the
// links in its row then decide which event actually takes effect.
constexpr int kKoenigsZugriff = 29;
// Score added once for each invention, when erfindungMelden announces it.
constexpr int kErfindungsPunkte = 200;
// Length of a research string at which the invention counts as finished but not yet announced;
// announcing prepends a character, so a string one longer marks an announced invention.
constexpr std::size_t kForschungFertig = 7;

bool gerade(int jahr) { return jahr % 2 == 0; }

// U(a; b): each call draws one fresh number. The product is taken in double:
// in single precision it can round up across a whole number and give one more.
int32_t gleichverteilt(Zufall &z, int32_t a, int32_t b) {
    // The span is b - a + 1 so that both ends can be drawn: for U(3; 5) the product is floored to
    // 0, 1 or 2, giving 3, 4 or 5.
    const double spanne = static_cast<double>(b) - a + 1.0;
    return in32(a + abrunden(static_cast<double>(z.rnd()) * spanne));
}

// Tests a row's redirection condition against the current state. Jahr and both treasuries are
// compared as doubles with the row's grenze, and kasseUeberEinwohner ignores grenze entirely.
bool trifftZu(const Umleitung &u, const Spielstand &s) {
    const double kasse = s.babylonien().Kasse;
    switch (u.wenn) {
        case Bedingung::immer:
            return true;
        case Bedingung::jahrUeber:
            return s.Jahr > u.grenze;
        case Bedingung::jahrUnter:
            return s.Jahr < u.grenze;
        case Bedingung::kasseUnter:
            return kasse < u.grenze;
        case Bedingung::kasseUeberEinwohner:
            return kasse > static_cast<double>(s.EinwohnerVorjahr);
        case Bedingung::schatzUnter:
            return static_cast<double>(s.SchatzSumme) < u.grenze;
        case Bedingung::geradesJahr:
            return gerade(s.Jahr);
    }
    return false;
}

// Unlike ereignisZu, this never yields null: a number without a row throws and ends the year turn
// instead of being dereferenced.
const Ereignis &zeile(int nummer) {
    const Ereignis *e = ereignisZu(nummer);
    if (e == nullptr) throw std::logic_error("court event " + std::to_string(nummer) + " has no row");
    return *e;
}

// Follows the "go to" links from event e without drawing. Gives the event
// that takes effect, or nothing when a condition asks for a fresh draw.
std::optional<int> verfolgen(const Spielstand &s, int e) {
    // The table has no cycles; the bound only turns a broken table into an error.
    for (int schritt = 0; schritt <= kEreignisse; ++schritt) {
        const Umleitung &u = zeile(e).umleitung;
        // The chain stops at a row without a redirection or at one whose condition is false. A
        // true condition either asks for a redraw or moves on to ziel.
        if (u.folge == Folge::keine || !trifftZu(u, s)) return e;
        if (u.folge == Folge::neuZiehen) return std::nullopt;
        e = u.ziel;
    }
    throw std::logic_error("court events redirect in a circle");
}

int32_t mitFaktor(Faktor f, int32_t a, const Spielstand &s) {
    // Jahr counts down, so jahre grows as play goes on. After 100 years of play, Inf turns 1,000
    // into 1,000 × 1.0014^100 ≈ 1,150.
    const double jahre = kStartjahr - s.Jahr;
    switch (f) {
        case Faktor::L:
            // L multiplies by the count provinzAnzahl gives for Babylonia, so 500 with 3 lands
            // becomes 1,500.
            return in32(static_cast<double>(a) * provinzAnzahl(s, kBabylonien));
        case Faktor::Inf:
            return in32(a * std::pow(1.0014, jahre));
        case Faktor::Inf25:
            return in32(a * std::pow(1.0025, jahre));
        case Faktor::P:
            // P scales with last year's population: 1,000 with 400,000 people gives 2,000.
            return in32(static_cast<double>(a) * s.EinwohnerVorjahr / 200'000.0);
    }
    return a;
}

// Gives the size of the booking without its sign; wirken applies vorzeichen. Only the uniform kind
// draws a number, so the other kinds leave the random sequence as it was.
int32_t betragZiehen(const Betrag &b, Spielstand &s, Zufall &z) {
    switch (b.art) {
        case Betragsart::keiner:
            return 0;
        case Betragsart::halbeSchatzSumme:
            return in32(s.SchatzSumme / 2.0);
        case Betragsart::drittelKasse:
            return in32(s.babylonien().Kasse / 3.0);
        case Betragsart::gleichverteilt: {
            int32_t a = gleichverteilt(z, b.von, b.bis);
            // Factors apply in table order, and in32 converts each result before the next factor,
            // so changing their order can change the rounding.
            for (Faktor f : b.faktoren) a = mitFaktor(f, a, s);
            return a;
        }
    }
    return 0;
}

// A land other than Babylonia, drawn after the amount.
int landZiehen(Landwahl w, Zufall &z) {
    // Capitals start at index 2 rather than 1. The draw covers one value fewer than there are
    // lands, and every draw at or above kBabylonien moves up one. Each land except Babylonia is
    // therefore equally likely, and Babylonia is never drawn.
    int x = gleichverteilt(z, w == Landwahl::hauptstadt ? 2 : 1, kLaender - 1);
    if (x >= kBabylonien) ++x;
    return x;
}

// Picks texte[1] when the row's Fassung test holds for the given year and texte[0] otherwise; with
// eine, the second text is never read.
std::string_view text(const Ereignis &e, int jahr) {
    bool zweite = false;
    switch (e.fassung) {
        case Fassung::eine:
            break;
        case Fassung::geradesJahr:
            zweite = gerade(jahr);
            break;
        case Fassung::durchDrei:
            zweite = jahr % 3 == 0;
            break;
        case Fassung::vor1200:
            // Years count down, so 1200 and every later year of play satisfy jahr <= 1200.
            zweite = jahr <= 1200;
            break;
    }
    return e.texte[zweite ? 1 : 0];
}

// The event's text with its marks {A}, {X} and {N} filled in, in one pass
// (a court event happens every year). A mark without a value stays as it is.
std::string ausfuellen(std::string_view vorlage, std::string_view a, std::optional<std::string_view> x,
                       std::string_view n) {
    std::string text;
    // Reserves room for each value once; a template that repeats a mark simply lets the string
    // grow.
    text.reserve(vorlage.size() + a.size() + n.size() + (x ? x->size() : 0));
    std::size_t pos = 0;
    for (std::size_t auf = vorlage.find('{'); auf != std::string_view::npos; auf = vorlage.find('{', auf + 1)) {
        // A brace counts as a mark only when a closing brace follows two places later; anything
        // else is copied unchanged.
        if (auf + 2 >= vorlage.size() || vorlage[auf + 2] != '}') continue;
        std::optional<std::string_view> wert;
        if (vorlage[auf + 1] == 'A') wert = a;
        if (vorlage[auf + 1] == 'X') wert = x;
        if (vorlage[auf + 1] == 'N') wert = n;
        // An unknown letter, or {X} when no land was drawn, leaves the mark in the text.
        if (!wert) continue;
        text.append(vorlage.substr(pos, auf - pos)).append(*wert);
        pos = auf + 3;
        // Skips past the filled mark so the next search starts after its closing brace. Example:
        // "{A} for {X}" with a = "500 $" and no land gives "500 $ for {X}".
        auf += 2;
    }
    text.append(vorlage.substr(pos));
    return text;
}

// Finds the name paired with nummer by position. It gives an empty view when the number is absent
// or namen is shorter than nummern, so {N} then becomes empty.
std::string_view nameZu(const Ereignis &e, int nummer) {
    for (std::size_t k = 0; k < e.nummern.size() && k < e.namen.size(); ++k)
        if (e.nummern[k] == nummer) return e.namen[k];
    return {};
}

void wirken(Spielstand &s, Zufall &z, int nummer, const Ereignis &e) {
    // The amount is drawn before the land, so a given seed yields the same pair each time;
    // swapping these two calls would change both values.
    const int32_t betrag = betragZiehen(e.betrag, s, z);
    const int land = e.land == Landwahl::keine ? 0 : landZiehen(e.land, z);

    Land &ba = s.babylonien();
    // A vorzeichen of +1 books into the treasury and -1 out of it; the product is formed in 64
    // bits.
    if (e.betrag.art != Betragsart::keiner) buchen(ba.Kasse, static_cast<int64_t>(e.betrag.vorzeichen) * betrag);
    // Fortification rises only while below 5 and falls only while above 3, one step per event.
    if (e.wirkung == Wirkung::befestigungHoch && ba.Befestigung < 5) ++ba.Befestigung;
    if (e.wirkung == Wirkung::befestigungRunter && ba.Befestigung > 3) --ba.Befestigung;

    std::optional<std::string_view> ort;
    if (land != 0) ort = e.land == Landwahl::hauptstadt ? s.land(land).Hauptstadt : s.land(land).LandName;
    // An event without an amount still passes geldFormat(0) for {A}; this shows only if its text
    // holds the mark.
    berichtHinzufuegen(s, ausfuellen(text(e, s.Jahr), geldFormat(betrag), ort, nameZu(e, nummer)));
}

// Announces an invention exactly once. The research string must have exactly kForschungFertig
// characters, and prepending "1" lengthens it, so the test fails from then on.
void erfindungMelden(Spielstand &s, std::string &forschung, std::string_view absatz) {
    if (zeichenAnzahl(forschung) != kForschungFertig) return;
    berichtHinzufuegen(s, absatz);
    forschung.insert(0, "1");
    s.Score = plus32(s.Score, kErfindungsPunkte);
}

void klagen(Spielstand &s, int jahr, const std::string &forschung, std::string_view absatz) {
    // Complains only in the one given year, and only while the research string is still shorter
    // than kForschungFertig.
    if (s.Jahr == jahr && zeichenAnzahl(forschung) < kForschungFertig) berichtHinzufuegen(s, absatz);
}

}  // namespace

int32_t Schatzgrenze(const Spielstand &s) { return Schatzobergrenze(s, s.EinwohnerVorjahr); }

int ereignisDesJahres(Spielstand &s, Zufall &z) {
    // Reseeds once; every redraw in the loop below continues the same sequence.
    z.reseed();
    for (;;) {
        // Floors rnd × 150 and adds one, giving 1 to 150.
        int e = static_cast<int>(abrunden(static_cast<double>(z.rnd()) * kEreignisse)) + 1;
        // A realm richer than the threshold tempts the king, whatever was drawn.
        if (Schatzgrenze(s) < s.SchatzSumme || s.SchatzSumme > kSchatzObergrenze) e = kKoenigsZugriff;
        // Draws again whenever the chain ends in a neuZiehen condition; the loop ends only when an
        // event takes effect. The effect and the return value belong to the event the chain
        // reached, not the one drawn.
        if (const auto ziel = verfolgen(s, e)) {
            wirken(s, z, *ziel, zeile(*ziel));
            return *ziel;
        }
    }
}

void erfindungenUndKlagen(Spielstand &s) {
    // Announcements run before the complaints, in this order. Their paragraphs therefore follow
    // the event's paragraph in the report.
    erfindungMelden(s, s.StreitwagenForschung,
                    "Die Gelehrten von Babylonien geben stolz die Entwicklung von Streitwagen bekannt. Das wird die "
                    "Schlagkraft unserer Armee entscheidend erhöhen.");
    erfindungMelden(s, s.EisenForschung,
                    "Die Gelehrten von Babylonien geben stolz die Entwicklung von Eisenwaffen bekannt. Das wird die "
                    "Schlagkraft unserer Armee entscheidend erhöhen. Die Bronzezeit ist beendet!");
    // Years count before Christ: the chariot complaints come in 1500 and 1550 and the iron ones in
    // 1190 and 1240, each only while that research is unfinished.
    klagen(s, 1500, s.StreitwagenForschung,
           "Der König hat entsetzt festgestellt, daß Babylonien nach 100 Jahren immer noch nicht über Streitwagen "
           "verfügt. Er ordnet daher an, die Ausgaben für Wissenschaft und Kultur drastisch zu erhöhen!");
    klagen(s, 1550, s.StreitwagenForschung,
           "Der König hat entsetzt festgestellt, daß Babylonien nach 50 Jahren immer noch nicht über Streitwagen "
           "verfügt. Er ordnet daher an, die Ausgaben für Wissenschaft und Kultur drastisch zu erhöhen!");
    klagen(s, 1190, s.EisenForschung,
           "Der König hat entsetzt festgestellt, daß Babylonien nach 100 Jahren immer noch nicht über moderne "
           "Eisenwaffen verfügt. Er ordnet daher an, die Ausgaben für Wissenschaft und Kultur drastisch zu erhöhen!");
    klagen(s, 1240, s.EisenForschung,
           "Der König hat entsetzt festgestellt, daß Babylonien nach 50 Jahren immer noch nicht über moderne "
           "Eisenwaffen verfügt. Er ordnet daher an, die Ausgaben für Wissenschaft und Kultur drastisch zu erhöhen!");
}

void Hofereignisse(Spielstand &s, Zufall &z) {
    // The event comes first, so its paragraph precedes any invention paragraphs. Its returned
    // number is not needed here.
    ereignisDesJahres(s, z);
    erfindungenUndKlagen(s);
}

}  // namespace keltosar
