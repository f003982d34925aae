// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/startup/spielstart.h"

#include "engine/base/text.h"
#include "engine/base/zahlen.h"
#include "engine/state/bericht.h"

namespace keltosar {

namespace {
// The game length dialog offers a length while the year is above its end year.
constexpr std::array<int32_t, kSpieldauern.size()> kEndjahre = {1600, 1450, 1200, 700};

// Both refusal messages share this wording and differ only in title and subject.
Meldung verlorenVerweigerung(const char *titel, const char *was) {
    return {
        titel,
        std::string("  Dieses Spiel wurde als verloren beendet.\r\n  ") + was + " kann daher nicht geändert werden.   ",
        Symbol::Information};
}
}  // namespace

bool zeichenImNamenErlaubt(char32_t zeichen) {
    // Refuses the control ranges below 0x20 and from 0x7F to 0x9F, DEL included.
    if (zeichen < 0x20 || (zeichen >= 0x7F && zeichen < 0xA0)) return false;
    if (zeichen == U',' || zeichen == U'"') return false;
    return inWindows1252(zeichen);
}

std::string spielernameAusEingabe(std::string_view eingabe) {
    // Blanks are stripped before the cut, so leading blanks never use up any of the kNamensLaenge
    // characters.
    return ersteZeichen(ohneFuehrendeLeerzeichen(eingabe), kNamensLaenge);
}

Frage neuesSpielFrage() {
    return {"Keltosar", "  Soll dieses Spiel tatsächlich abgebrochen und     \r\n  ein neues Spiel gestartet werden?",
            Symbol::Frage, Knoepfe::JaNein};
}

std::optional<Meldung> spielernameAendernVerweigert(const Spielstand &s) {
    if (s.laeuft()) return std::nullopt;
    return verlorenVerweigerung("Spielername ändern", "Der Spielername");
}

std::optional<Meldung> spieldauerAendernVerweigert(const Spielstand &s) {
    if (s.laeuft()) return std::nullopt;
    return verlorenVerweigerung("Spieldauer ändern", "Die Spieldauer");
}

void spielernameAendern(Spielstand &s, std::string_view antwort) {
    if (antwort.empty()) return;
    s.Spielername = spielernameAusEingabe(antwort);
    // The report receives the appointment paragraph built with the new name.
    berichtHinzufuegen(s, ernennungsAbsatz(s));
}

SpieldauerWahl spieldauerWahl(const Spielstand &s) {
    SpieldauerWahl wahl;
    for (std::size_t k = 0; k < kSpieldauern.size(); ++k) {
        // Example: in year 1300 only the lengths ending in 1200 and 700 lie below the year; the
        // current length is left out, and the first offered becomes the proposal.
        if (s.Jahr > kEndjahre[k] && kSpieldauern[k] != s.Spieldauer) {
            wahl.waehlbar[k] = true;
            if (wahl.vorschlag == 0) wahl.vorschlag = kSpieldauern[k];
        }
    }
    return wahl;
}

bool spieldauerAendern(Spielstand &s, int32_t dauer) {
    // The choices are computed again here, so a length the dialog could not have offered is
    // refused.
    const SpieldauerWahl wahl = spieldauerWahl(s);
    bool erlaubt = false;
    for (std::size_t k = 0; k < kSpieldauern.size(); ++k)
        erlaubt = erlaubt || (wahl.waehlbar[k] && kSpieldauern[k] == dauer);
    if (!erlaubt) return false;
    s.Spieldauer = dauer;
    // The change is written to the report under the player's name.
    berichtHinzufuegen(s, s.Spielername + " hat die Spieldauer auf " + std::to_string(dauer) + " Jahre geändert.");
    return true;
}

std::string jetzigeSpieldauerText(const Spielstand &s) {
    return "Jetzige Spieldauer: " + std::to_string(s.Spieldauer) + " Jahre";
}

Frage soundFrage(int16_t flag02) {
    // The question names the opposite of the current state: an option that is off is offered to be
    // switched on.
    return {"Sound-Wiedergabe",
            std::string("  Möchten Sie das Abspielen des Sounds     \r\n") +
                (flag02 == kAus ? "  zu Spielbeginn einschalten?" : "  zu Spielbeginn ausschalten?"),
            Symbol::Frage, Knoepfe::JaNein};
}

Frage autosaveFrage(int16_t flag01) {
    return {"Autosave",
            std::string("  Möchten Sie die Autosave-Funktion\r\n") +
                (flag01 == kAus ? "  beim Beenden des Programms aktivieren?     "
                                : "  beim Beenden des Programms ausschalten?     "),
            Symbol::Frage, Knoepfe::JaNein};
}

std::string jahrText(int jahr) { return "Jahr:" + zahlText(jahr) + " v. Chr."; }

std::string spielerText(const Spielstand &s) { return "Der Schatzkanzler ist: " + s.Spielername; }

}  // namespace keltosar
