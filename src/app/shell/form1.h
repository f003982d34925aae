// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: it owns the one game state for the whole run, shows the
// map, year, player and score, and reaches every command through its menus,
// toolbar and buttons.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "app/shell/qtdialoge.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace keltosar {

class Wiederherstellung;

class Jahrbuch;
class Karte;
class LageMenue;
class Report;
class StartSound;
class Topform;
class VerlaufFenster;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // How much of the window the constructor builds. `Spaeter` leaves the
    // menus, toolbar and map to `aufbauen()`: the program start shows its
    // start dialog first and builds the rest behind it. Until then only the
    // game state, the random source, the dialogs and the sound are there.
    enum class Aufbau { Sofort, Spaeter };
    explicit Form1(QWidget *parent = nullptr, Aufbau aufbau = Aufbau::Sofort);
    ~Form1() override;

    // Builds the menus, toolbar and map once; placing or showing the window
    // does it too.
    void aufbauen();

    Spielstand &spielstand() { return s_; }
    Zufall &zufall() { return zufall_; }
    Dialoge &dialoge() { return dialoge_; }
    StartSound &startSound() { return *startSound_; }
    // The annual report window while it is open, else nullptr.
    Report *report() const;
    // The Top-10 window while it is open, else nullptr.
    Topform *topform() const;
    // The history windows while they are open, else nullptr.
    VerlaufFenster *verlauf() const;
    Jahrbuch *jahrbuch() const;

    // The displays follow the state only when told to: a command or the year
    // turn says when its changes are ready to be seen.
    void jahrAnzeigen();
    void spielerAnzeigen();
    void scoreAnzeigen();
    void anzeigenAktualisieren();  // year, player and score
    void optionenAnzeigen();       // check marks of the two options
    void zentrieren();
    // The map surface Picture1.
    Karte &karte() const { return *karte_; }
    // The file name the map was last saved under; empty until the first save.
    const QString &kartenDatei() const { return kartenDatei_; }
    // The recovery the program start hands over, under its lock: kept after
    // every year turn, removed when the reign is given up or the program
    // ends cleanly. A window made without it keeps none.
    void wiederherstellungHalten(std::unique_ptr<Wiederherstellung> w);
    Wiederherstellung *wiederherstellung() const { return wiederherstellung_.get(); }

public slots:
    void neuesSpiel();
    void namenAendern();
    void dauerAendern();
    void beenden();
    void spielSpeichern();
    void spielLaden();
    void reportOeffnen();
    void verlaufOeffnen();
    void jahrbuchOeffnen();
    void volksinfoOeffnen();
    void finanOeffnen();
    void kontoOeffnen();
    void wirtOeffnen();
    void topAnzeigen();
    void topLoeschen();
    void naechsteRunde();
    void autosaveUmschalten();
    void soundUmschalten();
    void hilfeOeffnen();
    void handbuchOeffnen();
    void ueberOeffnen();
    // Power map: Babylonia's realm tinted with its codes, then all codes when shown.
    void machtbereichZeichnen();
    // Land button or "Länder" entry: mark the land, then show its information.
    void landWaehlen(int land);
    // The menu entry inverts the check box, which does the drawing.
    void abkuerzungenUmschalten();
    void karteSpeichern();
    // A toolbar button by its key; a key of no button does nothing.
    void toolbarKlick(const QString &schluessel);

signals:
    // The automatic save on exit is about to be written.
    void autosaveAngefordert();
    // The power map is being drawn (menu, toolbar or after a load).
    void machtbereichAngefordert();
    // The window was closed and the program should end.
    void beendet();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void groesseFestlegen();
    void autosave();
    void menuesAnlegen();
    void toolbarAnlegen();
    QWidget *hauptflaecheAnlegen();
    void kuerzelGeschaltet(bool an);
    // Shows a note behind the window's title until the timer puts it back.
    void kurzImTitel(const QString &zusatz);

    bool aufgebaut_ = false;
    bool groesseFest_ = false;
    Spielstand s_;
    EchterZufall zufall_;
    QtDialoge dialoge_;
    StartSound *startSound_ = nullptr;
    QPointer<Report> report_;
    QPointer<Topform> topform_;
    LageMenue *lageMenue_ = nullptr;
    QPointer<VerlaufFenster> verlauf_;
    QPointer<Jahrbuch> jahrbuch_;

    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label3_ = nullptr;
    QCheckBox *check1_ = nullptr;
    Karte *karte_ = nullptr;
    QAction *umAbkuerzungen_ = nullptr;
    QString kartenDatei_;
    QPushButton *command2_ = nullptr;
    QAction *umAutosave_ = nullptr;
    QAction *umSound_ = nullptr;
    QHash<QString, QAction *> toolbarZiele_;
    bool rundeLaeuft_ = false;
    QTimer *titelZurueck_ = nullptr;
    std::unique_ptr<Wiederherstellung> wiederherstellung_;
};

}  // namespace keltosar
