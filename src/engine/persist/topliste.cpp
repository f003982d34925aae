// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/persist/topliste.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/base/eingabe.h"
#include "engine/base/text.h"
#include "engine/persist/datei.h"

namespace keltosar {

namespace {

std::optional<int32_t> ganzeZahl(std::string_view text) {
    text = getrimmt(text);
    int32_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc() || ende != text.data() + text.size()) return std::nullopt;
    return wert;
}

std::vector<std::string_view> felder(std::string_view zeile) {
    std::vector<std::string_view> ergebnis;
    std::size_t anfang = 0;
    for (;;) {
        const auto komma = zeile.find(',', anfang);
        ergebnis.push_back(
            zeile.substr(anfang, komma == std::string_view::npos ? std::string_view::npos : komma - anfang));
        if (komma == std::string_view::npos) return ergebnis;
        anfang = komma + 1;
    }
}

// The file keeps names as plain fields: what would split or break a line,
// or cannot be written in Windows-1252, is replaced.
std::string alsFeld(const std::string &name) {
    std::u32string zeichen = codepunkte(name);
    for (char32_t &c : zeichen)
        if (c == U',' || c == U'"' || c < 0x20 || !inWindows1252(c)) c = U'?';
    return *nachWindows1252(alsUtf8(zeichen));
}

std::filesystem::path beiseitePfad(const std::filesystem::path &pfad) {
    for (int k = 0;; ++k) {
        std::filesystem::path neu = pfad;
        neu += k == 0 ? ".defekt" : ".defekt" + std::to_string(k);
        std::error_code fehler;
        if (!std::filesystem::exists(neu, fehler)) return neu;
    }
}

}  // namespace

TopListe topListeLesen(const std::filesystem::path &pfad) {
    const Dateiinhalt inhalt = dateiEinlesen(pfad, kTopHoechstGroesse);
    if (inhalt.stand == Lesestand::Gelesen) return topListeAusText(inhalt.bytes);
    TopListe liste;
    liste.unlesbar = inhalt.stand == Lesestand::Unlesbar;
    return liste;
}

TopListe topListeAusText(std::string_view text) {
    TopListe liste;
    const auto z = zeilen(text);
    if (z.empty()) return liste;
    liste.vorhanden = true;

    // A count line without a number means an empty list; anything else that
    // is not a plain count marks a file we did not write.
    const double n = fuehrendeZahl(z[0]);
    const bool klareZahl = getrimmt(z[0]).empty() || ganzeZahl(z[0]).has_value();
    if (!klareZahl || n < 0 || n > static_cast<double>(kTopPlaetze)) {
        liste.fehlerhaft = true;
        return liste;
    }
    const auto anzahl = static_cast<std::size_t>(n);
    for (std::size_t k = 1; k <= anzahl; ++k) {
        if (k >= z.size()) {
            liste.fehlerhaft = true;
            break;
        }
        const auto f = felder(z[k]);
        const auto dauer = f.size() == 3 ? ganzeZahl(f[1]) : std::nullopt;
        const auto score = f.size() == 3 ? ganzeZahl(f[2]) : std::nullopt;
        if (!dauer || !score) {
            liste.fehlerhaft = true;
            break;
        }
        liste.eintraege.push_back({ausWindows1252(f[0]), *dauer, *score});
    }
    return liste;
}

std::string topListeText(const std::vector<TopEintrag> &eintraege) {
    std::string text = " " + std::to_string(eintraege.size()) + " \r\n";
    for (const auto &e : eintraege)
        text += alsFeld(e.name) + "," + std::to_string(e.dauer) + "," + std::to_string(e.score) + "\r\n";
    return text;
}

bool Top10Eintrag(Spielstand &s, Dialoge &d) {
    if (s.TopEingetragen == kAn) return true;
    const std::filesystem::path pfad = s.Dateien.topListe;

    // Unreadable would count as empty, and the new list of one would replace
    // everybody's entries: better no entry than a lost list.
    TopListe liste = topListeLesen(pfad);
    if (liste.unlesbar) {
        d.meldung(topNichtGelesen());
        return false;
    }
    auto &e = liste.eintraege;
    if (e.size() >= kTopPlaetze && s.Score < e.back().score) {
        s.TopEingetragen = kAn;
        return true;
    }

    // A tie goes above the older entry.
    std::size_t platz = 0;
    while (platz < e.size() && e[platz].score > s.Score) ++platz;
    e.insert(e.begin() + static_cast<std::ptrdiff_t>(platz), {s.Spielername, s.Spieldauer, s.Score});
    if (e.size() > kTopPlaetze) e.resize(kTopPlaetze);

    // A link or anything but a plain file in the list's place stays as it is.
    if (!beschreibbar(platzVon(pfad))) {
        d.meldung(topNichtGeschrieben());
        return false;
    }
    if (liste.fehlerhaft) {
        std::error_code fehler;
        std::filesystem::rename(pfad, beiseitePfad(pfad), fehler);
        if (fehler) {
            d.meldung(topNichtGeschrieben());
            return false;
        }
    }
    if (!atomarSchreiben(pfad, topListeText(e))) {
        d.meldung(topNichtGeschrieben());
        return false;
    }
    s.TopEingetragen = kAn;
    return true;
}

Meldung topNichtGelesen() {
    return {"Keltosar Top 10",
            "  Die Top-10-Liste konnte nicht gelesen werden.\r\n  Dein Ergebnis wurde daher nicht eingetragen.   ",
            Symbol::Information};
}

Meldung topNichtGeschrieben() {
    return {"Keltosar Top 10",
            "  Die Top-10-Liste konnte nicht gespeichert werden.\r\n  Dein Ergebnis wurde daher nicht eingetragen.   ",
            Symbol::Information};
}

std::array<std::array<std::string, 3>, kTopPlaetze> topZeilen(const std::filesystem::path &pfad) {
    // The texts start empty. No braces: clang 14 crashes on the braced form here.
    std::array<std::array<std::string, 3>, kTopPlaetze> zeilenTexte;
    const TopListe liste = topListeLesen(pfad);
    for (std::size_t r = 0; r < liste.eintraege.size() && r < kTopPlaetze; ++r) {
        const auto &e = liste.eintraege[r];
        zeilenTexte[r] = {e.name, std::to_string(e.dauer), std::to_string(e.score)};
    }
    return zeilenTexte;
}

Frage topLoeschenFrage() {
    return {"Frage", "Soll die Top-10-Liste tatsächlich gelöscht werden?   ", Symbol::Frage, Knoepfe::JaNein};
}

void topListeLoeschen(const std::filesystem::path &pfad) {
    // Only the list itself: never a folder, a pipe or a link of that name.
    (void)dateiEntfernen(pfad);
}

}  // namespace keltosar
