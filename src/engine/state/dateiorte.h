// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its own files. They live in the working directory
// unless the caller says otherwise: the tests hand in a folder of their own.
#pragma once

#include <string>

namespace keltosar {

inline constexpr const char *kEinstellungsDatei = "Kelto.ini";
inline constexpr const char *kTopDatei = "Top10.top";
inline constexpr const char *kAutosaveDatei = "Autosave.kel";
// The game as it stood when something unforeseen happened, beside the automatic save.
inline constexpr const char *kNotfallDatei = "Notfall.kel";
// The running game after its last year turn, kept until the program ends
// cleanly. Hidden, and without the saved games' extension, so that the
// load dialog never lists it.
inline constexpr const char *kWiederherstellungsDatei = ".Keltosar-Wiederherstellung";

struct Dateiorte {
    std::string einstellungen = kEinstellungsDatei;
    std::string topListe = kTopDatei;
    std::string autosave = kAutosaveDatei;
    std::string notfall = kNotfallDatei;
    std::string wiederherstellung = kWiederherstellungsDatei;

    // All of them under their usual names in the given folder.
    static Dateiorte in(const std::string &ordner) {
        const std::string vorne = ordner.empty() || ordner.back() == '/' ? ordner : ordner + "/";
        return {vorne + kEinstellungsDatei, vorne + kTopDatei, vorne + kAutosaveDatei, vorne + kNotfallDatei,
                vorne + kWiederherstellungsDatei};
    }
};

}  // namespace keltosar
