// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/persist/datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "engine/base/zufall.h"

namespace keltosar {

namespace {

// A file descriptor that is closed however the function ends.
class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Deskriptor(const Deskriptor &) = delete;
    Deskriptor &operator=(const Deskriptor &) = delete;
    int fd() const { return fd_; }
    // Closes now; false when the close itself reports an error (a full disk may show only here).
    bool schliessen() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

Dateiinhalt unlesbar(std::string grund) { return {Lesestand::Unlesbar, {}, std::move(grund)}; }

// Six letters and digits that no other save of this run or of another
// program running at the same time is likely to pick; O_EXCL settles the rest.
std::string zufallsName() {
    static std::atomic<uint64_t> zaehler{0};
    static const uint64_t saat = [] {
        uint64_t s = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        try {
            std::random_device quelle;
            s ^= (static_cast<uint64_t>(quelle()) << 32U) ^ quelle();
        } catch (...) {
            // The clock alone will do; O_EXCL keeps two saves apart anyway.
        }
        return s;
    }();
    // One mixed 64-bit number holds the six characters (62^6 < 2^64).
    uint64_t zahl = splitmix64(saat + zaehler.fetch_add(1) * 0x9E3779B97F4A7C15ULL);
    constexpr std::string_view zeichen = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string name;
    for (int k = 0; k < 6; ++k, zahl /= zeichen.size()) name += zeichen[zahl % zeichen.size()];
    return name;
}

bool allesSchreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushing to the disk; a file system that cannot flush at all says EINVAL,
// and a save must not fail for that.
bool aufDiePlatte(int fd) { return ::fsync(fd) == 0 || errno == EINVAL; }

// After the rename the folder holds the new name; flush it too, so that a
// power cut cannot bring the old name back. A failure here changes nothing
// of the file itself.
void ordnerAufDiePlatte(const std::filesystem::path &ordner) {
    Deskriptor fd(::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.fd() >= 0) (void)::fsync(fd.fd());
}

}  // namespace

Dateiinhalt dateiEinlesen(const std::filesystem::path &pfad, std::size_t hoechstGroesse) noexcept {
    try {
        // Only a plain file is opened at all: opening a device can do things.
        std::error_code fehler;
        const auto art = std::filesystem::status(pfad, fehler).type();
        if (art == std::filesystem::file_type::not_found) return {Lesestand::Fehlt, {}, "no such file"};
        if (fehler) return unlesbar(fehler.message());
        if (art != std::filesystem::file_type::regular) return unlesbar("not a plain file");

        // Non-blocking, so that a pipe put there since the look above cannot hang the game.
        Deskriptor fd(::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (fd.fd() < 0) {
            if (errno == ENOENT || errno == ENOTDIR) return {Lesestand::Fehlt, {}, "no such file"};
            return unlesbar(std::generic_category().message(errno));
        }
        struct stat info {};
        if (::fstat(fd.fd(), &info) != 0) return unlesbar(std::generic_category().message(errno));
        if (!S_ISREG(info.st_mode)) return unlesbar("not a plain file");
        if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > hoechstGroesse)
            return unlesbar("larger than " + std::to_string(hoechstGroesse) + " bytes");

        Dateiinhalt ergebnis{Lesestand::Gelesen, {}, {}};
        ergebnis.bytes.reserve(static_cast<std::size_t>(info.st_size));
        // Not zeroed: the game reads a file at every game end and load.
        constexpr std::size_t kPuffer = std::size_t{64} * 1024;
        const auto puffer = std::make_unique_for_overwrite<char[]>(kPuffer);
        for (;;) {
            const ssize_t n = ::read(fd.fd(), puffer.get(), kPuffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return unlesbar(std::generic_category().message(errno));
            if (n == 0) break;
            // The file may grow while it is read.
            if (ergebnis.bytes.size() + static_cast<std::size_t>(n) > hoechstGroesse)
                return unlesbar("larger than " + std::to_string(hoechstGroesse) + " bytes");
            ergebnis.bytes.append(puffer.get(), static_cast<std::size_t>(n));
        }
        return ergebnis;
    } catch (...) {
        // Out of memory, or a path that cannot be converted.
        return unlesbar("cannot read the file");
    }
}

std::optional<std::string> dateiLesen(const std::filesystem::path &pfad, std::size_t hoechstGroesse) noexcept {
    Dateiinhalt inhalt = dateiEinlesen(pfad, hoechstGroesse);
    if (inhalt.stand != Lesestand::Gelesen) return std::nullopt;
    return std::move(inhalt.bytes);
}

Platz platzVon(const std::filesystem::path &pfad) noexcept {
    struct stat info {};
    // Nothing can be looked at there (no such name, a folder that is none on
    // the way, no right to look): nothing stands in the way, and a write
    // there fails on its own.
    if (::lstat(pfad.c_str(), &info) != 0) return Platz::Frei;
    if (S_ISLNK(info.st_mode)) return Platz::Verknuepfung;
    if (S_ISDIR(info.st_mode)) return Platz::Ordner;
    if (S_ISREG(info.st_mode)) return Platz::Datei;
    return Platz::Anderes;
}

std::string platzText(Platz p) {
    switch (p) {
        case Platz::Frei:
        case Platz::Datei:
            return {};
        case Platz::Verknuepfung:
            return "eine Verknüpfung";
        case Platz::Ordner:
            return "ein Ordner";
        case Platz::Anderes:
            break;
    }
    return "keine gewöhnliche Datei";
}

bool atomarSchreiben(const std::filesystem::path &pfad, std::string_view bytes) noexcept {
    try {
        // What stands there already: its permissions are kept, and only a
        // plain file may be replaced.
        struct stat alt {};
        const bool gibtEs = ::lstat(pfad.c_str(), &alt) == 0;
        if (gibtEs && !S_ISREG(alt.st_mode)) return false;
        if (!gibtEs && errno != ENOENT) return false;

        std::filesystem::path temp;
        int neu = -1;
        for (int versuch = 0; versuch < 100 && neu < 0; ++versuch) {
            temp = pfad;
            temp += "." + zufallsName() + ".tmp";
            neu = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (neu < 0 && errno != EEXIST) return false;
        }
        if (neu < 0) return false;
        Deskriptor fd(neu);

        bool gut = allesSchreiben(fd.fd(), bytes);
        // A new file gets what the user's umask allows, as any new file does.
        if (gut && gibtEs) (void)::fchmod(fd.fd(), alt.st_mode & 07777);
        gut = gut && aufDiePlatte(fd.fd());
        gut = fd.schliessen() && gut;
        // Looked at again just before the rename: a link put there meanwhile
        // is not replaced either.
        gut = gut && beschreibbar(platzVon(pfad));
        if (gut && ::rename(temp.c_str(), pfad.c_str()) == 0) {
            ordnerAufDiePlatte(pfad.parent_path());
            return true;
        }
        ::unlink(temp.c_str());
        return false;
    } catch (...) {
        return false;
    }
}

bool anhaengenWennUnveraendert(const std::filesystem::path &pfad, uint64_t laenge,
                               const std::function<bool(std::string_view)> &unveraendert,
                               std::string_view bytes) noexcept {
    try {
        // O_NOFOLLOW: a link put in the file's place is never followed.
        Deskriptor fd(::open(pfad.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (fd.fd() < 0 || ::fstat(fd.fd(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1 ||
            info.st_size < 0 || static_cast<uint64_t>(info.st_size) != laenge)
            return false;
        // The whole content, not its size and time: an edit that keeps both
        // would otherwise be grown into a file that no longer reads.
        std::string inhalt;
        inhalt.resize(static_cast<std::size_t>(laenge));
        std::size_t gelesen = 0;
        while (gelesen < inhalt.size()) {
            const ssize_t n =
                ::pread(fd.fd(), inhalt.data() + gelesen, inhalt.size() - gelesen, static_cast<off_t>(gelesen));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            gelesen += static_cast<std::size_t>(n);
        }
        if (!unveraendert(inhalt)) return false;
        inhalt = std::string();

        bool gut = true;
        for (std::string_view rest = bytes; gut && !rest.empty();) {
            const ssize_t n =
                ::pwrite(fd.fd(), rest.data(), rest.size(), static_cast<off_t>(laenge + (bytes.size() - rest.size())));
            if (n < 0 && errno == EINTR) continue;
            gut = n > 0;
            if (gut) rest.remove_prefix(static_cast<std::size_t>(n));
        }
        gut = gut && aufDiePlatte(fd.fd());
        if (!gut) {
            if (::ftruncate(fd.fd(), static_cast<off_t>(laenge)) == 0) (void)aufDiePlatte(fd.fd());
            return false;
        }
        return fd.schliessen();
    } catch (...) {
        return false;
    }
}

bool dateiEntfernen(const std::filesystem::path &pfad) noexcept {
    const Platz p = platzVon(pfad);
    if (p == Platz::Frei) return true;
    if (p != Platz::Datei) return false;
    return ::unlink(pfad.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> zeilen(std::string_view text) {
    std::vector<std::string> ergebnis;
    std::string zeile;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            ergebnis.push_back(std::move(zeile));
            zeile.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            zeile += c;
        }
    }
    if (!zeile.empty()) ergebnis.push_back(std::move(zeile));
    return ergebnis;
}

Meldung speicherFehler() {
    return {"Fataler Fehler", "     Unvorhergesehener Fehler beim Speichern !   ", Symbol::Information};
}

}  // namespace keltosar
