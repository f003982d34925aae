// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/ordnerpruefung.h"

#include <filesystem>
#include <string_view>

#include "engine/persist/datei.h"
#include "engine/persist/einstellungen.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/topliste.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/state/dateiorte.h"
#include "engine/state/neuesspiel.h"

namespace keltosar::driver {

namespace {

// A saved game loads, and the history beside it is its own: cut back to it
// is what a kill between the two files leaves when the game saved was newer
// than the one there; lost years marked, when it was an older state of the
// same reign (the player's save replaced those years, and the kill came
// before the game followed its history). Damaged or another game's is a
// finding.
Json spielPruefen(const std::filesystem::path &pfad, bool &beschaedigt) {
    Spielstand s;
    landTabelleSetzen(s);
    const Ladebericht b = spielUebernehmen(s, pfad.string());
    Json j{{"jahr", b.geladen() ? Json(s.Jahr) : Json(nullptr)}, {"verlauf_jahre", s.Geschichte.jahre().size()}};
    if (!b.geladen()) {
        j["fehler"] = "line " + std::to_string(b.zeile) + ": " + b.grund;
        beschaedigt = true;
    } else if (b.verlaufPasst == VerlaufPasst::Luecke) {
        j["verlauf_luecke"] = true;
    } else if (!b.verlaufHinweis.empty()) {
        j["verlauf_fehler"] = b.verlaufGrund;
        beschaedigt = true;
    }
    return j;
}

}  // namespace

namespace {

Json befundAufnehmen(const std::string &ordner, bool &beschaedigt) {
    namespace fs = std::filesystem;
    struct {
        Json bericht;
        bool &beschaedigt;
    } befund{Json::object(), beschaedigt};
    const Dateiorte orte = Dateiorte::in(ordner);
    Json spiele = Json::object();
    int temporaer = 0;
    for (const auto &eintrag : fs::directory_iterator(ordner)) {
        const std::string name = eintrag.path().filename().string();
        if (name.ends_with(".tmp")) ++temporaer;
        if (!eintrag.is_regular_file() || !name.ends_with(".kel")) continue;
        spiele[name] = spielPruefen(eintrag.path(), befund.beschaedigt);
    }
    befund.bericht["spielstaende"] = std::move(spiele);
    // What a write cut short by the kill left beside the files; never one of them.
    befund.bericht["temporaer"] = temporaer;

    const TopListe top = topListeLesen(orte.topListe);
    befund.bericht["top10"] = !top.vorhanden ? "fehlt" : (top.fehlerhaft || top.unlesbar) ? "beschaedigt" : "gut";
    if (top.vorhanden && (top.fehlerhaft || top.unlesbar)) befund.beschaedigt = true;
    if (fs::exists(fs::symlink_status(orte.einstellungen))) {
        const auto text = dateiLesen(orte.einstellungen);
        // As the game writes it, or empty: an empty file makes a folder the game's own.
        const bool gut = text && (text->empty() || *text == einstellungenText(einstellungenAusText(*text)));
        befund.bericht["einstellungen"] = gut ? "gut" : "beschaedigt";
        if (!gut) befund.beschaedigt = true;
    }

    // As the next start finds it: a reign to continue, and whether it does.
    Wiederherstellung w(orte);
    if (!w.sperren()) {
        befund.bericht["wiederherstellung"] = "gesperrt";
        return befund.bericht;
    }
    const auto gefunden = w.gefunden();
    if (!gefunden) {
        befund.bericht["wiederherstellung"] = nullptr;
        // Something under its name that a start would not offer.
        if (fs::exists(fs::symlink_status(orte.wiederherstellung))) befund.beschaedigt = true;
        return befund.bericht;
    }
    Json fund{{"jahr", gefunden->jahr}, {"spieler", gefunden->spieler}};
    Spielstand s;
    landTabelleSetzen(s);
    const Ladebericht b = spielUebernehmen(s, orte.wiederherstellung);
    fund["verlauf_jahre"] = s.Geschichte.jahre().size();
    if (!b.verlaufHinweis.empty()) {
        fund["verlauf_fehler"] = b.verlaufGrund;
        befund.beschaedigt = true;
    }
    befund.bericht["wiederherstellung"] = std::move(fund);
    return befund.bericht;
}

}  // namespace

std::string ordnerPruefen(const std::string &ordner, bool &beschaedigt) {
    beschaedigt = false;
    return befundAufnehmen(ordner, beschaedigt).dump();
}

}  // namespace keltosar::driver
