// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: its controls, menus, toolbar and the commands that work
// so far, driven the way the player drives them.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "app/shell/form1.h"
#include "app/shell/hilfe.h"
#include "app/startup/startsound.h"
#include "app/views/report.h"
#include "engine/state/bericht.h"
#include "engine/state/neuesspiel.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::beschriftung;
using testhilfe::Gesehen;
using testhilfe::kind;
using testhilfe::ModalRoboter;
using testhilfe::spielBereit;
using testhilfe::zeigen;

// Qt Test runs each private slot as one test. A slot ending in _data fills a table, and each row
// of that table drives the slot of the same name once. Several tests read the row name through
// QTest::currentDataTag and use it as an object name or toolbar key to look something up.
class TestHauptfenster : public QObject {
    Q_OBJECT
private slots:
    void menueEintraege_data();
    void menueEintraege();
    void menueAufbau_data();
    void menueAufbau();
    void laenderMenue();
    void toolbarEintraege_data();
    void toolbarEintraege();
    void toolbarLoestAus_data();
    void toolbarLoestAus();
    void toolbarOhneZiel();
    void bedienelemente();
    void landKnoepfe_data();
    void landKnoepfe();
    void blockBleibtZentriert_data();
    void blockBleibtZentriert();
    void optionen_data();
    void optionen();
    void spielernameAendern_data();
    void spielernameAendern();
    void verweigertImVerlorenenSpiel_data();
    void verweigertImVerlorenenSpiel();
    void spieldauerUeberMenue_data();
    void spieldauerUeberMenue();
    void neuesSpiel_data();
    void neuesSpiel();
    void naechsteRunde_data();
    void naechsteRunde();
    void naechsteRundeAmSpielende();
    void naechsteRundeVerloren();
    void beendenNein();
    void schliessen_data();
    void schliessen();
    void dokumente_data();
    void dokumente();
    void dokumentVerweigert_data();
    void dokumentVerweigert();
    void reportNurEinmal();
    void reportWiederherstellen();
    void reportZeigtDiesesJahr_data();
    void reportZeigtDiesesJahr();
};

// Each row is tagged with a QAction object name. The columns give the title of the menu that must
// own that action, its text with the ampersand mnemonic, its shortcut, and whether it starts
// enabled.
void TestHauptfenster::menueEintraege_data() {
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("kurz");
    QTest::addColumn<bool>("aktiv");

    // The helper turns plain C strings into one row. QKeySequence parses the shortcut string, so
    // "" gives an empty sequence, which matches an action that has no shortcut.
    const auto zeile = [](const char *name, const char *menue, const char *text, const char *kurz, bool aktiv) {
        QTest::newRow(name) << QString::fromUtf8(menue) << QString::fromUtf8(text)
                            << QKeySequence(QString::fromLatin1(kurz)) << aktiv;
    };
    zeile("UM_Neues", "&Spiel", "&Neues Spiel", "Ctrl+N", true);
    zeile("UM_SpielLaden", "&Spiel", "Spiel &laden...", "Ctrl+L", true);
    zeile("UM_Spielspeich", "&Spiel", "&Spiel speichern...", "Ctrl+S", true);
    zeile("UM_Name", "&Spiel", "Spielernamen &ändern", "", true);
    zeile("UM_Sdauer", "&Spiel", "Spiel&dauer ändern", "", true);
    zeile("UM_Karte", "&Spiel", "&Karte speichern unter...", "", true);
    zeile("UM_Beenden", "&Spiel", "&Beenden", "", true);
    zeile("UM_Einnahmen", "Innen&politik", "&Einnahmen einstellen", "", true);
    zeile("UM_Ausgaben", "Innen&politik", "&Ausgaben einstellen", "", true);
    zeile("UM_Landverkauf", "Innen&politik", "&Land verkaufen", "", true);
    zeile("UM_Ueberweisen", "Innen&politik", "&Geld überweisen", "", true);
    zeile("UM_Anleihen", "Innen&politik", "A&nleihen ausgeben", "", true);
    zeile("UM_Unabhaengigkeit", "Innen&politik", "&Unabhängigkeit für Provinz", "", true);
    zeile("UM_Handel", "&Außenpolitik", "&Handelsabkommen abschließen", "", true);
    zeile("UM_Handelinfo", "&Außenpolitik", "Handelsabkommen-&Info", "", true);
    zeile("UM_Krieg", "&Außenpolitik", "&Kriegserklärung", "", true);
    zeile("UM_Kriegsinfo", "&Außenpolitik", "Kriegs-I&nfo", "", true);
    zeile("UM_Frieden", "&Außenpolitik", "&Friedensvertrag", "", true);
    zeile("UM_Armee", "&Außenpolitik", "&Armee aufstellen", "", true);
    zeile("UM_Feldzug", "&Außenpolitik", "Feld&zug", "", true);
    zeile("UM_Entlassen", "&Außenpolitik", "Armee &entlassen", "", true);
    zeile("UM_Abkuerzungen", "&Informationen", "&Abkürzungen einblenden", "", true);
    zeile("UM_Machtbereich", "&Informationen", "&Machtbereich", "", true);
    zeile("UM_Report", "&Informationen", "&Jahres-Report", "F2", true);
    zeile("UM_Verlauf", "&Informationen", "&Verlauf", "F8", true);
    zeile("UM_Jahrbuch", "&Informationen", "Ja&hrbuch", "F3", true);
    zeile("UM_Bevoelkerung", "&Informationen", "&Bevölkerung", "", true);
    zeile("UM_Finanzen", "&Informationen", "&Finanzen", "", true);
    zeile("UM_Kontostand", "&Informationen", "&Kontostand", "", true);
    zeile("UM_Wirtschaft", "&Informationen", "&Wirtschaft", "", true);
    zeile("UM_Welt", "&Informationen", "Die W&elt", "F6", true);
    zeile("UM_Lage", "&Informationen", "La&ge des Reichs", "F7", true);
    zeile("UM_Berater", "&Informationen", "Be&rater", "F11", true);
    zeile("UM_Rundeneu", "Spiel&runde", "Nächste &Runde", "F4", true);
    zeile("UM_Topzeige", "&Top 10", "Top 10 &anzeigen", "F5", true);
    zeile("UM_Topdel", "&Top 10", "Top 10 &löschen", "", true);
    zeile("UM_Autosave", "&Optionen", "&Autosave beim Beenden", "", true);
    zeile("UM_Sound", "&Optionen", "&Sound abspielen", "", true);
    zeile("UM_Hilfe", "&Hilfe", "&Hilfe", "F1", true);
    zeile("UM_Ueber", "&Hilfe", "über dieses &Spiel", "F9", true);
    zeile("UM_Handbuch", "&Hilfe", "Hand&buch öffnen", "", true);
}

// Builds a fresh Form1 for each row and finds the action by the row tag. It then checks that the
// action's QObject parent is a QMenu carrying the expected title, text, shortcut and enabled
// state.
void TestHauptfenster::menueEintraege() {
    QFETCH(QString, menue);
    QFETCH(QString, text);
    QFETCH(QKeySequence, kurz);
    QFETCH(bool, aktiv);

    Form1 form;
    // The row tag is the action's object name, so renaming an action makes findChild return null
    // and fails the row here.
    auto *a = form.findChild<QAction *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(a != nullptr);
    // The action must have the menu itself as its parent, not merely be added to it. The final
    // check also requires the menu to list it among its actions.
    auto *m = qobject_cast<QMenu *>(a->parent());
    QVERIFY(m != nullptr);
    QCOMPARE(m->title(), menue);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), kurz);
    QCOMPARE(a->isEnabled(), aktiv);
    QVERIFY(m->actions().contains(a));
}

// Each row is tagged with a menu bar title, mnemonic included, and lists that menu's entries in
// display order.
void TestHauptfenster::menueAufbau_data() {
    QTest::addColumn<QStringList>("eintraege");  // "-" for a separator

    QTest::newRow("&Spiel") << QStringList{"&Neues Spiel",
                                           "Spiel &laden...",
                                           "&Spiel speichern...",
                                           "Spielernamen &ändern",
                                           "Spiel&dauer ändern",
                                           "-",
                                           "&Karte speichern unter...",
                                           "-",
                                           "&Beenden"};
    QTest::newRow("Innen&politik") << QStringList{
        "&Einnahmen einstellen", "&Ausgaben einstellen", "-", "&Land verkaufen",
        "&Geld überweisen",      "A&nleihen ausgeben",   "-", "&Unabhängigkeit für Provinz"};
    QTest::newRow("&Außenpolitik") << QStringList{"&Handelsabkommen abschließen",
                                                  "Handelsabkommen-&Info",
                                                  "-",
                                                  "&Kriegserklärung",
                                                  "Kriegs-I&nfo",
                                                  "&Friedensvertrag",
                                                  "-",
                                                  "&Armee aufstellen",
                                                  "Feld&zug",
                                                  "Armee &entlassen"};
    // The Informationen menu begins with the Länder submenu, whose entry text is the submenu's
    // title; laenderMenue checks the submenu's content.
    QTest::newRow("&Informationen") << QStringList{"&Länder",
                                                   "&Abkürzungen einblenden",
                                                   "&Machtbereich",
                                                   "-",
                                                   "&Jahres-Report",
                                                   "&Verlauf",
                                                   "Ja&hrbuch",
                                                   "-",
                                                   "&Bevölkerung",
                                                   "&Finanzen",
                                                   "&Kontostand",
                                                   "&Wirtschaft",
                                                   "-",
                                                   "Die W&elt",
                                                   "La&ge des Reichs",
                                                   "Be&rater"};
    QTest::newRow("Spiel&runde") << QStringList{"Nächste &Runde"};
    QTest::newRow("&Top 10") << QStringList{"Top 10 &anzeigen", "Top 10 &löschen"};
    QTest::newRow("&Optionen") << QStringList{"&Autosave beim Beenden", "&Sound abspielen"};
    QTest::newRow("&Hilfe") << QStringList{"&Hilfe", "über dieses &Spiel", "Hand&buch öffnen"};
}

// Reads the whole menu bar in every row, then compares the entries of the one menu whose title
// equals the row tag.
void TestHauptfenster::menueAufbau() {
    QFETCH(QStringList, eintraege);

    Form1 form;
    const QString titel = QString::fromUtf8(QTest::currentDataTag());
    QStringList leiste;
    QMenu *menue = nullptr;
    // One pass records the order of the bar titles and also picks the menu whose action text
    // equals the tag; if a title appeared twice, the last one would be picked.
    for (QAction *a : form.menuBar()->actions()) {
        leiste << a->text();
        if (a->text() == titel) menue = a->menu();
    }
    // The full bar order is checked in every row, so reordering the menus fails all eight rows at
    // once.
    QCOMPARE(leiste, (QStringList{"&Spiel", "Innen&politik", "&Außenpolitik", "&Informationen", "Spiel&runde",
                                  "&Top 10", "&Optionen", "&Hilfe"}));
    QVERIFY(menue != nullptr);
    QStringList gefunden;
    // A submenu entry compares by its action text, so the Länder submenu counts as "&Länder".
    for (QAction *a : menue->actions()) gefunden << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(gefunden, eintraege);
}

// The countries submenu must hold 18 enabled entries, sorted by German name with Ä placed as A, so
// Ägypten comes first.
void TestHauptfenster::laenderMenue() {
    Form1 form;
    auto *laender = kind<QMenu>(form, "UM_Laender");
    QVERIFY(laender != nullptr);
    QCOMPARE(laender->title(), QStringLiteral("&Länder"));
    QStringList namen;
    for (QAction *a : laender->actions()) {
        namen << a->text();
        QVERIFY2(a->isEnabled(), qPrintable(a->text()));
    }
    QCOMPARE(namen, (QStringList{"Ägypten", "Arabien", "Armenien", "Assyrien", "Babylonien", "Baktrien", "Hethitien",
                                 "Kilikien", "Medien", "Mesopotamien", "Nabatäa", "Palästina", "Parthien", "Persien",
                                 "Phönikien", "Saba", "Syrien", "Zypern"}));
    // Each entry knows its land.
    QCOMPARE(laender->actions().first()->objectName(), QStringLiteral("UM_Land_EG"));
    // Only the first and last object names are pinned; the entries in between are checked by text
    // alone.
    QCOMPARE(laender->actions().last()->objectName(), QStringLiteral("UM_Land_ZY"));
}

// The order of the rows fixes each key's place on the toolbar. The loop numbers them 0 to 13, so
// "lad" is position 0 and "exi" position 13. The third column names the menu action whose enabled
// state the button must follow.
void TestHauptfenster::toolbarEintraege_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tipp");
    QTest::addColumn<QString>("ziel");

    const char *zeilen[][3] = {{"lad", "Spiel laden", "UM_SpielLaden"},
                               {"spe", "Spiel speichern", "UM_Spielspeich"},
                               {"neu", "Neues Spiel starten", "UM_Neues"},
                               {"rep", "Jahres-Report öffnen", "UM_Report"},
                               {"ver", "Verlauf des Reiches", "UM_Verlauf"},
                               {"bev", "Bevölkerungs-Informationen", "UM_Bevoelkerung"},
                               {"fin", "Finanz-Informationen", "UM_Finanzen"},
                               {"wir", "Wirtschafts-Informationen", "UM_Wirtschaft"},
                               {"kon", "Kontostand-Informationen", "UM_Kontostand"},
                               {"mac", "Mein Machtbereich", "UM_Machtbereich"},
                               {"ein", "Einnahmen einstellen", "UM_Einnahmen"},
                               {"aus", "Ausgaben einstellen", "UM_Ausgaben"},
                               {"hil", "Hilfe öffnen", "UM_Hilfe"},
                               {"exi", "Spiel beenden", "UM_Beenden"}};
    int position = 0;
    for (const auto &z : zeilen) {
        QTest::newRow(z[0]) << position++ << QString::fromUtf8(z[1]) << QString::fromLatin1(z[2]);
    }
}

// Every row checks the toolbar as a whole: vertical, docked left, fourteen buttons. It then checks
// the button at the row's position against its key, tooltip, icon and menu entry.
void TestHauptfenster::toolbarEintraege() {
    QFETCH(int, position);
    QFETCH(QString, tipp);
    QFETCH(QString, ziel);

    Form1 form;
    auto *leiste = kind<QToolBar>(form, "Toolbar1");
    QVERIFY(leiste != nullptr);
    QCOMPARE(leiste->orientation(), Qt::Vertical);
    QCOMPARE(form.toolBarArea(leiste), Qt::LeftToolBarArea);
    // Fourteen equals the number of rows, so adding a button without adding a row fails every row
    // here.
    QCOMPARE(leiste->actions().size(), 14);

    QAction *knopf = leiste->actions().at(position);
    // The toolbar action carries its key in data(). toolbarLoestAus and reportZeigtDiesesJahr find
    // their button by comparing this data() string with their key.
    QCOMPARE(knopf->data().toString(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(knopf->toolTip(), tipp);
    QVERIFY(!knopf->icon().isNull());
    auto *menueEintrag = form.findChild<QAction *>(ziel);
    QVERIFY(menueEintrag != nullptr);
    QCOMPARE(knopf->isEnabled(), menueEintrag->isEnabled());
    // The toolbar follows its menu entry when later work switches it.
    menueEintrag->setEnabled(!menueEintrag->isEnabled());
    // Comparing again after toggling the menu action shows the button is tied to the menu entry's
    // enabled state.
    QCOMPARE(knopf->isEnabled(), menueEintrag->isEnabled());
}

// Each row is a toolbar key. The other columns say what one click on that key must bring: a
// question box with a given title (which gets answered No), the report window, or a file URL
// handed to the desktop.
void TestHauptfenster::toolbarLoestAus_data() {
    QTest::addColumn<QString>("frage");  // title of the question that must come, "" for none
    QTest::addColumn<bool>("report");    // the report window opens
    QTest::addColumn<QString>("datei");  // document handed to the desktop

    // "neu" asks before discarding the game and "exi" asks before quitting. Answering No must
    // leave the main window visible, which the last check of the test requires.
    QTest::newRow("neu") << "Keltosar" << false << "";
    QTest::newRow("rep") << "" << true << "";
    // "hil" must produce no question, no report and no URL, because no help file is written into
    // the working directory here.
    QTest::newRow("hil") << "" << false << "";
    QTest::newRow("exi") << QStringLiteral("Und Tschüß!") << false << "";
}

// Clicks the real toolbar button for the row's key, then checks which boxes were seen, whether a
// report exists and which URLs were handed on.
void TestHauptfenster::toolbarLoestAus() {
    QFETCH(QString, frage);
    QFETCH(bool, report);
    QFETCH(QString, datei);

    Arbeitsverzeichnis ordner;
    // The catcher gathers URLs of the file scheme that the form hands on; the test reads them back
    // from faenger.urls.
    testhilfe::UrlFaenger faenger({QStringLiteral("file")});
    Form1 form;
    spielBereit(form);
    form.show();
    auto *leiste = kind<QToolBar>(form, "Toolbar1");
    QAction *knopf = nullptr;
    for (QAction *a : leiste->actions())
        if (a->data().toString() == QString::fromLatin1(QTest::currentDataTag())) knopf = a;
    QVERIFY(knopf != nullptr);

    // A row only queues an answer when it expects a question. Any other modal box counts as
    // unexpected, and the check on unerwartet() fails on it.
    std::vector<ModalRoboter::Aktion> antworten;
    if (!frage.isEmpty()) antworten.push_back(testhilfe::knopf(QMessageBox::No));
    ModalRoboter roboter(antworten);
    // Clicking the actual QToolButton runs the player's path through the toolbar rather than
    // triggering the QAction directly.
    auto *werkzeug = qobject_cast<QToolButton *>(leiste->widgetForAction(knopf));
    QVERIFY(werkzeug != nullptr);
    werkzeug->click();
    // The short wait lets queued events run, so windows opened or URLs handed on through the event
    // loop are in place before the checks.
    QTest::qWait(30);

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen().empty(), frage.isEmpty());
    if (!frage.isEmpty()) QCOMPARE(roboter.gesehen()[0].titel, frage);
    QCOMPARE(form.report() != nullptr, report);
    if (datei.isEmpty()) {
        QVERIFY(faenger.urls.isEmpty());
    } else {
        QCOMPARE(faenger.urls, QList<QUrl>{QUrl::fromLocalFile(ordner.pfad(datei))});
    }
    QVERIFY(form.isVisible());
}

// toolbarKlick takes a key string, and a string that matches no key must have no effect: no action
// fires, no box appears and no report opens.
void TestHauptfenster::toolbarOhneZiel() {
    Form1 form;
    spielBereit(form);
    int ausgeloest = 0;
    // Every QAction of the form gets a counter, so a wrong match that triggers any action, whether
    // in a menu or on the toolbar, is caught.
    for (QAction *a : form.findChildren<QAction *>())
        connect(a, &QAction::triggered, &form, [&ausgeloest] { ++ausgeloest; });
    // No answers are queued, so any box raised by one of the keys would be recorded in gesehen().
    ModalRoboter roboter;
    // Unknown keys: the key must match exactly.
    for (const char *schluessel : {"xyz", "", "LAD", "neu ", "mac "})
        form.toolbarKlick(QString::fromLatin1(schluessel));
    QTest::qWait(30);
    QCOMPARE(ausgeloest, 0);
    QVERIFY(roboter.gesehen().empty());
    QCOMPARE(form.report(), nullptr);
}

// spielBereit sets up a game whose labels show year 1700 v. Chr., player name Tester and score
// 500; this test checks those labels and the fixed controls around them.
void TestHauptfenster::bedienelemente() {
    Form1 form;
    spielBereit(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Keltosar - Version 0.1.0"));
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);

    auto *picture1 = kind<QWidget>(form, "Picture1");
    // The map area keeps a fixed size of 498 by 420 pixels.
    QCOMPARE(picture1->size(), QSize(498, 420));
    QVERIFY(!picture1->accessibleName().isEmpty());

    auto *check1 = kind<QCheckBox>(form, "Check1");
    QCOMPARE(check1->text(), QStringLiteral("Abkürzungen einblenden"));
    QCOMPARE(check1->toolTip(), QStringLiteral("Landesabkürzungen in der Karte anzeigen"));

    QCOMPARE(beschriftung(form, "Label1"), QStringLiteral("Jahr: 1700 v. Chr."));
    QCOMPARE(kind<QLabel>(form, "Label1")->toolTip(), QStringLiteral("Anzeigebox Jahr"));
    QCOMPARE(beschriftung(form, "Label2"), QStringLiteral("Der Schatzkanzler ist: Tester"));
    QCOMPARE(beschriftung(form, "LabelB"), QStringLiteral("Score:"));
    QCOMPARE(beschriftung(form, "Label3"), QStringLiteral("500"));
    QCOMPARE(kind<QLabel>(form, "Label3")->toolTip(), QStringLiteral("Anzeigebox Score"));

    auto *command2 = kind<QPushButton>(form, "Command2");
    QCOMPARE(testhilfe::knopfText(command2), QStringLiteral("Nächste Runde"));
    QCOMPARE(command2->toolTip(), QStringLiteral("1 Jahr weiterspielen"));
    QVERIFY(command2->font().bold());

    // The geometry checks need a shown, exposed window, because widgets get their final positions
    // only after layout.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *line1 = kind<QWidget>(form, "Line1");
    // Line1 lies fully above the next-round button and shares its left edge with Label1.
    QVERIFY(line1->geometry().bottom() < command2->geometry().top());
    QCOMPARE(line1->x(), kind<QLabel>(form, "Label1")->x());
}

// There is one row per button, in index order 1 to 18. The tag is the button's text, which is the
// abbreviation, and the tooltip is the land's name. Both arrays must stay parallel: kuerzel[i-1]
// and namen[i-1] describe Button i.
void TestHauptfenster::landKnoepfe_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("tipp");
    const char *namen[] = {"Arabien",   "Armenien",  "Assyrien", "Babylon",      "Baktrien", "Ägypten",
                           "Hethitien", "Kilikien",  "Medien",   "Mesopotamien", "Nabatäa",  "Palästina",
                           "Persien",   "Phönikien", "Parthien", "Saba",         "Syrien",   "Zypern"};
    const char *kuerzel[] = {"AB", "AR", "AS", "BA", "BK", "EG", "HT", "KI", "ME",
                             "MS", "NA", "PA", "PE", "PH", "PT", "SA", "SY", "ZY"};
    for (int i = 1; i <= 18; ++i) QTest::newRow(kuerzel[i - 1]) << i << QString::fromUtf8(namen[i - 1]);
}

// Finds Button<index> by object name on the shown window and checks its text, tooltip, bold font
// and enabled state. It then checks its place in the grid against the other buttons.
void TestHauptfenster::landKnoepfe() {
    QFETCH(int, index);
    QFETCH(QString, tipp);

    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto knopfNr = [&form](int i) { return form.findChild<QPushButton *>(QStringLiteral("Button%1").arg(i)); };
    QPushButton *knopf = knopfNr(index);
    QVERIFY(knopf != nullptr);
    QCOMPARE(knopf->text(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(knopf->toolTip(), tipp);
    // Only the button whose index equals kBabylonien has a bold font.
    QCOMPARE(knopf->font().bold(), index == kBabylonien);
    QVERIFY(knopf->isEnabled());
    QVERIFY(!knopf->accessibleName().isEmpty());

    // Three columns, six rows, in index order row by row.
    const int zeile = (index - 1) / 3;
    const int spalte = (index - 1) % 3;
    QCOMPARE(knopf->x(), knopfNr(spalte + 1)->x());
    QCOMPARE(knopf->y(), knopfNr(zeile * 3 + 1)->y());
    // The first row fixes the column order from left to right. The loop then requires each row's
    // first button to lie below the one before it: for r = 1 it compares Button4 with Button1, and
    // for r = 5 Button16 with Button13.
    QVERIFY(knopfNr(1)->x() < knopfNr(2)->x() && knopfNr(2)->x() < knopfNr(3)->x());
    for (int r = 1; r < 6; ++r) QVERIFY(knopfNr(r * 3 + 1)->y() > knopfNr(r * 3 - 2)->y());
    // The whole grid ends above the next-round button.
    QVERIFY(knopfNr(18)->geometry().bottom() < kind<QPushButton>(form, "Command2")->y());
}

// A width of 0 means no resize, so the window keeps the size its layout gave it.
void TestHauptfenster::blockBleibtZentriert_data() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::newRow("entworfene Größe") << 0 << 0;
    QTest::newRow("breiter") << 1200 << 800;
    QTest::newRow("groß wie maximiert") << 1920 << 1050;
}

// Resizes the shown window and checks two things: the block made of map and right column stays
// centred in the central area, and the map does not move vertically.
void TestHauptfenster::blockBleibtZentriert() {
    QFETCH(int, breite);
    QFETCH(int, hoehe);

    Form1 form;
    spielBereit(form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *picture1 = kind<QWidget>(form, "Picture1");
    auto *label1 = kind<QWidget>(form, "Label1");
    // The map's top edge in form coordinates is taken before any resize, to compare with after the
    // layout has adapted.
    const int karteObenVorher = picture1->mapTo(&form, QPoint(0, 0)).y();
    if (breite > 0) {
        form.resize(breite, hoehe);
        // QTRY_COMPARE keeps processing events until the width matches, because the window system
        // may apply the resize later.
        QTRY_COMPARE(form.width(), breite);
    }
    QWidget *flaeche = form.centralWidget();
    // The central area takes the form's width minus the toolbar. Waiting for this ensures the
    // layout has run before any position is read.
    QTRY_COMPARE(flaeche->width(), form.width() - kind<QToolBar>(form, "Toolbar1")->width());

    const int links = picture1->mapTo(flaeche, QPoint(0, 0)).x();
    const int rechts = kind<QWidget>(form, "RechteSpalte")->geometry().right();
    // The block runs from the map's left edge to the right column's right edge, and its midpoint
    // must lie within 2 pixels of the central area's centre. For example, links 100, rechts 700
    // and width 800 give (100 + 700) / 2 = 400 against 800 / 2 = 400, which passes.
    QVERIFY2(std::abs((links + rechts) / 2 - flaeche->width() / 2) <= 2,
             qPrintable(QStringLiteral("%1..%2 in %3").arg(links).arg(rechts).arg(flaeche->width())));
    // Label1 must start right of the map, so the labels stay in their column beside it.
    QVERIFY(label1->mapTo(flaeche, QPoint(0, 0)).x() > links + picture1->width());
    // Only the left edges move.
    QCOMPARE(picture1->mapTo(&form, QPoint(0, 0)).y(), karteObenVorher);
}

// Each row sets both option flags, answers the question Yes or No, and gives the flags and
// Kelto.ini bytes expected afterwards. The checks in the test tie Flag01 to the Autosave entry and
// Flag02 to the Sound entry, with -1 meaning on and 0 off.
void TestHauptfenster::optionen_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<int>("flag01");
    QTest::addColumn<int>("flag02");
    QTest::addColumn<bool>("ja");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("frage");
    QTest::addColumn<int>("flag01Danach");
    QTest::addColumn<int>("flag02Danach");
    QTest::addColumn<QByteArray>("datei");  // empty: no file written

    const QString einschalten =
        QStringLiteral("  Möchten Sie das Abspielen des Sounds     \n  zu Spielbeginn einschalten?");
    const QString ausschalten =
        QStringLiteral("  Möchten Sie das Abspielen des Sounds     \n  zu Spielbeginn ausschalten?");
    const QString aktivieren =
        QStringLiteral("  Möchten Sie die Autosave-Funktion\n  beim Beenden des Programms aktivieren?     ");
    const QString abschalten =
        QStringLiteral("  Möchten Sie die Autosave-Funktion\n  beim Beenden des Programms ausschalten?     ");

    // For "Sound ein", Flag02 goes from 0 to -1 while Flag01 stays 0. The file therefore holds
    // "0\r\n-1\r\n": Flag01 on the first line and Flag02 on the second, each ending in CR LF.
    QTest::newRow("Sound ein") << "UM_Sound" << 0 << 0 << true << "Sound-Wiedergabe" << einschalten << 0 << -1
                               << QByteArray("0\r\n-1\r\n");
    QTest::newRow("Sound aus") << "UM_Sound" << -1 << -1 << true << "Sound-Wiedergabe" << ausschalten << -1 << 0
                               << QByteArray("-1\r\n0\r\n");
    // The question follows the current value of Flag02, so -1 asks to switch off. A No answer
    // changes no flag and writes no file, which the empty byte array stands for.
    QTest::newRow("Sound, Nein") << "UM_Sound" << 0 << -1 << false << "Sound-Wiedergabe" << ausschalten << 0 << -1
                                 << QByteArray();
    // Autosave works the same way on Flag01: a value of 0 asks to activate, and Yes turns both the
    // flag and the checkmark on.
    QTest::newRow("Autosave ein") << "UM_Autosave" << 0 << -1 << true << "Autosave" << aktivieren << -1 << -1
                                  << QByteArray("-1\r\n-1\r\n");
    QTest::newRow("Autosave aus") << "UM_Autosave" << -1 << 0 << true << "Autosave" << abschalten << 0 << 0
                                  << QByteArray("0\r\n0\r\n");
    QTest::newRow("Autosave, Nein") << "UM_Autosave" << 0 << 0 << false << "Autosave" << aktivieren << 0 << 0
                                    << QByteArray();
}

// Triggers the option action with the flags set as in the row. It checks the single question box,
// the flags and checkmarks afterwards, and the contents of Kelto.ini.
void TestHauptfenster::optionen() {
    QFETCH(QString, eintrag);
    QFETCH(int, flag01);
    QFETCH(int, flag02);
    QFETCH(bool, ja);
    QFETCH(QString, titel);
    QFETCH(QString, frage);
    QFETCH(int, flag01Danach);
    QFETCH(int, flag02Danach);
    QFETCH(QByteArray, datei);

    Arbeitsverzeichnis ordner;
    Form1 form;
    spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Flag01 = static_cast<int16_t>(flag01);
    s.Flag02 = static_cast<int16_t>(flag02);
    // optionenAnzeigen is called after the flags are set and before the action fires.
    form.optionenAnzeigen();

    // One answer is queued, Yes or No, for the one question box the action must show.
    ModalRoboter roboter({testhilfe::knopf(ja ? QMessageBox::Yes : QMessageBox::No)});
    form.findChild<QAction *>(eintrag)->trigger();

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), 1U);
    const Gesehen &g = roboter.gesehen()[0];
    QCOMPARE(g.titel, titel);
    QCOMPARE(g.text, frage);
    QCOMPARE(g.symbol, QMessageBox::Question);
    QCOMPARE(g.knoepfe, QMessageBox::Yes | QMessageBox::No);

    QCOMPARE(int(s.Flag01), flag01Danach);
    QCOMPARE(int(s.Flag02), flag02Danach);
    // Each checkmark must agree with its flag after the answer: checked exactly when the flag is
    // -1.
    QCOMPARE(kind<QAction>(form, "UM_Autosave")->isChecked(), flag01Danach == -1);
    QCOMPARE(kind<QAction>(form, "UM_Sound")->isChecked(), flag02Danach == -1);
    // Kelto.ini exists exactly when the row expects content, and its bytes must match that
    // content.
    QCOMPARE(ordner.gibt(QStringLiteral("Kelto.ini")), !datei.isEmpty());
    QCOMPARE(ordner.lesen(QStringLiteral("Kelto.ini")), datei);
}

// Each row gives the text typed into the name dialog, whether the dialog is confirmed, the name
// expected afterwards, and whether an appointment paragraph is added to the report.
void TestHauptfenster::spielernameAendern_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("absatz");  // the appointment is written into the report

    // Leading blanks are dropped and the comma and quote are removed, giving "Ninurta".
    QTest::newRow("Blanks vorn, Komma abgewiesen") << "  Nin,ur\"ta" << true << "Ninurta" << true;
    // Only the first 18 characters are kept: "Nebukadnezar von B" is 12 + 1 + 3 + 1 + 1 = 18
    // characters.
    QTest::newRow("zu lang") << "Nebukadnezar von Babylon!" << true << "Nebukadnezar von B" << true;
    // Blanks alone become an empty name but still write the report paragraph, whereas the empty
    // entry in the next row leaves both name and report unchanged.
    QTest::newRow("nur Blanks") << "   " << true << "" << true;
    QTest::newRow("leer") << "" << true << "Tester" << false;
    // Cancelling keeps the old name even though text was typed.
    QTest::newRow("abgebrochen") << "Marduk" << false << "Tester" << false;
}

void TestHauptfenster::spielernameAendern() {
    QFETCH(QString, getippt);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(bool, absatz);

    Form1 form;
    spielBereit(form);
    // The report text is copied before the action, so rows without a paragraph can show the report
    // is byte for byte unchanged.
    const std::string berichtVorher = form.spielstand().Reporter.text();
    QString feldInhalt;
    // The one dialog is handled in steps: type into it, read its line edit, then close it.
    ModalRoboter roboter({testhilfe::folge({
        testhilfe::tippeInsFeld(getippt),
        testhilfe::pruefe([&feldInhalt](QWidget *w) { feldInhalt = w->findChild<QLineEdit *>()->text(); }),
        [ok](QWidget *w) {
            auto *dialog = qobject_cast<QDialog *>(w);
            // Accept or reject is posted through a zero timer with the dialog as context object,
            // so it runs from the dialog's own event loop after the earlier steps have returned.
            QTimer::singleShot(0, dialog, [dialog, ok] { ok ? dialog->accept() : dialog->reject(); });
        },
    })});
    kind<QAction>(form, "UM_Name")->trigger();

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen().size(), 1U);
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Spielernamen ändern"));
    // The field is read right after typing, so the line edit must already keep out comma and quote
    // as they are typed, not only when the name is stored.
    QVERIFY(!feldInhalt.contains(QLatin1Char(',')) && !feldInhalt.contains(QLatin1Char('"')));
    QCOMPARE(QString::fromStdString(form.spielstand().Spielername), name);
    QCOMPARE(beschriftung(form, "Label2"), "Der Schatzkanzler ist: " + name);
    const QString bericht = QString::fromStdString(form.spielstand().Reporter.text());
    if (absatz) {
        // The appointment paragraph opens the report, placed in front of the earlier text.
        QVERIFY(bericht.startsWith(name + " wird für 100 Jahre zum Schatzkanzler von Babylonien ernannt."));
    } else {
        QCOMPARE(form.spielstand().Reporter.text(), berichtVorher);
    }
}

// Both rows name an action that must refuse to run once the game is lost, along with the
// information box it shows in its place.
void TestHauptfenster::verweigertImVerlorenenSpiel_data() {
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("text");

    QTest::newRow("Spielername") << "UM_Name" << QStringLiteral("Spielername ändern")
                                 << QStringLiteral(
                                        "  Dieses Spiel wurde als verloren beendet.\n"
                                        "  Der Spielername kann daher nicht geändert werden.   ");
    QTest::newRow("Spieldauer") << "UM_Sdauer" << QStringLiteral("Spieldauer ändern")
                                << QStringLiteral(
                                       "  Dieses Spiel wurde als verloren beendet.\n"
                                       "  Die Spieldauer kann daher nicht geändert werden.   ");
}

void TestHauptfenster::verweigertImVerlorenenSpiel() {
    QFETCH(QString, eintrag);
    QFETCH(QString, titel);
    QFETCH(QString, text);

    Form1 form;
    // spielBereit takes a name, a year and a game length. Setting SpielLaeuft to kAus afterwards
    // is what the rows treat as a lost game.
    spielBereit(form, "Tester", 1650, 100);
    form.spielstand().SpielLaeuft = kAus;
    // One Ok answer is queued for the information box; if an editing dialog followed, unerwartet()
    // would count it.
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    form.findChild<QAction *>(eintrag)->trigger();
    QTest::qWait(30);

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen().size(), 1U);
    const Gesehen &g = roboter.gesehen()[0];
    QCOMPARE(g.titel, titel);
    QCOMPARE(g.text, text);
    QCOMPARE(g.symbol, QMessageBox::Information);
    QCOMPARE(g.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Name and game length keep the values spielBereit gave them.
    QCOMPARE(form.spielstand().Spielername, std::string("Tester"));
    QCOMPARE(form.spielstand().Spieldauer, 100);
}

// option is the number of the radio button OptionN to click before pressing the button named in
// knopf; going by the row names, Command1 confirms and Command2 cancels.
void TestHauptfenster::spieldauerUeberMenue_data() {
    QTest::addColumn<int>("option");  // clicked before the button, 0 for none
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("dauer");

    // With no option clicked, confirming takes the dialog's proposed value, which this row expects
    // to be 500.
    QTest::newRow("OK nimmt den Vorschlag") << 0 << "Command1" << 500;
    QTest::newRow("1000 gewählt") << 4 << "Command1" << 1000;
    // Cancelling keeps 250 even though Option4 was clicked first.
    QTest::newRow("Abbrechen") << 4 << "Command2" << 250;
}

void TestHauptfenster::spieldauerUeberMenue() {
    QFETCH(int, option);
    QFETCH(QString, knopf);
    QFETCH(int, dauer);

    Form1 form;
    spielBereit(form, "Tester", 1500, 250);
    const std::string berichtVorher = form.spielstand().Reporter.text();
    std::vector<ModalRoboter::Aktion> schritte;
    if (option > 0)
        schritte.push_back(
            [option](QWidget *w) { w->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(option))->click(); });
    schritte.push_back(testhilfe::klicke(knopf));
    ModalRoboter roboter({testhilfe::folge(schritte)});
    kind<QAction>(form, "UM_Sdauer")->trigger();

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Spieldau"));
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Spieldauer ändern"));
    QCOMPARE(form.spielstand().Spieldauer, dauer);
    // A length of 250 marks the cancel row, because spielBereit set 250. Only a change adds the
    // paragraph "Tester hat die Spieldauer auf N Jahre geändert." followed by an empty line in CR
    // LF.
    if (dauer == 250) {
        QCOMPARE(form.spielstand().Reporter.text(), berichtVorher);
    } else {
        QVERIFY(QString::fromStdString(form.spielstand().Reporter.text())
                    .startsWith(QStringLiteral("Tester hat die Spieldauer auf %1 Jahre geändert.\r\n\r\n").arg(dauer)));
    }
}

// Each row gives the answer to the abandon question, whether the game is already lost, and whether
// the sound flag Flag02 is on.
void TestHauptfenster::neuesSpiel_data() {
    QTest::addColumn<bool>("ja");
    QTest::addColumn<bool>("verloren");
    QTest::addColumn<bool>("sound");

    QTest::newRow("Nein") << false << false << true;
    QTest::newRow("Ja") << true << false << false;
    QTest::newRow("Ja, mit Sound") << true << false << true;
    // A lost game still asks before starting over.
    QTest::newRow("Ja im verlorenen Spiel") << true << true << false;
}

void TestHauptfenster::neuesSpiel() {
    QFETCH(bool, ja);
    QFETCH(bool, verloren);
    QFETCH(bool, sound);

    Arbeitsverzeichnis ordner;
    // A small wave file named Keltosar.wav is written into the working directory for the start
    // sound to read.
    ordner.schreiben(QStringLiteral("Keltosar.wav"), testhilfe::kleineWelle());
    Form1 form;
    spielBereit(form, "Tester", 1650, 100);
    Spielstand &s = form.spielstand();
    // Score and checkbox are set to values a new game must reset. The No row shows they survive,
    // and the Yes rows show they are replaced.
    s.Score = 1234;
    s.Flag02 = sound ? kAn : kAus;
    if (verloren) s.SpielLaeuft = kAus;
    auto *check1 = kind<QCheckBox>(form, "Check1");
    check1->setChecked(true);
    form.show();

    // A Yes answer queues a second action for the new-game dialog: type Enlil into Text1, click
    // Option2, then press Command1.
    std::vector<ModalRoboter::Aktion> antworten{testhilfe::knopf(ja ? QMessageBox::Yes : QMessageBox::No)};
    if (ja)
        antworten.push_back(testhilfe::folge({
            testhilfe::tippe(QStringLiteral("Text1"), QStringLiteral("Enlil")),
            [](QWidget *w) { w->findChild<QRadioButton *>(QStringLiteral("Option2"))->click(); },
            testhilfe::klicke(QStringLiteral("Command1")),
        }));
    ModalRoboter roboter(antworten);
    kind<QAction>(form, "UM_Neues")->trigger();

    QVERIFY(roboter.alleBeantwortet());
    const Gesehen &frage = roboter.gesehen()[0];
    QCOMPARE(frage.titel, QStringLiteral("Keltosar"));
    QCOMPARE(frage.text, QStringLiteral("  Soll dieses Spiel tatsächlich abgebrochen und     \n"
                                        "  ein neues Spiel gestartet werden?"));
    QCOMPARE(frage.symbol, QMessageBox::Question);
    QCOMPARE(frage.knoepfe, QMessageBox::Yes | QMessageBox::No);

    // On No, exactly one box is seen, year, score and checkbox keep their values, and the start
    // sound never starts.
    if (!ja) {
        QCOMPARE(roboter.gesehen().size(), 1U);
        QCOMPARE(s.Jahr, int16_t{1650});
        QCOMPARE(s.Score, 1234);
        QVERIFY(check1->isChecked());
        QCOMPARE(form.startSound().gestartet(), 0);
        return;
    }
    // The second modal seen must be of class Splash. Afterwards the state holds year 1700, the
    // length the row expects after Option2 (250), name Enlil and a running game.
    QCOMPARE(roboter.gesehen()[1].klasse, QStringLiteral("Splash"));
    QCOMPARE(s.Jahr, int16_t{1700});
    QCOMPARE(s.Spieldauer, 250);
    QCOMPARE(s.Spielername, std::string("Enlil"));
    QCOMPARE(s.SpielLaeuft, kAn);
    QCOMPARE(beschriftung(form, "Label1"), QStringLiteral("Jahr: 1700 v. Chr."));
    QCOMPARE(beschriftung(form, "Label2"), QStringLiteral("Der Schatzkanzler ist: Enlil"));
    QCOMPARE(beschriftung(form, "Label3"), QStringLiteral("500"));
    QVERIFY(!check1->isChecked());
    // After the new game, keyboard focus rests on the next-round button.
    QCOMPARE(form.focusWidget(), kind<QWidget>(form, "Command2"));
    // The sound is started once only when Flag02 is on. gelesen is awaited with QTRY because
    // reading may finish after the start.
    QCOMPARE(form.startSound().gestartet(), sound ? 1 : 0);
    QTRY_VERIFY(form.startSound().gelesen());
}

// Each row names one of three ways to end a turn: the button, the menu action or the F4 key.
void TestHauptfenster::naechsteRunde_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Knopf") << "Command2";
    QTest::newRow("Menü") << "UM_Rundeneu";
    QTest::newRow("F4") << "F4";
}

void TestHauptfenster::naechsteRunde() {
    QFETCH(QString, weg);

    Form1 form;
    spielBereit(form);
    zeigen(form);
    // Whatever the year brings in message boxes is simply acknowledged.
    ModalRoboter roboter;
    if (weg == "Command2") {
        QTest::mouseClick(kind<QPushButton>(form, "Command2"), Qt::LeftButton);
    } else if (weg == "UM_Rundeneu") {
        kind<QAction>(form, "UM_Rundeneu")->trigger();
    } else {
        QTest::keyClick(&form, Qt::Key_F4);
    }

    const Spielstand &s = form.spielstand();
    // One turn moves the year on by one, from 1700 to 1699.
    QCOMPARE(s.Jahr, int16_t{1699});
    QCOMPARE(beschriftung(form, "Label1"), QStringLiteral("Jahr: 1699 v. Chr."));
    // The score label shows whatever score the turn produced.
    QCOMPARE(beschriftung(form, "Label3"), QString::number(s.Score));
    QCOMPARE(beschriftung(form, "Label2"), QStringLiteral("Der Schatzkanzler ist: Tester"));
    QVERIFY(
        QString::fromStdString(s.Reporter.text()).contains(QStringLiteral("Jahres-Report des Jahres 1699 v. Chr.")));
    // The busy pointer is gone when the turn is over.
    QCOMPARE(form.cursor().shape(), Qt::ArrowCursor);
}

// With year 1600 and length 100, the turn is refused. An information box announces the end of the
// game and the year stays at 1600.
void TestHauptfenster::naechsteRundeAmSpielende() {
    Form1 form;
    spielBereit(form, "Tester", 1600, 100);
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Ok)});
    kind<QPushButton>(form, "Command2")->click();

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Spielende !"));
    QCOMPARE(roboter.gesehen()[0].symbol, QMessageBox::Information);
    QVERIFY(roboter.gesehen()[0].text.contains(QStringLiteral("   Nach 100 Jahren endet dieses Spiel.   ")));
    QCOMPARE(form.spielstand().Jahr, int16_t{1600});
    QCOMPARE(beschriftung(form, "Label1"), QStringLiteral("Jahr: 1600 v. Chr."));
}

// In a lost game, clicking next round shows the Verloren dialog instead of playing a turn.
void TestHauptfenster::naechsteRundeVerloren() {
    Form1 form;
    spielBereit(form, "Tester", 1650, 100);
    Spielstand &s = form.spielstand();
    s.SpielLaeuft = kAus;
    // BankrottZaehler is 0 before the click, yet the dialog's Label1 must still begin with the
    // text about three bankruptcies.
    s.BankrottZaehler = 0;
    QString text;
    ModalRoboter roboter({testhilfe::folge({
        testhilfe::pruefe([&text](QWidget *w) { text = w->findChild<QLabel *>(QStringLiteral("Label1"))->text(); }),
        testhilfe::klicke(QStringLiteral("Command1")),
    })});
    kind<QPushButton>(form, "Command2")->click();

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.gesehen()[0].klasse, QStringLiteral("Verloren"));
    QCOMPARE(roboter.gesehen()[0].titel, QStringLiteral("Spiel verloren"));
    QVERIFY(text.startsWith(QStringLiteral("Dreimal Staatsbankrott in nur einem Jahrhundert!\n\n")));
    // After the dialog the score is -400, shown in Label3, and the year stays 1650.
    QCOMPARE(s.Score, -400);
    QCOMPARE(beschriftung(form, "Label3"), QStringLiteral("-400"));
    QCOMPARE(s.Jahr, int16_t{1650});
}

// Answering No to the quit question leaves the window visible, emits no beendet and leaves
// Supersav at kAus.
void TestHauptfenster::beendenNein() {
    Form1 form;
    spielBereit(form);
    form.show();
    QSignalSpy beendet(&form, &Form1::beendet);
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::No)});
    kind<QAction>(form, "UM_Beenden")->trigger();

    QVERIFY(roboter.alleBeantwortet());
    const Gesehen &g = roboter.gesehen()[0];
    QCOMPARE(g.titel, QStringLiteral("Und Tschüß!"));
    QCOMPARE(g.text, QStringLiteral("   Genug gespielt? Soll Keltosar beendet werden?   "));
    QCOMPARE(g.symbol, QMessageBox::Question);
    QCOMPARE(g.knoepfe, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(form.isVisible());
    QCOMPARE(beendet.count(), 0);
    QCOMPARE(form.spielstand().Supersav, kAus);
}

// The rows cover the close button and the exit command answered Yes. They vary the autosave flag
// Flag01 (-1 on, 0 off), the year, whether a report window is open, and how many autosave requests
// must be emitted.
void TestHauptfenster::schliessen_data() {
    QTest::addColumn<bool>("ueberBeenden");  // the exit command, else the close button
    QTest::addColumn<int>("flag01");
    QTest::addColumn<int>("jahr");
    QTest::addColumn<bool>("reportOffen");
    QTest::addColumn<int>("autosaves");

    // With length 100 from spielBereit, year 1600 emits no autosave request while 1601 and 1650
    // emit one; with Flag01 at 0, none is emitted.
    QTest::newRow("Autosave an, Spiel läuft") << false << -1 << 1650 << false << 1;
    QTest::newRow("Autosave an, letztes Jahr") << false << -1 << 1600 << false << 0;
    QTest::newRow("Autosave an, Jahr davor") << false << -1 << 1601 << true << 1;
    QTest::newRow("Autosave aus") << false << 0 << 1650 << true << 0;
    QTest::newRow("Beenden mit Ja, Autosave an") << true << -1 << 1650 << false << 1;
    QTest::newRow("Beenden mit Ja, letztes Jahr") << true << -1 << 1600 << true << 0;
}

// Closes the form by the route in the row and counts the autosaveAngefordert and beendet signals.
// With a report open, it also checks that the report window is destroyed.
void TestHauptfenster::schliessen() {
    QFETCH(bool, ueberBeenden);
    QFETCH(int, flag01);
    QFETCH(int, jahr);
    QFETCH(bool, reportOffen);
    QFETCH(int, autosaves);

    Form1 form;
    spielBereit(form, "Tester", static_cast<int16_t>(jahr), 100);
    form.spielstand().Flag01 = static_cast<int16_t>(flag01);
    form.show();
    if (reportOffen) form.reportOeffnen();
    // A QPointer turns null when its object is deleted, so the last check can tell a destroyed
    // report from a hidden one.
    QPointer<Report> report = form.report();
    QSignalSpy autosave(&form, &Form1::autosaveAngefordert);
    QSignalSpy beendet(&form, &Form1::beendet);

    // Only the exit command asks a question. The close-button path queues nothing, and any box it
    // raised would count as unexpected.
    ModalRoboter roboter(ueberBeenden ? std::vector<ModalRoboter::Aktion>{testhilfe::knopf(QMessageBox::Yes)}
                                      : std::vector<ModalRoboter::Aktion>{});
    if (ueberBeenden) {
        kind<QAction>(form, "UM_Beenden")->trigger();
    } else {
        QVERIFY(form.close());  // the close button asks nothing
    }

    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QVERIFY(!form.isVisible());
    // Both close paths set Supersav to kAn and emit beendet exactly once.
    QCOMPARE(form.spielstand().Supersav, kAn);
    QCOMPARE(autosave.count(), autosaves);
    QCOMPARE(beendet.count(), 1);
    // An open report window must not keep the program alive.
    if (reportOffen) QTRY_VERIFY(report.isNull());
}

// Each row combines a route, where the files lie, and the outcome that must follow.
void TestHauptfenster::dokumente_data() {
    QTest::addColumn<QString>("weg");    // menu entry, "F1" or the toolbar key "hil"
    QTest::addColumn<QString>("hier");   // file in the working directory, "" for none
    QTest::addColumn<QString>("daten");  // file in the installed data folder, "" for none
    QTest::addColumn<QString>(
        "erwartet");  // "hier" or "daten": that file goes to the desktop; "hilfe": the help window

    const QString hlp = QStringLiteral("Keltosar.hlp");
    const QString pdf = QStringLiteral("Handbuch.pdf");
    // With no help file anywhere, the help command opens the game's own help window.
    QTest::newRow("Hilfe, ohne Keltosar.hlp") << "UM_Hilfe"
                                              << ""
                                              << ""
                                              << "hilfe";
    QTest::newRow("Hilfe, mit Keltosar.hlp") << "UM_Hilfe" << hlp << ""
                                             << "hier";
    QTest::newRow("F1, ohne Keltosar.hlp") << "F1"
                                           << ""
                                           << ""
                                           << "hilfe";
    QTest::newRow("F1, mit Keltosar.hlp") << "F1" << hlp << ""
                                          << "hier";
    QTest::newRow("hil, ohne Keltosar.hlp") << "hil"
                                            << ""
                                            << ""
                                            << "hilfe";
    QTest::newRow("hil, mit Keltosar.hlp") << "hil" << hlp << ""
                                           << "hier";
    // The help file counts only beside the player's files, not among the installed ones.
    QTest::newRow("Hilfe, Keltosar.hlp nur installiert") << "UM_Hilfe"
                                                         << "" << hlp << "hilfe";
    // The manual is looked for in the working directory and then in the installed data folder.
    // When both hold a copy, the working directory's copy is handed on; when neither does, the
    // help window opens.
    QTest::newRow("Handbuch im Spielordner") << "UM_Handbuch" << pdf << ""
                                             << "hier";
    QTest::newRow("Handbuch installiert") << "UM_Handbuch"
                                          << "" << pdf << "daten";
    QTest::newRow("Handbuch an beiden Orten") << "UM_Handbuch" << pdf << pdf << "hier";
    QTest::newRow("Handbuch nirgends") << "UM_Handbuch"
                                       << ""
                                       << ""
                                       << "hilfe";
}

// A help command that shows nothing would be a failure reported as success:
// whatever files are there, the player gets to read something, and no
// message box stands in the way.
void TestHauptfenster::dokumente() {
    QFETCH(QString, weg);
    QFETCH(QString, hier);
    QFETCH(QString, daten);
    QFETCH(QString, erwartet);

    // Creates the working directory and data folder for this row, writes the files the row names,
    // then takes the route and inspects the result.
    Arbeitsverzeichnis ordner;
    testhilfe::Datenordner installiert;
    // The files only need to exist, so a short PDF header is enough content.
    if (!hier.isEmpty()) ordner.schreiben(hier, QByteArrayLiteral("%PDF-1.4\n"));
    if (!daten.isEmpty()) installiert.schreiben(daten, QByteArrayLiteral("%PDF-1.4\n"));
    testhilfe::UrlFaenger faenger({QStringLiteral("file")});
    Form1 form;
    spielBereit(form);
    zeigen(form);
    ModalRoboter roboter;
    // The toolbar route calls toolbarKlick with the key directly instead of clicking the button.
    if (weg == "F1") {
        QTest::keyClick(&form, Qt::Key_F1);
    } else if (weg == "hil") {
        form.toolbarKlick(weg);
    } else {
        form.findChild<QAction *>(weg)->trigger();
    }
    QTest::qWait(30);

    QVERIFY(roboter.gesehen().empty());
    // The help window is looked up whether or not one is expected, and the pointer may be null.
    Hilfe *hilfe = offeneHilfe(&form);
    if (erwartet == "hilfe") {
        QVERIFY(faenger.urls.isEmpty());
        QVERIFY(hilfe != nullptr);
        QVERIFY(hilfe->isVisible());
        // The help window must open on index.html and show non-empty text.
        QCOMPARE(hilfe->seite(), QStringLiteral("index.html"));
        QVERIFY(!hilfe->browser()->toPlainText().isEmpty());
        // No modal widget may be active, so the main window stays usable beside the help.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    } else {
        // The expected URL comes from whichever folder the row says wins.
        const QString datei = erwartet == "hier" ? ordner.pfad(hier) : installiert.pfad(daten);
        QCOMPARE(faenger.urls, QList<QUrl>{QUrl::fromLocalFile(datei)});
        // When a file is handed on, the help window either does not exist or is hidden.
        QVERIFY(hilfe == nullptr || !hilfe->isVisible());
    }
}

// Keltosar.hlp is there, but nothing on this desktop opens it: the game's own
// help steps in. The same for a manual the desktop will not show.
void TestHauptfenster::dokumentVerweigert_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<QString>("datei");
    QTest::newRow("Hilfe") << "UM_Hilfe"
                           << "Keltosar.hlp";
    QTest::newRow("Handbuch") << "UM_Handbuch"
                              << "Handbuch.pdf";
}

// The file exists but the desktop refuses to open it, so the action must fall back to the game's
// own visible help window with no box in between.
void TestHauptfenster::dokumentVerweigert() {
    QFETCH(QString, weg);
    QFETCH(QString, datei);

    Arbeitsverzeichnis ordner;
    // One byte is enough; only the file's existence matters.
    ordner.schreiben(datei, QByteArrayLiteral("?"));
    testhilfe::UrlVerweigerer desktop;
    Form1 form;
    spielBereit(form);
    zeigen(form);
    ModalRoboter roboter;
    form.findChild<QAction *>(weg)->trigger();
    QTest::qWait(30);

    QVERIFY(roboter.gesehen().empty());
    Hilfe *hilfe = offeneHilfe(&form);
    QVERIFY(hilfe != nullptr);
    QVERIFY(hilfe->isVisible());
}

// Asking for the report again, by F2 or by the menu, brings back the same window instead of
// opening a second one; after closing, asking again opens a new one.
void TestHauptfenster::reportNurEinmal() {
    Form1 form;
    spielBereit(form);
    zeigen(form);
    kind<QAction>(form, "UM_Report")->trigger();
    Report *erstes = form.report();
    QVERIFY(erstes != nullptr);
    QVERIFY(erstes->isVisible());
    // The report window is not modal, so the main window still accepts F2 and menu actions while
    // it is open.
    QVERIFY(!erstes->isModal());

    QTest::keyClick(&form, Qt::Key_F2);
    kind<QAction>(form, "UM_Report")->trigger();
    QCOMPARE(form.report(), erstes);
    QCOMPARE(form.findChildren<Report *>().size(), 1);
    // The report window shows Reporter's text with CR LF turned into LF, matching how the plain
    // text box holds line breaks.
    QCOMPARE(erstes->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText(),
             QString::fromStdString(form.spielstand().Reporter.text())
                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    // Closed and opened again: a new window.
    erstes->close();
    // The form's pointer becomes null after the window closes; QTRY waits because deletion may be
    // deferred.
    QTRY_COMPARE(form.report(), nullptr);
    form.reportOeffnen();
    QVERIFY(form.report() != nullptr);
    QCOMPARE(form.findChildren<Report *>().size(), 1);
}

// Reopening a minimized report restores it and fills it with the current Reporter text.
void TestHauptfenster::reportWiederherstellen() {
    Form1 form;
    spielBereit(form);
    form.show();
    form.reportOeffnen();
    Report *report = form.report();
    auto *text1 = report->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    report->showMinimized();
    QTRY_VERIFY(report->windowState() & Qt::WindowMinimized);

    // Reporter gets a new two-line text while the window is minimized.
    form.spielstand().Reporter = "neu\r\nzweite Zeile";
    form.reportOeffnen();
    // Reopening reuses the existing window rather than creating a new one.
    QCOMPARE(form.report(), report);
    QVERIFY(!(report->windowState() & Qt::WindowMinimized));
    QVERIFY(report->isVisible());
    // Coming back counts as a resize: the text is fresh.
    QCOMPARE(text1->toPlainText(), QStringLiteral("neu\nzweite Zeile"));
}

// Each row names one of three routes, F2, the menu or the toolbar key, and each must bring the
// open report up to date.
void TestHauptfenster::reportZeigtDiesesJahr_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("F2") << "F2";
    QTest::newRow("Menü") << "UM_Report";
    QTest::newRow("Werkzeugleiste") << "rep";
}

// Opens the report, writes to Reporter while the main window is active, checks that the text box
// still shows the old text, then takes the route and checks that it shows the new text from its
// top.
void TestHauptfenster::reportZeigtDiesesJahr() {
    QFETCH(QString, weg);
    Form1 form;
    spielBereit(form);
    form.reportOeffnen();
    Report *report = form.report();
    auto *text1 = report->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(QTest::qWaitForWindowExposed(report));
    // The player goes back to the main window; the report stays open behind it.
    zeigen(form);
    // The report must not be the active window when the new text is written.
    QVERIFY(!report->isActiveWindow());

    // The year turn writes while the window stands open: it keeps its text.
    berichtHinzufuegen(form.spielstand(), "Neues aus diesem Jahr.");
    // The expected text is taken now, with CR LF turned into LF to match the text box.
    const QString neu =
        QString::fromStdString(form.spielstand().Reporter.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The short wait lets pending events run, so an automatic refresh would have shown by now.
    QTest::qWait(20);
    // Writing to Reporter alone must not change the open window's text.
    QVERIFY(text1->toPlainText() != neu);

    if (weg == QStringLiteral("F2")) {
        QTest::keyClick(&form, Qt::Key_F2);
    } else if (weg == QStringLiteral("rep")) {
        auto *leiste = kind<QToolBar>(form, "Toolbar1");
        QAction *knopf = nullptr;
        for (QAction *a : leiste->actions())
            if (a->data().toString() == weg) knopf = a;
        QVERIFY(knopf != nullptr);
        qobject_cast<QToolButton *>(leiste->widgetForAction(knopf))->click();
    } else {
        kind<QAction>(form, "UM_Report")->trigger();
    }
    QCOMPARE(form.report(), report);
    QVERIFY(report->isVisible());
    // Asked for, it shows this year's report at once, from its top.
    QCOMPARE(text1->toPlainText(), neu);
    QVERIFY(text1->toPlainText().startsWith(QStringLiteral("Neues aus diesem Jahr.\n\n")));
    // A scroll bar value of 0 means the view starts at the top of the text.
    QCOMPARE(text1->verticalScrollBar()->value(), 0);
}

KELTOSAR_APP_TEST_MAIN(TestHauptfenster)
#include "test_hauptfenster.moc"
