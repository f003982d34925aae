// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/befehlszeile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/startup/dateiorte.h"

#ifndef KELTOSAR_VERSION
#define KELTOSAR_VERSION "0"
#endif

namespace keltosar {

namespace {

std::string umgebung(const char *name) {
    const char *wert = std::getenv(name);
    return wert != nullptr ? std::string(wert) : std::string();
}

// The platform Qt will be asked for: "-platform NAME" on the command line
// wins over QT_QPA_PLATFORM; empty when neither names one.
std::string plattform(int argc, char *argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "-platform" || a == "--platform") return argv[i + 1];
    }
    return umgebung("QT_QPA_PLATFORM");
}

bool beginntMit(const std::string &text, std::string_view anfang) { return text.rfind(anfang, 0) == 0; }

// Whether the platform Qt will use needs a display server the environment
// does not name. Platforms that draw elsewhere (offscreen, vnc, eglfs) need none.
bool anzeigeFehlt(const std::string &gewaehlt) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const bool x11 = !umgebung("DISPLAY").empty();
    const bool wayland = !umgebung("WAYLAND_DISPLAY").empty();
    if (gewaehlt.empty()) return !x11 && !wayland;
    if (beginntMit(gewaehlt, "xcb")) return !x11;
    if (beginntMit(gewaehlt, "wayland")) return !wayland;
    return false;
#else
    (void)gewaehlt;
    return false;
#endif
}

// Qt's messages while the application is being made.
struct Gehalten {
    QtMsgType typ;
    std::string kategorie, datei, funktion;
    int zeile;
    QString text;
};

struct Waechterstand {
    bool aktiv = false;
    QtMessageHandler vorher = nullptr;
    std::vector<Gehalten> gehalten;
};

Waechterstand &stand() {
    static Waechterstand s;
    return s;
}

void weitergeben(QtMessageHandler an, const Gehalten &g) {
    const QMessageLogContext kontext(g.datei.c_str(), g.zeile, g.funktion.c_str(), g.kategorie.c_str());
    if (an != nullptr) {
        an(g.typ, kontext, g.text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(g.typ, kontext, g.text)));
    }
}

// A copy of one message that outlives the handler's call: Qt lends its
// context only for the call.
Gehalten festhalten(QtMsgType typ, const QMessageLogContext &kontext, const QString &text) {
    return Gehalten{typ,
                    kontext.category ? kontext.category : "",
                    kontext.file ? kontext.file : "",
                    kontext.function ? kontext.function : "",
                    kontext.line,
                    text};
}

// Hands what was held back to the handler that was there before.
void gehaltenesWeitergeben(Waechterstand &s) {
    for (const Gehalten &g : s.gehalten) weitergeben(s.vorher, g);
    s.gehalten.clear();
}

void waechterMeldung(QtMsgType typ, const QMessageLogContext &kontext, const QString &text) {
    Waechterstand &s = stand();
    if (typ == QtFatalMsg) {
        // The platform could not be started: the display is missing or out of
        // reach. Say that in one line and leave quietly.
        if (text.contains(QStringLiteral("platform plugin"))) {
            // Whoever asked Qt why its plugins fail (QT_DEBUG_PLUGINS) gets
            // Qt's own account first: the display refusing the connection
            // reads the same to a player as a library the plugin misses.
            if (qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0) {
                gehaltenesWeitergeben(s);
                std::fprintf(stderr, "%s\n", qPrintable(text));
            }
            std::string anzeige = umgebung("DISPLAY");
            if (anzeige.empty()) anzeige = umgebung("WAYLAND_DISPLAY");
            std::fprintf(stderr, "%s\n", keineAnzeigeZeile(anzeige).c_str());
            std::fflush(stderr);
            std::_Exit(1);
        }
        // Any other fatal message keeps its course, with what came before it.
        gehaltenesWeitergeben(s);
        weitergeben(s.vorher, festhalten(typ, kontext, text));
        return;
    }
    s.gehalten.push_back(festhalten(typ, kontext, text));
}

}  // namespace

std::string versionsZeile() { return std::string("Keltosar ") + KELTOSAR_VERSION; }

std::string hilfeText() {
    return versionsZeile() +
           " – ein Wirtschafts- und Strategiespiel: Babylonien, 1700 v. Chr.\n"
           "\n"
           "Aufruf / usage: keltosar [--help | --version]\n"
           "\n"
           "  --help      zeigt diesen Text / shows this text\n"
           "  --version   zeigt die Version / shows the version\n"
           "\n"
           "Alles Weitere geschieht im Fenster des Spiels; die Hilfe öffnet dort F1.\n"
           "\n"
           "Einstellungen (Kelto.ini), Top-10-Liste (Top10.top) und Spielstände liegen im\n"
           "Arbeitsordner, wenn er schon eine dieser Dateien oder Keltosar.wav enthält und\n"
           "beschreibbar ist, sonst in " +
           spielerOrdner().toStdString() + "\n";
}

std::string keineAnzeigeZeile(const std::string &anzeige) {
    if (anzeige.empty())
        return "Keltosar: Keine grafische Anzeige gefunden (DISPLAY und WAYLAND_DISPLAY sind leer) – bitte in "
               "einer Desktop-Sitzung starten. / No graphical display found (DISPLAY and WAYLAND_DISPLAY are "
               "empty) – please start Keltosar in a desktop session.";
    return "Keltosar: Die grafische Anzeige „" + anzeige +
           "“ ist nicht erreichbar – bitte in einer Desktop-Sitzung starten. / The display \"" + anzeige +
           "\" cannot be reached – please start Keltosar in a desktop session.";
}

std::optional<int> vorDemStart(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a(argv[i]);
        if (a == "--help" || a == "-h") {
            std::fputs(hilfeText().c_str(), stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("%s\n", versionsZeile().c_str());
            return 0;
        }
    }
    if (anzeigeFehlt(plattform(argc, argv))) {
        std::fprintf(stderr, "%s\n", keineAnzeigeZeile("").c_str());
        return 1;
    }
    return std::nullopt;
}

std::optional<int> uebrigeArgumente() {
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() <= 1) return std::nullopt;
    const QString erstes = argumente.at(1);
    std::fprintf(stderr,
                 "Keltosar: Unbekannte Angabe „%s“ – „keltosar --help“ zeigt, was es gibt. / "
                 "Unknown argument \"%s\" – see \"keltosar --help\".\n",
                 qPrintable(erstes), qPrintable(erstes));
    return 2;
}

AnzeigeWaechter::AnzeigeWaechter() {
    Waechterstand &s = stand();
    s.gehalten.clear();
    s.aktiv = true;
    s.vorher = qInstallMessageHandler(waechterMeldung);
}

AnzeigeWaechter::~AnzeigeWaechter() { geschafft(); }

void AnzeigeWaechter::geschafft() {
    if (!aktiv_) return;
    aktiv_ = false;
    Waechterstand &s = stand();
    qInstallMessageHandler(s.vorher);
    gehaltenesWeitergeben(s);
    s.aktiv = false;
}

}  // namespace keltosar
