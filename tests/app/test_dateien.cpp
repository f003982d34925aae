// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are no files, and faults nobody foresaw: the game starts, shows
// its lists and ends its games whatever stands where its files should be,
// and the application's last guard keeps the game when a command throws.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "app/shell/anwendung.h"
#include "app/shell/form1.h"
#include "app/startup/programmstart.h"
#include "app/views/topform.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/topliste.h"
#include "engine/persist/verlaufsdatei.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::ModalRoboter;

namespace {

// The ways a name can stand for something that is no readable file.
void anlegen(const QString &art, const QString &name) {
    const QByteArray pfad = QFile::encodeName(name);
    if (art == QLatin1String("Ordner")) {
        QVERIFY(QDir().mkdir(name));
    } else if (art == QLatin1String("Pipe")) {
        QCOMPARE(::mkfifo(pfad.constData(), 0600), 0);
    } else if (art == QLatin1String("Verweis auf /dev/zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    } else {
        QFAIL("unknown kind of file");
    }
}

void artenZeilen() {
    QTest::addColumn<QString>("art");
    for (const char *art : {"Ordner", "Pipe", "Verweis auf /dev/zero"}) QTest::newRow(art) << QString::fromLatin1(art);
}

Anwendung &anwendung() { return *static_cast<Anwendung *>(QCoreApplication::instance()); }

// Pictures of the messages for looking at them, when asked for.
ModalRoboter::Aktion okMitBild(const QString &name) {
    return testhilfe::folge({testhilfe::pruefe([name](QWidget *fenster) {
                                 const QString ordner = qEnvironmentVariable("KELTOSAR_DIALOGBILDER");
                                 if (!ordner.isEmpty())
                                     fenster->grab().save(QDir(ordner).filePath(name + QStringLiteral(".png")));
                             }),
                             testhilfe::knopf(QMessageBox::Ok)});
}

}  // namespace

class TestDateien : public QObject {
    Q_OBJECT
private slots:
    void einstellungenUnbrauchbar_data() { artenZeilen(); }
    void einstellungenUnbrauchbar();
    void topAnzeigenUnbrauchbar_data() { artenZeilen(); }
    void topAnzeigenUnbrauchbar();
    void spielendeMitUnlesbarerListe_data() { artenZeilen(); }
    void spielendeMitUnlesbarerListe();
    void letzterSchutz();
};

// The program starts with the default options; before, a folder aborted it.
void TestDateien::einstellungenUnbrauchbar() {
    QFETCH(QString, art);
    Arbeitsverzeichnis ordner;
    anlegen(art, QString::fromLatin1(kEinstellungsDatei));
    Form1 form;
    ModalRoboter roboter({testhilfe::klicke(QStringLiteral("Command1"))});
    programmStart(form);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QVERIFY(form.isVisible());
    QCOMPARE(form.spielstand().Flag01, kAus);
    QCOMPARE(form.spielstand().Flag02, kAn);
    QVERIFY(!form.findChild<QAction *>(QStringLiteral("UM_Autosave"))->isChecked());
    QVERIFY(form.findChild<QAction *>(QStringLiteral("UM_Sound"))->isChecked());
    form.close();
}

// The window shows ten blank rows. Deleting the list removes only the list:
// a folder, a pipe or a link of that name stays where it is.
void TestDateien::topAnzeigenUnbrauchbar() {
    QFETCH(QString, art);
    Arbeitsverzeichnis ordner;
    const QString top = QString::fromLatin1(kTopDatei);
    anlegen(art, top);
    Form1 form;
    testhilfe::spielBereit(form);
    form.findChild<QAction *>(QStringLiteral("UM_Topzeige"))->trigger();
    QVERIFY(form.topform() != nullptr);
    for (int k = 0; k < 30; ++k)
        QCOMPARE(form.topform()->findChild<QLabel *>(QStringLiteral("Label1_%1").arg(k))->text(), QString());
    form.topform()->close();

    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Yes)});
    form.findChild<QAction *>(QStringLiteral("UM_Topdel"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QVERIFY(QFileInfo(top).exists() || QFileInfo(top).isSymLink());
}

// At the end of a game the list that cannot be read stays, the player hears
// of it, and the game is not marked as entered. Before, a folder aborted the
// program right after "Spielende !".
void TestDateien::spielendeMitUnlesbarerListe() {
    QFETCH(QString, art);
    Arbeitsverzeichnis ordner;
    const QString top = QString::fromLatin1(kTopDatei);
    anlegen(art, top);
    Form1 form;
    testhilfe::spielBereit(form, "Tester", 1600, 100);
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok), okMitBild(QStringLiteral("top10_unlesbar"))});
    form.findChild<QAction *>(QStringLiteral("UM_Rundeneu"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Spielende !"));
    testhilfe::pruefeMeldung(
        roboter.gesehen()[1], QStringLiteral("Keltosar Top 10"),
        QString::fromStdString(topNichtGelesen().text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
        QMessageBox::Information);
    QCOMPARE(form.spielstand().TopEingetragen, kAus);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), QStringList{top});
}

// A command that throws: the guard saves the game beside the automatic save,
// tells the player, and the program goes on with the same game.
void TestDateien::letzterSchutz() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form, "Tester", 1650, 100);
    Spielstand &s = form.spielstand();
    s.Dateien = Dateiorte::in(ordner.pfad(QString()).toStdString());
    s.Flag03 = kAn;
    anwendung().bewahren(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // A command reached by its key, as the menus are.
    auto *fehlerhaft = new QAction(&form);
    fehlerhaft->setShortcut(QKeySequence(Qt::Key_F12));
    form.addAction(fehlerhaft);
    connect(fehlerhaft, &QAction::triggered, &form, [] { throw std::out_of_range("land index 0 out of range"); });

    const auto alsAnzeige = [](const std::string &text) {
        return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    const std::string notfall = s.Dateien.notfall;
    const int vorher = anwendung().abgefangen();
    {
        ModalRoboter roboter({okMitBild(QStringLiteral("notfall"))});
        QTest::keyClick(&form, Qt::Key_F12);
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.unerwartet(), 0);
        QCOMPARE(anwendung().abgefangen(), vorher + 1);
        testhilfe::pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Fataler Fehler"),
                                 alsAnzeige(notfallText("land index 0 out of range", true, notfall)),
                                 QMessageBox::Information);
    }
    QFile datei(QString::fromStdString(notfall));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll().toStdString(), spielstandText(s, kAn).value());
    QFile verlauf(QString::fromStdString(verlaufPfad(notfall).string()));
    QVERIFY(verlauf.open(QIODevice::ReadOnly));
    QCOMPARE(verlauf.readAll().toStdString(), verlaufText(s.Geschichte, siegelFuer(s, spielstandText(s, kAn).value())));
    QVERIFY(s.Spielpfad.empty());  // the emergency save is no save of the player's

    // A fault from a timer, and the game still answers its commands.
    {
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        QTimer::singleShot(0, &form, [] { throw std::runtime_error("zweiter Fehler"); });
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(anwendung().abgefangen(), vorher + 2);
    }
    {
        ModalRoboter roboter;
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F4);
        QCOMPARE(s.Jahr, int16_t{1649});
        QVERIFY(form.isVisible());
    }

    // A lost game has nothing to keep: the message only.
    s.SpielLaeuft = kAus;
    QFile::remove(QString::fromStdString(notfall));
    {
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        QTimer::singleShot(0, &form, [] { throw 7; });
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.gesehen()[0].text, alsAnzeige(notfallText("unbekannter Fehler", false, notfall)));
    }
    QVERIFY(!QFile::exists(QString::fromStdString(notfall)));
    anwendung().bewahren(nullptr);
}

// The application object is the game's own, with its guard.
int main(int argc, char *argv[]) {
    testhilfe::Umgebung umgebung;
    Anwendung app(argc, argv);
    TestDateien test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dateien.moc"
