// SPDX-License-Identifier: GPL-3.0-or-later
// The reign's history in the game: the "Verlauf" window (series, cursor,
// values, exports), the "Jahrbuch" (years, text, search), how the main
// window opens and updates them, the lost-game window's offer, and a load
// whose companion file is damaged.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/shell/form1.h"
#include "app/sim/verloren.h"
#include "app/views/jahrbuch.h"
#include "app/views/verlaufsdiagramm.h"
#include "app/views/verlaufsfenster.h"
#include "engine/base/stilledialoge.h"
#include "engine/persist/datei.h"
#include "engine/persist/spielstandsdatei.h"
#include "engine/persist/verlaufsdatei.h"
#include "engine/sim/jahreswechsel.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::ModalRoboter;

namespace {

// Builds one year of history whose numbers all follow from the distance to 1700, so every
// expectation below can be worked out by hand: for 1698 (distance 2), score 502, treasure kasse +
// 1.000.000, inhabitants 200.000, lands 1 + 2 % 3 = 3, soldiers 500, chariots 20, wars 0, and
// always two trade agreements.
VerlaufJahr jahr(int32_t j, int64_t kasse, int stimmung, std::string bericht) {
    VerlaufJahr v;
    v.zahlen.jahr = j;
    // Older years score lower: 1699 gives 501, 1696 gives 504, which is the score the chart's
    // accessible description is expected to start with.
    v.zahlen.score = 500 + (1700 - j);
    v.zahlen.kasse = kasse;
    v.zahlen.schatz = kasse + 1000000;
    v.zahlen.einwohner = 198000 + 1000 * (1700 - j);
    v.zahlen.stimmung = stimmung;
    // Lands cycle through 1, 2, 3 with the distance, and wars alternate between 0 and 1, so
    // neighbouring years differ in every column of the export.
    v.zahlen.laender = 1 + (1700 - j) % 3;
    v.zahlen.soldaten = 250 * (1700 - j);
    v.zahlen.streitwagen = 10 * (1700 - j);
    v.zahlen.kriege = (1700 - j) % 2;
    v.zahlen.handel = 2;
    v.bericht = std::move(bericht);
    return v;
}

// Four years; the third names no mood (a year lost to bankruptcy would not).
void vierJahre(Spielstand &s) {
    // The history is emptied first, so the four years are appended oldest first: index 0 is 1699
    // and index 3, the newest, is 1696.
    s.Geschichte.leeren();
    s.Geschichte.anhaengen(jahr(1699, 2000000, 6, "Ein Jahr der Ernte.\r\n\r\nBericht 1699"));
    s.Geschichte.anhaengen(jahr(1698, -5000, 3, "Überschwemmungen am Euphrat.\r\n\r\nBericht 1698"));
    // The second-newest year carries the treasury 1.234.567 and no mood, so its export row has two
    // empty mood columns and the values panel shows a dash.
    s.Geschichte.anhaengen(jahr(1697, 1234567, kKeineStimmung, "Bericht 1697"));
    s.Geschichte.anhaengen(jahr(1696, 3000000, 7, "Überschwemmungen und Jubel.\r\n\r\nBericht 1696"));
}

// Pixels of a colour in a picture, a little tolerance for antialiasing.
int pixelIn(const QImage &bild, const QColor &farbe) {
    // Counts every pixel of the whole image, so callers compare against thresholds such as > 20 or
    // == 0 rather than exact counts.
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Manhattan distance over the three channels: a pixel off by 5 in red and 6 in blue
            // (11) still counts, one off by 12 in a single channel does not.
            if (std::abs(c.red() - farbe.red()) + std::abs(c.green() - farbe.green()) +
                    std::abs(c.blue() - farbe.blue()) <
                12)
                ++n;
        }
    return n;
}

// Reads the text of the window's child named "Werte", the panel listing the values of the year
// under the cursor.
QString werte(VerlaufFenster &f) { return testhilfe::beschriftung(f, "Werte"); }

}  // namespace

// Each slot builds its own game state or main window, so the cases share no state and can run in
// any order.
class TestVerlauf : public QObject {
    Q_OBJECT
private slots:
    void reihenUndWerte();
    void cursorMitTastenUndMaus();
    void reihenAbschalten();
    void leererVerlauf();
    void exporte_data();
    void exporte();
    void exportDialogNenntDieFormate();
    void jahrbuchZeigtJedesJahr();
    void jahrbuchSucht();
    void jahrbuchVerworfeneBerichte();
    void hauptfensterOeffnetEinmalUndFolgtDerRunde();
    void verlorenBietetDenVerlaufAn();
    void beschaedigterBegleiterStoertDasLadenNicht();
    void stimmungsAchseVonWutBisEuphorisch_data();
    void stimmungsAchseVonWutBisEuphorisch();
    void escSchliesst_data();
    void escSchliesst();
    void hilfeNenntDasErsteJahr();
};

// Expects the newest year's numbers from jahr(1696, 3000000, 7, …): treasury 3.000.000 $, treasure
// 4.000.000 $, inhabitants 202.000, soldiers 1.000, with dots as thousands separators.
void TestVerlauf::reihenUndWerte() {
    Spielstand s;
    vierJahre(s);
    VerlaufFenster f(s);
    testhilfe::zeigen(f);
    // Every series listed in kVerlaufsReihen must have a checkbox named after its objekt, labelled
    // with its name, checked at the start and carrying an accessible name.
    for (const ReihenInfo &r : kVerlaufsReihen) {
        auto *haken = testhilfe::kind<QCheckBox>(f, r.objekt);
        QVERIFY(haken != nullptr);
        QCOMPARE(haken->text(), QString::fromUtf8(r.name));
        QVERIFY(haken->isChecked());
        QVERIFY(!haken->accessibleName().isEmpty());
    }
    QCOMPARE(f.diagramm().accessibleName(), QStringLiteral("Verlaufsdiagramm"));
    // The newest year is chosen, its values in German number format.
    QCOMPARE(f.diagramm().cursor(), 3);
    // The panel is read once here; later tests reread it after each move because its text is
    // replaced whenever the cursor changes.
    const QString w = werte(f);
    QVERIFY2(w.contains(QStringLiteral("1696 v. Chr.")), qPrintable(w));
    QVERIFY2(w.contains(QStringLiteral("3.000.000 $")), qPrintable(w));
    QVERIFY2(w.contains(QStringLiteral("4.000.000 $")), qPrintable(w));
    QVERIFY2(w.contains(QStringLiteral("202.000")), qPrintable(w));
    QVERIFY2(w.contains(QStringLiteral("euphorisch")), qPrintable(w));
    QVERIFY2(w.contains(QStringLiteral("1.000")), qPrintable(w));  // soldiers
    QVERIFY(f.diagramm().accessibleDescription().startsWith(QStringLiteral("1696 v. Chr., Score: 504")));
}

// The cursor is an index into the history, 0 for the oldest year and 3 for the newest of the four.
void TestVerlauf::cursorMitTastenUndMaus() {
    Spielstand s;
    vierJahre(s);
    VerlaufFenster f(s);
    testhilfe::zeigen(f);
    VerlaufsDiagramm &d = f.diagramm();
    d.setFocus();
    // Left from the newest (3) goes to 2, which is 1697, the year stored without a mood.
    QTest::keyClick(&d, Qt::Key_Left);
    QCOMPARE(d.cursor(), 2);
    // A year without a mood says so rather than showing a level.
    QVERIFY2(werte(f).contains(QStringLiteral("1697 v. Chr.")), qPrintable(werte(f)));
    QVERIFY2(werte(f).contains(QStringLiteral("–")), qPrintable(werte(f)));
    QTest::keyClick(&d, Qt::Key_Left);
    // A second Left reaches 1698, whose negative treasury is expected with a leading minus and a
    // thousands dot.
    QVERIFY2(werte(f).contains(QStringLiteral("-5.000 $")), qPrintable(werte(f)));
    QTest::keyClick(&d, Qt::Key_Home);
    QCOMPARE(d.cursor(), 0);
    // Left at index 0 and Right at index 3 are expected to leave the cursor in place, not wrap
    // around.
    QTest::keyClick(&d, Qt::Key_Left);
    QCOMPARE(d.cursor(), 0);
    QTest::keyClick(&d, Qt::Key_End);
    QCOMPARE(d.cursor(), 3);
    QTest::keyClick(&d, Qt::Key_Right);
    QCOMPARE(d.cursor(), 3);
    // The mouse over the left edge of the panels is the first year, 1699.
    QTest::mouseMove(&d, QPoint(152, d.height() / 2));
    QCOMPARE(d.cursor(), 0);
    QVERIFY2(werte(f).contains(QStringLiteral("1699 v. Chr.")), qPrintable(werte(f)));
    // Two pixels inside the right edge lands on the last year, so mouse positions map across the
    // full width of the panels.
    QTest::mouseMove(&d, QPoint(d.width() - 2, d.height() / 2));
    QCOMPARE(d.cursor(), 3);
}

// A switched-off series is no longer drawn: with every lapis series off
// (score, treasury, soldiers) no lapis line is left, and back on it returns.
void TestVerlauf::reihenAbschalten() {
    // Kasse's colour stands for the lapis colour shared by the three series switched off below.
    Spielstand s;
    vierJahre(s);
    VerlaufFenster f(s);
    testhilfe::zeigen(f);
    const QColor lapis = VerlaufsDiagramm::farbe(Reihe::Kasse);
    // With every series on, more than 50 lapis pixels are expected in the painted chart.
    QVERIFY(pixelIn(f.diagramm().grab().toImage(), lapis) > 50);
    for (const char *name : {"ReiheScore", "ReiheKasse", "ReiheSoldaten"})
        testhilfe::kind<QCheckBox>(f, name)->setChecked(false);
    // Switching off Kasse must not touch the visibility of Schatz, a series that stays checked.
    QVERIFY(!f.diagramm().reiheSichtbar(Reihe::Kasse));
    QVERIFY(f.diagramm().reiheSichtbar(Reihe::Schatz));
    QCOMPARE(pixelIn(f.diagramm().grab().toImage(), lapis), 0);
    testhilfe::kind<QCheckBox>(f, "ReiheKasse")->setChecked(true);
    // Only one of the three lapis series returns, hence the lower threshold of 20 pixels.
    QVERIFY(pixelIn(f.diagramm().grab().toImage(), lapis) > 20);
}

// With no years at all, the cursor stays at -1 whatever the keys and the mouse do, and the chart
// must still paint without failing.
void TestVerlauf::leererVerlauf() {
    Spielstand s;
    VerlaufFenster f(s);
    testhilfe::zeigen(f);
    QCOMPARE(f.diagramm().cursor(), -1);
    QTest::keyClick(&f.diagramm(), Qt::Key_Left);
    QTest::keyClick(&f.diagramm(), Qt::Key_End);
    QTest::mouseMove(&f.diagramm(), QPoint(200, 100));
    QCOMPARE(f.diagramm().cursor(), -1);
    // An empty history shows a fixed italic placeholder instead of values.
    QCOMPARE(werte(f), QStringLiteral("<i>Noch kein Jahr</i>"));
    QVERIFY(!f.diagramm().grab().isNull());
}

// The German format separates with semicolons, the plain one with commas; the expected rows follow
// from jahr(): 1698 gives 502;-5000;995000;200000 and so on, and 1697 with no mood leaves both
// mood columns empty (,,).
void TestVerlauf::exporte_data() {
    QTest::addColumn<bool>("deutsch");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QString>("zeile");
    QTest::newRow("deutsch") << true
                             << "Jahr (v. Chr.);Score;Kasse Babyloniens;Schatz des Reiches;Einwohner des "
                                "Reiches;Stimmung (Stufe 0-7);Stimmung;Länder im Reich;Soldaten;Streitwagen;"
                                "Kriege;Handelsabkommen"
                             << "1698;502;-5000;995000;200000;3;ohne viel Palaver;3;500;20;0;2";
    QTest::newRow("einfach") << false
                             << "Jahr (v. Chr.),Score,Kasse Babyloniens,Schatz des Reiches,Einwohner des "
                                "Reiches,Stimmung (Stufe 0-7),Stimmung,Länder im Reich,Soldaten,Streitwagen,"
                                "Kriege,Handelsabkommen"
                             << "1697,503,1234567,2234567,201000,,,1,750,30,1,2";
}

// One export pass per data row: numbers to CSV, then the picture with a hidden series, then both
// exports to a folder that does not exist.
void TestVerlauf::exporte() {
    QFETCH(bool, deutsch);
    QFETCH(QString, kopf);
    QFETCH(QString, zeile);
    Arbeitsverzeichnis ordner;
    Spielstand s;
    vierJahre(s);
    VerlaufFenster f(s);
    testhilfe::zeigen(f);

    QVERIFY(f.zahlenSpeichern(ordner.pfad(QStringLiteral("z.csv")), deutsch));
    const QByteArray csv = ordner.lesen(QStringLiteral("z.csv"));
    // The CSV starts with the three UTF-8 byte-order-mark bytes, which are cut off before the text
    // is split into lines.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList zeilen = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // Splitting on CRLF after the final line end yields an empty last entry, so 1 header + 4 years
    // + 1 = 6.
    QCOMPARE(zeilen.size(), 6);  // the header, four years, the empty rest after the last line end
    QCOMPARE(zeilen[0], kopf);
    QVERIFY2(zeilen.contains(zeile), qPrintable(zeilen.join(QLatin1Char('|'))));

    // The picture: a title with the player and the years above the charts,
    // a legend of the series shown below them; a hidden series is in neither.
    s.Spielername = "Jürgen Weiß";
    testhilfe::kind<QCheckBox>(f, "ReiheLaender")->setChecked(false);
    QVERIFY(f.bildSpeichern(ordner.pfad(QStringLiteral("v.png"))));
    QImage bild(ordner.pfad(QStringLiteral("v.png")));
    QVERIFY(!bild.isNull());
    // The picture has the same width as the chart in device pixels, so the comparison holds on
    // high-density screens too.
    const QSize diagramm = f.diagramm().size() * f.diagramm().devicePixelRatio();
    QCOMPARE(bild.width(), diagramm.width());
    QVERIFY2(bild.height() > diagramm.height() + 40, qPrintable(QString::number(bild.height())));
    QCOMPARE(bild.text(QStringLiteral("Title")),
             QStringLiteral("Verlauf des Reiches unter Schatzkanzler Jürgen Weiß, 1699 bis 1696 v. Chr."));
    QCOMPARE(bild.text(QStringLiteral("Author")), QStringLiteral("Jürgen Weiß"));
    QVERIFY(pixelIn(bild, VerlaufsDiagramm::farbe(Reihe::Einwohner)) > 20);
    // Title and legend stand outside the charts: the picture is the charts
    // with a band above and one below.
    const QImage tafeln = f.diagramm().bild().convertToFormat(QImage::Format_RGB32);
    // Slides a window the size of the chart image down the export until the rows match pixel for
    // pixel; oben becomes the height of the band above the charts, and stays -1 if no match fits.
    int oben = -1;
    for (int y = 0; y + tafeln.height() <= bild.height() && oben < 0; ++y)
        if (bild.copy(0, y, tafeln.width(), tafeln.height()).convertToFormat(QImage::Format_RGB32) == tafeln) oben = y;
    QVERIFY2(oben > 10, qPrintable(QString::number(oben)));
    const QImage titel = bild.copy(0, 0, bild.width(), oben);
    // Everything below the matched charts is taken as the legend band.
    const QImage legende = bild.copy(0, oben + tafeln.height(), bild.width(), bild.height() - oben - tafeln.height());
    QVERIFY(pixelIn(titel, QColor(0x3a, 0x24, 0x10)) > 30);  // the title's ink
    for (const ReihenInfo &r : kVerlaufsReihen)
        if (r.reihe != Reihe::Laender) QVERIFY2(pixelIn(legende, VerlaufsDiagramm::farbe(r.reihe)) > 40, r.name);
    QCOMPARE(pixelIn(legende, VerlaufsDiagramm::farbe(Reihe::Laender)), 0);

    // A place that cannot be written is told, not hidden.
    QVERIFY(!f.zahlenSpeichern(ordner.pfad(QStringLiteral("fehlt/z.csv")), deutsch));
    QVERIFY(!f.bildSpeichern(ordner.pfad(QStringLiteral("fehlt/v.png"))));
}

// The dialogs are created with no parent, so unique_ptr owns and deletes them.
void TestVerlauf::exportDialogNenntDieFormate() {
    // false asks for the CSV dialog, which offers the German filter first and the plain one
    // second; true asks for the picture dialog with PNG only.
    std::unique_ptr<QFileDialog> csv(VerlaufFenster::exportDialog(nullptr, false));
    QCOMPARE(csv->nameFilters(), (QStringList{VerlaufFenster::csvFilterDeutsch(), VerlaufFenster::csvFilterEinfach()}));
    QVERIFY(VerlaufFenster::csvFilterDeutsch().contains(QStringLiteral("Semikolon, Dezimalkomma")));
    QVERIFY(VerlaufFenster::csvFilterEinfach().contains(QStringLiteral("Komma, Dezimalpunkt")));
    QCOMPARE(csv->acceptMode(), QFileDialog::AcceptSave);
    std::unique_ptr<QFileDialog> bild(VerlaufFenster::exportDialog(nullptr, true));
    QCOMPARE(bild->nameFilters(), QStringList{QStringLiteral("PNG-Bild (*.png)")});
}

// The list holds one entry per year, oldest first, and starts on the newest, row 3.
void TestVerlauf::jahrbuchZeigtJedesJahr() {
    Spielstand s;
    vierJahre(s);
    Jahrbuch j(s);
    testhilfe::zeigen(j);
    auto *liste = testhilfe::kind<QListWidget>(j, "Jahre");
    auto *text = testhilfe::kind<QPlainTextEdit>(j, "Text1");
    QCOMPARE(liste->count(), 4);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("1699 v. Chr."));
    QCOMPARE(liste->currentRow(), 3);
    // The report stored with CRLF line ends is expected in the text field with plain newlines.
    QCOMPARE(text->toPlainText(), QStringLiteral("Überschwemmungen und Jubel.\n\nBericht 1696"));
    liste->setCurrentRow(1);
    QCOMPARE(text->toPlainText(), QStringLiteral("Überschwemmungen am Euphrat.\n\nBericht 1698"));
    // A new year keeps the chosen one chosen; chosen at the newest, it follows.
    s.Geschichte.anhaengen(jahr(1695, 1, 2, "Bericht 1695"));
    j.aktualisieren();
    QCOMPARE(liste->count(), 5);
    QCOMPARE(liste->currentItem()->text(), QStringLiteral("1698 v. Chr."));
    // Row 4 is the newest after the first update, so the next new year, 1694, becomes chosen and
    // its report is shown.
    liste->setCurrentRow(4);
    s.Geschichte.anhaengen(jahr(1694, 1, 2, "Bericht 1694"));
    j.aktualisieren();
    QCOMPARE(liste->currentItem()->text(), QStringLiteral("1694 v. Chr."));
    QCOMPARE(text->toPlainText(), QStringLiteral("Bericht 1694"));
}

// The lowercase search term must match "Überschwemmungen" in 1698 and 1696 regardless of case,
// leaving two of the four years in the list.
void TestVerlauf::jahrbuchSucht() {
    Spielstand s;
    vierJahre(s);
    Jahrbuch j(s);
    testhilfe::zeigen(j);
    auto *liste = testhilfe::kind<QListWidget>(j, "Jahre");
    auto *text = testhilfe::kind<QPlainTextEdit>(j, "Text1");
    testhilfe::tippen(testhilfe::kind<QLineEdit>(j, "Suche"), QStringLiteral("überschwemmung"));
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("1698 v. Chr."));
    QCOMPARE(liste->item(1)->text(), QStringLiteral("1696 v. Chr."));
    QVERIFY(!text->extraSelections().isEmpty());
    // The highlight covers the matched text as it stands in the report, in its original
    // capitalisation.
    QCOMPARE(text->extraSelections().first().cursor.selectedText(), QStringLiteral("Überschwemmung"));
    QCOMPARE(testhilfe::beschriftung(j, "Hinweis"), QStringLiteral("2 von 4 Jahren enthalten \"überschwemmung\"."));
    testhilfe::kind<QLineEdit>(j, "Suche")->setText(QStringLiteral("kein solches Wort"));
    // A search with no hits leaves an empty list and an empty text field; clearing the search
    // brings all four years back.
    QCOMPARE(liste->count(), 0);
    QCOMPARE(text->toPlainText(), QString());
    testhilfe::kind<QLineEdit>(j, "Suche")->clear();
    QCOMPARE(liste->count(), 4);
}

// Two 20-character reports in a history built with Verlauf(30): the test expects the older report
// to be discarded, while both years stay in the list.
void TestVerlauf::jahrbuchVerworfeneBerichte() {
    Spielstand s;
    s.Geschichte = Verlauf(30);
    s.Geschichte.anhaengen(jahr(1699, 1, 1, std::string(20, 'a')));
    s.Geschichte.anhaengen(jahr(1698, 1, 1, std::string(20, 'b')));
    Jahrbuch j(s);
    testhilfe::zeigen(j);
    auto *liste = testhilfe::kind<QListWidget>(j, "Jahre");
    QCOMPARE(liste->count(), 2);
    liste->setCurrentRow(0);
    QCOMPARE(testhilfe::kind<QPlainTextEdit>(j, "Text1")->toPlainText(),
             QStringLiteral("Der Bericht dieses Jahres ist nicht mehr erhalten."));
    // The hint is expected to count the years whose report was discarded, here one.
    QVERIFY2(testhilfe::beschriftung(j, "Hinweis").contains(QStringLiteral("der ältesten 1 Jahre")),
             qPrintable(testhilfe::beschriftung(j, "Hinweis")));
}

// The chart window is created only on request and afterwards reused: F8 and the UM_Verlauf menu
// entry must lead to one and the same window.
void TestVerlauf::hauptfensterOeffnetEinmalUndFolgtDerRunde() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    testhilfe::zeigen(form);
    QVERIFY(form.verlauf() == nullptr);  // nothing of the charts before they are asked for
    QTest::keyClick(&form, Qt::Key_F8);
    VerlaufFenster *f = form.verlauf();
    QVERIFY(f != nullptr);
    QVERIFY(f->isVisible());
    // The main window's game has no year yet, so the chart opens with cursor -1 and the yearbook
    // with an empty list.
    QCOMPARE(f->diagramm().cursor(), -1);
    testhilfe::menue(form, "UM_Verlauf");
    QCOMPARE(form.verlauf(), f);
    QCOMPARE(form.findChildren<VerlaufFenster *>().size(), 1);

    QTest::keyClick(&form, Qt::Key_F3);
    QVERIFY(form.jahrbuch() != nullptr);
    auto *liste = testhilfe::kind<QListWidget>(*form.jahrbuch(), "Jahre");
    QCOMPARE(liste->count(), 0);

    // Two year turns: both windows follow, without being asked.
    for (int k = 0; k < 2; ++k) {
        // A fresh ModalRoboter for each turn answers whatever message boxes the year turn raises.
        ModalRoboter roboter;  // the turn's own boxes, if any, are closed
        form.naechsteRunde();
    }
    QCOMPARE(static_cast<int>(form.spielstand().Geschichte.jahre().size()), 2);
    // After two turns the newest year, index 1, is 1698, so the first turn is expected to write
    // 1699; both open windows are updated without any call from the test.
    QCOMPARE(f->diagramm().cursor(), 1);
    QVERIFY2(werte(*f).contains(QStringLiteral("1698 v. Chr.")), qPrintable(werte(*f)));
    QCOMPARE(liste->count(), 2);
    QCOMPARE(liste->currentItem()->text(), QStringLiteral("1698 v. Chr."));

    // "Jahrbuch" in the Verlauf window shows the year under the cursor.
    f->diagramm().cursorSetzen(0);
    // Command4 in the chart window moves the yearbook to the year under the cursor, here index 0,
    // 1699.
    QTest::mouseClick(testhilfe::kind<QPushButton>(*f, "Command4"), Qt::LeftButton);
    QCOMPARE(liste->currentItem()->text(), QStringLiteral("1699 v. Chr."));

    // The toolbar key opens the same window.
    f->close();
    // Lets the event loop run once so the closed window is gone before form.verlauf() is checked.
    QTest::qWait(1);
    QVERIFY(form.verlauf() == nullptr);
    form.toolbarKlick(QStringLiteral("ver"));
    QVERIFY(form.verlauf() != nullptr);
    // A reopened chart window starts on the newest year again, index 1.
    QCOMPARE(form.verlauf()->diagramm().cursor(), 1);
}

void TestVerlauf::verlorenBietetDenVerlaufAn() {
    Arbeitsverzeichnis ordner;
    {
        // A Verloren window built from a message alone has no Command2 button; the button is
        // expected only where the history can be offered.
        Verloren ohne(QStringLiteral("Verloren."));
        QVERIFY(ohne.findChild<QPushButton *>(QStringLiteral("Command2")) == nullptr);
    }
    Form1 form;
    testhilfe::spielBereit(form);
    testhilfe::zeigen(form);
    form.spielstand().Geschichte.anhaengen(jahr(1700, 1, 1, "x"));
    // One year of history and SpielLaeuft set to kAus make the next turn show the Verloren window.
    form.spielstand().SpielLaeuft = kAus;
    // The robot expects exactly one box, checks that it is the Verloren window and clicks its
    // Command2; any other box counts as unexpected.
    ModalRoboter roboter({testhilfe::folge(
        {testhilfe::pruefe([](QWidget *fenster) { QCOMPARE(fenster->objectName(), QStringLiteral("Verloren")); }),
         testhilfe::klicke(QStringLiteral("Command2"))})});
    form.naechsteRunde();
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QVERIFY(form.verlauf() != nullptr);
    QVERIFY(form.verlauf()->isVisible());
}

// Saves a real game after three year turns, damages its companion history file and expects the
// load to succeed with an empty history.
void TestVerlauf::beschaedigterBegleiterStoertDasLadenNicht() {
    Arbeitsverzeichnis ordner;
    {
        Spielstand s;
        // The random source is built with fixed arguments, so the saved game is the same on every
        // run.
        EchterZufall z(3, [] { return uint64_t{0}; });
        testhilfe::neuesSpiel(s, z);
        StilleDialoge still;
        for (int k = 0; k < 3; ++k) Jahreswechsel(s, z, still);
        // Saving reich.kel also writes the companion reich.kel.kvl, which is read back below.
        QVERIFY(SpielSpeichern(s, ordner.pfad(QStringLiteral("reich.kel")).toStdString(), still));
    }
    QByteArray kvl = ordner.lesen(QStringLiteral("reich.kel.kvl"));
    QVERIFY(!kvl.isEmpty());
    // One byte in the middle of the companion is overwritten with 'X'.
    kvl[kvl.size() / 2] = 'X';
    ordner.schreiben(QStringLiteral("reich.kel.kvl"), kvl);

    Form1 form;
    testhilfe::spielBereit(form);
    // The running game gets a year of its own, so an empty history after loading shows the damaged
    // file's history was not taken over it.
    form.spielstand().Geschichte.anhaengen(jahr(1699, 1, 1, "ein anderes Spiel"));
    // Answers are consumed in order: a Yes, the file chosen in the open dialog, then two Ok boxes;
    // the fourth box seen is the damage notice checked below.
    ModalRoboter roboter({testhilfe::knopf(QMessageBox::Yes), testhilfe::waehle(QStringLiteral("reich.kel")),
                          testhilfe::knopf(QMessageBox::Ok), testhilfe::knopf(QMessageBox::Ok)});
    testhilfe::menue(form, "UM_SpielLaden");
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    // Three turns from the new game leave the loaded year at 1697, the year the notice names as
    // the new start.
    QCOMPARE(form.spielstand().Jahr, 1697);
    QVERIFY(form.spielstand().Geschichte.empty());
    // After the load's own box, a box of its own tells why the history is not taken.
    testhilfe::pruefeMeldung(roboter.gesehen()[3], QStringLiteral("Spiel laden"),
                             QStringLiteral("  Der Verlauf „reich.kel.kvl“ ist beschädigt.\n  Der Verlauf dieses "
                                            "Spiels beginnt neu mit dem Jahr 1697 v. Chr.;\n  das nächste Speichern "
                                            "ersetzt ihn.   "),
                             QMessageBox::Information);
}

// The mood's axis reads from its worst word to "euphorisch" at every
// height; where there is room, every word stands beside its line.
void TestVerlauf::stimmungsAchseVonWutBisEuphorisch_data() {
    // At 640 and 420 pixels only the two ends of the axis are checked; at 2400 every mood level
    // must have its word.
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("woerter");  // labels on the axis; 0: at least the two ends
    QTest::newRow("wie geöffnet") << 640 << 0;
    QTest::newRow("klein") << 420 << 0;
    QTest::newRow("hoch") << 2400 << kStimmungsStufen;
}

void TestVerlauf::stimmungsAchseVonWutBisEuphorisch() {
    QFETCH(int, hoehe);
    QFETCH(int, woerter);
    Spielstand s;
    vierJahre(s);
    VerlaufFenster f(s);
    f.resize(1000, hoehe);
    testhilfe::zeigen(f);
    // The chart is painted once before its axis labels are read.
    f.diagramm().grab();
    const QStringList achse = f.diagramm().achse(QStringLiteral("Stimmung"));
    QVERIFY2(achse.size() >= 2, qPrintable(achse.join('|')));
    // The first label is the word of the highest level and the last the word of level 0, so the
    // axis reads from top to bottom.
    QCOMPARE(achse.first(), QString::fromUtf8(stimmungsWorte(kStimmungsStufen - 1)));
    QCOMPARE(achse.first(), QStringLiteral("euphorisch"));
    QCOMPARE(achse.last(), QString::fromUtf8(stimmungsWorte(0)));
    if (woerter > 0) QCOMPARE(achse.size(), woerter);
}

void TestVerlauf::escSchliesst_data() {
    QTest::addColumn<bool>("verlauf");
    QTest::newRow("Verlauf") << true;
    QTest::newRow("Jahrbuch") << false;
}

// Esc closes the charts and the yearbook, as it closes the other windows
// beside the game.
void TestVerlauf::escSchliesst() {
    // Each row builds one of the two windows with new and no parent, held by a QPointer.
    QFETCH(bool, verlauf);
    Spielstand s;
    vierJahre(s);
    QPointer<QWidget> w;
    if (verlauf)
        w = new VerlaufFenster(s);
    else
        w = new Jahrbuch(s);
    testhilfe::zeigen(*w);
    // Escape goes to the focused child if there is one, otherwise to the window itself.
    QTest::keyClick(w->focusWidget() != nullptr ? w->focusWidget() : w.data(), Qt::Key_Escape);
    // QTRY_VERIFY waits until the QPointer turns null, so the window must be deleted, not only
    // hidden.
    QTRY_VERIFY(w.isNull());  // closed, and gone with it
}

// The help says where the charts begin, and it is where they begin: the
// year the first turn plays.
void TestVerlauf::hilfeNenntDasErsteJahr() {
    // Plays one turn to learn the first year the history records, then checks that the help page
    // names that same year.
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    {
        ModalRoboter roboter;
        form.naechsteRunde();
    }
    const auto &jahre = form.spielstand().Geschichte.jahre();
    QVERIFY(!jahre.empty());
    QFile seite(QStringLiteral(":/hilfe/verlauf.html"));
    QVERIFY(seite.open(QIODevice::ReadOnly));
    // simplified() folds line breaks and runs of spaces into single spaces, so the sentence is
    // found however the page wraps it.
    const QString text = QString::fromUtf8(seite.readAll()).simplified();
    const QString erstes =
        QStringLiteral("links das erste, in einem neuen Spiel %1&nbsp;v.&nbsp;Chr.").arg(jahre.front().zahlen.jahr);
    QVERIFY2(text.contains(erstes), qPrintable(erstes));
    // The page must not speak of 1700 as the leftmost year.
    QVERIFY(!text.contains(QStringLiteral("links 1700")));
}

KELTOSAR_APP_TEST_MAIN(TestVerlauf)
#include "test_verlauf.moc"
