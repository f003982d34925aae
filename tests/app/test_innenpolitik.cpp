// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of the domestic policy menu, driven the way the player drives
// them: their named controls, what they write into the game, and the
// message boxes of refused input, which leave the game as it was.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/policy/anleih.h"
#include "app/policy/geldtrans.h"
#include "app/policy/haushalt1.h"
#include "app/policy/haushalt2.h"
#include "app/policy/landver.h"
#include "app/policy/unpro.h"
#include "app/shell/form1.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::beschriftung;
using testhilfe::Gesehen;
using testhilfe::kind;
using testhilfe::knopfText;
using testhilfe::ModalRoboter;
using testhilfe::neuesSpiel;
using testhilfe::pruefeMeldung;
using testhilfe::zeigen;

namespace {

// The variables the windows may change, to see that a refusal changed none.
struct Abdruck {
    // One entry per land, in land order from 1 to kLaender, so land i sits at index i - 1; the
    // refusal tests compare a whole snapshot before and after, and the landverkauf test reads
    // Babylonien's earlier treasury through this list.
    QList<int32_t> kassen;
    QStringList reiche;
    // Palace fields and loan fields, taken from the game state in the order abdruck lists them.
    // The income rates, the spending shares and Flag03 are not in the snapshot, so tests that need
    // those compare them separately.
    int32_t score, aecker, preis, haushalt, anleihe, restjahre;
    // The reporter's text as a whole, so a refusal that adds even one line of report breaks the
    // equality.
    std::string bericht;
    bool operator==(const Abdruck &) const = default;
};
// Builds the snapshot in two steps: the aggregate initialiser fills the scalars and the report and
// leaves both lists empty; the loop then appends each land's treasury and realm line.
Abdruck abdruck(const Spielstand &s) {
    Abdruck a{{},
              {},
              s.Score,
              s.PalastAecker,
              s.Landpreis,
              s.HaushaltsSumme,
              s.AnleiheBetrag,
              s.AnleiheRestjahre,
              s.Reporter.text()};
    for (int i = 1; i <= kLaender; ++i) {
        a.kassen << s.land(i).Kasse;
        // Each land contributes its Machtbereich and Lehnsherr joined by a slash, so a change of
        // either one, such as a province set free, shows up as a different entry.
        a.reiche << QString::fromStdString(s.land(i).Machtbereich + "/" + s.land(i).Lehnsherr);
    }
    return a;
}

// The warning text for input that is too long. It is shared by the spending, land sale, transfer
// and loan windows, and the tests check it under the title "Texteingabe" with the Warning icon.
const QString kZuGross = QStringLiteral("   Dieser Eingabewert ist zu groß für eine Berechnung...   ");

}  // namespace

// The slots drive each policy window either directly on a Spielstand or through Form1's menu and
// toolbar. ModalRoboter answers the modal windows and message boxes in the order they appear, and
// records each one so its title, text, icon and buttons can be checked afterwards.
class TestInnenpolitik : public QObject {
    Q_OBJECT
private slots:
    void einnahmen();
    void einnahmenOhneBeruehrung();
    void ausgaben();
    void ausgabenEingabe();
    void ausgabenEigeneSummeOhneWarnung();
    void landverkauf_data();
    void landverkauf();
    void geldtransfer();
    void geldtransferVerweigert_data();
    void geldtransferVerweigert();
    void anleihe();
    void anleiheAbgelehnt();
    void anleiheLaeuftSchon();
    void unabhaengigkeit();
    void unabhaengigkeitNein();
    void menueOhneProvinzen_data();
    void menueOhneProvinzen();
    void toolbar_data();
    void toolbar();
};

// The income window writes each control into the game state at once, with no confirm step, and
// shows each value in the label next to its slider.
void TestInnenpolitik::einnahmen() {
    Spielstand s;
    neuesSpiel(s);
    Haushalt1 fenster(s);
    fenster.show();
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Einstellungen der Einnnahmen"));
    QCOMPARE(beschriftung(fenster, "Label1"), QStringLiteral("Einnahmen 1700"));
    QCOMPARE(beschriftung(fenster, "LabelA2"), QStringLiteral(" 10%"));
    QCOMPARE(beschriftung(fenster, "LabelB2"), QStringLiteral(" 5%"));
    QCOMPARE(beschriftung(fenster, "LabelC2"), QStringLiteral("1 $"));
    auto *slider1 = kind<QSlider>(fenster, "Slider1");
    auto *slider2 = kind<QSlider>(fenster, "Slider2");
    auto *slider3 = kind<QSlider>(fenster, "Slider3");
    QVERIFY(slider1 && slider2 && slider3);
    // These are the starting tax, duty and rent values that neuesSpiel leaves, and the window
    // reads them on construction.
    QCOMPARE(slider1->value(), 10);
    QCOMPARE(slider2->value(), 5);
    QCOMPARE(slider3->value(), 1);
    QCOMPARE(slider1->maximum(), 50);
    QCOMPARE(slider2->pageStep(), 5);
    QCOMPARE(slider3->maximum(), 20);
    QCOMPARE(slider3->pageStep(), 2);
    QVERIFY(kind<QRadioButton>(fenster, "Option2")->isChecked());
    QCOMPARE(testhilfe::knopfText(kind<QRadioButton>(fenster, "Option1")), QStringLiteral("nachsichtig"));
    QCOMPARE(testhilfe::knopfText(kind<QRadioButton>(fenster, "Option3")), QStringLiteral("hart"));
    auto *command1 = kind<QPushButton>(fenster, "Command1");
    QCOMPARE(knopfText(command1), QStringLiteral("Fenster schließen"));
    QCOMPARE(command1->toolTip(), QStringLiteral("Fenster schließen"));

    // Every move is in the game at once.
    slider1->setValue(50);
    QCOMPARE(s.Steuersatz, 50);
    QCOMPARE(beschriftung(fenster, "LabelA2"), QStringLiteral(" 50%"));
    // Slider2 starts at 5 and its page step is 5, so one PageUp lands on 10. This checks that a
    // keyboard step reaches Zollsatz as well as setValue does.
    QTest::keyClick(slider2, Qt::Key_PageUp);
    QCOMPARE(s.Zollsatz, 10);
    QCOMPARE(beschriftung(fenster, "LabelB2"), QStringLiteral(" 10%"));
    slider2->setValue(0);
    QCOMPARE(s.Zollsatz, 0);
    QCOMPARE(beschriftung(fenster, "LabelB2"), QStringLiteral(" 0%"));
    slider3->setValue(20);
    QCOMPARE(s.Pachtzins, 20);
    QCOMPARE(beschriftung(fenster, "LabelC2"), QStringLiteral("20 $"));
    // Option3 maps to Justiz 3; the window opened with Option2 checked, which matches the starting
    // value.
    kind<QRadioButton>(fenster, "Option3")->click();
    QCOMPARE(s.Justiz, 3);
    command1->click();
    QVERIFY(!fenster.isVisible());

    // Reopened, the window shows what was chosen.
    Haushalt1 wieder(s);
    // This second window is never shown: its constructor alone must load the chosen radio button,
    // the slider position and the rent label from the game state.
    QVERIFY(kind<QRadioButton>(wieder, "Option3")->isChecked());
    QCOMPARE(kind<QSlider>(wieder, "Slider1")->value(), 50);
    QCOMPARE(beschriftung(wieder, "LabelC2"), QStringLiteral("20 $"));
}

// Opening the income window from the menu and closing it untouched must write nothing. The robot
// presses Command1 on the first modal window it sees and records its class.
void TestInnenpolitik::einnahmenOhneBeruehrung() {
    Form1 form;
    neuesSpiel(form.spielstand());
    const Abdruck vorher = abdruck(form.spielstand());
    const Spielstand &s = form.spielstand();
    // Rates and Justiz are not in the snapshot, so they are captured in a tuple of their own.
    const auto werte = std::make_tuple(s.Steuersatz, s.Zollsatz, s.Pachtzins, s.Justiz);
    ModalRoboter roboter({testhilfe::klicke(QStringLiteral("Command1"))});
    form.findChild<QAction *>(QStringLiteral("UM_Einnahmen"))->trigger();
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Haushalt1"));
    QVERIFY(abdruck(s) == vorher);
    QVERIFY(werte == std::make_tuple(s.Steuersatz, s.Zollsatz, s.Pachtzins, s.Justiz));
}

// Medien is added as a province, so the treasure that the spending window counts covers
// Babylonien's 2,000,000 and Medien's 4,500,000.
void TestInnenpolitik::ausgaben() {
    Spielstand s;
    neuesSpiel(s, {kMedien});
    // Zeroed before the window is built, so the expected sum proves that the window itself totals
    // the treasuries of the realm when it opens.
    s.SchatzSumme = 0;
    Haushalt2 fenster(s);
    fenster.show();
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Einstellungen der Ausgaben"));
    // Because SchatzSumme is recomputed from the treasuries, both treasure labels start at
    // 6,500,000, and spending of 0 leaves the rest unchanged.
    QCOMPARE(s.SchatzSumme, 2000000 + 4500000);  // counted on opening
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("Ausgaben 1700"));
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    QCOMPARE(text1->text(), QStringLiteral("2000000"));
    QCOMPARE(text1->toolTip(), QStringLiteral("Eingabebox Haushalts-Summe"));
    QCOMPARE(kind<QCheckBox>(fenster, "Check1")->text(),
             QStringLiteral("Summe automatisch an die Bevölkerung angleichen"));
    QVERIFY(!kind<QCheckBox>(fenster, "Check1")->isChecked());
    for (const char *name : {"LabelC2", "LabelD2", "LabelE2", "LabelF2"})
        QCOMPARE(beschriftung(fenster, name), QStringLiteral(" 0%"));
    QCOMPARE(beschriftung(fenster, "LabelI2"), QStringLiteral("0 $"));
    QCOMPARE(beschriftung(fenster, "LabelG2"), QStringLiteral("6.500.000 $"));
    QCOMPARE(beschriftung(fenster, "LabelH2"), QStringLiteral("6.500.000 $"));
    QCOMPARE(kind<QLabel>(fenster, "LabelI2")->toolTip(), QStringLiteral("Anzeigebox Ausgaben-Summe"));
    QCOMPARE(kind<QLabel>(fenster, "LabelG2")->toolTip(), QStringLiteral("Anzeigebox Staatsschatz"));
    QCOMPARE(kind<QLabel>(fenster, "LabelH2")->toolTip(), QStringLiteral("Anzeigebox Staatsschatz"));

    // 60 + 30 + 30 of 5,000,000: more than the treasure.
    text1->setText(QStringLiteral("5000000"));
    // Setting the text stores the budget at once, without any button press.
    QCOMPARE(s.HaushaltsSumme, 5000000);
    kind<QSlider>(fenster, "Slider3")->setValue(60);
    kind<QSlider>(fenster, "Slider4")->setValue(30);
    kind<QSlider>(fenster, "Slider5")->setValue(30);
    // Each share is its own slider of up to at least 60 percent, so together they may pass 100;
    // LabelF2 shows their sum, and here that is 120 percent.
    QCOMPARE(std::make_tuple(s.AnteilAgrar, s.AnteilHandel, s.AnteilKultur), std::make_tuple(60, 30, 30));
    QCOMPARE(beschriftung(fenster, "LabelC2"), QStringLiteral(" 60%"));
    QCOMPARE(beschriftung(fenster, "LabelE2"), QStringLiteral(" 30%"));
    QCOMPARE(beschriftung(fenster, "LabelF2"), QStringLiteral(" 120%"));
    // The preview is the sum of the shares times the budget: 120 percent of 5,000,000 is
    // 6,000,000. The rest is the treasure minus that: 6,500,000 - 6,000,000 = 500,000.
    QCOMPARE(beschriftung(fenster, "LabelI2"), QStringLiteral("6.000.000 $"));
    QCOMPARE(beschriftung(fenster, "LabelH2"), QStringLiteral("500.000 $"));
    text1->setText(QStringLiteral("100"));
    kind<QSlider>(fenster, "Slider3")->setValue(29);  // 0.29 x 100 floors to 28
    // With 28 (29 percent of 100, floored) + 30 + 30, the preview is 88 dollars, so each share is
    // floored on its own and not on the summed percentage.
    QCOMPARE(beschriftung(fenster, "LabelI2"), QStringLiteral("88 $"));
    text1->setText(QStringLiteral("10000000"));
    // With 29 + 30 + 30 = 89 percent of 10,000,000 the spending is 8,900,000, and 6,500,000 -
    // 8,900,000 gives -2,400,000. So the rest may go negative and is shown with a minus sign.
    QCOMPARE(beschriftung(fenster, "LabelH2"), QStringLiteral("-2.400.000 $"));

    // The check box switches the flag only.
    kind<QCheckBox>(fenster, "Check1")->click();
    QCOMPARE(s.Flag03, kAn);
    kind<QCheckBox>(fenster, "Check1")->click();
    QCOMPARE(s.Flag03, kAus);
    QCOMPARE(s.HaushaltsSumme, 10000000);
    QCOMPARE(knopfText(kind<QPushButton>(fenster, "Command1")), QStringLiteral("Fenster schließen"));
}

// The budget box parses each edit as it happens; refused input keeps the last accepted value and
// leaves the text as typed.
void TestInnenpolitik::ausgabenEingabe() {
    Spielstand s;
    neuesSpiel(s);
    Haushalt2 fenster(s);
    zeigen(fenster);
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    // Clearing counts as an edit, so the state follows the empty box to zero before anything is
    // typed.
    text1->clear();
    QCOMPARE(s.HaushaltsSumme, 0);  // an empty text stores 0
    {
        // Ten digits typed: the tenth warns, the first nine stay.
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        // Typing key by key makes the box parse nine times without trouble; only the tenth
        // character raises the one warning the robot answers.
        testhilfe::tippen(text1, QStringLiteral("1234567890"));
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.gesehen().size(), std::size_t{1});
        pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Texteingabe"), kZuGross, QMessageBox::Warning);
        QCOMPARE(roboter.unerwartet(), 0);
    }
    QCOMPARE(text1->text(), QStringLiteral("1234567890"));  // left as typed
    // The value from the ninth keystroke is the last one stored. The preview stays at 0 because
    // neuesSpiel leaves every share at zero.
    QCOMPARE(s.HaushaltsSumme, 123456789);
    QCOMPARE(beschriftung(fenster, "LabelI2"), QStringLiteral("0 $"));
    {
        // Nine characters in exponent notation beyond 32 bits: refused as well.
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        // 9e9 is more than the largest 32-bit signed value, 2,147,483,647, so the budget keeps its
        // previous value instead of a truncated one.
        text1->setText(QStringLiteral("9e9"));
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(s.HaushaltsSumme, 123456789);
    }
    text1->setText(QStringLiteral("12abc"));
    // Leading digits count and trailing letters are dropped, so "12abc" stores 12 and opens no
    // box: no robot is active here.
    QCOMPARE(s.HaushaltsSumme, 12);
}

void TestInnenpolitik::ausgabenEigeneSummeOhneWarnung() {
    // A total of ten characters, as the automatic budget or a negative one
    // can leave, opens without a warning and with its preview.
    Spielstand s;
    neuesSpiel(s);
    // Ten characters counting the minus sign, the same length the typing test refuses, but set
    // before the window opens, so no warning may come.
    s.HaushaltsSumme = -123456789;
    s.AnteilAgrar = 10;
    ModalRoboter roboter;
    Haushalt2 fenster(s);
    fenster.show();
    // The wait gives any queued message box a chance to appear, so the empty record afterwards
    // shows that none was raised.
    QTest::qWait(30);
    QCOMPARE(roboter.gesehen().size(), std::size_t{0});
    QCOMPARE(kind<QLineEdit>(fenster, "Text1")->text(), QStringLiteral("-123456789"));
    QCOMPARE(s.HaushaltsSumme, -123456789);
    // 10 percent of -123,456,789 is -12,345,678.9, which floors toward negative infinity to
    // -12,345,679, consistent with the flooring seen in the ausgaben test.
    QCOMPARE(beschriftung(fenster, "LabelI2"), QStringLiteral("-12.345.679 $"));
    // Only Babylonien exists here, so the treasure is 2,000,000, and 2,000,000 - (-12,345,679) =
    // 14,345,679: negative spending adds to the rest.
    QCOMPARE(beschriftung(fenster, "LabelH2"), QStringLiteral("14.345.679 $"));
}

void TestInnenpolitik::landverkauf_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("titel");  // message box, "" for none
    QTest::addColumn<QString>("meldung");
    // After a plain refusal the box gets the focus back; after the too-long warning, and after a
    // successful sale, it does not.
    QTest::addColumn<bool>("fokus");  // the input box has the focus afterwards
    QTest::addColumn<int>("erloes");
    QTest::addColumn<QString>("label1");
    QTest::addColumn<QString>("label2");

    const QString preis20 = QStringLiteral("Der Landpreis pro Acker beträgt: 20 $.");
    const QString alles = QStringLiteral("Der Palast besitzt 100000 Äcker Land.");
    const QString nichtBuchbar = QStringLiteral("   Dieser Verkauf läßt sich leider nicht buchen...   ");
    // 150 acres at 20 dollars bring 3,000. The price drops to 19 and the palace keeps 99,850 of
    // its 100,000 acres.
    QTest::newRow("150") << "150"
                         << ""
                         << "" << false << 3000 << QStringLiteral("Der Landpreis pro Acker beträgt: 19 $.")
                         << QStringLiteral("Der Palast besitzt 99850 Äcker Land.");
    // Selling all but one acre brings 99,999 × 20 = 1,999,980, and the count label switches to the
    // singular "Acker" for one.
    QTest::newRow("99999") << "99999"
                           << ""
                           << "" << false << 1999980 << QStringLiteral("Der Landpreis pro Acker beträgt: 16 $.")
                           << QStringLiteral("Der Palast besitzt 1 Acker Land.");
    // Zero acres sells nothing and opens no box, yet the box gets the focus back like a refused
    // sale.
    QTest::newRow("0") << "0"
                       << ""
                       << "" << true << 0 << preis20 << alles;
    // A fraction, a sale above the 100,000 acres owned, and 1e10 all get the same information box,
    // and no state changes.
    QTest::newRow("-0.5") << "-0.5"
                          << "Landverkauf" << nichtBuchbar << true << 0 << preis20 << alles;
    QTest::newRow("100001") << "100001"
                            << "Landverkauf" << nichtBuchbar << true << 0 << preis20 << alles;
    QTest::newRow("zehn Ziffern") << "1234567890"
                                  << "Texteingabe" << kZuGross << false << 0 << preis20 << alles;
    QTest::newRow("1e10") << "1e10"
                          << "Landverkauf" << nichtBuchbar << true << 0 << preis20 << alles;
}

// The price is set to 20 before the snapshot, so every row can state its proceeds and labels in
// whole dollars from the same start.
void TestInnenpolitik::landverkauf() {
    QFETCH(QString, eingabe);
    QFETCH(QString, titel);
    QFETCH(QString, meldung);
    QFETCH(bool, fokus);
    QFETCH(int, erloes);
    QFETCH(QString, label1);
    QFETCH(QString, label2);

    Spielstand s;
    neuesSpiel(s);
    s.Landpreis = 20;
    const Abdruck vorher = abdruck(s);
    Landver fenster(s);
    zeigen(fenster);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Landverkauf"));
    QCOMPARE(beschriftung(fenster, "Label1"), QStringLiteral("Der Landpreis pro Acker beträgt: 20 $."));
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("Der Palast besitzt 100000 Äcker Land."));
    QCOMPARE(beschriftung(fenster, "Label3"), QStringLiteral("Wieviele Äcker möchtest du verkaufen ?"));
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    auto *command1 = kind<QPushButton>(fenster, "Command1");
    QCOMPARE(text1->text(), QString());
    QCOMPARE(text1->toolTip(), QStringLiteral("Eingabebox Anzahl"));
    QCOMPARE(knopfText(command1), QStringLiteral("Verkaufen"));
    QCOMPARE(command1->toolTip(), QStringLiteral("Verkauf durchführen"));
    QCOMPARE(knopfText(kind<QPushButton>(fenster, "Command2")), QStringLiteral("Fenster schließen"));

    text1->setText(eingabe);
    command1->setFocus();
    // Rows that expect no box run with an empty script, so any box that does appear is counted as
    // unexpected.
    ModalRoboter roboter(titel.isEmpty() ? std::vector<ModalRoboter::Aktion>{}
                                         : std::vector<ModalRoboter::Aktion>{testhilfe::knopf(QMessageBox::Ok)});
    command1->click();
    QCOMPARE(roboter.unerwartet(), 0);
    QVERIFY(roboter.alleBeantwortet());
    if (!titel.isEmpty()) {
        QCOMPARE(roboter.gesehen().size(), std::size_t{1});
        pruefeMeldung(roboter.gesehen()[0], titel, meldung,
                      titel == QStringLiteral("Texteingabe") ? QMessageBox::Warning : QMessageBox::Information);
    }
    // The focus was put on the button before the click, so the input box has the focus only if the
    // window moved it there.
    QCOMPARE(fenster.focusWidget() == text1, fokus);
    QCOMPARE(text1->text(), eingabe);
    // The snapshot lists lands from index 0, hence the -1 on kBabylonien.
    QCOMPARE(s.babylonien().Kasse - vorher.kassen[kBabylonien - 1], erloes);
    // A zero gain must leave the whole snapshot untouched: no acres, price, score or report line
    // changed.
    if (erloes == 0) QVERIFY(abdruck(s) == vorher);
    QCOMPARE(beschriftung(fenster, "Label1"), label1);
    QCOMPARE(beschriftung(fenster, "Label2"), label2);
}

// Transfer between provinces of one realm, with randomness scripted. The first draw lets the first
// transport through, the second robs the next one.
void TestInnenpolitik::geldtransfer() {
    Spielstand s;
    neuesSpiel(s, {kMedien, kAssyrien});
    SkriptZufall z({0.0F, 0.05F});  // not robbed, then robbed (N = 43)
    Geldtrans fenster(s, z);
    zeigen(fenster);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Geld zwischen Provinzen überweisen"));
    QCOMPARE(beschriftung(fenster, "Ueberschrift"), QStringLiteral("Geld zwischen Provinzen transferieren"));
    auto *list1 = kind<QListWidget>(fenster, "List1");
    auto *list2 = kind<QListWidget>(fenster, "List2");
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    auto *command1 = kind<QPushButton>(fenster, "Command1");
    QCOMPARE(list1->toolTip(), QStringLiteral("Liste der Geber-Provinzen"));
    QCOMPARE(list2->toolTip(), QStringLiteral("Liste der Empfänger-Provinzen"));
    QCOMPARE(text1->toolTip(), QStringLiteral("Eingabebox Betrag"));
    QCOMPARE(knopfText(command1), QStringLiteral("Überweisen"));
    QCOMPARE(command1->toolTip(), QStringLiteral("Überweisung durchführen"));
    QStringList namen;
    for (int k = 0; k < list1->count(); ++k) namen << list1->item(k)->text();
    // Both lists hold the realm's lands sorted by name, with Babylonien among them, not its
    // provinces only.
    QCOMPARE(namen, (QStringList{"Assyrien", "Babylonien", "Medien"}));
    QCOMPARE(list2->count(), 3);
    // Both selections start on the first row, Assyrien, so the very first click meets the
    // same-land refusal.
    QCOMPARE(fenster.quelle(), kAssyrien);
    QCOMPARE(fenster.ziel(), kAssyrien);
    QCOMPARE(beschriftung(fenster, "Label1"), QStringLiteral("2.500.000 $"));
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("2.500.000 $"));

    // Right after opening source and destination are the same land.
    const Abdruck vorher = abdruck(s);
    text1->setText(QStringLiteral("1000"));
    command1->setFocus();
    {
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        command1->click();
        QCOMPARE(roboter.gesehen().size(), std::size_t{1});
        pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Geld überweisen"),
                      QStringLiteral("   Quelle und Ziel bei dieser Überweisung sind identisch...   "),
                      QMessageBox::Information);
    }
    QCOMPARE(fenster.focusWidget(), list1);
    QVERIFY(abdruck(s) == vorher);
    // No draw was taken, so the refusal happens before any random draw; the scripted values stay
    // unused for the two transfers that follow.
    QCOMPARE(z.gezogen(), std::size_t{0});

    // Rows count from zero in the sorted list: 1 is Babylonien in either list, 2 is Medien.
    list1->setCurrentRow(1);  // Babylonien
    list2->setCurrentRow(2);  // Medien
    QCOMPARE(beschriftung(fenster, "Label1"), QStringLiteral("2.000.000 $"));
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("4.500.000 $"));
    {
        // Two transfers in a row, each closing with one warning box. The amount text is changed
        // between the clicks while the window stays open.
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok), testhilfe::knopf(QMessageBox::Ok)});
        command1->click();
        text1->setText(QStringLiteral("7"));
        command1->click();
        QCOMPARE(roboter.gesehen().size(), std::size_t{2});
        pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Geld überweisen"),
                      QStringLiteral("  Ein bewachter Geldtransport hat 1.000 $ transferiert.   "),
                      QMessageBox::Warning);
        pruefeMeldung(roboter.gesehen()[1], QStringLiteral("Geld überweisen"),
                      QStringLiteral("  Der Geldtransport wurde von diebischen Nomaden überfallen   !\n"
                                     "  Somit erreichen nur 4 $ das Ziel."),
                      QMessageBox::Warning);
    }
    // The source pays the full amount both times, 1,000 + 7, while the target gets 1,000 + 4: the
    // robbed part is lost to both lands.
    QCOMPARE(s.babylonien().Kasse, 2000000 - 1000 - 7);
    QCOMPARE(s.land(kMedien).Kasse, 4500000 + 1000 + 4);
    QCOMPARE(beschriftung(fenster, "Label1"), QStringLiteral("1.998.993 $"));
    QCOMPARE(beschriftung(fenster, "Label2"), QStringLiteral("4.501.004 $"));
    QCOMPARE(text1->text(), QStringLiteral("7"));
}

// Each refusal expects one box, except zero, which is refused silently.
void TestInnenpolitik::geldtransferVerweigert_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("meldung");
    // This text is different from the land sale's refusal, including the lower-case "überweisung",
    // and the tests match it exactly.
    const QString nichtBuchbar = QStringLiteral("   Diese überweisung läßt sich leider nicht buchen...   ");
    QTest::newRow("mehr als der Kontostand") << "2000001"
                                             << "Geld überweisen" << nichtBuchbar;
    QTest::newRow("negativ") << "-5"
                             << "Geld überweisen" << nichtBuchbar;
    QTest::newRow("zehn Zeichen") << "1000000000"
                                  << "Texteingabe" << kZuGross;
    QTest::newRow("-5e9") << "-5e9"
                          << "Geld überweisen" << nichtBuchbar;
    // A zero amount moves nothing, opens no box and takes no random draw, but the amount box still
    // gets the focus back.
    QTest::newRow("null") << "0"
                          << ""
                          << "";
}

// From Babylonien's 2,000,000 to Medien. Only one random value is scripted, and the test proves
// that none is drawn.
void TestInnenpolitik::geldtransferVerweigert() {
    QFETCH(QString, eingabe);
    QFETCH(QString, titel);
    QFETCH(QString, meldung);
    Spielstand s;
    neuesSpiel(s, {kMedien});
    SkriptZufall z({0.0F});
    Geldtrans fenster(s, z);
    zeigen(fenster);
    // With only Babylonien and Medien in the realm, row 1 of the sorted target list is Medien,
    // while the source stays on row 0, Babylonien.
    kind<QListWidget>(fenster, "List2")->setCurrentRow(1);  // Babylonien to Medien
    QCOMPARE(fenster.ziel(), kMedien);
    const Abdruck vorher = abdruck(s);
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    auto *command1 = kind<QPushButton>(fenster, "Command1");
    text1->setText(eingabe);
    command1->setFocus();
    ModalRoboter roboter(titel.isEmpty() ? std::vector<ModalRoboter::Aktion>{}
                                         : std::vector<ModalRoboter::Aktion>{testhilfe::knopf(QMessageBox::Ok)});
    command1->click();
    QCOMPARE(roboter.unerwartet(), 0);
    // A box count of 0 or 1 keeps stray boxes from passing unnoticed, as does the unexpected count
    // above.
    QCOMPARE(roboter.gesehen().size(), std::size_t{titel.isEmpty() ? 0U : 1U});
    if (!titel.isEmpty())
        pruefeMeldung(roboter.gesehen()[0], titel, meldung,
                      titel == QStringLiteral("Texteingabe") ? QMessageBox::Warning : QMessageBox::Information);
    // The amount box gets the focus back, except after the input warning.
    QCOMPARE(fenster.focusWidget() == text1, titel != QStringLiteral("Texteingabe"));
    QVERIFY(abdruck(s) == vorher);
    QCOMPARE(z.gezogen(), std::size_t{0});
}

// The loan window is opened through Form1's menu. The robot checks it, sets 1,000,000 for ten
// years and issues the loan with Command2.
void TestInnenpolitik::anleihe() {
    Form1 form;
    Spielstand &s = form.spielstand();
    neuesSpiel(s);
    const int32_t kasse = s.babylonien().Kasse;
    // The check runs inside the modal window, through the robot, before it is answered; it also
    // makes the input the player would make.
    auto pruefeFenster = testhilfe::pruefe([](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("Anleih"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Anleihen ausgeben"));
        QCOMPARE(beschriftung(*w, "Label1"),
                 QStringLiteral("Durch die Ausgabe von Anleihen kann sich der Palast zu moderaten Zinsen Geld leihen. "
                                "Nach Ende der 5- oder 10-jährigen Laufzeit wird der Betrag zuzüglich der Zinsen "
                                "automatisch abgebucht."));
        QCOMPARE(beschriftung(*w, "Label2"), QStringLiteral("Du kannst maximal Anleihen über 9.900.000 $ ausgeben."));
        QCOMPARE(beschriftung(*w, "Label3"), QStringLiteral("In welcher Höhe sollen Anleihen ausgegeben werden?"));
        QCOMPARE(kind<QLineEdit>(*w, "Text1")->text(), QStringLiteral("9900000"));
        QVERIFY(kind<QRadioButton>(*w, "Option1")->isChecked());
        QCOMPARE(testhilfe::knopfText(kind<QRadioButton>(*w, "Option1")),
                 QStringLiteral("Laufzeit:   5 Jahre  -  Zinsen: 15% p.a."));
        QCOMPARE(testhilfe::knopfText(kind<QRadioButton>(*w, "Option2")),
                 QStringLiteral("Laufzeit: 10 Jahre  -  Zinsen: 10% p.a."));
        QCOMPARE(knopfText(kind<QPushButton>(*w, "Command2")), QStringLiteral("Anleihen ausgeben"));
        QCOMPARE(kind<QPushButton>(*w, "Command2")->toolTip(), QStringLiteral("Aktion ausführen"));
        QCOMPARE(knopfText(kind<QPushButton>(*w, "Command1")), QStringLiteral("Fenster schließen"));
        kind<QLineEdit>(*w, "Text1")->setText(QStringLiteral("1000000"));
        kind<QRadioButton>(*w, "Option2")->click();
    });
    // folge joins the check and the click into one answer for a single modal window, so the window
    // gets no second turn.
    ModalRoboter roboter({testhilfe::folge({pruefeFenster, testhilfe::klicke(QStringLiteral("Command2"))})});
    form.findChild<QAction *>(QStringLiteral("UM_Anleihen"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(s.AnleiheBetrag, 1000000);
    QCOMPARE(s.AnleiheRestjahre, 10);
    // At 10 percent over ten years 1,000,000 grows to about 2,593,742.46, and the game stores
    // 2,593,743.
    QCOMPARE(s.AnleiheRueckzahlung, 2593743);
    QCOMPARE(s.babylonien().Kasse, kasse + 1000000);
    QVERIFY(
        s.Reporter.text().starts_with("Der Palast hat Anleihen ausgegeben in Höhe von:\r\n1.000.000 $. Laufzeit: 10 "
                                      "Jahre.\r\nAm Fälligkeitstermin sind zurückzuzahlen: 2.593.743 $.\r\n\r\n"));
}

// Refused loan amounts are corrected in the box or cleared, and the window stays open. Only the
// ten-character input raises a box.
void TestInnenpolitik::anleiheAbgelehnt() {
    Spielstand s;
    neuesSpiel(s);
    const Abdruck vorher = abdruck(s);
    Anleih fenster(s);
    zeigen(fenster);
    auto *text1 = kind<QLineEdit>(fenster, "Text1");
    auto *command2 = kind<QPushButton>(fenster, "Command2");
    // Each pair is the input and the text the box holds after the click; an empty second string
    // means the box was cleared.
    const std::pair<const char *, const char *> faelle[] = {
        {"0.5", ""},              // too small: emptied
        {"99999999", "9900000"},  // above the population bound: cut to it
        {"-3", ""},
        {"1e10", "9900000"},  // beyond 32 bits: read and cut, no warning
        {"-5e9", ""},
    };
    // No robot is set up in this loop, so these cases expect the box to be corrected in place
    // without any message box.
    for (const auto &[eingabe, danach] : faelle) {
        text1->setText(QString::fromLatin1(eingabe));
        command2->setFocus();
        command2->click();
        QCOMPARE(text1->text(), QString::fromLatin1(danach));
        QCOMPARE(fenster.focusWidget(), text1);
        QVERIFY(fenster.isVisible());
    }
    {
        // This is the only case here that opens a box, and the text is left as typed, not cut to
        // the maximum.
        ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
        text1->setText(QStringLiteral("1234567890"));
        command2->click();
        QCOMPARE(roboter.gesehen().size(), std::size_t{1});
        pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Texteingabe"), kZuGross, QMessageBox::Warning);
        QCOMPARE(text1->text(), QStringLiteral("1234567890"));
    }
    QVERIFY(fenster.isVisible());
    QVERIFY(abdruck(s) == vorher);

    // Closing without a loan writes nothing.
    Form1 form;
    neuesSpiel(form.spielstand());
    const Abdruck formVorher = abdruck(form.spielstand());
    ModalRoboter roboter({testhilfe::klicke(QStringLiteral("Command1"))});
    form.findChild<QAction *>(QStringLiteral("UM_Anleihen"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QVERIFY(abdruck(form.spielstand()) == formVorher);
}

// With years left on a running loan, the menu entry shows only an information box, and the loan
// window never opens.
void TestInnenpolitik::anleiheLaeuftSchon() {
    Form1 form;
    neuesSpiel(form.spielstand());
    // Any nonzero count of years left counts as a running loan; 3 is arbitrary.
    form.spielstand().AnleiheRestjahre = 3;
    const Abdruck vorher = abdruck(form.spielstand());
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    form.findChild<QAction *>(QStringLiteral("UM_Anleihen"))->trigger();
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    pruefeMeldung(roboter.gesehen()[0], QStringLiteral("Anleihen ausgeben"),
                  QStringLiteral("  Der Palast hat bereits eine noch laufende Anleihe ausgegeben !  "),
                  QMessageBox::Information);
    QVERIFY(abdruck(form.spielstand()) == vorher);
}

void TestInnenpolitik::unabhaengigkeit() {
    Form1 form;
    Spielstand &s = form.spielstand();
    neuesSpiel(s, {kMedien, kAssyrien});
    // Refreshes the main window first, so the final check of Label3 sees a change caused by the
    // dialog and not a label that was never drawn.
    form.anzeigenAktualisieren();
    // Freeing a province moves its treasury into Babylonien's, so the expected end sum adds
    // Assyrien's now and Medien's 4,500,000 later.
    const int32_t kasse = s.babylonien().Kasse + s.land(kAssyrien).Kasse;
    const QString titel = QStringLiteral("Provinz die Unabhängigkeit schenken");

    auto erstesMal = testhilfe::pruefe([&titel](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("Unpro"));
        QCOMPARE(w->windowTitle(), titel);
        QCOMPARE(beschriftung(*w, "Ueberschrift"), titel);
        auto *list1 = kind<QListWidget>(*w, "List1");
        QCOMPARE(list1->toolTip(), QStringLiteral("Liste der Provinzen"));
        QCOMPARE(list1->count(), 2);
        QCOMPARE(list1->item(0)->text(), QStringLiteral("Assyrien"));
        QCOMPARE(list1->item(1)->text(), QStringLiteral("Medien"));
        QCOMPARE(list1->currentRow(), 0);
        QCOMPARE(beschriftung(*w, "Label1"), QStringLiteral("2.500.000 $"));
        QCOMPARE(kind<QLabel>(*w, "Label1")->toolTip(), QStringLiteral("Anzeige Landes-Kontostand"));
        QCOMPARE(knopfText(kind<QPushButton>(*w, "Command1")), QStringLiteral("Unabhängigkeit schenken"));
        QCOMPARE(kind<QPushButton>(*w, "Command1")->toolTip(),
                 QStringLiteral("Provinz in die Unabhängigkeit entlassen"));
    });
    auto danach = testhilfe::pruefe([](QWidget *w) {
        auto *list1 = kind<QListWidget>(*w, "List1");
        QCOMPARE(list1->count(), 1);
        QCOMPARE(list1->item(0)->text(), QStringLiteral("Medien"));
        QCOMPARE(beschriftung(*w, "Label1"), QStringLiteral("4.500.000 $"));
    });
    auto leer = testhilfe::pruefe([](QWidget *w) {
        QCOMPARE(kind<QListWidget>(*w, "List1")->count(), 0);
        QCOMPARE(beschriftung(*w, "Label1"), QString());
    });
    const auto klick = [] { return testhilfe::klicke(QStringLiteral("Command1")); };
    const auto ja = [] { return testhilfe::knopf(QMessageBox::Yes); };
    // Seven answers in order: the window freeing Assyrien, a yes, the window freeing Medien, a
    // yes, the empty window, which refuses with an OK box, and finally Command2 to close it.
    ModalRoboter roboter({
        testhilfe::folge({erstesMal, klick()}),
        ja(),  // Assyrien
        testhilfe::folge({danach, klick()}),
        ja(),  // Medien
        testhilfe::folge({leer, klick()}),
        testhilfe::knopf(QMessageBox::Ok),  // none left
        testhilfe::klicke(QStringLiteral("Command2")),
    });
    form.findChild<QAction *>(QStringLiteral("UM_Unabhaengigkeit"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    const auto &g = roboter.gesehen();
    // Even indexes are the province window itself, shown again after each answer; odd indexes are
    // the message boxes checked below.
    QCOMPARE(g.size(), std::size_t{7});
    pruefeMeldung(g[1], titel, QStringLiteral(" Soll die Provinz Assyrien unabhängig werden ?    "),
                  QMessageBox::Question);
    // The question offers exactly Yes and No, so a No must be handled, which unabhaengigkeitNein
    // covers.
    QCOMPARE(g[1].knoepfe, QMessageBox::Yes | QMessageBox::No);
    pruefeMeldung(g[3], titel, QStringLiteral(" Soll die Provinz Medien unabhängig werden ?    "),
                  QMessageBox::Question);
    pruefeMeldung(g[5], titel, QStringLiteral("  Du hast keine Provinzen mehr!  "), QMessageBox::Information);

    QCOMPARE(s.babylonien().Machtbereich, std::string("BA"));
    // Babylonien ends with its own treasury plus both provinces', and Machtbereich BA shows it has
    // no provinces left.
    QCOMPARE(s.babylonien().Kasse, kasse + 4500000);
    QCOMPARE(s.Score, 100);
    // 100,000 acres become 66,667, and half of that, 33,333.5, is rounded to the even 33,334.
    QCOMPARE(s.PalastAecker, 33334);  // 66,667 then half of it, rounded to even
    QVERIFY(realmFehler(s).empty());
    // The main window shows the new score once the window has closed.
    QCOMPARE(beschriftung(form, "Label3"), QStringLiteral("100"));
}

// Answering No keeps the province: the window opens again with one entry and is closed, and
// nothing in the game changes.
void TestInnenpolitik::unabhaengigkeitNein() {
    Form1 form;
    neuesSpiel(form.spielstand(), {kMedien});
    const Abdruck vorher = abdruck(form.spielstand());
    // The check and the closing click run inside one answer, because the window reopened after No
    // must be inspected before it closes.
    ModalRoboter roboter({testhilfe::klicke(QStringLiteral("Command1")), testhilfe::knopf(QMessageBox::No),
                          testhilfe::pruefe([](QWidget *w) {
                              QCOMPARE(kind<QListWidget>(*w, "List1")->count(), 1);
                              testhilfe::klicke(QStringLiteral("Command2"))(w);
                          })});
    form.findChild<QAction *>(QStringLiteral("UM_Unabhaengigkeit"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QVERIFY(abdruck(form.spielstand()) == vorher);
}

void TestInnenpolitik::menueOhneProvinzen_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Geld") << "UM_Ueberweisen"
                          << "Geld überweisen";
    QTest::newRow("Unabhaengigkeit") << "UM_Unabhaengigkeit"
                                     << "Provinz die Unabhängigkeit schenken";
}

// A new game without extra lands leaves Babylonien with no provinces, and both menu entries then
// refuse at once with the same information box.
void TestInnenpolitik::menueOhneProvinzen() {
    QFETCH(QString, eintrag);
    QFETCH(QString, titel);
    Form1 form;
    // No province list is passed, unlike the tests that add Medien or Assyrien.
    neuesSpiel(form.spielstand());
    const Abdruck vorher = abdruck(form.spielstand());
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    form.findChild<QAction *>(eintrag)->trigger();
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    pruefeMeldung(roboter.gesehen()[0], titel, QStringLiteral("  Babylonien hat keine weiteren Provinzen !  "),
                  QMessageBox::Information);
    QCOMPARE(roboter.unerwartet(), 0);
    QVERIFY(abdruck(form.spielstand()) == vorher);
}

void TestInnenpolitik::toolbar_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("titel");
    QTest::newRow("ein") << "Haushalt1"
                         << "Einstellungen der Einnnahmen";
    QTest::newRow("aus") << "Haushalt2"
                         << "Einstellungen der Ausgaben";
}

// Each data tag, "ein" or "aus", matches the data of one toolbar action, which finds its button
// without relying on position.
void TestInnenpolitik::toolbar() {
    QFETCH(QString, fenster);
    QFETCH(QString, titel);
    Form1 form;
    neuesSpiel(form.spielstand());
    form.show();
    auto *leiste = kind<QToolBar>(form, "Toolbar1");
    QToolButton *werkzeug = nullptr;
    // Actions whose data does not match the tag are skipped; if none matches, werkzeug stays null
    // and the check below fails.
    for (QAction *a : leiste->actions())
        if (a->data().toString() == QString::fromLatin1(QTest::currentDataTag()))
            werkzeug = qobject_cast<QToolButton *>(leiste->widgetForAction(a));
    QVERIFY(werkzeug != nullptr);
    QVERIFY(werkzeug->isEnabled());
    // The robot closes the opened window with Command1 and records its class and title, so the
    // button is proven to open the right window.
    ModalRoboter roboter({testhilfe::klicke(QStringLiteral("Command1"))});
    werkzeug->click();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    QCOMPARE(roboter.gesehen()[0].klasse, fenster);
    QCOMPARE(roboter.gesehen()[0].titel, titel);
}

KELTOSAR_APP_TEST_MAIN(TestInnenpolitik)
#include "test_innenpolitik.moc"
