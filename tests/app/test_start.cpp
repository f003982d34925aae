// SPDX-License-Identifier: GPL-3.0-or-later
// Program start, the start dialog, the German Qt texts and the start sound.
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <numbers>

#include "app/persist/speichern_laden.h"
#include "app/shell/form1.h"
#include "app/startup/programmstart.h"
#include "app/startup/splash.h"
#include "app/startup/startsound.h"
#include "engine/base/stilledialoge.h"
#include "engine/persist/wiederherstellung.h"
#include "engine/sim/jahreswechsel.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::ModalRoboter;

// Qt Test class whose private slots run as test functions; a slot ending in _data fills the rows
// that QFETCH reads in the slot of the same name, which then runs once per row.
class TestStart : public QObject {
    Q_OBJECT
private slots:
    void programmStart_data();
    void programmStart();
    void hauptfensterHinterDemStartdialog();
    void fortsetzungNachAbsturz_data();
    void fortsetzungNachAbsturz();
    void splashBeimOeffnen();
    void splashNurUeberLosGehts();
    void namensZeichen_data();
    void namensZeichen();
    void deutscheTexte();
    void deutscheDateiliste();
    void startSound_data();
    void startSound();
};

// Rows give the settings file content, whether the start wave exists, the typed name and chosen
// option, then the expected name, game length, the two menu checks and how many sounds start. The
// settings file's first line drives Autosave and the second drives Sound: -1 checks, 0 unchecks,
// and a missing or unreadable file leaves Autosave off and Sound on. A sound starts only in the
// first row, where the wave is present and Sound is checked.
void TestStart::programmStart_data() {
    QTest::addColumn<QByteArray>("ini");  // "fehlt": no settings file
    QTest::addColumn<bool>("welleDa");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<bool>("autosaveHaken");
    QTest::addColumn<bool>("soundHaken");
    QTest::addColumn<int>("sounds");

    // Leading blanks are dropped from the name; option 1 gives 100 years, and options 2, 3 and 4
    // give 250, 500 and 1000 in the rows below.
    QTest::newRow("ohne Kelto.ini, Blanks vorn")
        << QByteArray("fehlt") << true << "  Sumu-abum" << 1 << "Sumu-abum" << 100 << false << true << 1;
    // The 25 typed characters are cut to the first 18, "Nebukadnezar von B"; the wave exists but
    // Sound is unchecked, so nothing plays.
    QTest::newRow("0 und 0, 25 Zeichen") << QByteArray("0\r\n0\r\n") << true << "Nebukadnezar von Babylon!" << 2
                                         << "Nebukadnezar von B" << 250 << false << false << 0;
    // An empty entry becomes the name "Jemand"; Sound is checked but no wave exists, so no sound
    // starts.
    QTest::newRow("-1 und -1, leerer Name")
        << QByteArray("-1\r\n-1\r\n") << false << "" << 3 << "Jemand" << 500 << true << true << 0;
    // Only leading blanks are dropped; the two trailing ones stay part of the name.
    QTest::newRow("Blanks hinten bleiben")
        << QByteArray("-1\r\n0\r\n") << false << "Ab  " << 4 << "Ab  " << 1000 << true << false << 0;
    // "ja" is no number, so the file counts as unreadable and both menu checks take the same
    // states as with no file at all.
    QTest::newRow("kaputte Datei") << QByteArray("ja\r\n") << false << "Ur" << 1 << "Ur" << 100 << false << true << 0;
}

void TestStart::programmStart() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, welleDa);
    QFETCH(QString, eingabe);
    QFETCH(int, option);
    QFETCH(QString, name);
    QFETCH(int, dauer);
    QFETCH(bool, autosaveHaken);
    QFETCH(bool, soundHaken);
    QFETCH(int, sounds);

    // The files the start reads are written into ordner before Form1 exists, so they are in place
    // when programmStart looks for them.
    Arbeitsverzeichnis ordner;
    if (ini != "fehlt") ordner.schreiben(QStringLiteral("Kelto.ini"), ini);
    if (welleDa) ordner.schreiben(QStringLiteral("Keltosar.wav"), testhilfe::kleineWelle());

    // As the program makes it: the start dialog first, the rest behind it.
    Form1 form(nullptr, Form1::Aufbau::Spaeter);
    // Built with Aufbau::Spaeter, the form has no menu yet; the Autosave action only exists once
    // programmStart has run.
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("UM_Autosave")), nullptr);
    bool splashModal = false;
    // The robot answers the start dialog in one sequence: it records whether the dialog is modal,
    // types the name into Text1, clicks the row's radio button and presses Command1.
    ModalRoboter roboter({testhilfe::folge({
        testhilfe::pruefe([&splashModal](QWidget *w) { splashModal = w->isModal(); }),
        testhilfe::tippe(QStringLiteral("Text1"), eingabe),
        [option](QWidget *w) { w->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(option))->click(); },
        testhilfe::klicke(QStringLiteral("Command1")),
    })});
    keltosar::programmStart(form);

    QVERIFY(roboter.alleBeantwortet());
    // With or without a settings file, the start dialog is the only modal window the start opens
    // in these rows.
    QCOMPARE(roboter.gesehen().size(), 1U);
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Splash"));
    QVERIFY(splashModal);

    const Spielstand &s = form.spielstand();
    QCOMPARE(QString::fromStdString(s.Spielername), name);
    QCOMPARE(s.Spieldauer, dauer);
    // Whatever was typed, a new game begins in 1700 with score 500 and Supersav off.
    QCOMPARE(s.Jahr, int16_t{1700});
    QCOMPARE(s.Pi, std::numbers::pi);
    QCOMPARE(s.Supersav, kAus);
    QCOMPARE(s.Score, 500);
    QVERIFY(QString::fromStdString(s.Reporter.text()).startsWith(QStringLiteral("Die Bürger verfolgen")));

    QVERIFY(form.isVisible());
    QCOMPARE(form.windowTitle(), QStringLiteral("Keltosar - Version 0.1.0"));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Jahr: 1700 v. Chr."));
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label2"))->text(), "Der Schatzkanzler ist: " + name);
    QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("500"));
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("UM_Autosave"))->isChecked(), autosaveHaken);
    QCOMPARE(form.findChild<QAction *>(QStringLiteral("UM_Sound"))->isChecked(), soundHaken);
    // gestartet counts the sounds started; gelesen turns true later, so QTRY keeps the event loop
    // running until the background read has happened.
    QCOMPARE(form.startSound().gestartet(), sounds);
    QTRY_VERIFY(form.startSound().gelesen());
    // Reading the settings never writes them.
    QCOMPARE(ordner.gibt(QStringLiteral("Kelto.ini")), ini != "fehlt");
}

void TestStart::fortsetzungNachAbsturz_data() {
    QTest::addColumn<bool>("fortsetzen");
    QTest::newRow("ja") << true;
    QTest::newRow("nein") << false;
}

// A program that ended without closing its window left its last year turn
// behind: the next start asks first, names player and year, and either goes
// on with that reign (no start dialog) or removes it and starts anew. A
// clean end leaves nothing to offer.
void TestStart::fortsetzungNachAbsturz() {
    QFETCH(bool, fortsetzen);
    Arbeitsverzeichnis ordner;
    Spielstand alt;
    {
        // The random source gets seed 5 and a fixed function so the saved game comes out the same
        // on every run.
        EchterZufall z(5, [] { return uint64_t{0}; });
        testhilfe::neuesSpiel(alt, z, "Hammurapi");
        StilleDialoge still;
        // Four year turns move the year from 1700 to 1696, the year the question names.
        for (int k = 0; k < 4; ++k) Jahreswechsel(alt, z, still);
        // Locking and saving the recovery file, then leaving the block without a regular program
        // end, leaves the file behind as a crash would.
        Wiederherstellung abgestuerzt(alt.Dateien);
        QVERIFY(abgestuerzt.sperren());
        QVERIFY(abgestuerzt.sichern(alt));
    }
    QVERIFY(ordner.gibt(QString::fromLatin1(kWiederherstellungsDatei)));

    Form1 form(nullptr, Form1::Aufbau::Spaeter);
    // The first answer goes to the Yes/No question; only on No does the start dialog follow,
    // answered with the name "Neu".
    std::vector<ModalRoboter::Aktion> schritte{testhilfe::knopf(fortsetzen ? QMessageBox::Yes : QMessageBox::No)};
    if (!fortsetzen)
        schritte.push_back(testhilfe::folge({testhilfe::tippe(QStringLiteral("Text1"), QStringLiteral("Neu")),
                                             testhilfe::klicke(QStringLiteral("Command1"))}));
    ModalRoboter roboter(schritte);
    keltosar::programmStart(form);
    QVERIFY(roboter.alleBeantwortet());
    // The question keeps its leading and trailing blanks; player and year in it come from the
    // recovered state.
    testhilfe::pruefeMeldung(
        roboter.gesehen()[0], QStringLiteral("Keltosar"),
        QStringLiteral("  Keltosar wurde beim letzten Mal nicht ordnungsgemäß beendet.\n  Soll die "
                       "Amtszeit von Hammurapi im Jahr 1696 v. Chr. fortgesetzt werden?   "),
        QMessageBox::Question);
    const Spielstand &s = form.spielstand();
    if (fortsetzen) {
        QCOMPARE(roboter.gesehen().size(), 1U);
        QCOMPARE(s.Jahr, int16_t{1696});
        QCOMPARE(s.Spielername, std::string("Hammurapi"));
        QCOMPARE(s.Geschichte, alt.Geschichte);
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Jahr: 1696 v. Chr."));
        // Going on keeps the recovery file, which now belongs to the resumed reign.
        QVERIFY(ordner.gibt(QString::fromLatin1(kWiederherstellungsDatei)));
    } else {
        QCOMPARE(roboter.gesehen().size(), 2U);
        QCOMPARE(roboter.gesehen()[1].klasse, QStringLiteral("Splash"));
        QCOMPARE(s.Jahr, int16_t{1700});
        // Starting anew removes the old recovery file before the new game begins.
        QVERIFY(!ordner.gibt(QString::fromLatin1(kWiederherstellungsDatei)));
    }
    // On both paths the form ends up holding a locked recovery for the running game.
    QVERIFY(form.wiederherstellung() != nullptr && form.wiederherstellung()->gesperrt());
    // Closing the main window counts as a clean end: afterwards the recovery file and its ".kvl"
    // companion are both gone.
    form.close();
    QVERIFY(!ordner.gibt(QString::fromLatin1(kWiederherstellungsDatei)));
    QVERIFY(!ordner.gibt(QString::fromLatin1(kWiederherstellungsDatei) + QStringLiteral(".kvl")));
}

// The start dialog appears first; the main window is built behind it once
// the dialog is on the screen, and is complete before the player answers.
void TestStart::hauptfensterHinterDemStartdialog() {
    Arbeitsverzeichnis ordner;
    Form1 form(nullptr, Form1::Aufbau::Spaeter);
    bool hinterDemDialog = false;
    ModalRoboter roboter({testhilfe::folge({
        testhilfe::pruefe([&](QWidget *w) {
            // The callback runs while the dialog's modal loop is active; QTRY_VERIFY keeps
            // processing events until the menu exists, showing the main window is built behind the
            // shown dialog.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QTRY_VERIFY(form.findChild<QAction *>(QStringLiteral("UM_Autosave")) != nullptr);
            // At that moment the dialog must be visible and the main window still hidden.
            hinterDemDialog = w->isVisible() && !form.isVisible();
        }),
        testhilfe::klicke(QStringLiteral("Command1")),
    })});
    keltosar::programmStart(form);
    QVERIFY(roboter.alleBeantwortet());
    QVERIFY(hinterDemDialog);
    QVERIFY(form.isVisible());
    // The build behind the dialog must happen once; a second build would leave two Autosave
    // actions.
    QCOMPARE(form.findChildren<QAction *>(QStringLiteral("UM_Autosave")).size(), 1);
}

// Opening the dialog keeps the stored name but resets the game length to 100 years with Option1
// checked, whatever the state held before.
void TestStart::splashBeimOeffnen() {
    Spielstand s;
    s.Spielername = "Sargon";
    s.Spieldauer = 1000;
    Splash splash(s);

    QCOMPARE(s.Spieldauer, 100);
    auto *text1 = splash.findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(text1 != nullptr);
    QCOMPARE(text1->text(), QStringLiteral("Sargon"));
    // Only the horizontal alignment bits are compared, so the vertical alignment is free.
    QCOMPARE(text1->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(text1->toolTip(), QStringLiteral("Eingabebox für den Namen des Spielers"));

    const QStringList optionen = {"100 Jahre", "250 Jahre", "500 Jahre", "1000 Jahre"};
    for (int k = 0; k < optionen.size(); ++k) {
        auto *option = splash.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(k + 1));
        QVERIFY(option != nullptr);
        QCOMPARE(testhilfe::knopfText(option), optionen[k]);
        QCOMPARE(option->isChecked(), k == 0);
    }
    auto *command1 = splash.findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(testhilfe::knopfText(command1), QStringLiteral("Los geht's !"));
    QCOMPARE(command1->toolTip(), QStringLiteral("Spiel starten"));

    QStringList texte;
    for (const QLabel *label : splash.findChildren<QLabel *>()) {
        texte << label->text();
        if (label->text() == QStringLiteral("Gewünschte Spieldauer:"))
            QCOMPARE(label->toolTip(), QStringLiteral("Einstellung des Spielzeitraums"));
    }
    QVERIFY(texte.contains(QStringLiteral("Herzlich Willkommen zu")));
    QVERIFY(texte.contains(QStringLiteral("Bitte gib deinen Namen ein:")));
    QVERIFY(texte.contains(QStringLiteral("Gewünschte Spieldauer:")));
    // Without a close button the dialog can only be left through Command1.
    QVERIFY(!(splash.windowFlags() & Qt::WindowCloseButtonHint));
}

// Escape and close() both fail to end the dialog; close() returns false while it stays open.
void TestStart::splashNurUeberLosGehts() {
    Spielstand s;
    Splash splash(s);
    splash.open();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    QTest::keyClick(&splash, Qt::Key_Escape);
    QVERIFY(splash.isVisible());
    QVERIFY(!splash.close());
    QVERIFY(splash.isVisible());

    splash.findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
    // A click on an option writes the game length into the state at once, not only on acceptance.
    QCOMPARE(s.Spieldauer, 250);
    testhilfe::tippen(splash.findChild<QLineEdit *>(QStringLiteral("Text1")), QStringLiteral(" Ea"));
    // Command1 accepts the dialog and stores the name with its leading blank dropped, " Ea"
    // becoming "Ea".
    splash.findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QVERIFY(!splash.isVisible());
    QCOMPARE(splash.result(), int(QDialog::Accepted));
    QCOMPARE(s.Spielername, std::string("Ea"));
    QCOMPARE(s.Spieldauer, 250);
}

// Rows give what is typed, what is pasted afterwards ("" for nothing) and the text the field ends
// with.
void TestStart::namensZeichen_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("eingefuegt");
    QTest::addColumn<QString>("erwartet");

    // Commas and double quotes are dropped while typing; the other characters stay.
    QTest::newRow("Komma und Anführungszeichen") << "Ab,c\"d"
                                                 << ""
                                                 << "Abcd";
    QTest::newRow("Umlaute, ß und Euro bleiben") << QStringLiteral("Jürgen €ß") << "" << QStringLiteral("Jürgen €ß");
    // Characters with no place in Windows-1252, here Ł and ✓, are dropped, leaving "Abc".
    QTest::newRow("außerhalb Windows-1252") << QStringLiteral("AŁb✓c") << ""
                                            << "Abc";
    // A paste holding a comma is refused as a whole, not filtered, so "Ur" stays unchanged.
    QTest::newRow("Einfügen mit Komma wird abgewiesen") << "Ur"
                                                        << "uk,Nergal"
                                                        << "Ur";
    // A paste of allowed characters is appended after the typed text.
    QTest::newRow("Einfügen erlaubter Zeichen") << "Ur"
                                                << "-Nammu"
                                                << "Ur-Nammu";
}

void TestStart::namensZeichen() {
    QFETCH(QString, getippt);
    QFETCH(QString, eingefuegt);
    QFETCH(QString, erwartet);

    Spielstand s;
    Splash splash(s);
    auto *text1 = splash.findChild<QLineEdit *>(QStringLiteral("Text1"));
    testhilfe::tippen(text1, getippt);
    // insert() puts the whole string in at once at the cursor, as a paste does, unlike the
    // character-wise typing above.
    if (!eingefuegt.isEmpty()) text1->insert(eingefuegt);
    QCOMPARE(text1->text(), erwartet);
}

// After the German translation is loaded, Qt's own texts are German: the native shortcut text
// shows Ctrl as "Strg" and the standard buttons read "&Ja", "&Nein" and "Abbrechen".
void TestStart::deutscheTexte() {
    QVERIFY(deutscheUebersetzungLaden(*qApp));
    QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText), QStringLiteral("Strg+N"));
    QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
}

void TestStart::deutscheDateiliste() {
    // Whatever the desktop's language, numbers, sizes and dates are German.
    QVERIFY(deutscheUebersetzungLaden(*qApp));
    // German number format: a dot groups thousands and a comma marks the decimals.
    QCOMPARE(QLocale().toString(1234.5), QStringLiteral("1.234,5"));

    Arbeitsverzeichnis ordner;
    // 3000 bytes are 3000 / 1024 = 2.93 KiB, which the size column shows with a decimal comma.
    ordner.schreiben(QStringLiteral("Babylon.kel"), QByteArray(3000, 'x'));
    QDir().mkdir(QStringLiteral("Alte Spiele"));
    {
        QFile datei(ordner.pfad(QStringLiteral("Babylon.kel")));
        QVERIFY(datei.open(QIODevice::ReadWrite));
        // The modification time is set to a fixed moment so the date column has a known value.
        QVERIFY(datei.setFileTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4)), QFileDevice::FileModificationTime));
    }
    const std::unique_ptr<QFileDialog> dialog(spielDateiDialog(nullptr, false, ""));
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    // The dialog shows its rows through a proxy model; the cell helper maps a file's source index
    // through it to read what the list displays.
    const QAbstractProxyModel *liste = dialog->proxyModel();
    QVERIFY(liste != nullptr);
    auto *dateien = qobject_cast<QFileSystemModel *>(liste->sourceModel());
    QVERIFY(dateien != nullptr);
    const auto zelle = [&](const QString &name, int spalte) {
        const QModelIndex quelle = dateien->index(ordner.pfad(name), spalte);
        return liste->data(liste->mapFromSource(quelle)).toString();
    };
    // QFileSystemModel fills its rows in the background, so the first cell is polled; column 0 is
    // the name, 1 the size and 3 the modification date.
    QTRY_COMPARE(zelle(QStringLiteral("Babylon.kel"), 1), QStringLiteral("2,93 KiB"));
    QCOMPARE(zelle(QStringLiteral("Babylon.kel"), 3), QStringLiteral("02.01.24 03:04"));
    QCOMPARE(zelle(QStringLiteral("Babylon.kel"), 0), QStringLiteral("Babylon.kel"));
    // For a folder the size cell is compared with the model's own value, not with a fixed text.
    QCOMPARE(zelle(QStringLiteral("Alte Spiele"), 1),
             dateien->index(ordner.pfad(QStringLiteral("Alte Spiele")), 1).data().toString());
}

// Only the first row, with Sound on and the wave present, starts playing.
void TestStart::startSound_data() {
    QTest::addColumn<int>("flag02");
    QTest::addColumn<bool>("welleDa");
    QTest::addColumn<bool>("gestartet");

    QTest::newRow("an, Datei da") << int(kAn) << true << true;
    QTest::newRow("an, Datei fehlt") << int(kAn) << false << false;
    QTest::newRow("aus, Datei da") << int(kAus) << true << false;
}

void TestStart::startSound() {
    QFETCH(int, flag02);
    QFETCH(bool, welleDa);
    QFETCH(bool, gestartet);

    Arbeitsverzeichnis ordner;
    if (welleDa) ordner.schreiben(QStringLiteral("Keltosar.wav"), testhilfe::kleineWelle());
    StartSound sound;
    QElapsedTimer uhr;
    uhr.start();
    // Two calls on one object count two starts when starting works, and none otherwise.
    QCOMPARE(sound.spielen(static_cast<int16_t>(flag02)), gestartet);
    QCOMPARE(sound.spielen(static_cast<int16_t>(flag02)), gestartet);
    // Playing happens in the background; starting it must not hold the game up.
    QVERIFY2(uhr.elapsed() < 2000, qPrintable(QString::number(uhr.elapsed())));
    QCOMPARE(sound.gestartet(), gestartet ? 2 : 0);
    // In all three rows gelesen eventually turns true, even where nothing was started.
    QTRY_VERIFY(sound.gelesen());
}

KELTOSAR_APP_TEST_MAIN(TestStart)
#include "test_start.moc"
