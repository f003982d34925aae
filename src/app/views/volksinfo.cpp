// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/volksinfo.h"

#include <array>

#include "engine/views/statistik.h"

namespace keltosar {

namespace {
struct Zeile {
    const char *name;
    const char *beschriftung;
    const char *tipp;
};

// In the order the engine hands the counts over.
constexpr std::array<Zeile, 7> kZeilen = {{
    {"Einwohner", "Einwohner heute:", "Gesamtzahl der Einwohner im Königreich"},
    {"Geburten", "Geburten:", "Anzahl der Geburten"},
    {"Todesfaelle", "Todesfälle:", "Anzahl der Todesfälle"},
    {"EinwohnerVorjahr", "Einwohner zuvor:", "Gesamtzahl der Einwohner des Vorjahrs"},
    {"Einwanderer", "Einwanderer:", "Anzahl der Einwanderer"},
    {"Auswanderer", "Auswanderer:", "Anzahl der Auswanderer"},
    {"Soldaten", "Soldaten:", "Anzahl der Soldaten"},
}};
}  // namespace

Volksinfo::Volksinfo(const Spielstand &s, QWidget *parent)
    : StatistikFenster("Volksinfo", QStringLiteral("Bevölkerungsinformation"),
                       statistikUeberschrift("Die Bevölkerung deines Machtbereichs", s), parent) {
    // The values come in the engine's order, which kZeilen follows, so index i pairs each label
    // with its count; reordering one list without the other would mislabel the figures.
    const std::array<std::string, 7> werte = volksinfoWerte(s);
    for (std::size_t i = 0; i < kZeilen.size(); ++i) {
        // The row's name goes to zeile beside its label, value and tip, and the index fixes its
        // position in the window.
        const Zeile &z = kZeilen[i];
        zeile(static_cast<int>(i), QString::fromUtf8(z.beschriftung), z.name, QString::fromStdString(werte[i]),
              QString::fromUtf8(z.tipp));
    }
    // Called once after all seven rows are added.
    fertig();
}

}  // namespace keltosar
