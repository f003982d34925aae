// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/policy/ausgaben.h"

#include "engine/base/eingabe.h"
#include "engine/base/zahlen.h"
#include "engine/state/reichszahlen.h"

namespace keltosar {

namespace {
// One place that maps a share to its variable. The template takes a const state for reading and a
// mutable one for writing. Kultur leaves the switch and reaches the final return, so that return
// also catches any value outside the three cases.
template <typename Stand>
auto &variable(Stand &s, Bereich b) {
    switch (b) {
        case Bereich::Agrar:
            return s.AnteilAgrar;
        case Bereich::Handel:
            return s.AnteilHandel;
        case Bereich::Kultur:
            break;
    }
    return s.AnteilKultur;
}
}  // namespace

Schieberegler anteilRegler() { return {0, 100, 1, 5}; }

int32_t anteilWert(const Spielstand &s, Bereich b) { return variable(s, b); }

bool anteilSetzen(Spielstand &s, Bereich b, int32_t wert) {
    // A value outside the slider's 0..100, such as 101 or -1, is refused before anything is
    // written.
    const Schieberegler r = anteilRegler();
    if (wert < r.min || wert > r.max) return false;
    variable(s, b) = wert;
    return true;
}

// Only the flag changes; HaushaltsSumme keeps its value until the year turn reads the flag.
void summeAutomatischSetzen(Spielstand &s, bool an) { s.Flag03 = an ? kAn : kAus; }

bool summeAutomatisch(const Spielstand &s) { return s.Flag03 == kAn; }

// The preview's `nachher` subtracts from SchatzSumme, so the window must open through here before
// the preview is shown.
void ausgabenOeffnen(Spielstand &s) { schatzSummeBerechnen(s); }

std::optional<Meldung> haushaltsSummeEingeben(Spielstand &s, std::string_view text) {
    const auto wert = texteingabe(text);
    // The budget is the one amount that is stored as typed; a value no
    // 32-bit total can hold gets the same warning as a text too long.
    if (!wert || !passtIn32(*wert)) return texteingabeZuGross();
    s.HaushaltsSumme = in32(*wert);
    return std::nullopt;
}

std::string haushaltsSummeText(const Spielstand &s) { return std::to_string(s.HaushaltsSumme); }

int64_t ausgabenBetrag(int32_t haushaltsSumme, int32_t anteil) {
    // The order matters. 100 * (29 / 100.0) floors to 28, while (100 * 29) / 100 would give 29.
    return static_cast<int64_t>(abrunden(static_cast<double>(haushaltsSumme) * (anteil / 100.0)));
}

AusgabenVorschau ausgabenVorschau(const Spielstand &s) {
    AusgabenVorschau v;
    v.agrar = ausgabenBetrag(s.HaushaltsSumme, s.AnteilAgrar);
    v.handel = ausgabenBetrag(s.HaushaltsSumme, s.AnteilHandel);
    v.kultur = ausgabenBetrag(s.HaushaltsSumme, s.AnteilKultur);
    // Summed in 64 bits, and `nachher` may fall below zero when the three amounts exceed the
    // treasure.
    v.summe = v.agrar + v.handel + v.kultur;
    v.nachher = static_cast<int64_t>(s.SchatzSumme) - v.summe;
    return v;
}

std::string ausgabenUeberschrift(const Spielstand &s) { return "Ausgaben" + zahlText(s.Jahr); }

std::string anteilSummeText(const Spielstand &s) {
    // Widened before adding. With each share at 0..100, the sum lies in 0..300.
    return prozentText(static_cast<int64_t>(s.AnteilAgrar) + s.AnteilHandel + s.AnteilKultur);
}

}  // namespace keltosar
