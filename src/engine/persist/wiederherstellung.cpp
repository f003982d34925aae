// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/persist/wiederherstellung.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "engine/persist/datei.h"
#include "engine/persist/verlaufsdatei.h"
#include "engine/state/neuesspiel.h"

namespace keltosar {

Frage fortsetzungsFrage(const Fortsetzung &f) {
    return {"Keltosar",
            "  Keltosar wurde beim letzten Mal nicht ordnungsgemäß beendet.\r\n  Soll die Amtszeit von " + f.spieler +
                " im Jahr " + std::to_string(f.jahr) + " v. Chr. fortgesetzt werden?   ",
            Symbol::Frage, Knoepfe::JaNein};
}

Wiederherstellung::Wiederherstellung(Dateiorte orte) : orte_(std::move(orte)) {}

Wiederherstellung::~Wiederherstellung() {
    if (sperre_ >= 0) ::close(sperre_);
}

bool Wiederherstellung::sperren() {
    if (sperre_ >= 0) return true;
    const std::filesystem::path ordner = std::filesystem::path(orte_.wiederherstellung).parent_path();
    const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    sperre_ = fd;
    return true;
}

std::optional<Fortsetzung> Wiederherstellung::gefunden() const {
    if (!gesperrt()) return std::nullopt;
    Spielstand probe;
    landTabelleSetzen(probe);
    if (!spielUebernehmen(probe, orte_.wiederherstellung).geladen()) return std::nullopt;
    return Fortsetzung{probe.Spielername, probe.Jahr};
}

bool Wiederherstellung::fortsetzen(Spielstand &s) const {
    if (!gesperrt()) return false;
    Spielstand neu = s;
    // The program start reads it before any game made the lands' table.
    landTabelleSetzen(neu);
    if (!spielUebernehmen(neu, orte_.wiederherstellung).geladen()) return false;
    // The reign goes on as the player's, not as a file of the game's own.
    neu.Spielpfad.clear();
    neu.Dateien = s.Dateien;
    s = std::move(neu);
    return true;
}

bool Wiederherstellung::sichern(const Spielstand &s) {
    if (!gesperrt()) return false;
    if (!s.laeuft()) {
        entfernen();
        return false;
    }
    const auto text = spielstandText(s, s.Flag03 != kAus ? kAn : kAus);
    if (!text) return false;
    const std::filesystem::path pfad(orte_.wiederherstellung);
    const bool verlauf = verlaufSpeichern(s.Geschichte, verlaufPfad(pfad), siegelFuer(s, *text), ablage_) ==
                         VerlaufSchreibfehler::Keiner;
    return atomarSchreiben(pfad, *text) && verlauf;
}

void Wiederherstellung::entfernen() {
    if (!gesperrt()) return;
    const std::filesystem::path pfad(orte_.wiederherstellung);
    // The game first: a history without its game is never offered.
    (void)dateiEntfernen(pfad);
    (void)dateiEntfernen(verlaufPfad(pfad));
    ablage_.reset();
}

}  // namespace keltosar
