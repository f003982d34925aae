// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on their own: message boxes for the rules, the lost-game
// window, the game length dialog, the report window, the about box and the
// name validator.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "app/military/result1.h"
#include "app/policy/anleih.h"
#include "app/policy/haushalt1.h"
#include "app/policy/pleitefenster.h"
#include "app/shell/hilfe.h"
#include "app/shell/qtdialoge.h"
#include "app/shell/ueberfrm.h"
#include "app/startup/namensvalidator.h"
#include "app/startup/spieldau.h"
#include "app/startup/splash.h"
#include "app/ui/bausteine.h"
#include "app/ui/texte.h"
#include "app/views/report.h"
#include "engine/state/neuesspiel.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Gesehen;
using testhilfe::ModalRoboter;

// Registering both enums with the meta-type system lets them serve as QTest data columns that
// QFETCH can read.
Q_DECLARE_METATYPE(keltosar::Symbol)
Q_DECLARE_METATYPE(keltosar::Knoepfe)

namespace {
// Finds the report's text box by its name; returns null when the window has none.
QPlainTextEdit *text1(QWidget &fenster) { return fenster.findChild<QPlainTextEdit *>(QStringLiteral("Text1")); }
}  // namespace

// Each _data slot supplies rows that QTest runs through the slot of the same name, and every slot
// builds its own windows.
class TestFenster : public QObject {
    Q_OBJECT
private slots:
    void meldung_data();
    void meldung();
    void frage_data();
    void frage();
    void beschaeftigt();
    void jahrAnzeige();
    void verloren();
    void pleite_data();
    void pleite();
    void spieldauWahl_data();
    void spieldauWahl();
    void reportBedienelemente();
    void reportAktualisiertBeimOeffnenGroesseUndKlick();
    void reportBeginntOben();
    void reportSchriftwahl();
    void reportWaechstMit();
    void ueberfrm();
    void homepage_data();
    void homepage();
    void nachrichtenBreite_data();
    void nachrichtenBreite();
    void namensValidator_data();
    void namensValidator();
    void zugriffstaste_data();
    void zugriffstaste();
    void zugriffstastenImFenster();
    void wahlMitTaste_data();
    void wahlMitTaste();
};

// Each game symbol maps to one QMessageBox icon: Information stays Information, Ausrufezeichen
// becomes Warning, and Frage becomes Question.
void TestFenster::meldung_data() {
    QTest::addColumn<Symbol>("symbol");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("Information") << Symbol::Information << QMessageBox::Information;
    QTest::newRow("Ausrufezeichen") << Symbol::Ausrufezeichen << QMessageBox::Warning;
    QTest::newRow("Frage") << Symbol::Frage << QMessageBox::Question;
}

void TestFenster::meldung() {
    QFETCH(Symbol, symbol);
    QFETCH(QMessageBox::Icon, icon);

    QWidget eltern;
    QtDialoge dialoge(&eltern);
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    // The message is passed as title, text and symbol; the text uses CRLF line ends and has blanks
    // at both edges.
    dialoge.meldung({"Spielende !", "   Genug gespielt, oder...\r\n   Nach 100 Jahren endet dieses Spiel.   ", symbol});

    QVERIFY(roboter.alleBeantwortet());
    const Gesehen &g = roboter.gesehen()[0];
    QCOMPARE(g.titel, QStringLiteral("Spielende !"));
    // Line breaks become plain line feeds; the blanks around the text stay.
    QCOMPARE(g.text, QStringLiteral("   Genug gespielt, oder...\n   Nach 100 Jahren endet dieses Spiel.   "));
    QCOMPARE(g.symbol, icon);
    // A plain message offers only OK, whatever its symbol.
    QCOMPARE(g.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Each row pairs one of the game's button sets with Qt's, together with the answer given and what
// frage returns. Yes and OK return true; No, Cancel and Escape return false.
void TestFenster::frage_data() {
    QTest::addColumn<Knoepfe>("knoepfe");
    QTest::addColumn<QMessageBox::StandardButtons>("erwartet");
    QTest::addColumn<int>("antwort");  // a button, or 0 for Escape
    QTest::addColumn<bool>("ergebnis");

    const QMessageBox::StandardButtons jaNein = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButtons okAbbrechen = QMessageBox::Ok | QMessageBox::Cancel;
    QTest::newRow("Ja") << Knoepfe::JaNein << jaNein << int(QMessageBox::Yes) << true;
    QTest::newRow("Nein") << Knoepfe::JaNein << jaNein << int(QMessageBox::No) << false;
    QTest::newRow("Ja/Nein, Escape") << Knoepfe::JaNein << jaNein << 0 << false;
    QTest::newRow("OK") << Knoepfe::OkAbbrechen << okAbbrechen << int(QMessageBox::Ok) << true;
    QTest::newRow("Abbrechen") << Knoepfe::OkAbbrechen << okAbbrechen << int(QMessageBox::Cancel) << false;
    QTest::newRow("OK/Abbrechen, Escape") << Knoepfe::OkAbbrechen << okAbbrechen << 0 << false;
    QTest::newRow("nur OK") << Knoepfe::Ok << QMessageBox::StandardButtons(QMessageBox::Ok) << int(QMessageBox::Ok)
                            << true;
}

void TestFenster::frage() {
    QFETCH(Knoepfe, knoepfe);
    QFETCH(QMessageBox::StandardButtons, erwartet);
    QFETCH(int, antwort);
    QFETCH(bool, ergebnis);

    QWidget eltern;
    QtDialoge dialoge(&eltern);
    // An answer of 0 presses Escape; any other number is pressed as that standard button.
    ModalRoboter roboter({antwort == 0 ? testhilfe::taste(Qt::Key_Escape)
                                       : testhilfe::knopf(static_cast<QMessageBox::StandardButton>(antwort))});
    QCOMPARE(dialoge.frage({"Internet", "Weiter?", Symbol::Ausrufezeichen, knoepfe}), ergebnis);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen()[0].knoepfe, erwartet);
    // The Ausrufezeichen symbol of this call shows as a Warning in every row.
    QCOMPARE(roboter.gesehen()[0].symbol, QMessageBox::Warning);
}

void TestFenster::beschaeftigt() {
    QWidget eltern;
    QtDialoge dialoge(&eltern);
    // Marking the game busy sets the wait cursor on the parent, and clearing it brings back the
    // arrow.
    dialoge.beschaeftigt(true);
    QCOMPARE(eltern.cursor().shape(), Qt::WaitCursor);
    dialoge.beschaeftigt(false);
    QCOMPARE(eltern.cursor().shape(), Qt::ArrowCursor);
}

void TestFenster::jahrAnzeige() {
    QWidget eltern;
    QtDialoge dialoge(&eltern);
    // With no callback registered, the call is dropped. After beiJahrAnzeige, the same year
    // reaches the callback.
    dialoge.jahrAnzeigen(1699);  // nobody listening yet: nothing happens
    int16_t gezeigt = 0;
    dialoge.beiJahrAnzeige([&gezeigt](int16_t jahr) { gezeigt = jahr; });
    dialoge.jahrAnzeigen(1699);
    QCOMPARE(gezeigt, int16_t{1699});
}

void TestFenster::verloren() {
    QWidget eltern;
    QtDialoge dialoge(&eltern);
    QString text;
    Qt::Alignment ausrichtung;
    QString knopfText;
    QString knopfTipp;
    // The check reads the label and the button while the window is still open, before Command1
    // closes it.
    ModalRoboter roboter({testhilfe::folge({
        testhilfe::pruefe([&](QWidget *w) {
            auto *label1 = w->findChild<QLabel *>(QStringLiteral("Label1"));
            text = label1->text();
            ausrichtung = label1->alignment();
            auto *command1 = w->findChild<QPushButton *>(QStringLiteral("Command1"));
            knopfText = testhilfe::knopfText(command1);
            knopfTipp = command1->toolTip();
        }),
        testhilfe::klicke(QStringLiteral("Command1")),
    })});
    dialoge.verloren("Babylonien wurde von einer fremden Macht erobert!\r\n\r\nDu hast dieses Spiel verloren!");

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Verloren"));
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Spiel verloren"));
    // Each CRLF pair of the text becomes a line feed, including the blank line between the two
    // sentences.
    QCOMPARE(text,
             QStringLiteral("Babylonien wurde von einer fremden Macht erobert!\n\nDu hast dieses Spiel verloren!"));
    QCOMPARE(ausrichtung, Qt::AlignCenter);
    QCOMPARE(knopfText, QStringLiteral("OK"));
    QCOMPARE(knopfTipp, QStringLiteral("Fenster schließen"));
}

// Each row names the option clicked before the window ends, whether it ends by OK or by Escape,
// and the measure that pleite then returns.
void TestFenster::pleite_data() {
    QTest::addColumn<QString>("option");  // clicked before "OK"; empty: the window is closed instead
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("massnahme");

    // No click keeps the preselected Option1, which gives 1.
    QTest::newRow("OK mit der Vorauswahl") << QString() << true << 1;
    QTest::newRow("Option2") << QStringLiteral("Option2") << true << 2;
    QTest::newRow("Option3") << QStringLiteral("Option3") << true << 3;
    // Option3 is clicked, but the window is closed with Escape, so pleite returns 0 and no measure
    // is taken.
    QTest::newRow("geschlossen") << QStringLiteral("Option3") << false << 0;
}

void TestFenster::pleite() {
    QFETCH(QString, option);
    QFETCH(bool, ok);
    QFETCH(int, massnahme);
    QWidget eltern;
    QtDialoge dialoge(&eltern);
    QStringList texte;
    // Collects seven texts in order: the three labels, the three options' captions, and Command1's
    // tool tip. The indices of texte below follow this order.
    std::vector<ModalRoboter::Aktion> schritte{testhilfe::pruefe([&](QWidget *w) {
        for (const char *name : {"Label1", "Label2", "Label3"})
            texte << w->findChild<QLabel *>(QString::fromLatin1(name))->text();
        for (const char *name : {"Option1", "Option2", "Option3"})
            texte << testhilfe::knopfText(w->findChild<QRadioButton *>(QString::fromLatin1(name)));
        texte << w->findChild<QPushButton *>(QStringLiteral("Command1"))->toolTip();
    })};
    if (!option.isEmpty()) schritte.push_back(testhilfe::klicke(option));
    schritte.push_back(ok ? testhilfe::klicke(QStringLiteral("Command1")) : testhilfe::taste(Qt::Key_Escape));
    ModalRoboter roboter({testhilfe::folge(std::move(schritte))});

    // The string passed to pleite appears unchanged as Label2.
    QCOMPARE(dialoge.pleite("Staatsschatz:  -12.000.000 $"), massnahme);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Pleite im Staatshaushalt"));
    QCOMPARE(texte.size(), 7);
    QVERIFY(texte[0].startsWith(QStringLiteral("Die Wucherer erscheinen im Palast.")));
    QVERIFY(texte[0].endsWith(QStringLiteral("sonst ist Babylonien pleite.")));
    QCOMPARE(texte[1], QStringLiteral("Staatsschatz:  -12.000.000 $"));
    QCOMPARE(texte[2], QStringLiteral("Was gedenkst du zu tun ?"));
    QCOMPARE(texte[3], QStringLiteral("einmalige Vermögens-Sondersteuer"));
    QCOMPARE(texte[4], QStringLiteral("einmalige Abgabe von Priestern und Wahrsagern"));
    QCOMPARE(texte[5], QStringLiteral("freiwillige Kollekte während des Neujahrsfestes"));
    QCOMPARE(texte[6], QStringLiteral("Aktion durchführen"));
}

// waehlbar holds one character for each of the lengths 100, 250, 500 and 1000; vorschlag is the
// preselected length, or 0 when there is none. In every row the current length is disabled and the
// suggestion is the first enabled length. For example, at 1699 with 250 years, 100 is enabled and
// suggested.
void TestFenster::spieldauWahl_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<QString>("waehlbar");  // one character per length: 1 enabled
    QTest::addColumn<int>("vorschlag");

    QTest::newRow("1500, 250 Jahre") << 1500 << 250 << "0011" << 500;
    QTest::newRow("Zeitgrenze 1600, 100 Jahre") << 1600 << 100 << "0111" << 250;
    QTest::newRow("Spielbeginn, 100 Jahre") << 1700 << 100 << "0111" << 250;
    QTest::newRow("1699, 250 Jahre") << 1699 << 250 << "1011" << 100;
    // No length is open at 700 with 1000 years, so nothing is preselected and gewaehlt() returns
    // 0.
    QTest::newRow("Zeitgrenze 700, 1000 Jahre") << 700 << 1000 << "0000" << 0;
}

void TestFenster::spieldauWahl() {
    QFETCH(int, jahr);
    QFETCH(int, dauer);
    QFETCH(QString, waehlbar);
    QFETCH(int, vorschlag);

    Spielstand s;
    s.Jahr = static_cast<int16_t>(jahr);
    s.Spieldauer = dauer;
    s.Spielername = "Tester";
    Spieldau dialog(s);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Spieldauer ändern"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Jetzige Spieldauer: %1 Jahre").arg(dauer));
    const int dauern[] = {100, 250, 500, 1000};
    for (int k = 0; k < 4; ++k) {
        auto *option = dialog.findChild<QRadioButton *>(QStringLiteral("Option%1").arg(k + 1));
        QCOMPARE(testhilfe::knopfText(option), QStringLiteral("%1 Jahre").arg(dauern[k]));
        QCOMPARE(option->isEnabled(), waehlbar[k] == QLatin1Char('1'));
        QCOMPARE(option->isChecked(), dauern[k] == vorschlag);
    }
    // gewaehlt() reports the checked option's length before any click.
    QCOMPARE(dialog.gewaehlt(), vorschlag);
    auto *command1 = dialog.findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *command2 = dialog.findChild<QPushButton *>(QStringLiteral("Command2"));
    QCOMPARE(testhilfe::knopfText(command1), QStringLiteral("OK"));
    QCOMPARE(command1->toolTip(), QStringLiteral("Spieldauer ändern"));
    QCOMPARE(testhilfe::knopfText(command2), QStringLiteral("Abbrechen"));
    QCOMPARE(command2->toolTip(), QStringLiteral("Fenster schließen"));

    const std::string berichtVorher = s.Reporter.text();
    // OK applies the preselected length. When there is none, the old length stays and the report
    // keeps its text.
    command1->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(s.Spieldauer, vorschlag > 0 ? vorschlag : dauer);
    if (vorschlag == 0) QCOMPARE(s.Reporter.text(), berichtVorher);
}

void TestFenster::reportBedienelemente() {
    Spielstand s;
    s.Reporter = "Zeile";
    // Made on the heap because the window deletes itself when closed.
    auto *report = new Report(s);
    QCOMPARE(report->windowTitle(), QStringLiteral("Jahres-Report"));
    QVERIFY(report->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(report->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(report->windowFlags() & Qt::WindowMaximizeButtonHint);

    QPlainTextEdit *text = text1(*report);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A light yellow background: red 255, green 255, blue 192.
    QCOMPARE(text->palette().color(QPalette::Base), QColor(255, 255, 192));
    QCOMPARE(text->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(text->font().pointSizeF(), 12.75);
    QCOMPARE(text->toolTip(), QStringLiteral("Aktualisieren Sie die Textbox durch einfaches Anklicken"));

    auto *option1 = report->findChild<QRadioButton *>(QStringLiteral("Option1"));
    auto *option2 = report->findChild<QRadioButton *>(QStringLiteral("Option2"));
    QCOMPARE(testhilfe::knopfText(option1), QStringLiteral("Times New Roman"));
    QCOMPARE(option1->toolTip(), QStringLiteral("Schriftart \"Times New Roman\""));
    QVERIFY(option1->isChecked());
    QCOMPARE(testhilfe::knopfText(option2), QStringLiteral("Arial"));
    QCOMPARE(option2->toolTip(), QStringLiteral("Schriftart \"Arial\""));
    QCOMPARE(testhilfe::knopfText(report->findChild<QPushButton *>(QStringLiteral("Command1"))),
             QStringLiteral("Fenster schließen"));
    // An empty string means every button and option has an access key and no two share one.
    QCOMPARE(testhilfe::zugriffstastenFehler(*report), QString());

    // The guarded pointer becomes null once closing has deleted the window; QTRY waits for the
    // deferred deletion.
    QPointer<Report> weg(report);
    report->oeffnen();
    QVERIFY(report->isVisible());
    report->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QTRY_VERIFY(weg.isNull());
}

// The report copies the game's report text when it is opened, clicked or resized, but not while it
// merely stays open.
void TestFenster::reportAktualisiertBeimOeffnenGroesseUndKlick() {
    Spielstand s;
    s.Reporter = "alt";
    Report report(s);
    // Turned off because the window lives on the stack here and must not delete itself.
    report.setAttribute(Qt::WA_DeleteOnClose, false);
    report.oeffnen();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QPlainTextEdit *text = text1(report);
    QCOMPARE(text->toPlainText(), QStringLiteral("alt"));

    // A year turn writes; the open window keeps the old text until asked.
    s.Reporter = "neu\r\n\r\nalt";
    // The wait gives the event loop time to show that no refresh happens on its own.
    QTest::qWait(20);
    QCOMPARE(text->toPlainText(), QStringLiteral("alt"));

    // A click in the text area refreshes it, turning CRLF into line feeds.
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(text->toPlainText(), QStringLiteral("neu\n\nalt"));

    // Opening it again is asking for it.
    s.Reporter = "wieder geöffnet";
    report.oeffnen();
    QCOMPARE(text->toPlainText(), QStringLiteral("wieder geöffnet"));

    s.Reporter = "nach dem Ziehen";
    // Resizing by 40 by 30 pixels also refreshes the text; QTRY waits for the resize events to
    // arrive.
    report.resize(report.width() + 40, report.height() + 30);
    QTRY_COMPARE(text->toPlainText(), QStringLiteral("nach dem Ziehen"));

    // Below the smallest size the text still follows.
    s.Reporter = "ganz klein";
    report.resize(200, 150);
    QTRY_COMPARE(text->toPlainText(), QStringLiteral("ganz klein"));
}

void TestFenster::reportBeginntOben() {
    Spielstand s;
    std::string zeilen;
    // Three hundred lines make the text taller than the box, so the scroll bar has a range.
    for (int i = 0; i < 300; ++i) zeilen += "Zeile " + std::to_string(i) + "\r\n";
    s.Reporter = zeilen;
    Report report(s);
    report.setAttribute(Qt::WA_DeleteOnClose, false);
    report.oeffnen();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QPlainTextEdit *text = text1(report);
    QVERIFY(text->verticalScrollBar()->maximum() > 0);
    // The view is scrolled to the end first, so the check shows the refresh returning to the top.
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(text->verticalScrollBar()->value(), 0);
    QVERIFY(text->toPlainText().startsWith(QStringLiteral("Zeile 0\n")));
}

// Switching fonts changes only the family; the size stays at 12.75 points either way.
void TestFenster::reportSchriftwahl() {
    Spielstand s;
    Report report(s);
    report.setAttribute(Qt::WA_DeleteOnClose, false);
    QPlainTextEdit *text = text1(report);
    report.findChild<QRadioButton *>(QStringLiteral("Option2"))->click();
    QCOMPARE(text->font().family(), QStringLiteral("Arial"));
    QCOMPARE(text->font().pointSizeF(), 12.75);
    report.findChild<QRadioButton *>(QStringLiteral("Option1"))->click();
    QCOMPARE(text->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(text->font().pointSizeF(), 12.75);
}

// The text box takes all of the window's growth: a window 100 by 80 pixels larger gives a text box
// 100 by 80 pixels larger.
void TestFenster::reportWaechstMit() {
    Spielstand s;
    Report report(s);
    report.setAttribute(Qt::WA_DeleteOnClose, false);
    report.oeffnen();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    QPlainTextEdit *text = text1(report);
    auto *command1 = report.findChild<QPushButton *>(QStringLiteral("Command1"));
    const QSize vorher = text->size();
    report.resize(report.width() + 100, report.height() + 80);
    QTRY_COMPARE(text->size(), vorher + QSize(100, 80));
    // The buttons stay below the text.
    QVERIFY(command1->y() > text->geometry().bottom());
}

// Escape closes the about box, and Return presses the default Command1, which accepts it.
void TestFenster::ueberfrm() {
    Ueberfrm fenster;
    QCOMPARE(fenster.windowTitle(), QStringLiteral("über das Spiel Keltosar"));
    QStringList texte;
    for (const QLabel *l : fenster.findChildren<QLabel *>()) texte << l->text();
    QVERIFY(texte.contains(QStringLiteral("Version 0.1.0")));
    QVERIFY(texte.contains(QStringLiteral(
        "«Keltosar» basiert auf dem ältesten Computerspiel überhaupt aus dem Jahre 1963. Die Algorithmen und die "
        "Spielidee werden seitdem immer wieder verwendet und variiert.")));
    auto *command1 = fenster.findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(testhilfe::knopfText(command1), QStringLiteral("OK"));
    QCOMPARE(command1->toolTip(), QStringLiteral("Fenster schließen"));
    QVERIFY(command1->isDefault());
    QCOMPARE(testhilfe::knopfText(fenster.findChild<QPushButton *>(QStringLiteral("Command2"))),
             QStringLiteral("Homepage besuchen"));
    QCOMPARE(testhilfe::zugriffstastenFehler(fenster), QString());

    fenster.open();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTest::keyClick(&fenster, Qt::Key_Escape);
    QVERIFY(!fenster.isVisible());
    fenster.open();
    QTest::keyClick(&fenster, Qt::Key_Return);
    QVERIFY(!fenster.isVisible());
    // The Accepted result shows that Return accepted the box rather than merely closing it.
    QCOMPARE(fenster.result(), int(QDialog::Accepted));
}

// The three rows are OK with the page installed, OK with only the built-in page, and Cancel.
void TestFenster::homepage_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("installiert");
    QTest::newRow("OK, Seite installiert") << true << true;
    QTest::newRow("OK, Seite nur im Programm") << true << false;
    QTest::newRow("Abbrechen") << false << true;
}

// The homepage is the game's own page about itself and its licence: the
// installed file when a data folder holds it, handed to the desktop, else
// the same page in the game's help. The question names the address opened.
void TestFenster::homepage() {
    QFETCH(bool, ok);
    QFETCH(bool, installiert);

    // A data folder with a hilfe subfolder; the page file is written into it only when the row
    // marks the page as installed.
    testhilfe::Datenordner daten;
    QVERIFY(QDir().mkpath(daten.pfad(QStringLiteral("hilfe"))));
    if (installiert) daten.schreiben(QStringLiteral("hilfe/keltosar.html"), "<html></html>");
    const QUrl adresse = installiert ? QUrl::fromLocalFile(daten.pfad(QStringLiteral("hilfe/keltosar.html")))
                                     : QUrl(QStringLiteral("qrc:/hilfe/keltosar.html"));
    // homepageAdresse() picks the installed file as a file URL when it exists, and otherwise the
    // page in the program's Qt resources.
    QCOMPARE(homepageAdresse(), adresse);

    // Catches URLs with these schemes when they are handed to the desktop, so none is really
    // opened; faenger.urls lists the caught URLs.
    testhilfe::UrlFaenger faenger({QStringLiteral("file"), QStringLiteral("http"), QStringLiteral("https")});
    QWidget haupt;
    Ueberfrm fenster(&haupt);
    fenster.open();
    // The robot answers the question box that Command2 raises.
    ModalRoboter roboter({testhilfe::knopf(ok ? QMessageBox::Ok : QMessageBox::Cancel)});
    fenster.findChild<QPushButton *>(QStringLiteral("Command2"))->click();

    QVERIFY(roboter.alleBeantwortet());
    const Gesehen &g = roboter.gesehen()[0];
    QCOMPARE(g.titel, QStringLiteral("Internet"));
    QCOMPARE(g.symbol, QMessageBox::Warning);
    QCOMPARE(g.knoepfe, QMessageBox::Ok | QMessageBox::Cancel);
    // On screen the text ends with the address and a line feed, and each lone carriage return of
    // the raw text below shows as a line feed.
    QCOMPARE(g.text, QStringLiteral(" Wenn Sie «OK» drücken, werden Sie auf die Homepage des Verfassers   \n"
                                    " weitergeleitet. Dazu muß eine Verbindung ins Internet bestehen oder\n"
                                    " aufgebaut werden können.\n\n"
                                    " Folgende Seite wird aufgerufen:\n\n ") +
                         adresse.toString() + QStringLiteral("\n"));
    // In the text itself the two lone carriage returns are kept as they are.
    QCOMPARE(homepageFrage(QUrl(QStringLiteral("file:///usr/share/keltosar/hilfe/keltosar.html"))).text,
             std::string(" Wenn Sie «OK» drücken, werden Sie auf die Homepage des Verfassers   \r\n"
                         " weitergeleitet. Dazu muß eine Verbindung ins Internet bestehen oder\r\n"
                         " aufgebaut werden können.\r\r"
                         " Folgende Seite wird aufgerufen:\r\r"
                         " file:///usr/share/keltosar/hilfe/keltosar.html\r\n"));
    // Only OK with the page installed hands the address to the desktop, and only OK without it
    // opens the help window at keltosar.html. Cancel does neither, and the about box stays open in
    // every row.
    QCOMPARE(faenger.urls, ok && installiert ? QList<QUrl>{adresse} : QList<QUrl>{});
    Hilfe *hilfe = offeneHilfe(&haupt);
    QCOMPARE(hilfe != nullptr && hilfe->isVisible(), ok && !installiert);
    if (hilfe != nullptr) QCOMPARE(hilfe->seite(), QStringLiteral("keltosar.html"));
    QVERIFY(fenster.isVisible());
}

// umbrechen says whether the message is expected to wrap. The Internet question and the one-line
// message keep their lines, while twelve repeats of one sentence wrap.
void TestFenster::nachrichtenBreite_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("umbrechen");
    QTest::newRow("Internet: eigene Zeilen")
        << anzeigeText(homepageFrage(QUrl(QStringLiteral("file:///usr/share/keltosar/hilfe/keltosar.html"))).text)
        << false;
    QTest::newRow("Einzeiler") << QStringLiteral(
                                      "  Der Herrscher von Phönikien stimmt dem Handelsabkommen mit Zuversicht zu.   ")
                               << false;
    QTest::newRow("sehr lang") << QStringLiteral("  Ein Satz, der weitergeht. ").repeated(12) << true;
}

// A message keeps its own lines whole as long as they fit a readable width;
// only a longer line wraps, into lines of even length within that width.
void TestFenster::nachrichtenBreite() {
    QFETCH(QString, text);
    QFETCH(bool, umbrechen);
    // The box is returned without being shown, so the test can show it and measure its label.
    const auto box = nachrichtenBox(Symbol::Information, "Test", text.toStdString(), Knoepfe::Ok);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    // qt_msgbox_label is the object name QMessageBox gives its text label.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label != nullptr);
    const QFontMetrics fm = label->fontMetrics();
    int breiteste = 0;
    // The widest line in pixels, measured in the label's font, is the width the label needs to
    // show every line whole.
    for (const QString &zeile : text.split(QLatin1Char('\n')))
        breiteste = std::max(breiteste, fm.horizontalAdvance(zeile));
    if (!umbrechen) {
        QVERIFY2(label->width() >= breiteste, qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(breiteste)));
        // The height matching heightForWidth, and the height divided by the line spacing matching
        // the line count, together show that no line wrapped. For example, a text with two line
        // feeds must be exactly three lines tall.
        QCOMPARE(label->height(), label->heightForWidth(label->width()));
        QCOMPARE(label->height() / fm.lineSpacing(), static_cast<int>(text.count(QLatin1Char('\n')) + 1));
    } else {
        // A wrapped label is narrower than the widest line, but its width stays between 30 and 86
        // average character widths.
        QVERIFY(label->width() < breiteste);
        QVERIFY(label->width() <= fm.averageCharWidth() * 86);
        QVERIFY(label->width() > fm.averageCharWidth() * 30);
    }
}

// Accepted inputs are letters, blanks, an empty name, and Windows-1252 characters such as € and Š.
// Refused inputs are a comma, a quote, a tab, a line feed, the control code 0x81, Ł (which
// Windows-1252 lacks), and a character beyond the Basic Multilingual Plane.
void TestFenster::namensValidator_data() {
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("erlaubt");

    QTest::newRow("Name") << "Sumu-abum" << true;
    QTest::newRow("leer") << "" << true;
    QTest::newRow("Blanks") << "  Ab  " << true;
    QTest::newRow("Umlaute, ß, ÿ") << QStringLiteral("Jürgen ß ÿ") << true;
    QTest::newRow("Euro und Š aus Windows-1252") << QStringLiteral("€ Š") << true;
    QTest::newRow("Komma") << "Ur,Nammu" << false;
    QTest::newRow("Anführungszeichen") << "\"Ea\"" << false;
    QTest::newRow("Tabulator") << "A\tB" << false;
    QTest::newRow("Zeilenumbruch") << "A\nB" << false;
    QTest::newRow("Steuerzeichen 0x81") << QStringLiteral("A\u0081") << false;
    QTest::newRow("Ł nicht in Windows-1252") << QStringLiteral("Łukasz") << false;
    QTest::newRow("außerhalb der Grundebene") << QString::fromUcs4(U"A\U0001F600") << false;
}

void TestFenster::namensValidator() {
    QFETCH(QString, eingabe);
    QFETCH(bool, erlaubt);
    NamensValidator validator;
    int position = 0;
    // Every input here is either Acceptable or Invalid, never Intermediate.
    QCOMPARE(validator.validate(eingabe, position), erlaubt ? QValidator::Acceptable : QValidator::Invalid);
}

// belegt lists the keys already taken, in lower case. For Fenster schließen with f taken, the next
// word start, s, gets the marker. For Abbrechen with a taken and no further word, the next free
// letter, b, does. Text that already has a marker, or whose letters are all taken, comes back
// unchanged, and && stays an escaped ampersand.
void TestFenster::zugriffstaste_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("belegt");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("erster Buchstabe") << "OK"
                                      << ""
                                      << "&OK";
    QTest::newRow("Groß und klein sind eine Taste") << "OK"
                                                    << "a"
                                                    << "&OK";
    QTest::newRow("nächster Wortanfang") << "Fenster schließen"
                                         << "f"
                                         << "Fenster &schließen";
    QTest::newRow("sonst ein freier Buchstabe") << "Abbrechen"
                                                << "ao"
                                                << "A&bbrechen";
    QTest::newRow("Umlaut") << "Überweisen"
                            << ""
                            << "&Überweisen";
    QTest::newRow("kein Buchstabe am Wortanfang") << "Los geht's !"
                                                  << "l"
                                                  << "Los &geht's !";
    QTest::newRow("alles belegt") << "OK"
                                  << "ok"
                                  << "OK";
    QTest::newRow("hat schon eine") << "&Ja"
                                    << "j"
                                    << "&Ja";
    QTest::newRow("Und-Zeichen") << "A && B"
                                 << "a"
                                 << "A && &B";
}

void TestFenster::zugriffstaste() {
    QFETCH(QString, text);
    QFETCH(QString, belegt);
    QFETCH(QString, erwartet);
    QCOMPARE(mitZugriffstaste(text, belegt), erwartet);
}

// Buttons made after other controls of their window keep clear of their
// keys, and a window's buttons all get keys of their own.
void TestFenster::zugriffstastenImFenster() {
    // The radio button &Ost holds o, so the OK button made after it gets K, and Ort gets its next
    // free letter, r.
    QDialog fenster;
    auto *wahl = new QRadioButton(QStringLiteral("&Ost"), &fenster);
    auto *ok = knopf(&fenster, QStringLiteral("OK"), QStringLiteral("Command1"), Eingabetaste::Drueckt);
    auto *ort = knopf(&fenster, QStringLiteral("Ort"), QStringLiteral("Command2"), Eingabetaste::Ignoriert);
    QCOMPARE(wahl->text(), QStringLiteral("&Ost"));
    QCOMPARE(ok->text(), QStringLiteral("O&K"));
    QCOMPARE(ort->text(), QStringLiteral("O&rt"));
    QCOMPARE(testhilfe::zugriffstastenFehler(fenster), QString());
    QSignalSpy gedrueckt(ort, &QPushButton::clicked);
    testhilfe::zeigen(fenster);
    // Alt+R must press Ort through its key.
    QTest::keyClick(&fenster, Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(gedrueckt.count(), 1);  // a key press shows the button pressed for a moment
    // A button added later without a marker is reported, and so is one whose marker repeats the o
    // of &Ost.
    auto *ohne = new QPushButton(QStringLiteral("Ohne"), &fenster);
    ohne->show();
    QCOMPARE(testhilfe::zugriffstastenFehler(fenster), QStringLiteral("\"Ohne\" has no access key"));
    ohne->setText(QStringLiteral("&Ohne"));
    QCOMPARE(testhilfe::zugriffstastenFehler(fenster), QStringLiteral("\"&Ost\" and \"&Ohne\" share Alt+o"));
}

// Every option of a group has a key of its own in its window, and the
// caption is the game's own with only the hidden marker added.
void TestFenster::wahlMitTaste_data() {
    // tasten lists the expected keys in option order; when it is empty, only the uniqueness check
    // is made. For the game lengths, 100 takes 1, 250 takes 2, 500 takes 5, and 1000 finds 1 taken
    // and takes 0. The loan options take 5 and 1.
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QString>("tasten");  // the options' keys, in order
    const QStringList dauern = {"100 Jahre", "250 Jahre", "500 Jahre", "1000 Jahre"};
    QTest::newRow("Justiz") << "Haushalt1" << QStringList{"nachsichtig", "ausgleichend", "hart"} << "";
    QTest::newRow("Sieg") << "Result1"
                          << QStringList{"die Armee wieder abziehen", "das Land verwüsten und die Städte plündern",
                                         "einen Eroberungsversuch starten"}
                          << "";
    QTest::newRow("Spieldauer") << "Spieldau" << dauern << "1250";
    QTest::newRow("Spielstart") << "Splash" << dauern << "1250";
    QTest::newRow("Pleite") << "Pleite"
                            << QStringList{"einmalige Vermögens-Sondersteuer",
                                           "einmalige Abgabe von Priestern und Wahrsagern",
                                           "freiwillige Kollekte während des Neujahrsfestes"}
                            << "";
    QTest::newRow("Anleihe") << "Anleih"
                             << QStringList{"Laufzeit:   5 Jahre  -  Zinsen: 15% p.a.",
                                            "Laufzeit: 10 Jahre  -  Zinsen: 10% p.a."}
                             << "51";
    QTest::newRow("Schrift") << "Report" << QStringList{"Times New Roman", "Arial"} << "";
}

void TestFenster::wahlMitTaste() {
    QFETCH(QString, fenster);
    QFETCH(QStringList, texte);
    QFETCH(QString, tasten);
    Spielstand s;
    testhilfe::neuesSpiel(s);
    s.Jahr = 1650;
    // An unknown window name leaves w empty, and the QVERIFY below then fails the row.
    std::unique_ptr<QWidget> w;
    if (fenster == "Haushalt1") w = std::make_unique<Haushalt1>(s);
    if (fenster == "Result1") w = std::make_unique<Result1>(SiegLage{});
    if (fenster == "Spieldau") w = std::make_unique<Spieldau>(s);
    if (fenster == "Splash") w = std::make_unique<Splash>(s);
    if (fenster == "Pleite") w = std::make_unique<Pleite>(QStringLiteral("Staatsschatz:  -12.000.000 $"));
    if (fenster == "Anleih") w = std::make_unique<Anleih>(s);
    if (fenster == "Report") w = std::make_unique<Report>(s);
    QVERIFY(w != nullptr);
    QCOMPARE(testhilfe::zugriffstastenFehler(*w), QString());
    QStringList gesehen;
    QString gefunden;
    for (int k = 1; k <= texte.size(); ++k) {
        auto *option = w->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(k));
        QVERIFY(option != nullptr);
        gesehen << testhilfe::knopfText(option);
        // The key is the character after the & marker, in lower case; a marker at the very end
        // would give no key, which the check below rejects.
        const qsizetype marke = option->text().indexOf(u'&');
        QVERIFY2(marke >= 0 && marke + 1 < option->text().size(), qPrintable(option->text()));
        gefunden += option->text().at(marke + 1).toLower();
    }
    QCOMPARE(gesehen, texte);
    if (!tasten.isEmpty()) QCOMPARE(gefunden, tasten);
}

KELTOSAR_APP_TEST_MAIN(TestFenster)
#include "test_fenster.moc"
