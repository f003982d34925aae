// SPDX-License-Identifier: GPL-3.0-or-later
#include "spaetes_spiel.h"

#include <filesystem>
#include <stdexcept>

#include "driver/szenario.h"
#include "driver/variablen.h"
#include "engine/persist/datei.h"
#include "engine/persist/verlaufsdatei.h"

namespace keltosar::bench {

// Plays the game through the driver, rebuilds the state from the driver's result, and then fills
// its history from the companion file that the save wrote.
Spielstand spaetesSpiel(int jahre, int seed, const std::string &datei) {
    // The commands run in order: the random play over `jahre` years, then the save.
    const driver::Json szenario = {
        {"neu", {{"Spielername", "Sargon"}, {"Spieldauer", 1000}}},
        {"seed", seed},
        {"befehle",
         driver::Json::array({{{"befehl", "Zufallsspiel"}, {"seed", seed}, {"befehle_pro_jahr", 2}, {"jahre", jahre}},
                              {{"befehl", "speichern"}, {"datei", datei}}})},
    };
    const driver::Json ergebnis = driver::szenarioAusfuehren(szenario.dump());
    Spielstand s;
    driver::standSetzen(s, ergebnis.at("stand"), "stand");
    // The driver's state carries no history; the companion it saved does.
    const auto verlauf = dateiLesen(verlaufPfad(std::filesystem::path(datei)));
    // A missing companion file and an unreadable one both throw, so the state is never returned
    // without its history.
    if (!verlauf || !verlaufLesen(*verlauf, s.Geschichte).gelesen)
        throw std::runtime_error("the late game's history was not saved beside " + datei);
    return s;
}

}  // namespace keltosar::bench
