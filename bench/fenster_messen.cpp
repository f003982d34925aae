// SPDX-License-Identifier: GPL-3.0-or-later
// What the player waits for in a late game, measured in the real windows:
// "Nächste Runde" from the key press to the repainted main window, drawing
// the power map, and saving and loading the game. The late game is played
// by the driver's random player, so its report is as long as a real one.
// Prints one line per figure: name, median, min, max, count. It measures
// and never judges; tools/bench.sh sets the figures against their goals.
//
// usage: keltosar_fenster_messen [JAHRE [SEED [RUNDEN]]]
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/form1.h"
#include "app/views/karte.h"
#include "engine/base/stilledialoge.h"
#include "engine/base/zufall.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/sim/jahreswechsel.h"
#include "spaetes_spiel.h"

using namespace keltosar;

namespace {

double cpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

void ausgeben(const char *name, std::vector<double> werte, const char *einheit) {
    if (werte.empty()) {
        std::printf("%s - - - 0 %s\n", name, einheit);
        return;
    }
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    const double median = n % 2 == 1 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2.0;
    std::printf("%s %.3f %.3f %.3f %zu %s\n", name, median, werte.front(), werte.back(), n, einheit);
}

// Answers whatever window the year turn opens, so that the measurement
// never waits for a player; a turn that opened one is counted apart.
class Antworter : public QObject {
public:
    Antworter() {
        takt_.setInterval(0);
        connect(&takt_, &QTimer::timeout, this, [this] {
            QWidget *w = QApplication::activeModalWidget();
            if (w == nullptr) return;
            ++fenster;
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                QAbstractButton *k = box->defaultButton();
                if (k == nullptr) k = box->buttons().value(0);
                if (k != nullptr) k->click();
            } else if (auto *d = qobject_cast<QDialog *>(w)) {
                d->accept();
            }
        });
        takt_.start();
    }
    int fenster = 0;

private:
    QTimer takt_;
};

// Counts the paints of one widget.
class Maler : public QObject {
public:
    int gemalt = 0;

protected:
    bool eventFilter(QObject *ziel, QEvent *ereignis) override {
        if (ereignis->type() == QEvent::Paint) ++gemalt;
        return QObject::eventFilter(ziel, ereignis);
    }
};

// Whether the widget was painted again within five seconds.
bool warten(Maler &maler, int vorher) {
    QElapsedTimer frist;
    frist.start();
    while (maler.gemalt == vorher && frist.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return maler.gemalt != vorher;
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const int jahre = argc > 1 ? std::atoi(argv[1]) : 700;
    const int seed = argc > 2 ? std::atoi(argv[2]) : 21;
    const int runden = argc > 3 ? std::atoi(argv[3]) : 15;

    QTemporaryDir ordner;
    if (!ordner.isValid() || !QDir::setCurrent(ordner.path())) return 1;

    QElapsedTimer uhr;
    uhr.start();
    const std::string datei = QDir(ordner.path()).filePath(QStringLiteral("spaet.kel")).toStdString();
    const Spielstand spaet = bench::spaetesSpiel(jahre, seed, datei);
    std::fprintf(stderr, "late game: year %d after %d turns (%lld ms), report %zu bytes\n", spaet.Jahr, jahre,
                 static_cast<long long>(uhr.elapsed()), spaet.Reporter.bytes());

    Form1 form;
    form.spielstand() = spaet;
    form.anzeigenAktualisieren();
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return 1;
    Antworter antworter;

    auto *jahr = form.findChild<QLabel *>(QStringLiteral("Label1"));
    Maler jahrMaler;
    jahr->installEventFilter(&jahrMaler);
    std::vector<double> ohneFenster, mitFenster;
    int verfehlt = 0;
    for (int i = 0; i < runden; ++i) {
        form.spielstand() = spaet;
        form.anzeigenAktualisieren();
        QCoreApplication::processEvents();
        const int fensterVorher = antworter.fenster;
        const int vorher = jahrMaler.gemalt;
        uhr.restart();
        QTest::keyClick(&form, Qt::Key_F4);
        if (!warten(jahrMaler, vorher)) {
            ++verfehlt;
            continue;
        }
        const double ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        (antworter.fenster == fensterVorher ? ohneFenster : mitFenster).push_back(ms);
    }
    ausgeben("runde", ohneFenster, "ms");
    ausgeben("runde_mit_fenster", mitFenster, "ms");
    std::printf("runde_ohne_neues_bild %d\n", verfehlt);

    // With every window beside the game open (the world, the situation, the
    // charts, the yearbook, the advisor), each shown anew by the turn: the
    // CPU the turn costs until all show the new year.
    {
        // KELTOSAR_FENSTER names some of them, to find which one costs.
        const QStringList alle{"UM_Welt", "UM_Lage", "UM_Verlauf", "UM_Jahrbuch", "UM_Berater"};
        const QString wahl = qEnvironmentVariable("KELTOSAR_FENSTER");
        for (const QString &name : wahl.isEmpty() ? alle : wahl.split(QLatin1Char(',')))
            if (QAction *a = form.findChild<QAction *>(name)) a->trigger();
        QCoreApplication::processEvents();
        form.activateWindow();
        std::vector<double> cpuMs;
        for (int i = 0; i < runden; ++i) {
            form.spielstand() = spaet;
            form.anzeigenAktualisieren();
            QCoreApplication::processEvents();
            const int fensterVorher = antworter.fenster;
            const int vorher = jahrMaler.gemalt;
            const double t = cpuNs();
            QTest::keyClick(&form, Qt::Key_F4);
            if (!warten(jahrMaler, vorher)) continue;
            // What the windows beside it still have to do for the new year.
            QCoreApplication::processEvents();
            if (antworter.fenster == fensterVorher) cpuMs.push_back((cpuNs() - t) / 1e6);
        }
        ausgeben("runde_alle_fenster_cpu", cpuMs, "ms");
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != &form && w->isVisible()) w->close();
        QCoreApplication::processEvents();
    }

    // The recovery after every year turn, as the game keeps it: year after
    // year in one program, so after its first year it adds to its history's
    // file. What the turn itself spends on it (CPU, the worker aside), the
    // worker's writing to the disk (wall), and the turns with it.
    {
        auto w = std::make_unique<Wiederherstellung>(form.spielstand().Dateien);
        if (!w->sperren()) return 1;
        std::vector<double> wandMs, cpuUs, erste;
        Spielstand s = spaet;
        StilleDialoge still({.ja = true, .pleite = 1, .sieg = 1});
        EchterZufall z(static_cast<uint64_t>(seed) + 1, [] { return uint64_t{0}; });
        for (int i = 0; i <= runden && s.laeuft(); ++i) {
            Jahreswechsel(s, z, still);
            uhr.restart();
            const double t = cpuNs();
            if (!w->sichern(s) && s.laeuft()) return 1;
            // What the turn waits for, then what the worker does besides.
            if (i > 0) cpuUs.push_back((cpuNs() - t) / 1e3);
            w->warten();
            (i == 0 ? erste : wandMs).push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        }
        ausgeben("wiederherstellung_erstmals", erste, "ms");
        ausgeben("wiederherstellung", wandMs, "ms");
        ausgeben("wiederherstellung_zug_cpu", cpuUs, "us");
        form.spielstand() = spaet;
        form.wiederherstellungHalten(std::move(w));
        std::vector<double> mit;
        for (int i = 0; i < runden && form.spielstand().laeuft(); ++i) {
            QCoreApplication::processEvents();
            const int fensterVorher = antworter.fenster;
            const int vorher = jahrMaler.gemalt;
            uhr.restart();
            QTest::keyClick(&form, Qt::Key_F4);
            if (!warten(jahrMaler, vorher)) continue;
            if (antworter.fenster == fensterVorher) mit.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        }
        ausgeben("runde_wiederherstellung", mit, "ms");
        form.wiederherstellungHalten(nullptr);
    }

    Karte &karte = form.karte();
    Maler karteMaler;
    karte.installEventFilter(&karteMaler);
    std::vector<double> karteMs;
    for (int i = 0; i < 30; ++i) {
        form.spielstand() = spaet;
        QCoreApplication::processEvents();
        const int vorher = karteMaler.gemalt;
        uhr.restart();
        form.machtbereichZeichnen();
        if (!warten(karteMaler, vorher)) continue;
        karteMs.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    ausgeben("karte", karteMs, "ms");

    // The files' work alone, the game and its history: the message a load
    // shows is a window like any other and waits for the player. The first
    // save of a game in a program writes its history whole; the player's
    // next save, a year later, adds that year to it.
    std::vector<double> speichernUs, ersteUs, ladenUs;
    StilleDialoge still({.ja = true, .pleite = 1, .sieg = 1});
    EchterZufall zufall(static_cast<uint64_t>(seed), [] { return uint64_t{0}; });
    for (int i = 0; i < 50; ++i) {
        Spielstand s = spaet;
        s.Geschichte.ablage.reset();
        double t = cpuNs();
        if (!SpielSpeichern(s, datei, still)) return 1;
        ersteUs.push_back((cpuNs() - t) / 1e3);
        Jahreswechsel(s, zufall, still);
        t = cpuNs();
        if (!SpielSpeichern(s, datei, still)) return 1;
        speichernUs.push_back((cpuNs() - t) / 1e3);
        Spielstand geladen = spaet;
        t = cpuNs();
        if (!SpielLaden(geladen, datei, still).geladen()) return 1;
        ladenUs.push_back((cpuNs() - t) / 1e3);
    }
    ausgeben("speichern_cpu", speichernUs, "us");
    ausgeben("speichern_erstmals_cpu", ersteUs, "us");
    ausgeben("laden_cpu", ladenUs, "us");
    return 0;
}
