// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the app tests: a clean environment per test program, a
// fresh working directory per test, a robot that answers modal windows, a new
// game, and the ways a test finds and works a window's controls.
#pragma once

#include <QElapsedTimer>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/shell/form1.h"
#include "engine/base/zufall.h"
#include "engine/state/spielstand.h"

class QAbstractButton;

namespace testhilfe {

// Must exist before QApplication: offscreen platform, a private runtime
// directory (Qt insists on one), and a private working directory, so that
// whatever the game writes where it usually does (Kelto.ini, Top10.top,
// Autosave.kel) never lands in the build tree. The game's installed files are
// looked for in a folder that does not exist, so a game installed on the test
// machine never plays into a test.
class Umgebung {
public:
    Umgebung();
    ~Umgebung();

private:
    QTemporaryDir laufzeit_;
    QTemporaryDir arbeit_;
    QString vorher_;
};

// Switches into an empty working directory for the lifetime of the object.
class Arbeitsverzeichnis {
public:
    Arbeitsverzeichnis();
    ~Arbeitsverzeichnis();
    QString pfad(const QString &datei) const;
    void schreiben(const QString &datei, const QByteArray &inhalt) const;
    QByteArray lesen(const QString &datei) const;  // empty when missing
    bool gibt(const QString &datei) const;

private:
    QTemporaryDir ordner_;
    QString vorher_;
};

// What the robot saw of a modal window when it answered it.
struct Gesehen {
    QString klasse;  // objectName, or the class name for message boxes
    QString titel;
    QString text;  // message boxes only
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    QMessageBox::StandardButtons knoepfe;
};

// Answers the modal windows that appear after it is made, one action per
// window in the given order. The actions must not block: clicks go through
// the event queue (see klicke()). A window that appears when no action is
// left is closed and counted as unexpected, so a test fails instead of hanging.
class ModalRoboter : public QObject {
    Q_OBJECT
public:
    using Aktion = std::function<void(QWidget *)>;
    explicit ModalRoboter(std::vector<Aktion> aktionen = {});
    ~ModalRoboter() override;

    bool alleBeantwortet() const { return aktionen_.empty(); }
    const std::vector<Gesehen> &gesehen() const { return gesehen_; }
    int unerwartet() const { return unerwartet_; }

private:
    void pruefen();

    QTimer takt_;
    std::deque<Aktion> aktionen_;
    std::vector<Gesehen> gesehen_;
    QPointer<QWidget> letztes_;
    std::vector<QPointer<QWidget>> beantwortet_;
    QPointer<QWidget> wieder_;  // an answered window that surfaced again
    QElapsedTimer wiederSeit_;
    int unerwartet_ = 0;
};

// Actions for the robot.
ModalRoboter::Aktion knopf(QMessageBox::StandardButton welcher);             // a message box button
ModalRoboter::Aktion klicke(const QString &objektName);                      // a named button
ModalRoboter::Aktion taste(int key);                                         // a key into the window
ModalRoboter::Aktion folge(std::vector<ModalRoboter::Aktion> schritte);      // several things in one window
ModalRoboter::Aktion tippe(const QString &objektName, const QString &text);  // keystrokes into a line edit
ModalRoboter::Aktion tippeInsFeld(const QString &text);           // keystrokes into the window's only line edit
ModalRoboter::Aktion pruefe(std::function<void(QWidget *)> was);  // look at the window, no answer
ModalRoboter::Aktion waehle(const QString &name);                 // a file dialog: type the name, press its button
ModalRoboter::Aktion abbrechen();                                 // any dialog: cancel

// Types text into a widget key by key; unlike QTest::keyClicks it also
// types characters outside Latin-1.
void tippen(QWidget *ziel, const QString &text);

// Queues a click, so that a window opened by the click does not block the caller.
void klickSpaeter(QObject *knopf);

// Records every URL handed to the desktop for the given schemes.
class UrlFaenger : public QObject {
    Q_OBJECT
public:
    explicit UrlFaenger(const QStringList &schemata);
    ~UrlFaenger() override;
    QList<QUrl> urls;

public slots:
    void oeffnen(const QUrl &url) { urls.append(url); }

private:
    QStringList schemata_;
};

// Makes the desktop refuse every file it is asked to open. QDesktopServices
// reports a failure when the handler for a scheme cannot be called; that is
// the one way to hear "no" from a desktop that is not there.
class UrlVerweigerer : public QObject {
    Q_OBJECT
public:
    UrlVerweigerer();
    ~UrlVerweigerer() override;
};

// Points the game at its own folder for installed files while it lives.
class Datenordner {
public:
    Datenordner();
    ~Datenordner();
    QString pfad(const QString &datei) const;
    void schreiben(const QString &datei, const QByteArray &inhalt) const;

private:
    QTemporaryDir ordner_;
    QStringList vorher_;
};

// A valid, silent wave file of a few samples.
QByteArray kleineWelle();

// Checks that the robot saw a message box with this title, text and icon.
void pruefeMeldung(const Gesehen &g, const QString &titel, const QString &text, QMessageBox::Icon symbol);

// A new game as the start dialog leaves it, both options off (no sound, no
// save on exit); `zufall` draws the land price.
void neuesSpiel(keltosar::Spielstand &s, keltosar::Zufall &zufall, const std::string &name = "Tester",
                int32_t dauer = 100);
// The same with a land-price draw of 0 (Landpreis 17), and the given lands
// joined to Babylonia's realm the way a conquest adds them.
void neuesSpiel(keltosar::Spielstand &s, std::initializer_list<int> provinzen = {});

// A game in the year 1620 with several realms, a war in every state the
// player can meet, trade agreements running and offered, a loan and an army
// with chariots: what the world and situation windows are made to show.
//   Babylonia: BA, AS, MS. Hethitien: HT, KI, ZY. Persien: PE, ME.
//   Ägypten: EG, PA, NA. Wars: 1 Arabien open (in reach), 2 Ägypten
//   declared, 3 Persien peace offered, 4 Syrien campaign fought, 5 Hethitien
//   open (out of reach). Trade: 1 Baktrien 7 years, 2 Saba offered,
//   3 Parthien 1 year.
void mittlereLage(keltosar::Spielstand &s);

// A new game in the main window, both options off (no sound, no save on
// exit), in the given year, with the displays brought up to date.
void spielBereit(keltosar::Form1 &form, const std::string &name = "Tester", int16_t jahr = 1700, int32_t dauer = 100);

// A control of a window by the name the code and the tests know it by; warns
// when there is none, so a renamed control is named in the test's output.
template <typename T>
T *kind(QObject &eltern, const char *name) {
    T *gefunden = eltern.findChild<T *>(QString::fromLatin1(name));
    if (gefunden == nullptr) qWarning("no child named %s", name);
    return gefunden;
}

// The text of a label, or a text naming the missing label.
QString beschriftung(QWidget &fenster, const char *name);

// A button's caption without its access-key marker.
QString knopfText(const QAbstractButton *knopf);

// What is wrong with the access keys of a window's push buttons: one
// without a key, or a key another control of the window takes too. Empty
// when every button can be pressed with its own Alt + letter.
QString zugriffstastenFehler(const QWidget &fenster);

// The entries of the window's land list List1, in order.
QStringList eintraege(QWidget &fenster);

// Triggers an entry of the main window's menus, which must be there and on.
void menue(keltosar::Form1 &form, const char *eintrag);

// Shows a window and makes it the active one, so that focus and keys reach it.
void zeigen(QWidget &fenster);

}  // namespace testhilfe

// main() for an app test: environment first, then the application.
#define KELTOSAR_APP_TEST_MAIN(Klasse)          \
    int main(int argc, char *argv[]) {          \
        testhilfe::Umgebung umgebung;           \
        QApplication app(argc, argv);           \
        Klasse test;                            \
        return QTest::qExec(&test, argc, argv); \
    }
