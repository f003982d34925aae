// SPDX-License-Identifier: GPL-3.0-or-later
// The trade and peace dialogs and their menu entries, driven the way the
// player drives them, and the invasion result window: the named controls,
// the lists the rules fill, the envoys they send, and the refusals, which
// leave the game as it was.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/diplomacy/handelab.h"
#include "app/military/friedensvertrag.h"
#include "app/military/result2.h"
#include "app/shell/form1.h"
#include "app/ui/kunst.h"
#include "engine/state/laender.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::beschriftung;
using testhilfe::eintraege;
using testhilfe::kind;
using testhilfe::knopfText;
using testhilfe::menue;
using testhilfe::ModalRoboter;
using testhilfe::pruefeMeldung;

namespace {

// Fills one column of the war table: row 1 holds the enemy and row 2 its state. The tests' own
// comments give the states used here: 11 for a war declared this year, 12 for a peace offer on its
// way, and 15 for a campaign this year. Of the states used, only 1 puts the enemy in the peace
// list.
void krieg(Spielstand &s, int platz, int feind, int16_t zustand) {
    s.Kriege(1, platz) = static_cast<int16_t>(feind);
    s.Kriege(2, platz) = zustand;
}

// The controls both dialogs share, with their own texts.
void pruefeDialog(QWidget &w, const QString &titel, const QString &kopf, const QString &listeTipp, const QString &knopf,
                  const QString &knopfTipp) {
    QCOMPARE(w.windowTitle(), titel);
    QCOMPARE(beschriftung(w, "Label1"), kopf);
    QCOMPARE(beschriftung(w, "Label2"), QStringLiteral("mit:"));
    QCOMPARE(kind<QListWidget>(w, "List1")->toolTip(), listeTipp);
    auto *command1 = kind<QPushButton>(w, "Command1");
    QCOMPARE(knopfText(command1), knopf);
    QCOMPARE(command1->toolTip(), knopfTipp);
    // Command1 is the default button, so pressing Enter in the dialog sends the envoy just as a
    // click does.
    QVERIFY(command1->isDefault());
    QCOMPARE(knopfText(kind<QPushButton>(w, "Command2")), QStringLiteral("Fenster schließen"));
}

}  // namespace

// Each test builds its own Form1 and game, so no slot depends on another slot's state or on their
// order.
class TestAussenpolitik : public QObject {
    Q_OBJECT
private slots:
    void handelsabkommen();
    void handelsabkommenFuenfPlaetze();
    void handelsInfo();
    void friedenOhneKrieg();
    void friedenNurErklaert();
    void friedensvertrag();
    void result2();
    void scoreWaehrendDerRunde();
};

// The robot answers the modal windows in the order they appear: the dialog, the envoy's box, the
// dialog again, the second box, and the dialog a third time, which Command2 closes. gesehen()
// records them in that order, so indices 1 and 3 are the two boxes.
void TestAussenpolitik::handelsabkommen() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    krieg(s, 1, kMedien, 1);
    QStringList vorher;
    QStringList nachher;
    ModalRoboter roboter({
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                              QCOMPARE(w->objectName(), QStringLiteral("Handelab"));
                              pruefeDialog(*w, QStringLiteral("Handelsabkommen"),
                                           QStringLiteral("Handelsabkommen über 10 Jahre abschließen:"),
                                           QStringLiteral("Liste der Staaten"), QStringLiteral("Vertrag abschließen"),
                                           QStringLiteral("Abkommen abschließen"));
                              vorher = eintraege(*w);
                              // The list opens with row 0 selected. This first click, with no
                              // choice made, therefore sends the envoy to the first entry,
                              // Ägypten.
                              QCOMPARE(kind<QListWidget>(*w, "List1")->currentRow(), 0);
                          }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::knopf(QMessageBox::Ok),
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                              nachher = eintraege(*w);
                              // The row of Syrien is looked up in the shortened list, because
                              // every row after Ägypten has moved up by one.
                              kind<QListWidget>(*w, "List1")
                                  ->setCurrentRow(static_cast<int>(nachher.indexOf(QStringLiteral("Syrien"))));
                          }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::knopf(QMessageBox::Ok),
        testhilfe::klicke(QStringLiteral("Command2")),
    });
    menue(form, "UM_Handel");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    // Medien is at war with Babylonia: sixteen states, Ägypten first.
    QCOMPARE(vorher.size(), 16);
    QCOMPARE(vorher.first(), QStringLiteral("Ägypten"));
    QVERIFY(!vorher.contains(QStringLiteral("Medien")));
    QVERIFY(!vorher.contains(QStringLiteral("Babylonien")));
    // Each offer removes its country from the list at once: 16 entries before the offer to
    // Ägypten, 15 after it.
    QCOMPARE(nachher.size(), 15);
    QVERIFY(!nachher.contains(QStringLiteral("Ägypten")));
    pruefeMeldung(roboter.gesehen()[1], QStringLiteral("Handelsabkommen"),
                  QStringLiteral("  Ein Gesandter macht sich auf den Weg nach Ägypten.   "), QMessageBox::Information);
    pruefeMeldung(roboter.gesehen()[3], QStringLiteral("Handelsabkommen"),
                  QStringLiteral("  Ein Gesandter macht sich auf den Weg nach Syrien.   "), QMessageBox::Information);
    // Offers fill the agreement table column by column from 1, with the country in row 1 and 11 in
    // row 2. handelsInfo shows that a column holding 11 is not yet listed as an agreement.
    QCOMPARE(s.Handelsabkommen(1, 1), kAegypten);
    QCOMPARE(s.Handelsabkommen(2, 1), 11);
    QCOMPARE(s.Handelsabkommen(1, 2), kSyrien);
    // Sending envoys leaves the score at the 500 the ready game starts with, the same value Label3
    // shows in scoreWaehrendDerRunde.
    QCOMPARE(s.Score, 500);
}

// All five columns are taken, and one of them is only an offer (11). The menu entry refuses with a
// single box and never opens the dialog.
void TestAussenpolitik::handelsabkommenFuenfPlaetze() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    for (int k = 1; k <= 5; ++k) {
        s.Handelsabkommen(1, k) = static_cast<int16_t>(k);
        s.Handelsabkommen(2, k) = static_cast<int16_t>(k == 3 ? 11 : 4);  // a pending offer counts
    }
    // Kept to prove that the refusal leaves the table exactly as it was.
    const Tabelle vorher = s.Handelsabkommen;
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    menue(form, "UM_Handel");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Handelsabkommen"),
                  QStringLiteral("  Du hast bereits 5 laufende Handelsabkommen !  "), QMessageBox::Information);
    QVERIFY(s.Handelsabkommen == vorher);
}

// Whether a column is listed depends on its row-2 value. Column 2 with 11 is left out, while
// columns 4 and 5, with 3 and 10, are listed in column order: Zypern before Ägypten. When
// agreements exist the box is a Warning; when there are none it is an Information.
void TestAussenpolitik::handelsInfo() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Handelsabkommen(1, 2) = kMedien;
    s.Handelsabkommen(2, 2) = 11;  // only offered: not listed
    {
        // The inner scope ends the first robot before the second one takes over the next box.
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        menue(form, "UM_Handelinfo");
        QTRY_VERIFY(roboter.alleBeantwortet());
        pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Handelsabkommen"),
                      QStringLiteral("  Es existieren keine Handelsabkommen.   "), QMessageBox::Information);
    }
    s.Handelsabkommen(1, 4) = kZypern;
    s.Handelsabkommen(2, 4) = 3;
    s.Handelsabkommen(1, 5) = kAegypten;
    s.Handelsabkommen(2, 5) = 10;
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    menue(form, "UM_Handelinfo");
    QTRY_VERIFY(roboter.alleBeantwortet());
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Handelsabkommen"),
                  QStringLiteral("   Babylonien hat Handelsabkommen mit folgenden Ländern:     \n\n"
                                 "          Zypern\n          Ägypten\n\n"),
                  QMessageBox::Warning);
}

// With no war at all, the menu entry shows one box and no dialog.
void TestAussenpolitik::friedenOhneKrieg() {
    Form1 form;
    testhilfe::spielBereit(form);
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    menue(form, "UM_Frieden");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Frieden schließen"),
                  QStringLiteral("  Babylonien befindet sich nicht im Krieg !   "), QMessageBox::Information);
}

// Only a war declared this year: the window opens with an empty list.
void TestAussenpolitik::friedenNurErklaert() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    krieg(s, 2, kAssyrien, 11);
    // Starts non-empty, so the later isEmpty check passes only if the dialog's list was really
    // read.
    QStringList liste = {QStringLiteral("<not looked at>")};
    ModalRoboter roboter({
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) { liste = eintraege(*w); }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::knopf(QMessageBox::Ok),
        testhilfe::klicke(QStringLiteral("Command2")),
    });
    menue(form, "UM_Frieden");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    // With the list empty, Command1 has nothing to send, so the refusal box follows and the war
    // keeps its state 11.
    QVERIFY(liste.isEmpty());
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Friedensvertrag"));
    pruefeMeldung(roboter.gesehen()[1], QStringLiteral("Frieden schließen"),
                  QStringLiteral("  Du kannst zur Zeit keinen Frieden schließen!  "), QMessageBox::Information);
    QCOMPARE(s.Kriege(2, 2), 11);
}

// Of four wars, only the two in state 1 are offered, and the list shows Ägypten before Zypern even
// though Zypern has the lower slot. Choosing row 1, Zypern, moves slot 1 to 12 and removes Zypern
// from the list, while slot 3 stays at 1.
void TestAussenpolitik::friedensvertrag() {
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    krieg(s, 1, kZypern, 1);
    krieg(s, 2, kSyrien, 15);  // a campaign this year: not offered
    krieg(s, 3, kAegypten, 1);
    krieg(s, 4, kMedien, 12);  // an offer already on its way
    // Kept to show that offering peace writes nothing to the report.
    const std::string bericht = s.Reporter.text();
    QStringList vorher;
    QStringList nachher;
    ModalRoboter roboter({
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                              pruefeDialog(*w, QStringLiteral("Frieden schließen"),
                                           QStringLiteral("Einen Friedensvertrag schließen:"),
                                           QStringLiteral("Liste der Kriegsparteien"),
                                           QStringLiteral("Frieden schließen"), QStringLiteral("Frieden abschließen"));
                              vorher = eintraege(*w);
                              kind<QListWidget>(*w, "List1")->setCurrentRow(1);
                          }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::knopf(QMessageBox::Ok),
        testhilfe::folge({testhilfe::pruefe([&](QWidget *w) { nachher = eintraege(*w); }),
                          testhilfe::klicke(QStringLiteral("Command2"))}),
    });
    menue(form, "UM_Frieden");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(vorher, (QStringList{QStringLiteral("Ägypten"), QStringLiteral("Zypern")}));
    QCOMPARE(nachher, QStringList{QStringLiteral("Ägypten")});
    pruefeMeldung(roboter.gesehen()[1], QStringLiteral("Frieden schließen"),
                  QStringLiteral("  Ein Gesandter macht sich auf den Weg nach Zypern.   "), QMessageBox::Information);
    QCOMPARE(s.Kriege(2, 1), 12);
    QCOMPARE(s.Kriege(2, 3), 1);
    QCOMPARE(s.Reporter.text(), bericht);
    QCOMPARE(s.Score, 500);
}

// First the window is tested on its own, built from a text. Then it is opened the way the game's
// dialogs open it, where the engine's CRLF line ends arrive as plain line feeds.
void TestAussenpolitik::result2() {
    const QString text = QStringLiteral(
        "Das fremde Heer aus Assyrien versucht Babylonien zu erobern...\nBabylonien ist erobert!\n"
        "Babylonien wurde zerschlagen. Alle Provinzen werden zu selbständigen Reichen.\n");
    {
        Result2 fenster(text);
        fenster.show();
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Ein fremdes Heer im Reich"));
        QCOMPARE(beschriftung(fenster, "Label1"), text);
        auto *ok = kind<QPushButton>(fenster, "Command1");
        QCOMPARE(knopfText(ok), QStringLiteral("OK"));
        QCOMPARE(ok->toolTip(), QStringLiteral("Fenster schließen"));
        QVERIFY(kind<KunstFeld>(fenster, "Picture1") != nullptr);
        // The whole text fits: the label is as tall as its wrapped lines.
        auto *label = kind<QLabel>(fenster, "Label1");
        // heightForWidth gives the height the wrapped text needs at the label's width; a label
        // shorter than that would cut lines off.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // Centred on the screen.
        const QPoint mitte = fenster.screen()->availableGeometry().center();
        // A one-pixel allowance covers rounding when the centre of an odd size is taken.
        QVERIFY((fenster.frameGeometry().center() - mitte).manhattanLength() <= 1);
        ok->click();
        QVERIFY(!fenster.isVisible());
    }
    // The game opens it through its dialogs, with the engine's text.
    Form1 form;
    testhilfe::spielBereit(form);
    QString gezeigt;
    ModalRoboter roboter(
        {testhilfe::folge({testhilfe::pruefe([&](QWidget *w) { gezeigt = beschriftung(*w, "Label1"); }),
                           testhilfe::klicke(QStringLiteral("Command1"))})});
    // result2 runs the window modally; the robot reads Label1 and closes the window with Command1
    // before the call returns.
    form.dialoge().result2(
        "Das fremde Heer aus Syrien hat Medien verwüstet und die Städte geplündert.\r\n"
        "Der Schaden ist hoch: 1.000 $\r\n");
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Result2"));
    QCOMPARE(gezeigt, QStringLiteral("Das fremde Heer aus Syrien hat Medien verwüstet und die Städte geplündert.\n"
                                     "Der Schaden ist hoch: 1.000 $\n"));
}

// Steps of the turn that change the score show it before their boxes open.
void TestAussenpolitik::scoreWaehrendDerRunde() {
    Form1 form;
    testhilfe::spielBereit(form);
    // Setting Score alone does not touch Label3, which still shows 500; only scoreAnzeigen writes
    // the new value.
    form.spielstand().Score = 475;
    QCOMPARE(kind<QLabel>(form, "Label3")->text(), QStringLiteral("500"));
    form.dialoge().scoreAnzeigen(475);
    QCOMPARE(kind<QLabel>(form, "Label3")->text(), QStringLiteral("475"));
}

KELTOSAR_APP_TEST_MAIN(TestAussenpolitik)
#include "test_aussenpolitik.moc"
