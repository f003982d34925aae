// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/events/chronik.h"

#include "engine/state/bericht.h"

namespace keltosar {

// One event per year, listed from the highest year down, so the years run the same way the game's
// years count. A two-line event is written as one text with CRLF between its lines, matching
// kZeilenumbruch, because the search below returns only the first entry of a year. A second entry
// for the same year would therefore never appear, which is why the Olmecs and the Etruscans share
// a single text. The texts are UTF-8 like all in-memory text. A brace list with more entries than
// kChronikEintraege would not compile.
const std::array<ChronikEintrag, kChronikEintraege> kChronikTabelle = {{
    {1690,
     "Nomadenstämme unter der Führung des 99-jährigen Abraham ziehen durch Palästina auf der Suche nach dem Land "
     "Kanaan."},
    {1686,
     "Keltosar, König von Babylonien und historisches Vorbild für dieses PC-Spiel, stirbt nach 42-jähriger "
     "Regierungszeit in Babylon."},
    {1661, "In Indien wird ein 5,4 km langer Staudamm aus Marmor erbaut."},
    {1628,
     "Nach einem gewaltigen Vulkanausbruch versinken große Teile der griechischen Insel Thera (heute Santorin) im "
     "Meer. Unsere Gelehrten befürchten nun eine Klimaverschlechterung."},
    {1600,
     "Völker im Nordosten haben eine neue Waffengattung eingeführt: den Streitwagen. Unsere Wissenschaftler arbeiten "
     "daran, sowas auch bald in Babylonien einführen zu können."},
    {1570, "Ein Erdbeben erschüttert Kreta."},
    {1568, "Am 23. März erleben die Bürger eine Mondfinsternis und am 7. April eine Sonnenfinsternis."},
    {1550, "In Ägypten wird Glas erschmolzen und zur Herstellung von Schmuckperlen genutzt."},
    {1500, "In Ägypten entsteht das Märchen «Der verwunschene Prinz»."},
    {1491, "Ägyptische Seefahrer segeln nach dem Goldland Punt bis zur Sambesimündung."},
    {1475, "In Hethitien werden Gesetze mit vergleichsweise milden Strafen verabschiedet."},
    {1450, "Mykenische Griechen erobern das minoische Kreta."},
    {1385, "Pharao Echnaton führt in Ägypten die erste monotheistische Religion um Gott Aton ein."},
    {1350, "In China entstehen die ersten Gefäße aus Porzellan."},
    {1340, "Die reiche syrische Stadt Qatna wird von den Hethitern völlig zerstört."},
    {1300,
     "Durch ein schweres Erdbeben wird Troja, die bedeutende Handelsstadt am Eingang der Dardanellen, völlig "
     "zerstört."},
    {1290,
     "Völker aus Asien haben Waffen aus Eisen entwickelt. Unsere Wissenschaftler arbeiten daran, sowas auch bald in "
     "Babylonien einführen zu können."},
    {1250, "Ägyptische Seefahrer landen auf den Kanarischen Inseln."},
    {1226, "Man meldet einen Vulkanausbruch des Ätna auf Sizilien."},
    {1225,
     "Eine Völkerwanderung der «Seevölker» durch Südeuropa, Griechenland und Teile Kleinasiens führt zu einer "
     "griechischen Expansion."},
    {1220, "In Ägypten entstehen die Felsentempel von Abu Simbel am Nilufer."},
    {1200, "Aus mehreren älteren Einzeldichtungen entsteht in Babylon das «Gilgamesch Epos»."},
    {1180, "Mehrere ägyptische Expeditionen in den Indischen Ozean führen die Seefahrer bis zur Insel Sumatra."},
    {1170, "Die Erfindung des Kummet erlaubt die Nutzung des Pferdes als Arbeitstier."},
    {1150, "Das Volk der Philister siedelt an der Küste Palästinas."},
    {1130, "In Ägypten wird einer Bande von Königsgrabräubern ein Aufsehen erregender Prozeß gemacht."},
    {1100, "Von den Völkern aus dem hohen Norden wird die Verwendung von Ski und Schlitten berichtet."},
    {1050, "Phönikische Kaufleute gründen Cadiz im heutigen Spanien als Kolonie."},
    {1040,
     "Eine Rechenhilfe namens Abacus verbreitet sich unter Händlern und Beamten. Damit beginnt das Computerzeitalter, "
     "das schließlich in diesem PC-Spiel gipfelt."},
    {1025,
     "Bei vornehmen Bürgern in Babylonien, Assyrien und Ägypten wird das Tragen von Perücken mit lockigem Haar zur "
     "Mode."},
    // Two lines in one paragraph: the Olmecs and the Etruscans share the year.
    {1000,
     "Die im heutigen Mexiko siedelnden Olmeken errichten eine Hauptstadt mit Tempelpyramide.\r\n"
     "Anfänge der etruskischen Hochkultur im Norden Italiens."},
    {960, "Aus Jerusalem, dem ehemaligen Jebus, meldet man den Bau eines respektablen Tempels."},
    {950, "Kaufleute aus Saba errichten regelmäßige Handelsschiffahrtsverbindungen nach Indien."},
    {945, "Das Königreich Nubien wird unabhängig von Ägypten."},
    {911, "In Griechenland wird die Stadt Sparta gegründet."},
    {900, "In Palästina entsteht die hebräische Sprache."},
    {880, "Ein persischer Arzt beschreibt den Heuschnupfen."},
    {875, "In Syrien, Phönikien und Palästina breitet sich der Baal-Kult aus."},
    {854, "In Palästina wird der Baal-Kult verboten."},
    {850, "Phönikische Seefahrer entdecken den südamerikanischen Kontinent und landen an der Amazonasmündung."},
    {830,
     "In Armenien erlaubt die Zucht von Reitpferden in naher Zukunft das Aufstellen einer neuen Waffengattung, der "
     "Kavalerie."},
    {825, "In Babylonien steigt das Interesse an Musik. Die ersten Berufsmusiker geben sich die Ehre."},
    {814, "Eine phönikische Prinzessin aus Thyros hat weit im Westen eine neue Stadt gegründet: Karthago."},
    {800,
     "Die assyrische Königin Semiramis läßt in der Palastburg von Babylon eine aufwendig begrünte Dachterrasse "
     "anlegen. («Die hängenden Gärten der Semiramis»)"},
    {776, "Zu Ehren des Gottes Zeus veranstalten die Griechen sportliche Wettkämpfe als Olympische Spiele."},
    {775, "Aus dem fernen China erreicht uns die Nachricht einer Sonnenfinsternis am 6. September."},
    {763, "Am 15. Juni erleben die Bürger eine Sonnenfinsternis."},
    {753,
     "Man erzählt, in Italien sei von Wolfskindern ein Dorf am Fluß Tiber gegründet worden, das Rom heißen soll. Welch "
     "eine hübsche Legende."},
    {750, "Homer begründet mit seinen Epen die antike europäische Literatur."},
    {735, "Griechen gründen auf Sizilien die Städte Messina und Syrakus."},
    {704, "In Assyrien wird Ninive aufwendig zur Residenz und Metropole ausgebaut."},
}};

// Searches the whole table in order and returns the first entry whose year matches. The view
// points into the table's static texts, so it stays valid for the whole run and needs no copy.
std::optional<std::string_view> chronikText(int jahr) {
    // The table is small and fixed, so a linear scan over each entry is enough. Its descending
    // order plays no part in this search.
    for (const auto &e : kChronikTabelle)
        if (e.jahr == jahr) return e.text;
    // Any year without an entry, such as 1689, yields nullopt, and Chronik then adds nothing.
    return std::nullopt;
}

// Draws no random numbers and opens no dialog; it adds at most one paragraph to the year's report.
// In year 1686 it adds the text about Keltosar's death; in most years it adds nothing.
void Chronik(Spielstand &s) {
    // The optional lives only inside the if, and the report receives the event text only when the
    // year has an entry.
    if (const auto text = chronikText(s.Jahr)) berichtHinzufuegen(s, *text);
}

}  // namespace keltosar
