// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/state/bericht.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/state/spielstand.h"

namespace keltosar {

namespace {
// Counted in characters, as zeichen_ is, not in bytes; the report is cut only once it grows past
// this, and then down to kBerichtRest plus the dots.
constexpr std::size_t kBerichtGrenze = 18600;
constexpr std::size_t kBerichtRest = 17594;
constexpr std::string_view kAbsatzEnde = "\r\n\r\n";
constexpr std::string_view kGekuerzt = "  ....";
}  // namespace

// Goes through vorne, so an empty text leaves the report without any piece and with all counts at
// zero.
Bericht::Bericht(std::string text) { vorne(std::move(text)); }

Bericht &Bericht::operator=(std::string text) {
    // Every count goes back to zero, geschrieben_ too, so that it counts only what was put in
    // front since this assignment.
    stuecke_.clear();
    zeichen_ = 0;
    bytes_ = 0;
    geschrieben_ = 0;
    vorne(std::move(text));
    return *this;
}

void Bericht::vorne(std::string text) {
    // An empty text makes no piece, so every stored piece has at least one byte.
    if (text.empty()) return;
    const std::size_t n = zeichenAnzahl(text);
    zeichen_ += n;
    bytes_ += text.size();
    geschrieben_ += text.size();
    // Pushed to the front because text() joins the pieces front to back, which gives newest first.
    stuecke_.push_front({std::move(text), n});
}

void Bericht::voranstellen(std::initializer_list<std::string_view> teile) {
    // The two line breaks are counted in, so the one reserve covers the whole piece.
    std::size_t laenge = kAbsatzEnde.size();
    for (std::string_view t : teile) laenge += t.size();
    std::string stueck;
    stueck.reserve(laenge);
    for (std::string_view t : teile) stueck.append(t);
    stueck.append(kAbsatzEnde);
    vorne(std::move(stueck));
}

void Bericht::kuerzen() {
    // Example: 18,700 characters, the oldest piece 3,000: 18,700 − 3,000 = 15,700 < 17,594, so
    // nothing is dropped and that piece keeps 17,594 − 15,700 = 1,894 characters.
    if (zeichen_ <= kBerichtGrenze) return;
    // The piece in which the 17,594th character falls keeps its part of them
    // and the dots; every older piece goes. Found from the old end: a year
    // adds a handful of pieces, so only a handful go.
    while (zeichen_ - stuecke_.back().zeichen >= kBerichtRest) {
        // The loop runs only while the pieces left after the pop still hold at least 17,594
        // characters, so it can never empty the deque.
        zeichen_ -= stuecke_.back().zeichen;
        bytes_ -= stuecke_.back().text.size();
        stuecke_.pop_back();
    }
    Stueck &letztes = stuecke_.back();
    const std::size_t rest = kBerichtRest - (zeichen_ - letztes.zeichen);
    std::string gekuerzt = ersteZeichen(letztes.text, rest);
    gekuerzt.append(kGekuerzt);
    // The byte count is adjusted by the difference instead of being summed again over all pieces.
    bytes_ = bytes_ - letztes.text.size() + gekuerzt.size();
    letztes.text = std::move(gekuerzt);
    // "  ...." is six ASCII characters, so its byte size is also its character count.
    letztes.zeichen = rest + kGekuerzt.size();
    // The newer pieces plus the kept rest make exactly kBerichtRest; geschrieben_ is left
    // untouched.
    zeichen_ = kBerichtRest + kGekuerzt.size();
}

std::string Bericht::text() const {
    std::string ganz;
    // bytes_ is the sum of all piece sizes, so the join needs one allocation.
    ganz.reserve(bytes_);
    for (const Stueck &st : stuecke_) ganz += st.text;
    return ganz;
}

std::string Bericht::anfang(std::size_t n) const {
    std::string ergebnis;
    // Example: n = 10 with pieces of 6 and 8 bytes takes all 6, then 4 of the 8, and stops; n = 0
    // gives "".
    ergebnis.reserve(std::min(n, bytes_));
    for (const Stueck &st : stuecke_) {
        if (ergebnis.size() >= n) break;
        ergebnis.append(st.text, 0, n - ergebnis.size());
    }
    return ergebnis;
}

std::string jahresKopf(int jahr) {
    constexpr std::string_view kVor = "======   Jahres-Report des Jahres ";
    constexpr std::string_view kNach = " v. Chr.   ======";
    const std::string zahl = std::to_string(jahr);
    std::string kopf;
    kopf.reserve(kVor.size() + zahl.size() + kNach.size());
    kopf.append(kVor).append(zahl).append(kNach);
    return kopf;
}

// Goes through the report's own voranstellen, so the piece and its counts are kept together.
void berichtHinzufuegen(Spielstand &s, std::string_view absatz) { s.Reporter.voranstellen(absatz); }

void berichtHinzufuegen(Spielstand &s, std::initializer_list<std::string_view> teile) {
    s.Reporter.voranstellen(teile);
}

void berichtKuerzen(Bericht &bericht) { bericht.kuerzen(); }

std::string ernennungsAbsatz(const Spielstand &s) {
    // Spieldauer is written as a plain integer into the sentence.
    return s.Spielername + " wird für " + std::to_string(s.Spieldauer) +
           " Jahre zum Schatzkanzler von Babylonien ernannt. König Keltosar wünscht eine erfolgreiche Amtszeit! "
           "Möge der Ruhm des Königs und der Glanz von Babylon vermehrt werden, um den kommenden Generationen als "
           "leuchtendes Vorbild zu dienen.";
}

}  // namespace keltosar
