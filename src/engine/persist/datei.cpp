#include "engine/persist/datei.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace keltosar {

std::optional<std::string> dateiLesen(const std::filesystem::path &pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    if (!ein) return std::nullopt;
    std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    if (ein.bad()) return std::nullopt;
    return inhalt;
}

bool atomarSchreiben(const std::filesystem::path &pfad, std::string_view bytes) {
    std::filesystem::path temp = pfad;
    temp += ".tmp";
    {
        std::ofstream aus(temp, std::ios::binary | std::ios::trunc);
        if (!aus) return false;
        aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        aus.flush();
        // Closing can still fail (a full disk shows late); then the old file stays.
        aus.close();
        if (!aus) {
            std::error_code ignoriert;
            std::filesystem::remove(temp, ignoriert);
            return false;
        }
    }
    std::error_code fehler;
    std::filesystem::rename(temp, pfad, fehler);
    if (fehler) {
        std::filesystem::remove(temp, fehler);
        return false;
    }
    return true;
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
