// SPDX-License-Identifier: GPL-3.0-or-later
// The war's windows, driven the way the player drives them: the army window
// as it is typed into, the declarations, the war list, a campaign through
// the battle and the victory choices, and the refusals, which leave the
// game as it was.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/military/armeefenster.h"
#include "app/military/feldzugfenster.h"
#include "app/military/kriegsver.h"
#include "app/military/result1.h"
#include "app/military/schlachtfenster.h"
#include "app/shell/form1.h"
#include "app/startup/startsound.h"
#include "app/ui/kunst.h"
#include "engine/base/zufall.h"
#include "engine/military/schlacht.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::beschriftung;
using testhilfe::eintraege;
using testhilfe::kind;
using testhilfe::menue;
using testhilfe::ModalRoboter;
using testhilfe::neuesSpiel;
using testhilfe::pruefeMeldung;
using testhilfe::zeigen;

namespace {

// Warning text that appears when seven digits are typed into a number box. The spaces around it
// are part of the expected text, so the comparison in armeeSiebenZeichen only matches if they stay
// exactly as they are.
const QString kZuGross = QStringLiteral("   Dieser Eingabewert ist zu groß für eine Berechnung...   ");

}  // namespace

// Each private slot is run by QtTest as its own test, in declaration order. A slot ending in _data
// is called first and supplies the rows for the slot of the same name, which then runs once per
// row.
class TestKrieg : public QObject {
    Q_OBJECT
private slots:
    void armee();
    void armeeVerweigert();
    void armeeSiebenZeichen();
    void armeeMitStreitwagenUndEisen();
    void armeeEntlassen();
    void kriegserklaerung();
    void kriegserklaerungFuenfKriege();
    void kriegsInfo();
    void feldzugSiegUndEroberung();
    void feldzugMitKlang_data();
    void feldzugMitKlang();
    void feldzugOhneZiel();
    void feldzugVerweigert();
    void landwahlSchliessen();
    void schlachtfenster();
    void result1_data();
    void result1();
};

// Opens the army window on a fresh game, checks its labels and boxes, then types numbers in and
// confirms. Confirming must charge the treasury and the palace land for the soldiers and officers
// raised.
void TestKrieg::armee() {
    Spielstand s;
    neuesSpiel(s);
    Armee fenster(s);
    zeigen(fenster);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Armee aufstellen"));
    QCOMPARE(beschriftung(fenster, "Label00"), QStringLiteral("Die babylonische Armee aufstellen  1700"));
    QCOMPARE(beschriftung(fenster, "Label01"), QStringLiteral("Infanteristen:"));
    QCOMPARE(beschriftung(fenster, "Label1"), QStringLiteral("Du kannst maximal 4000 Infanteristen aufstellen."));
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("Bei 0 Infanteristen werden 0 Offiziere ernannt."));
    QCOMPARE(beschriftung(fenster, "Label3"), QStringLiteral("Streitwagen werden erst ca. 1600 v. Chr. erfunden."));
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    auto *text2 = kind<QLineEdit>(fenster, "Text2");
    auto *text3 = kind<QLineEdit>(fenster, "Text3");
    QVERIFY(text1 && text2 && text3);
    QCOMPARE(text1->toolTip(), QStringLiteral("Eingabebox Infanteristen"));
    QCOMPARE(text2->toolTip(), QStringLiteral("Anzeigebox Offiziere"));
    QCOMPARE(text3->toolTip(), QStringLiteral("Eingabebox Streitwagen"));
    // A fresh game has no soldiers, so the infantry box starts at 0 and the officer label below
    // reads "0 Offiziere".
    QCOMPARE(text1->text(), QStringLiteral("0"));
    QVERIFY(text2->isReadOnly());
    // No chariots yet: their box is read-only, out of the tab order, in the window's colour.
    QVERIFY(text3->isReadOnly());
    QCOMPARE(text3->focusPolicy(), Qt::NoFocus);
    QCOMPARE(text3->palette().color(QPalette::Base), text3->palette().color(QPalette::Window));
    QCOMPARE(text3->text(), QStringLiteral("0"));
    QVERIFY(!kind<QLabel>(fenster, "Label4")->isVisible());
    QVERIFY(!kind<KunstFeld>(fenster, "Image4")->isVisible());
    QCOMPARE(kind<QPushButton>(fenster, "Command1")->toolTip(), QStringLiteral("Aktion durchführen"));
    QCOMPARE(testhilfe::knopfText(kind<QPushButton>(fenster, "Command2")), QStringLiteral("Abbrechen"));
    const QSize groesse = fenster.size();

    // Typed key by key, the texts follow every number.
    text1->selectAll();
    testhilfe::tippen(text1, QStringLiteral("150"));
    // 150 infantry yield 1 officer, in the singular form. One officer costs one acre a year, which
    // is why LabelB reads "1 Acker Land".
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("Bei 150 Infanteristen wird 1 Offizier ernannt."));
    QCOMPARE(text2->text(), QStringLiteral("1"));
    QCOMPARE(beschriftung(fenster, "Label05"), QStringLiteral("1 Offizier kostet pro Jahr:"));
    QCOMPARE(beschriftung(fenster, "LabelB"), QStringLiteral("1 Acker Land"));
    // No selection is left now, so this "0" is appended: the box goes from 150 to 1500. Every
    // label must follow that new number.
    testhilfe::tippen(text1, QStringLiteral("0"));
    // 1500 infantry yield 16 officers. The army then costs 375.000 $ for the soldiers (250 each)
    // and 4.000 $ for the officers (250 each).
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("Bei 1500 Infanteristen werden 16 Offiziere ernannt."));
    QCOMPARE(beschriftung(fenster, "Label04"), QStringLiteral("1500 Soldaten kosten pro Jahr:"));
    QCOMPARE(beschriftung(fenster, "LabelA"), QStringLiteral("375.000 $"));
    QCOMPARE(beschriftung(fenster, "LabelC"), QStringLiteral("4.000 $"));
    QCOMPARE(fenster.size(), groesse);  // the window does not grow while typing

    kind<QPushButton>(fenster, "Command1")->click();
    QVERIFY(!fenster.isVisible());
    QCOMPARE(fenster.result(), int(QDialog::Accepted));
    // Confirming with Command1 charges both amounts shown: 2000000 − 375000 − 4000. The palace
    // land loses one acre for each of the 16 officers.
    QCOMPARE(s.Infanteristen, 1500);
    QCOMPARE(s.babylonien().Kasse, 2000000 - 375000 - 4000);
    QCOMPARE(s.PalastAecker, 100000 - 16);
}

// Chariot research is marked as done here, so both limits can be broken in turn. Each refusal must
// show one information box, keep the window open, and leave soldiers and treasury untouched.
void TestKrieg::armeeVerweigert() {
    Spielstand s;
    neuesSpiel(s);
    s.StreitwagenForschung = "1AAAAAA";
    Armee fenster(s);
    zeigen(fenster);
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    auto *text3 = kind<QLineEdit>(fenster, "Text3");
    auto *command1 = kind<QPushButton>(fenster, "Command1");
    // Too many soldiers, then too many chariots: each refusal leaves the
    // window open with the focus on the box at fault.
    const std::pair<QLineEdit *, QString> faelle[] = {
        {text1, QStringLiteral("   Diese Anzahl an Soldaten steht nicht zur Verfügung.   ")},
        {text3, QStringLiteral("   Diese Anzahl an Streitwagen steht nicht zur Verfügung.   ")},
    };
    // 4001 is one above the shown maximum of 4000 infantry. 661 is one above the 660 chariots that
    // armeeMitStreitwagenUndEisen shows as available.
    text1->setText(QStringLiteral("4001"));
    text3->setText(QStringLiteral("661"));
    for (const auto &[box, meldung] : faelle) {
        // On the second pass the infantry are brought back to the limit of 4000. Only the chariot
        // count is then at fault, which isolates the second message. The soldier check is met
        // first.
        if (box == text3) text1->setText(QStringLiteral("4000"));
        // The focus is put on the button before the click. The focus check after the message then
        // proves that the window moved it back to the offending box.
        command1->setFocus();
        // The robot answers the coming modal message box with OK and records what it saw. The test
        // can then inspect the title, text and icon.
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        command1->click();
        QVERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.gesehen().size(), std::size_t{1});
        pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Armee aufstellen"), meldung, QMessageBox::Information);
        QVERIFY(fenster.isVisible());
        QCOMPARE(fenster.focusWidget(), box);
        QCOMPARE(s.Infanteristen, 0);
        QCOMPARE(s.babylonien().Kasse, 2000000);
    }

    // "Abbrechen" changes nothing either.
    text3->setText(QStringLiteral("10"));
    kind<QPushButton>(fenster, "Command2")->click();
    QVERIFY(!fenster.isVisible());
    QCOMPARE(s.Infanteristen, 0);
    QCOMPARE(s.Streitwagen, 0);
}

// Seven digits are more than the input allows. A warning appears, yet the box keeps all seven
// characters.
void TestKrieg::armeeSiebenZeichen() {
    Spielstand s;
    neuesSpiel(s);
    Armee fenster(s);
    zeigen(fenster);
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    text1->clear();
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    testhilfe::tippen(text1, QStringLiteral("1234567"));
    // QTRY_VERIFY polls the event loop, so the warning may arrive after the keystrokes have been
    // processed.
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Texteingabe"), kZuGross, QMessageBox::Warning);
    QCOMPARE(text1->text(), QStringLiteral("1234567"));
    // The labels are worked out from the first six digits only: 123456 infantry give 1357
    // officers. The seventh digit takes no part in the figures.
    QCOMPARE(beschriftung(fenster, "Label2"),
             QStringLiteral("Bei 123456 Infanteristen werden 1357 Offiziere ernannt."));
}

// With both chariot and iron research done, the chariot box becomes editable and the iron-weapons
// label and picture are shown. The 7 chariots already owned are prefilled.
void TestKrieg::armeeMitStreitwagenUndEisen() {
    Spielstand s;
    neuesSpiel(s);
    s.StreitwagenForschung = "1AAAAAA";
    s.EisenForschung = "1AAAAAA";
    s.Streitwagen = 7;
    Armee fenster(s);
    zeigen(fenster);
    auto *text3 = kind<QLineEdit>(fenster, "Text3");
    QVERIFY(!text3->isReadOnly());
    QCOMPARE(text3->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(text3->text(), QStringLiteral("7"));
    QCOMPARE(beschriftung(fenster, "Label3"), QStringLiteral("660 Streitwagen stehen zur Verfügung."));
    QCOMPARE(beschriftung(fenster, "Label06"), QStringLiteral("7 Streitwagen kosten pro Jahr:"));
    QVERIFY(kind<QLabel>(fenster, "Label4")->isVisible());
    QCOMPARE(beschriftung(fenster, "Label4"), QStringLiteral("Babylonien verfügt über Eisenwaffen!"));
    auto *image4 = kind<KunstFeld>(fenster, "Image4");
    QVERIFY(image4->isVisible());
    QCOMPARE(image4->name(), kunst::kEisenwaffen);

    // Raising the count to 17 chariots shows 34.000 $ a year, so 2000 each. The treasury drops by
    // 20000, which is 10 added chariots times 2000.
    text3->setText(QStringLiteral("17"));
    QCOMPARE(beschriftung(fenster, "LabelD"), QStringLiteral("34.000 $"));
    kind<QPushButton>(fenster, "Command1")->click();
    QCOMPARE(s.Streitwagen, 17);
    QCOMPARE(s.babylonien().Kasse, 2000000 - 20000);
}

// Drives the dismiss command through the main window's menu twice. The first call sends the 300
// soldiers home; the second finds no army and says so.
void TestKrieg::armeeEntlassen() {
    Form1 form;
    testhilfe::spielBereit(form);
    form.spielstand().Infanteristen = 300;
    {
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok), testhilfe::knopf(QMessageBox::Ok)});
        menue(form, "UM_Entlassen");
        menue(form, "UM_Entlassen");
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.gesehen().size(), std::size_t{2});
        pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Armee entlassen"),
                      QStringLiteral("  Alle Soldaten gehen nun ihren zivilen Berufen nach !  "),
                      QMessageBox::Information);
        pruefeMeldung(roboter.gesehen()[1], QStringLiteral("Armee entlassen"),
                      QStringLiteral("  Du hast keine Armee aufgestellt !  "), QMessageBox::Information);
    }
    QCOMPARE(form.spielstand().Infanteristen, 0);

    // The army window from the menu, closed again.
    ModalRoboter roboter({testhilfe::klicke(QStringLiteral("Command2"))});
    menue(form, "UM_Armee");
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Armee"));
}

// From the menu: the sorted list, a declaration with its message, the list
// without the new enemy, and the score display after the window closes.
void TestKrieg::kriegserklaerung() {
    // The robot handles four steps in order: the list window (checked, Assyrien chosen,
    // confirmed), the envoy message, the list window again, and closing it with Command2.
    Form1 form;
    testhilfe::spielBereit(form);
    QStringList vorher;
    QStringList nachher;
    ModalRoboter roboter({
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                              vorher = eintraege(*w);
                              QCOMPARE(w->windowTitle(), QStringLiteral("Krieg erklären"));
                              auto *liste = kind<QListWidget>(*w, "List1");
                              QCOMPARE(liste->currentRow(), 0);
                              QCOMPARE(liste->toolTip(), QStringLiteral("Liste der Staaten"));
                              QCOMPARE(beschriftung(*w, "Label1"), QStringLiteral("Den Krieg erklären:"));
                              QCOMPARE(beschriftung(*w, "Label2"), QStringLiteral("gegen:"));
                              // Row 3 of the name-sorted list is Assyrien; the checks on the lists
                              // after menue confirm this.
                              liste->setCurrentRow(3);  // Assyrien
                          }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::knopf(QMessageBox::Ok),
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) { nachher = eintraege(*w); }),
                          testhilfe::klicke(QStringLiteral("Command2"))}),
    });
    menue(form, "UM_Krieg");
    QTRY_VERIFY(roboter.alleBeantwortet());
    // A modal window that the robot had no step for is counted as unexpected. Zero means no extra
    // window appeared during the declaration.
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(vorher.size(), 17);
    QCOMPARE(vorher.first(), QStringLiteral("Ägypten"));
    QCOMPARE(vorher.at(3), QStringLiteral("Assyrien"));
    QCOMPARE(vorher.last(), QStringLiteral("Zypern"));
    // The list drops from 17 to 16 entries: a land already at war is no longer offered.
    QCOMPARE(nachher.size(), 16);
    QVERIFY(!nachher.contains(QStringLiteral("Assyrien")));
    pruefeMeldung(roboter.gesehen()[1], QStringLiteral("Kriegserklärung"),
                  QStringLiteral("  Ein Gesandter macht sich auf den Weg nach Assyrien.   "), QMessageBox::Information);
    const Spielstand &s = form.spielstand();
    // Row 1 of Kriege takes the enemy land and row 2 the value 11. feldzugVerweigert shows that
    // this value still blocks a campaign. After the declaration the score reads 450 against 500
    // when a declaration is refused.
    QCOMPARE(s.Kriege(1, 1), kAssyrien);
    QCOMPARE(s.Kriege(2, 1), 11);
    QCOMPARE(s.Score, 450);
    QCOMPARE(kind<QLabel>(form, "Label3")->text(), QStringLiteral("450"));
}

// All five war slots are filled before the menu is used. Only the refusal message must appear; the
// war table and the score must stay exactly as they were.
void TestKrieg::kriegserklaerungFuenfKriege() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    for (int k = 1; k <= 5; ++k) {
        s.Kriege(1, k) = static_cast<int16_t>(k);
        s.Kriege(2, k) = 1;
    }
    const Tabelle vorher = s.Kriege;
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    menue(form, "UM_Krieg");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Kriegserklärung"),
                  QStringLiteral("  Du hast bereits 5 Kriege erklärt !  "), QMessageBox::Information);
    QVERIFY(s.Kriege == vorher);
    QCOMPARE(s.Score, 500);
}

// Only slot 2 holds a war here, with Ägypten. The message lists just that land, under a warning
// icon.
void TestKrieg::kriegsInfo() {
    Form1 form;
    testhilfe::spielBereit(form);
    form.spielstand().Kriege(1, 2) = kAegypten;
    form.spielstand().Kriege(2, 2) = 12;
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    menue(form, "UM_Kriegsinfo");
    QTRY_VERIFY(roboter.alleBeantwortet());
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Kriegs-Info"),
                  QStringLiteral("   Babylonien befindet sich im Krieg mit folgenden Ländern:     \n\n          "
                                 "Ägypten\n\n"),
                  QMessageBox::Warning);
}

// A campaign from the menu: the target list, the battle window, the choices,
// the conquest's message, and the main window's score afterwards. The army
// is so strong and Assyrien so weakly fortified that no draw can change the end.
void TestKrieg::feldzugSiegUndEroberung() {
    // 200000 infantry against a fortification of 1 make the outcome independent of the random
    // draws. A 1 in row 2 marks the war as ready for a campaign.
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Kriege(1, 1) = kAssyrien;
    s.Kriege(2, 1) = 1;
    s.Infanteristen = 200000;
    s.land(kAssyrien).Befestigung = 1;
    QStringList ziele;
    ModalRoboter roboter({
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                              ziele = eintraege(*w);
                              QCOMPARE(w->windowTitle(), QStringLiteral("Einen Feldzug durchführen"));
                              QCOMPARE(beschriftung(*w, "Label1"), QStringLiteral("Einen Feldzug durchführen:"));
                              QCOMPARE(beschriftung(*w, "Label2"), QStringLiteral("nach:"));
                              QCOMPARE(kind<QPushButton>(*w, "Command1")->toolTip(),
                                       QStringLiteral("Feldzug beginnen"));
                          }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                              QCOMPARE(w->windowTitle(), QStringLiteral("Babylonien im Krieg"));
                              QCOMPARE(beschriftung(*w, "LabelA"), QStringLiteral("Eine Schlacht in Assyrien 1700"));
                              QCOMPARE(beschriftung(*w, "Label2"), QStringLiteral("Assyrien"));
                              QCOMPARE(beschriftung(*w, "LabelC"),
                                       QStringLiteral("Ein grandioser Sieg für die babylonische Armee! Zertreten "
                                                      "wurde das gegnerische Heer!"));
                              QVERIFY(kind<KunstFeld>(*w, "Picture11")->istLeer());
                              QVERIFY(kind<KunstFeld>(*w, "Picture21")->istLeer());
                              // The battle window has no close button in its title bar, so
                              // Command1 is the only way on.
                              QVERIFY(!w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
                          }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                              // By the time the victory choices open, the battle has already
                              // changed the fighting strength.
                              QCOMPARE(w->objectName(), QStringLiteral("Result1"));
                              // The strengths have moved before the choices open.
                              QCOMPARE(s.babylonien().Kampfkraft, 2.25F);
                              // Option3 starts the conquest attempt; the conquest message then
                              // follows as the fourth modal window.
                              kind<QRadioButton>(*w, "Option3")->click();
                          }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::knopf(QMessageBox::Ok),
    });
    menue(form, "UM_Feldzug");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(ziele, QStringList{QStringLiteral("Assyrien")});
    QCOMPARE(roboter.gesehen().size(), std::size_t{4});
    QCOMPARE(roboter.gesehen()[1].klasse, QStringLiteral("Schlacht"));
    pruefeMeldung(
        roboter.gesehen()[3], QStringLiteral("Eine gewonnene Schlacht"),
        QStringLiteral("Die babylonische Armee versucht Assyrien zu erobern...   \nAssyrien ist erobert!\n\n"),
        QMessageBox::Warning);
    // After the conquest the realm string reads "BAAS" and the war slot is cleared. The score
    // rises from 500 to 600, and realmFehler finds no inconsistency in the state.
    QCOMPARE(s.babylonien().Machtbereich, std::string("BAAS"));
    QCOMPARE(s.Kriege(1, 1), 0);
    QCOMPARE(s.Score, 600);
    QCOMPARE(kind<QLabel>(form, "Label3")->text(), QStringLiteral("600"));
    QVERIFY(realmFehler(s).empty());
}

// Two rows: the sound option on and off.
void TestKrieg::feldzugMitKlang_data() {
    QTest::addColumn<bool>("sound");
    QTest::newRow("an") << true;
    QTest::newRow("aus") << false;
}

// The battle plays the start sound's file when the option is on; a lost
// battle opens nothing after it and marks the war.
void TestKrieg::feldzugMitKlang() {
    QFETCH(bool, sound);
    // A working directory holding a small wave file named Keltosar.wav, which the start sound
    // reads.
    testhilfe::Arbeitsverzeichnis ordner;
    ordner.schreiben(QStringLiteral("Keltosar.wav"), testhilfe::kleineWelle());
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Flag02 = sound ? kAn : kAus;
    s.Kriege(1, 1) = kAssyrien;
    s.Kriege(2, 1) = 1;
    // A single infantryman makes the battle a defeat. So only the campaign window and the battle
    // window appear, each closed with Command1.
    s.Infanteristen = 1;
    ModalRoboter roboter(
        {testhilfe::klicke(QStringLiteral("Command1")), testhilfe::klicke(QStringLiteral("Command1"))});
    menue(form, "UM_Feldzug");
    QTRY_VERIFY(roboter.alleBeantwortet());
    // A short wait gives any window that might follow the lost battle a chance to appear. It would
    // then be counted as unexpected.
    QTest::qWait(30);
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen().size(), std::size_t{2});
    // The sound starts once when the option is on and not at all when it is off. The file is read
    // in both cases.
    QCOMPARE(form.startSound().gestartet(), sound ? 1 : 0);
    QTRY_VERIFY(form.startSound().gelesen());
    // A defeat writes 15 into the war's second row and leaves a fighting strength of 1.75.
    QCOMPARE(s.Kriege(2, 1), 15);
    QCOMPARE(s.babylonien().Kampfkraft, 1.75F);
}

// Babylon is at war with Ägypten, yet no campaign can be made. Confirming shows a message and
// leaves the campaign window open for Command2. No enemy is set, and the war stays unchanged.
void TestKrieg::feldzugOhneZiel() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Kriege(1, 1) = kAegypten;
    s.Kriege(2, 1) = 1;
    s.Infanteristen = 100;
    ModalRoboter roboter({
        testhilfe::klicke(QStringLiteral("Command1")),
        testhilfe::knopf(QMessageBox::Ok),
        testhilfe::klicke(QStringLiteral("Command2")),
    });
    menue(form, "UM_Feldzug");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen().size(), std::size_t{3});
    pruefeMeldung(roboter.gesehen()[1], QStringLiteral("Feldzug"),
                  QStringLiteral("  Du kannst zur Zeit keinen Feldzug durchführen!  "), QMessageBox::Information);
    QCOMPARE(roboter.gesehen()[2].klasse, QStringLiteral("Feldzug"));  // still open after the message
    QCOMPARE(s.Kriege(2, 1), 1);
    QCOMPARE(s.Gegner, 0);
}

// Row 2 at 11, the value a fresh declaration writes, refuses the campaign before any window opens.
// The value stays at 11.
void TestKrieg::feldzugVerweigert() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Kriege(1, 1) = kAssyrien;
    s.Kriege(2, 1) = 11;
    s.Infanteristen = 100;
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    menue(form, "UM_Feldzug");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Feldzug"),
                  QStringLiteral("  Der Gesandte mit der Kriegserklärung ist noch unterwegs !   \n  Ein Feldzug ist "
                                 "frühestens nächstes Jahr möglich."),
                  QMessageBox::Information);
    QCOMPARE(s.Kriege(2, 1), 11);
}

// The battle window on its own: both pictures, the empty chariot box, no
// way out but "OK", which runs what follows once and then closes.
// The war's list windows: the land index behind each name, and "Fenster
// schließen", which ends a declaration window as done but a campaign window
// as abandoned (no target chosen).
void TestKrieg::landwahlSchliessen() {
    // Kriegsver preselects the first land by name. Closing it with Command2 ends it as accepted,
    // whereas the campaign window closed the same way is rejected and its war stays untouched.
    Spielstand s;
    neuesSpiel(s);
    Kriegsver krieg(s);
    QCOMPARE(krieg.gewaehlt(), kAegypten);  // the first by name
    kind<QListWidget>(krieg, "List1")->setCurrentRow(3);
    QCOMPARE(eintraege(krieg).at(3), QStringLiteral("Assyrien"));
    QCOMPARE(krieg.gewaehlt(), kAssyrien);
    zeigen(krieg);
    kind<QPushButton>(krieg, "Command2")->click();
    QVERIFY(!krieg.isVisible());
    QCOMPARE(krieg.result(), int(QDialog::Accepted));

    s.Kriege(1, 1) = kAssyrien;
    s.Kriege(2, 1) = 1;
    s.Infanteristen = 100;
    Feldzug feldzug(s);
    QCOMPARE(eintraege(feldzug), QStringList{QStringLiteral("Assyrien")});
    QCOMPARE(feldzug.gewaehlt(), kAssyrien);
    zeigen(feldzug);
    kind<QPushButton>(feldzug, "Command2")->click();
    QVERIFY(!feldzug.isVisible());
    QCOMPARE(feldzug.result(), int(QDialog::Rejected));
    QCOMPARE(s.Kriege(2, 1), 1);
}

void TestKrieg::schlachtfenster() {
    Spielstand s;
    neuesSpiel(s);
    s.Jahr = 1500;
    s.Infanteristen = 1000;
    s.Gegner = kAssyrien;
    s.Schlachtfeld = kAssyrien;
    // Six fixed draws of 0.5 make the battle report repeatable, so the numbers of soldiers and
    // chariots sent below are fixed.
    SkriptZufall z({0.5F, 0.5F, 0.5F, 0.5F, 0.5F, 0.5F});
    const SchlachtBericht b = schlachtBerechnen(s, z, {s.Gegner, s.Schlachtfeld, s.Angreifer});
    int ok = 0;
    // The callback counts how often OK runs what follows. It also checks that no other modal
    // window is active at that moment.
    Schlacht fenster(b, [&] {
        ++ok;
        QVERIFY(QApplication::activeModalWidget() == nullptr || QApplication::activeModalWidget() == &fenster);
    });
    zeigen(fenster);
    QCOMPARE(beschriftung(fenster, "Label1"), QStringLiteral("Babylonien"));
    QCOMPARE(beschriftung(fenster, "Label3"), QStringLiteral("Verluste:"));
    QCOMPARE(beschriftung(fenster, "Label4"), QStringLiteral("Verluste:"));
    QCOMPARE(beschriftung(fenster, "LabelB"), QStringLiteral("Babylonien entsendet 1000 Soldaten.\n\nAssyrien "
                                                             "entsendet 5538 Soldaten.\nAssyrien setzt 744 "
                                                             "Streitwagen ein."));
    // The loss text is taken from the report itself rather than written out, so the window only
    // has to pass it through unchanged.
    QCOMPARE(beschriftung(fenster, "LabelD1"), QString::fromStdString(b.LabelD1));
    QCOMPARE(beschriftung(fenster, "LabelE1"), QString());
    QCOMPARE(kind<KunstFeld>(fenster, "Picture1")->name(), kunst::kArmeeBabylon);
    QCOMPARE(kind<KunstFeld>(fenster, "Picture2")->name(), kunst::kArmeeGegner);
    // Babylon sends no chariots here, so its chariot picture stays empty while the enemy's shows
    // chariots.
    QVERIFY(kind<KunstFeld>(fenster, "Picture11")->istLeer());
    QCOMPARE(kind<KunstFeld>(fenster, "Picture21")->name(), kunst::kStreitwagenGegner);
    QCOMPARE(kind<QPushButton>(fenster, "Command1")->toolTip(), QStringLiteral("Fenster schließen"));
    QVERIFY(!fenster.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    // Neither Escape nor close() may end the window. close() returns false, the window stays
    // visible, and the callback has not run.
    QTest::keyClick(&fenster, Qt::Key_Escape);
    QVERIFY(!fenster.close());
    QVERIFY(fenster.isVisible());
    QCOMPARE(ok, 0);
    // Only Command1 runs the callback, exactly once, then hides the window and records that OK was
    // pressed.
    kind<QPushButton>(fenster, "Command1")->click();
    QCOMPARE(ok, 1);
    QVERIFY(!fenster.isVisible());
    QVERIFY(fenster.okGedrueckt());
}

void TestKrieg::result1_data() {
    // An empty option name selects the close-box row, in which no choice is confirmed.
    QTest::addColumn<QString>("option");  // "" for the close box
    QTest::addColumn<int>("wahl");
    QTest::newRow("abziehen") << "Option1" << 1;
    QTest::newRow("pluendern") << "Option2" << 2;
    QTest::newRow("erobern") << "Option3" << 3;
    QTest::newRow("Schliessfeld") << "" << 0;
}

// The victory window starts with Option1 checked. The choice counts only when Command1 confirms
// it: clicking Option3 and then closing the window gives wahl 0.
void TestKrieg::result1() {
    QFETCH(QString, option);
    QFETCH(int, wahl);
    SiegLage lage{
        kAssyrien,
        "Die babylonische Armee hat eine Schlacht in Assyrien gewonnen.\r\nWas möchtest du als nächstes tun?"};
    Result1 fenster(lage);
    zeigen(fenster);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Eine gewonnene Schlacht"));
    // The "\r\n" in the given text is shown as a plain "\n" in the label.
    QCOMPARE(beschriftung(fenster, "Label1"),
             QStringLiteral("Die babylonische Armee hat eine Schlacht in Assyrien gewonnen.\nWas möchtest du als "
                            "nächstes tun?"));
    QVERIFY(kind<QRadioButton>(fenster, "Option1")->isChecked());
    QCOMPARE(testhilfe::knopfText(kind<QRadioButton>(fenster, "Option2")),
             QStringLiteral("das Land verwüsten und die Städte plündern"));
    QCOMPARE(testhilfe::knopfText(kind<QRadioButton>(fenster, "Option3")),
             QStringLiteral("einen Eroberungsversuch starten"));
    QCOMPARE(kind<QPushButton>(fenster, "Command1")->toolTip(), QStringLiteral("Aktion durchführen"));
    if (option.isEmpty()) {
        kind<QRadioButton>(fenster, "Option3")->click();
        fenster.close();
    } else {
        // kind looks up children by a C string, so the QString option name is converted first.
        kind<QRadioButton>(fenster, option.toLatin1().constData())->click();
        kind<QPushButton>(fenster, "Command1")->click();
    }
    QVERIFY(!fenster.isVisible());
    QCOMPARE(fenster.wahl(), wahl);
}

KELTOSAR_APP_TEST_MAIN(TestKrieg)
#include "test_krieg.moc"
