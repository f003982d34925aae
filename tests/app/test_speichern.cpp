// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games from the main window: the file dialogs as the player sees
// them, save and load from menu, toolbar and shortcut, the messages, and the
// automatic save when the window closes.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/shell/form1.h"
#include "app/startup/startsound.h"
#include "app/ui/texte.h"
#include "app/views/karte.h"
#include "engine/base/stilledialoge.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/verlaufsdatei.h"
#include "engine/state/codeliste.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "engine/views/kartenlage.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::abbrechen;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::beschriftung;
using testhilfe::knopf;
using testhilfe::ModalRoboter;
using testhilfe::pruefeMeldung;
using testhilfe::spielBereit;
using testhilfe::waehle;

namespace {

// Copies the text that spielstandText builds for s into a QByteArray byte for byte, so it can be
// compared exactly with a file read from disk. The second argument is written into the file as the
// budget option, and the tests pass the same value they set in Flag03 or expect on disk.
QByteArray dateiText(const Spielstand &s, int16_t budget) {
    const std::string t = spielstandText(s, budget).value();
    return QByteArray(t.data(), static_cast<qsizetype>(t.size()));
}

// A game saved elsewhere, to be loaded into the running one.
Spielstand gespeichertesSpiel() {
    // Builds a game that differs from the one spielBereit sets up in name, year, score, one
    // treasury and one fighting strength. The assignments after NeuesSpiel override whatever it
    // chose for those fields, so a successful load can be recognised by them.
    Spielstand s;
    s.Spielername = "Jürgen Weiß";
    s.Spieldauer = 250;
    SkriptZufall z({0.3F});
    NeuesSpiel(s, z);
    s.Jahr = 1650;
    s.Score = 777;
    s.land(4).Kasse = 1234567;
    s.land(2).Kampfkraft = 14.666667F;
    return s;
}

// Pictures of the dialogs for looking at them, when asked for.
void bildAblegen(QWidget *fenster, const QString &name) {
    // Pictures are written only when KELTOSAR_DIALOGBILDER names a directory; when it is unset or
    // empty, the call does nothing. Each picture is saved as "<name>.png" in that directory.
    const QString ordner = qEnvironmentVariable("KELTOSAR_DIALOGBILDER");
    if (!ordner.isEmpty()) fenster->grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
}

// Picks the way in by the prefix of weg. A name starting with "UM_" triggers the QAction of that
// object name. "Ctrl+…" sends the key sequence to the window, which is shown first so the shortcut
// can reach it. Anything else clicks the toolbar button whose action data equals weg; if no action
// carries that data, nothing happens.
void ausloesen(Form1 &form, const QString &weg) {
    if (weg.startsWith(QStringLiteral("UM_"))) {
        form.findChild<QAction *>(weg)->trigger();
    } else if (weg.startsWith(QStringLiteral("Ctrl+"))) {
        testhilfe::zeigen(form);
        QTest::keySequence(&form, QKeySequence(weg));
    } else {
        auto *leiste = form.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        for (QAction *a : leiste->actions())
            if (a->data().toString() == weg) qobject_cast<QToolButton *>(leiste->widgetForAction(a))->click();
    }
}

}  // namespace

// Each test builds its own Form1 inside a fresh Arbeitsverzeichnis. A ModalRoboter is set up
// before the action is triggered; it answers the modal windows in the given order and records what
// it saw. QTest::qWait(30) then gives the event loop time before the checks run.
class TestSpeichern : public QObject {
    Q_OBJECT
private slots:
    void eintraegeSindAktiv();
    void dialog_data();
    void dialog();
    void speichern_data();
    void speichern();
    void ueberschreibenFragtVorher();
    void verlorenesSpielWirdNichtGespeichert();
    void speichernScheitertOhneSchaden();
    void speichernOhneVerlauf();
    void laden_data();
    void laden();
    void ladenErgaenztEndung();
    void ladenNein();
    void ladenScheitert_data();
    void ladenScheitert();
    void schliessen_data();
    void schliessen();
    void autosaveScheitertOhneSchaden();
};

// Uses a bare Form1 without spielBereit, so both save and load must already be enabled on a
// freshly built window. The toolbar is searched by action data "lad" and "spe"; a key that no
// toolbar action carries is simply not checked.
void TestSpeichern::eintraegeSindAktiv() {
    Form1 form;
    const std::pair<const char *, const char *> eintraege[] = {{"UM_SpielLaden", "lad"}, {"UM_Spielspeich", "spe"}};
    auto *leiste = form.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    for (const auto &[name, schluessel] : eintraege) {
        auto *a = form.findChild<QAction *>(QString::fromLatin1(name));
        QVERIFY(a != nullptr);
        QVERIFY(a->isEnabled());
        for (QAction *k : leiste->actions())
            if (k->data().toString() == QString::fromLatin1(schluessel)) QVERIFY(k->isEnabled());
    }
}

// Rows for dialog(): how to open the dialog, the title it must show, and whether it is the save
// dialog (true) or the load dialog (false).
void TestSpeichern::dialog_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("speichern");
    QTest::newRow("speichern") << "UM_Spielspeich"
                               << "Spiel speichern unter..." << true;
    QTest::newRow("laden") << "UM_SpielLaden"
                           << "Spiel laden" << false;
}

// What the player sees: the title, the filter, the last name, the working
// directory; cancelling changes nothing, not even the working directory.
void TestSpeichern::dialog() {
    QFETCH(QString, weg);
    QFETCH(QString, titel);
    QFETCH(bool, speichern);

    // The subdirectory "unter" is not a file, so the entryList(QDir::Files) check at the end still
    // expects only letztes.kel.
    Arbeitsverzeichnis ordner;
    ordner.schreiben(QStringLiteral("letztes.kel"), "x");
    QDir().mkdir(QStringLiteral("unter"));
    Form1 form;
    spielBereit(form);
    // Spielpfad holds the full path, while the dialog is expected to offer just the file name and
    // to open in the current directory.
    form.spielstand().Spielpfad = ordner.pfad(QStringLiteral("letztes.kel")).toStdString();
    const QString vorher = QDir::currentPath();

    std::vector<ModalRoboter::Aktion> aktionen;
    // Loading first asks whether to abandon the running game. Answering Yes is what lets the file
    // dialog appear, which is why the load row sees two windows and the save row sees one.
    if (!speichern) aktionen.push_back(testhilfe::knopf(QMessageBox::Yes));
    QString gesehenerFilter, gesehenerName, gesehenesVerzeichnis;
    bool nichtNativ = false, fragtVorUeberschreiben = false, endung = true;
    // Starts as Directory, which neither row expects, so the mode check fails if the inspecting
    // lambda never ran.
    QFileDialog::FileMode modus = QFileDialog::Directory;
    aktionen.push_back(testhilfe::folge(
        {testhilfe::pruefe([&](QWidget *fenster) {
             auto *d = qobject_cast<QFileDialog *>(fenster);
             QVERIFY(d != nullptr);
             bildAblegen(d, speichern ? QStringLiteral("speichern") : QStringLiteral("laden"));
             // fileTypeCombo and fileNameEdit are the child widgets of Qt's own dialog. They only
             // exist because the dialog must not be native, which is also checked below.
             gesehenerFilter = d->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))->currentText();
             gesehenerName = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
             gesehenesVerzeichnis = d->directory().absolutePath();
             nichtNativ = d->testOption(QFileDialog::DontUseNativeDialog);
             fragtVorUeberschreiben = !d->testOption(QFileDialog::DontConfirmOverwrite);
             endung = !d->defaultSuffix().isEmpty();
             modus = d->fileMode();
         }),
         abbrechen()}));
    ModalRoboter roboter(aktionen);
    ausloesen(form, weg);
    QTest::qWait(30);

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    const auto &g = roboter.gesehen();
    // The last window seen is always the file dialog itself, recorded under the class name
    // "CDialog".
    QCOMPARE(static_cast<int>(g.size()), speichern ? 1 : 2);
    QCOMPARE(g.back().titel, titel);
    QCOMPARE(g.back().klasse, QStringLiteral("CDialog"));
    QCOMPARE(gesehenerFilter, QStringLiteral("*.kel (Keltosar)"));
    QCOMPARE(gesehenerName, QStringLiteral("letztes.kel"));
    QCOMPARE(gesehenesVerzeichnis, QDir(vorher).absolutePath());
    QVERIFY(nichtNativ);
    QVERIFY(endung);
    QCOMPARE(modus, speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (speichern) QVERIFY(fragtVorUeberschreiben);

    // After cancelling, the working directory, the directory's files, the content of letztes.kel
    // and the stored Spielpfad must all be exactly as before.
    QCOMPARE(QDir::currentPath(), vorher);
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{QStringLiteral("letztes.kel")});
    QCOMPARE(ordner.lesen(QStringLiteral("letztes.kel")), QByteArray("x"));
    QCOMPARE(form.spielstand().Spielpfad, ordner.pfad(QStringLiteral("letztes.kel")).toStdString());
}

// Rows for speichern(): the way in, the name typed into the dialog, the budget option set before
// saving, and the file name expected on disk.
void TestSpeichern::speichern_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flag03");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Menü") << "UM_Spielspeich"
                          << "spiel.kel" << -1 << "spiel.kel";
    QTest::newRow("Werkzeug spe") << "spe"
                                  << "spiel.kel" << 0 << "spiel.kel";
    QTest::newRow("Strg+S") << "Ctrl+S"
                            << "spiel.kel" << 0 << "spiel.kel";
    // Without ".kel" the load dialog's filter would hide the file.
    QTest::newRow("ohne Endung") << "UM_Spielspeich"
                                 << "ohne_endung" << 0 << "ohne_endung.kel";
    QTest::newRow("andere Endung") << "UM_Spielspeich"
                                   << "spiel.txt" << 0 << "spiel.txt";
    QTest::newRow("Umlaute im Namen") << "UM_Spielspeich"
                                      << "Spielstände Größe.kel" << -1 << "Spielstände Größe.kel";
}

void TestSpeichern::speichern() {
    QFETCH(QString, weg);
    QFETCH(QString, name);
    QFETCH(int, flag03);
    QFETCH(QString, datei);

    Arbeitsverzeichnis ordner;
    Form1 form;
    spielBereit(form, "Jürgen Weiß", 1650);
    Spielstand &s = form.spielstand();
    // Whatever is in Flag03 is also what dateiText is given as the budget, so the file must carry
    // the option as it was set.
    s.Flag03 = static_cast<int16_t>(flag03);
    s.Score = 4711;
    {
        // The block ends this robot before the second one is made for the follow-up dialog further
        // down.
        ModalRoboter roboter({waehle(name)});
        ausloesen(form, weg);
        QTest::qWait(30);
        QVERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.unerwartet(), 0);
        QCOMPARE(static_cast<int>(roboter.gesehen().size()), 1);  // no message after a good save
    }
    // The game and, beside it, its history under the same base name.
    QStringList erwartet{datei, QString::fromStdString(verlaufPfad(datei.toStdString()).string())};
    // QDir sorts entryList by name ignoring case by default, so the expected list is sorted the
    // same way before the comparison.
    erwartet.sort(Qt::CaseInsensitive);
    QCOMPARE(QDir().entryList(QDir::Files), erwartet);
    const QByteArray inhalt = ordner.lesen(datei);
    QCOMPARE(inhalt, dateiText(s, static_cast<int16_t>(flag03)));
    // Checks that the player's name is quoted on its own CRLF-terminated line and written as
    // single bytes, not as UTF-8 multi-byte sequences.
    QVERIFY(inhalt.contains("\r\n\"J\xFCrgen Wei\xDF\"\r\n"));
    QCOMPARE(QString::fromStdString(s.Spielpfad), ordner.pfad(datei));

    // The title says so for a while, then is the game's own again.
    QCOMPARE(form.windowTitle(), fensterTitel() + QStringLiteral(" - Spiel gespeichert: ") + datei);
    auto *zurueck = form.findChild<QTimer *>(QStringLiteral("TitelZurueck"));
    QVERIFY(zurueck != nullptr);
    QVERIFY(zurueck->isActive());
    // Restarting the timer with 0 makes it fire at once instead of waiting out its interval.
    // QTRY_COMPARE then polls until the title is restored.
    zurueck->start(0);
    QTRY_COMPARE(form.windowTitle(), fensterTitel());

    // The next save offers the same name.
    QString angeboten;
    ModalRoboter zweiter({testhilfe::folge({testhilfe::pruefe([&](QWidget *f) {
                                                angeboten =
                                                    f->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                                            }),
                                            abbrechen()})});
    ausloesen(form, QStringLiteral("UM_Spielspeich"));
    QTest::qWait(30);
    QVERIFY(zweiter.alleBeantwortet());
    QCOMPARE(angeboten, datei);
}

// Overwriting an existing file first asks a question that names the file. The robot's sequence is:
// choose alt.kel, answer No (taking a picture first), then cancel the dialog that opens again. A
// second robot later chooses the same file and answers Yes.
void TestSpeichern::ueberschreibenFragtVorher() {
    Arbeitsverzeichnis ordner;
    ordner.schreiben(QStringLiteral("alt.kel"), "alter Stand");
    Form1 form;
    spielBereit(form);
    // No: the dialog stays open and is cancelled; then Yes overwrites.
    {
        ModalRoboter roboter(
            {waehle(QStringLiteral("alt.kel")),
             testhilfe::folge({testhilfe::pruefe([&](QWidget *f) { bildAblegen(f, QStringLiteral("ueberschreiben")); }),
                               testhilfe::knopf(QMessageBox::No)}),
             abbrechen()});
        ausloesen(form, QStringLiteral("UM_Spielspeich"));
        QTest::qWait(30);
        QVERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.unerwartet(), 0);
        const auto &g = roboter.gesehen();
        QCOMPARE(static_cast<int>(g.size()), 3);
        QCOMPARE(g[1].klasse, QStringLiteral("QMessageBox"));
        QVERIFY2(g[1].text.contains(QStringLiteral("alt.kel")), qPrintable(g[1].text));
        QCOMPARE(g[2].klasse, QStringLiteral("CDialog"));  // back in the dialog after No
        QCOMPARE(ordner.lesen(QStringLiteral("alt.kel")), QByteArray("alter Stand"));
    }

    // With Yes, alt.kel is replaced by the game written with budget 0, so the old content is gone.
    ModalRoboter ja({waehle(QStringLiteral("alt.kel")), testhilfe::knopf(QMessageBox::Yes)});
    ausloesen(form, QStringLiteral("UM_Spielspeich"));
    QTest::qWait(30);
    QVERIFY(ja.alleBeantwortet());
    QCOMPARE(ja.unerwartet(), 0);
    QCOMPARE(ordner.lesen(QStringLiteral("alt.kel")), dateiText(form.spielstand(), 0));
}

void TestSpeichern::verlorenesSpielWirdNichtGespeichert() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    spielBereit(form);
    // A game marked as no longer running produces a single information box and no file dialog. The
    // robot therefore expects only Ok, and the directory stays empty.
    form.spielstand().SpielLaeuft = kAus;
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    ausloesen(form, QStringLiteral("spe"));
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    const auto &g = roboter.gesehen();
    QCOMPARE(static_cast<int>(g.size()), 1);
    QCOMPARE(g[0].titel, QStringLiteral("Spiel speichern"));
    QCOMPARE(
        g[0].text,
        QStringLiteral("  Dieses Spiel wurde als verloren beendet.\n  Es kann daher nicht gespeichert werden.   "));
    QCOMPARE(g[0].symbol, QMessageBox::Information);
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

// No temporary file fits beside a name this long: the write fails, the
// message comes, the file of that name and the other saved game keep their
// content, and nothing else appears.
void TestSpeichern::speichernScheitertOhneSchaden() {
    Arbeitsverzeichnis ordner;
    ordner.schreiben(QStringLiteral("spiel.kel"), "alter Stand");
    // 250 'a's plus ".kel" makes a 254-character name. The sequence answers the file dialog, the
    // overwrite question (the file already exists) and the error box.
    const QString lang = QString(250, QLatin1Char('a')) + QStringLiteral(".kel");
    ordner.schreiben(lang, "alter langer Stand");
    Form1 form;
    spielBereit(form);
    ModalRoboter roboter({waehle(lang), testhilfe::knopf(QMessageBox::Yes), testhilfe::knopf(QMessageBox::Ok)});
    ausloesen(form, QStringLiteral("UM_Spielspeich"));
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    const auto &g = roboter.gesehen();
    QCOMPARE(static_cast<int>(g.size()), 3);  // the dialog, its question before overwriting, the message
    testhilfe::pruefeMeldung(g[2], QStringLiteral("Fataler Fehler"),
                             QStringLiteral("     Unvorhergesehener Fehler beim Speichern !   "),
                             QMessageBox::Information);
    QCOMPARE(ordner.lesen(lang), QByteArray("alter langer Stand"));
    QCOMPARE(ordner.lesen(QStringLiteral("spiel.kel")), QByteArray("alter Stand"));
    // Exactly the two files written beforehand remain: no temporary file is left behind and no
    // history file is created.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

// The game is written though its history cannot be: the player is told in a
// box what stands in the history's place, which stays, and the title says
// which file is missing.
void TestSpeichern::speichernOhneVerlauf() {
    Arbeitsverzeichnis ordner;
    // A directory with the history file's name means that name cannot be written as a file, while
    // the game file beside it can.
    QVERIFY(QDir().mkdir(QStringLiteral("reich.kel.kvl")));
    Form1 form;
    spielBereit(form);
    ModalRoboter roboter({waehle(QStringLiteral("reich.kel")), knopf(QMessageBox::Ok)});
    ausloesen(form, QStringLiteral("UM_Spielspeich"));
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(static_cast<int>(roboter.gesehen().size()), 2);
    // The expected box is built with the same function and reason the program uses. Its CRLF line
    // ends are turned into "\n" because that is how the text reaches the message box.
    const Meldung erwartet = verlaufNichtGespeichert("reich.kel.kvl", VerlaufSchreibfehler::Platz);
    pruefeMeldung(roboter.gesehen()[1], QString::fromStdString(erwartet.titel),
                  QString::fromStdString(erwartet.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  QMessageBox::Information);
    QCOMPARE(ordner.lesen(QStringLiteral("reich.kel")), dateiText(form.spielstand(), form.spielstand().Flag03));
    QVERIFY(QFileInfo(QStringLiteral("reich.kel.kvl")).isDir());
    QCOMPARE(
        form.windowTitle(),
        fensterTitel() +
            QStringLiteral(" - Spiel gespeichert: reich.kel; sein Verlauf ließ sich nicht schreiben (reich.kel.kvl)"));
}

// Rows for laden(): the way in and the sound option (Flag02). With -1, loading must start the
// start sound exactly once; with 0, it must not start it.
void TestSpeichern::laden_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("flag02");
    QTest::newRow("Menü, Sound an") << "UM_SpielLaden" << -1;
    QTest::newRow("Werkzeug lad, Sound aus") << "lad" << 0;
    QTest::newRow("Strg+L, Sound an") << "Ctrl+L" << -1;
}

void TestSpeichern::laden() {
    QFETCH(QString, weg);
    QFETCH(int, flag02);

    Arbeitsverzeichnis ordner;
    // The start sound file must exist in the working directory so that a successful load has
    // something to play.
    ordner.schreiben(QString::fromLatin1(kStartSoundDatei), testhilfe::kleineWelle());
    Spielstand gespeichert = gespeichertesSpiel();
    // Medien belongs to the saved realm, so the map after loading shows it.
    einzellandErobern(gespeichert, kBabylonien, 9);
    // Written with budget -1, which is why Flag03 must equal kAn after loading.
    ordner.schreiben(QStringLiteral("gespeichert.kel"), dateiText(gespeichert, -1));

    Form1 form;
    spielBereit(form, "Sargon", 1690);
    Spielstand &s = form.spielstand();
    s.Flag02 = static_cast<int16_t>(flag02);
    // Set to kAn here; the load must leave it at kAus.
    s.TopEingetragen = kAn;
    QSignalSpy karte(&form, &Form1::machtbereichAngefordert);
    const int sounds = form.startSound().gestartet();

    // The answers in order: Yes to abandon the running game, the file to load, and Ok on the
    // success box.
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Yes), waehle(QStringLiteral("gespeichert.kel")),
                          testhilfe::knopf(QMessageBox::Ok)});
    ausloesen(form, weg);
    QTest::qWait(30);

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    const auto &g = roboter.gesehen();
    QCOMPARE(static_cast<int>(g.size()), 3);
    QCOMPARE(g[0].titel, QStringLiteral("Keltosar"));
    QCOMPARE(g[0].text,
             QStringLiteral("  Soll dieses Spiel tatsächlich abgebrochen und     \n  ein gespeichertes Spiel "
                            "geladen werden?"));
    QCOMPARE(g[0].symbol, QMessageBox::Question);
    QCOMPARE(g[1].titel, QStringLiteral("Spiel laden"));
    QCOMPARE(g[2].titel, QStringLiteral("Spiel laden"));
    QCOMPARE(g[2].text, QStringLiteral("  Das Spiel wurde erfolgreich geladen!    "));
    QCOMPARE(g[2].symbol, QMessageBox::Warning);

    QCOMPARE(beschriftung(form, "Label1"), QStringLiteral("Jahr: 1650 v. Chr."));
    QCOMPARE(beschriftung(form, "Label2"), QStringLiteral("Der Schatzkanzler ist: Jürgen Weiß"));
    QCOMPARE(beschriftung(form, "Label3"), QStringLiteral("777"));
    QCOMPARE(s.land(4).Kasse, 1234567);
    QCOMPARE(s.Flag03, kAn);
    QCOMPARE(s.TopEingetragen, kAus);
    // Flag02 is expected to keep the value set here, so the sound option survives loading.
    QCOMPARE(s.Flag02, static_cast<int16_t>(flag02));
    QCOMPARE(QString::fromStdString(s.Spielpfad), ordner.pfad(QStringLiteral("gespeichert.kel")));
    // Loading asks once for the realm to be redrawn on the map; the failing and refused loads
    // below expect zero requests.
    QCOMPARE(karte.count(), 1);
    const auto schildEcke = [](int land) { return QPoint(kartenLage(land).schild.x, kartenLage(land).schild.y); };
    // Masking with 0xFFFFFF drops the alpha byte of the QRgb, so only the colour at the shield's
    // corner is compared.
    QCOMPARE(form.karte().bild().pixel(schildEcke(9)) & 0xFFFFFFU, 0xFCA214U);   // orange
    QCOMPARE(form.karte().bild().pixel(schildEcke(13)) & 0xFFFFFFU, 0xFCE65CU);  // yellow
    QCOMPARE(form.startSound().gestartet() - sounds, flag02 == -1 ? 1 : 0);
    // The sound file is read later, so QTRY_VERIFY waits for it instead of checking at once.
    QTRY_VERIFY(form.startSound().gelesen());
    // The report names the loaded player and the game's length of 250 set in gespeichertesSpiel,
    // so it must come from the loaded state.
    QVERIFY(QString::fromStdString(s.Reporter.text())
                .startsWith(QStringLiteral("Jürgen Weiß setzt seine Amtszeit über 250 Jahre als Schatzkanzler")));
}

// A name typed without ".kel" finds the game saved under it, as saving
// adds the ending; a name with a dot of its own is taken as typed.
void TestSpeichern::ladenErgaenztEndung() {
    Arbeitsverzeichnis ordner;
    ordner.schreiben(QStringLiteral("gespeichert.kel"), dateiText(gespeichertesSpiel(), -1));
    Form1 form;
    spielBereit(form, "Sargon", 1690);
    ModalRoboter roboter(
        {testhilfe::knopf(QMessageBox::Yes), waehle(QStringLiteral("gespeichert")), testhilfe::knopf(QMessageBox::Ok)});
    ausloesen(form, QStringLiteral("UM_SpielLaden"));
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen().back().text, QStringLiteral("  Das Spiel wurde erfolgreich geladen!    "));
    QCOMPARE(beschriftung(form, "Label1"), QStringLiteral("Jahr: 1650 v. Chr."));
    QCOMPARE(QString::fromStdString(form.spielstand().Spielpfad), ordner.pfad(QStringLiteral("gespeichert.kel")));
}

void TestSpeichern::ladenNein() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    spielBereit(form);
    // The whole state is captured as save text (budget 0) so that any change made by a refused
    // load would show in the comparison.
    const std::string vorher = spielstandText(form.spielstand(), 0).value();
    QSignalSpy karte(&form, &Form1::machtbereichAngefordert);
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::No)});
    ausloesen(form, QStringLiteral("lad"));
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(static_cast<int>(roboter.gesehen().size()), 1);  // no file dialog after No
    QCOMPARE(spielstandText(form.spielstand(), 0).value(), vorher);
    QCOMPARE(karte.count(), 0);
}

void TestSpeichern::ladenScheitert_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");

    // Every damaged row starts from a good save text of gespeichertesSpiel with budget 0.
    const QByteArray gut = dateiText(gespeichertesSpiel(), 0);
    QTest::newRow("zu kurz") << gut.left(static_cast<qsizetype>(gut.size() / 2)) << "Fataler Fehler"
                             << "     Unvorhergesehener Fehler beim Laden !   ";
    QTest::newRow("andere Datei") << QByteArray("-1\r\n0\r\n") << "Spiel laden"
                                  << QStringLiteral(
                                         "  Das Format dieser Datei entspricht nicht der Programm-Version!  "
                                         "  \n  Es kann daher nicht geöffnet werden.");
    QTest::newRow("leer") << QByteArray() << "Fataler Fehler"
                          << "     Unvorhergesehener Fehler beim Laden !   ";
    // Values no game can reach are refused like a damaged file.
    const auto mit = [&gut](int zeile, const QByteArray &inhalt) {
        // Splitting on '\n' leaves the '\r' at the end of each piece, so the replacement gets one
        // appended to keep CRLF line ends. zeile counts from 1.
        QList<QByteArray> z = gut.split('\n');
        z[zeile - 1] = inhalt + '\r';
        return z.join('\n');
    };
    QTest::newRow("Steuersatz am 32-Bit-Ende") << mit(265, "2147483647") << "Fataler Fehler"
                                               << "     Unvorhergesehener Fehler beim Laden !   ";
    // The quoted name has 70000 characters, more than a 16-bit count can hold.
    QTest::newRow("Name von 70.000 Zeichen") << mit(283, '"' + QByteArray(70000, 'x') + '"') << "Fataler Fehler"
                                             << "     Unvorhergesehener Fehler beim Laden !   ";
    QTest::newRow("Jahr nach dem Spielende") << mit(287, "1449") << "Fataler Fehler"
                                             << "     Unvorhergesehener Fehler beim Laden !   ";
}

// A load that fails leaves the running game, its displays, the map and the
// sound as they were.
void TestSpeichern::ladenScheitert() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, titel);
    QFETCH(QString, text);

    Arbeitsverzeichnis ordner;
    ordner.schreiben(QString::fromLatin1(kStartSoundDatei), testhilfe::kleineWelle());
    ordner.schreiben(QStringLiteral("kaputt.kel"), inhalt);
    Form1 form;
    spielBereit(form, "Sargon", 1690);
    Spielstand &s = form.spielstand();
    // The sound option is turned on and the report given a known text, so an accidental partial
    // load would show as a started sound or a changed report.
    s.Flag02 = kAn;
    s.Reporter = "Bericht";
    const std::string vorher = spielstandText(s, 0).value();
    const QString jahr = beschriftung(form, "Label1");
    QSignalSpy karte(&form, &Form1::machtbereichAngefordert);
    const int sounds = form.startSound().gestartet();

    ModalRoboter roboter(
        {testhilfe::knopf(QMessageBox::Yes), waehle(QStringLiteral("kaputt.kel")), testhilfe::knopf(QMessageBox::Ok)});
    ausloesen(form, QStringLiteral("UM_SpielLaden"));
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    const auto &g = roboter.gesehen();
    QCOMPARE(static_cast<int>(g.size()), 3);
    QCOMPARE(g[2].titel, titel);
    QCOMPARE(g[2].text, text);
    QCOMPARE(g[2].symbol, QMessageBox::Information);
    // Save text, report, year label, map requests and sound starts must all be unchanged after the
    // error box.
    QCOMPARE(spielstandText(s, 0).value(), vorher);
    QCOMPARE(s.Reporter.text(), std::string("Bericht"));
    QCOMPARE(beschriftung(form, "Label1"), jahr);
    QCOMPARE(karte.count(), 0);
    QCOMPARE(form.startSound().gestartet(), sounds);
}

// Rows for schliessen(): the autosave option (Flag01), the current year, whether the game is
// running, and whether Autosave.kel must appear. With the option on and the game running, 1650 and
// 1601 are saved but 1600 is not; a lost game or the option off saves nothing.
void TestSpeichern::schliessen_data() {
    QTest::addColumn<int>("flag01");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("spielLaeuft");
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("an, Spiel läuft") << -1 << 1650 << -1 << true;
    QTest::newRow("an, Jahr vor dem Ende") << -1 << 1601 << -1 << true;
    QTest::newRow("an, letztes Jahr") << -1 << 1600 << -1 << false;
    QTest::newRow("an, verloren") << -1 << 1650 << 0 << false;
    QTest::newRow("aus") << 0 << 1650 << -1 << false;
}

// Closing the window saves "Autosave.kel" with the budget option off.
void TestSpeichern::schliessen() {
    QFETCH(int, flag01);
    QFETCH(int, jahr);
    QFETCH(int, spielLaeuft);
    QFETCH(bool, gespeichert);

    Arbeitsverzeichnis ordner;
    Form1 form;
    spielBereit(form, "Jürgen Weiß", static_cast<int16_t>(jahr));
    Spielstand &s = form.spielstand();
    s.Flag01 = static_cast<int16_t>(flag01);
    // The budget option is on in the game, yet the autosave file must be written as if it were off
    // (budget 0).
    s.Flag03 = kAn;
    s.SpielLaeuft = static_cast<int16_t>(spielLaeuft);
    form.show();
    // A robot with no answers: any modal window appearing while closing counts as unexpected.
    ModalRoboter roboter;
    QVERIFY(form.close());
    QTest::qWait(30);
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(ordner.gibt(QString::fromLatin1(kAutosaveDatei)), gespeichert);
    if (gespeichert) {
        QCOMPARE(ordner.lesen(QString::fromLatin1(kAutosaveDatei)), dateiText(s, 0));
        // After the autosave, Spielpfad holds the bare name kAutosaveDatei, not a full path.
        QCOMPARE(s.Spielpfad, std::string(kAutosaveDatei));
        // Loading it turns the budget option off.
        Spielstand t = gespeichertesSpiel();
        t.Flag03 = kAn;
        // StilleDialoge answers yes to any question, so SpielLaden can run without a window. The
        // budget option is set to kAn beforehand so the load can be seen switching it off.
        StilleDialoge still({.ja = true});
        QVERIFY(SpielLaden(t, kAutosaveDatei, still).geladen());
        QCOMPARE(t.Flag03, kAus);
    }
}

// The automatic save goes where the caller says; under a name too long for
// a temporary file beside it, the save fails and the old file stays.
void TestSpeichern::autosaveScheitertOhneSchaden() {
    Arbeitsverzeichnis ordner;
    const QString lang = QString(250, QLatin1Char('a')) + QStringLiteral(".kel");
    ordner.schreiben(lang, "voriges Autosave");
    Form1 form;
    spielBereit(form, "Tester", 1650);
    // The autosave target is redirected to the long name. The only box expected on closing is the
    // error message, answered with Ok.
    form.spielstand().Dateien.autosave = ordner.pfad(lang).toStdString();
    form.spielstand().Flag01 = kAn;
    form.show();
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    QVERIFY(form.close());
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Fataler Fehler"));
    QCOMPARE(roboter.gesehen()[0].text, QStringLiteral("     Unvorhergesehener Fehler beim Speichern !   "));
    QCOMPARE(ordner.lesen(lang), QByteArray("voriges Autosave"));
    // Only the previous autosave remains: no temporary file and no history file appear beside it.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{lang});
}

// Q_OBJECT is declared in this .cpp file, so the generated test_speichern.moc is included below.
KELTOSAR_APP_TEST_MAIN(TestSpeichern)
#include "test_speichern.moc"
