// The main window: it owns the one game state for the whole run, shows the
// map, year, player and score, and reaches every command through its menus,
// toolbar and buttons.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include "base/zufall.h"
#include "state/spielstand.h"
#include "ui/qtdialoge.h"

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;

namespace keltosar {

class Report;
class StartSound;
class Topform;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    Spielstand &spielstand() { return s_; }
    Zufall &zufall() { return zufall_; }
    Dialoge &dialoge() { return dialoge_; }
    StartSound &startSound() { return *startSound_; }
    // The annual report window while it is open, else nullptr.
    Report *report() const;
    // The Top-10 window while it is open, else nullptr.
    Topform *topform() const;

    // The displays follow the state only when told to, as the game always did.
    void jahrAnzeigen();
    void spielerAnzeigen();
    void scoreAnzeigen();
    void anzeigenAktualisieren();  // year, player and score
    void optionenAnzeigen();       // check marks of the two options
    void zentrieren();
    // Draws the realm of Babylonia into the map. The map drawing fills this
    // in; for now it only announces itself.
    void machtbereichZeichnen();

public slots:
    void neuesSpiel();
    void namenAendern();
    void dauerAendern();
    void beenden();
    void spielSpeichern();
    void spielLaden();
    void reportOeffnen();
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
    // Domestic policy: revenue, expenses, land sale, transfer, loan, independence.
    void einnahmenEinstellen();
    void ausgabenEinstellen();
    void landVerkaufen();
    void geldUeberweisen();
    void anleihenAusgeben();
    void unabhaengigkeitSchenken();
    // A toolbar button by its key; a key of no button does nothing.
    void toolbarKlick(const QString &schluessel);

signals:
    // The automatic save on exit was due. Saving itself is not there yet.
    void autosaveAngefordert();
    // The power map was asked for (after a load); its drawing is not there yet.
    void machtbereichAngefordert();
    // The window was closed and the program should end.
    void beendet();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void autosave();
    void menuesAnlegen();
    void toolbarAnlegen();
    QWidget *hauptflaecheAnlegen();

    Spielstand s_;
    EchterZufall zufall_;
    QtDialoge dialoge_;
    StartSound *startSound_ = nullptr;
    QPointer<Report> report_;
    QPointer<Topform> topform_;

    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label3_ = nullptr;
    QCheckBox *check1_ = nullptr;
    QPushButton *command2_ = nullptr;
    QAction *umAutosave_ = nullptr;
    QAction *umSound_ = nullptr;
    QHash<QString, QAction *> toolbarZiele_;
    bool rundeLaeuft_ = false;
};

}  // namespace keltosar
