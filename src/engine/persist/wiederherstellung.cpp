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
    if (arbeiter_.joinable()) {
        // What was handed over is written: a window closed without its
        // clean end (a test, a crash in a destructor) keeps its last year.
        {
            std::lock_guard lock(mutex_);
            ende_ = true;
        }
        wecker_.notify_all();
        arbeiter_.join();
    }
    if (sperre_ >= 0) ::close(sperre_);
}

void Wiederherstellung::arbeiten() {
    std::unique_lock lock(mutex_);
    while (true) {
        wecker_.wait(lock, [this] { return ende_ || !auftraege_.empty(); });
        if (auftraege_.empty()) return;
        // Years that came while the last was written go out as one: the
        // history's supplements one after the other, the newest game. So the
        // recovery is never more than one write behind however fast the
        // years come, and nothing piles up.
        std::size_t ab = auftraege_.size() - 1;
        while (ab > 0 && auftraege_[ab].verlauf.vorher) --ab;
        Auftrag a = std::move(auftraege_[ab]);
        for (std::size_t k = ab + 1; k < auftraege_.size(); ++k) {
            a.verlauf.bytes += auftraege_[k].verlauf.bytes;
            a.verlauf.nachher = std::move(auftraege_[k].verlauf.nachher);
            a.spiel = std::move(auftraege_[k].spiel);
            a.jahr = auftraege_[k].jahr;
        }
        auftraege_.clear();
        beschaeftigt_ = true;
        lock.unlock();
        const bool verlauf = verlaufAusfuehren(a.verlauf) == VerlaufSchreibfehler::Keiner;
        const bool spiel = atomarSchreiben(orte_.wiederherstellung, a.spiel);
        if (spiel && nachSichern) nachSichern(a.jahr);
        lock.lock();
        if (!verlauf) ganzSchreiben_ = true;
        beschaeftigt_ = false;
        wecker_.notify_all();
    }
}

void Wiederherstellung::warten() {
    std::unique_lock lock(mutex_);
    wecker_.wait(lock, [this] { return auftraege_.empty() && !beschaeftigt_; });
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
    // A program killed while it wrote left its temporary files; only the
    // holder of the lock ever writes the recovery, so these are nobody's now.
    std::error_code fehler;
    for (const auto &eintrag : std::filesystem::directory_iterator(ordner.empty() ? "." : ordner, fehler)) {
        const std::string name = eintrag.path().filename().string();
        for (const std::string &eigen : {std::string(kWiederherstellungsDatei) + ".",
                                         std::string(kWiederherstellungsDatei) + std::string(kVerlaufEndung) + "."})
            if (name.starts_with(eigen) && name.size() == eigen.size() + 10 && name.ends_with(".tmp"))
                (void)dateiEntfernen(eintrag.path());
    }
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
    {
        std::lock_guard lock(mutex_);
        if (ganzSchreiben_) {
            ganzSchreiben_ = false;
            ablage_.reset();
        }
    }
    Auftrag a{verlaufAuftrag(s.Geschichte, verlaufPfad(pfad), siegelFuer(s, *text), ablage_), *text, s.Jahr};
    ablage_ = a.verlauf.nachher;
    {
        std::lock_guard lock(mutex_);
        auftraege_.push_back(std::move(a));
        if (!arbeiter_.joinable()) arbeiter_ = std::thread([this] { arbeiten(); });
    }
    wecker_.notify_all();
    return true;
}

void Wiederherstellung::entfernen() {
    if (!gesperrt()) return;
    {
        std::unique_lock lock(mutex_);
        auftraege_.clear();
        wecker_.wait(lock, [this] { return !beschaeftigt_; });
        ganzSchreiben_ = false;
    }
    const std::filesystem::path pfad(orte_.wiederherstellung);
    // The game first: a history without its game is never offered.
    (void)dateiEntfernen(pfad);
    (void)dateiEntfernen(verlaufPfad(pfad));
    ablage_.reset();
}

}  // namespace keltosar
