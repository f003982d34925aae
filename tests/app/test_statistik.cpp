// SPDX-License-Identifier: GPL-3.0-or-later
// The realm statistics windows and the Top-10 window: what they show for a
// given state or file, the bar pictures pixel by pixel, and how the main
// window opens them and deletes the list.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/shell/form1.h"
#include "app/views/finan.h"
#include "app/views/konto.h"
#include "app/views/topform.h"
#include "app/views/volksinfo.h"
#include "app/views/wirt.h"
#include "engine/base/zahlen.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::ModalRoboter;

namespace {

// A new game as the start dialog leaves it, on seeded draws.
void neuesSpiel(Spielstand &s) {
    // Seed 7 makes the new game's numbers the same on every run; the fixed figures in
    // volksinfo_data rest on it.
    EchterZufall zufall(7);
    testhilfe::neuesSpiel(s, zufall);
}

// Lands join Babylonia's realm the way a conquest adds them.
void erobern(Spielstand &s, std::initializer_list<const char *> kuerzel) {
    // Each code is turned into a land index with LandIndex and added to Babylonia's realm one at a
    // time.
    for (const char *k : kuerzel) einzellandErobern(s, kBabylonien, LandIndex(k));
}

QString text(QWidget &fenster, const QString &name) {
    auto *label = fenster.findChild<QLabel *>(name);
    // A missing label logs a warning and yields "<fehlt>", so the comparison fails with a readable
    // message instead of dereferencing null.
    if (label == nullptr) {
        qWarning("no label named %s", qPrintable(name));
        return QStringLiteral("<fehlt>");
    }
    return label->text();
}

// geldFormat gives the game's money text, such as "1.000.000 $" with dots grouping thousands.
QString geld(int64_t betrag) { return QString::fromStdString(geldFormat(betrag)); }

// Top-10 cells are named Label1_0 to Label1_29 with index 3 * row + column, columns being name,
// length and score; Label1_4 is the length in the second row.
QLabel *zelle(QWidget &fenster, int index) {
    return fenster.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(index));
}

QColor pixel(const QImage &bild, int x, int y) { return bild.pixelColor(x, y); }

// The file as the game writes it: Windows-1252, CR LF.
// "Šamši-Adad Öztürk" in Windows-1252; Š and š lie outside Latin-1.
const QByteArray kDreiEintraege(
    " 3 \r\n"
    "\x8a"
    "am\x9a"
    "i-Adad \xd6"
    "zt\xfc"
    "rk,1000,2417\r\n"
    "Tester,100,350\r\n"
    "Tester,100,350\r\n");

}  // namespace

// Qt Test class; each private slot runs as a test, and a slot ending in _data feeds rows to the
// slot of the same name.
class TestStatistik : public QObject {
    Q_OBJECT
private slots:
    void volksinfo_data();
    void volksinfo();
    void finanNeuesSpiel_data();
    void finanNeuesSpiel();
    void finanReich();
    void kontoEinLand();
    void kontoReichSortiertUndAuswahl();
    void wirtBalken_data();
    void wirtBalken();
    void balkenBildRaender_data();
    void balkenBildRaender();
    void statistikOeffnen_data();
    void statistikOeffnen();
    void topformZeilen();
    void topformOhneDatei();
    void topformMarkierung_data();
    void topformMarkierung();
    void topformNichtModalEinmal();
    void topLoeschen_data();
    void topLoeschen();
};

// The data tag of each row doubles as the object name of the value label; the caption label has
// the same name plus "_Text".
void TestStatistik::volksinfo_data() {
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("tipp");
    QTest::addColumn<QString>("wert");  // "" for today's total, taken from the state

    QTest::newRow("Einwohner") << "Einwohner heute:"
                               << "Gesamtzahl der Einwohner im Königreich"
                               << "";
    // The fixed counts hold for the seed-7 game and are shown with a leading blank.
    QTest::newRow("Geburten") << "Geburten:"
                              << "Anzahl der Geburten"
                              << " 6660";
    QTest::newRow("Todesfaelle") << "Todesfälle:"
                                 << "Anzahl der Todesfälle"
                                 << " 5180";
    QTest::newRow("EinwohnerVorjahr") << "Einwohner zuvor:"
                                      << "Gesamtzahl der Einwohner des Vorjahrs"
                                      << " 198000";
    QTest::newRow("Einwanderer") << "Einwanderer:"
                                 << "Anzahl der Einwanderer"
                                 << " 4040";
    QTest::newRow("Auswanderer") << "Auswanderer:"
                                 << "Anzahl der Auswanderer"
                                 << " 3520";
    QTest::newRow("Soldaten") << "Soldaten:"
                              << "Anzahl der Soldaten"
                              << " 0";
}

void TestStatistik::volksinfo() {
    QFETCH(QString, beschriftung);
    QFETCH(QString, tipp);
    QFETCH(QString, wert);

    Spielstand s;
    neuesSpiel(s);
    // Today's population depends on the game, so this row builds its expected text from the state,
    // again with the leading blank.
    if (wert.isEmpty()) wert = QStringLiteral(" %1").arg(s.babylonien().Einwohner);
    Volksinfo fenster(s);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Bevölkerungsinformation"));
    QCOMPARE(text(fenster, QStringLiteral("Ueberschrift")),
             QStringLiteral("Die Bevölkerung deines Machtbereichs 1700"));
    QCOMPARE(testhilfe::knopfText(fenster.findChild<QPushButton *>(QStringLiteral("Command1"))),
             QStringLiteral("Fenster schließen"));

    // currentDataTag is the row name, e.g. "Geburten", which finds the labels Geburten and
    // Geburten_Text.
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto *wertLabel = fenster.findChild<QLabel *>(name);
    auto *textLabel = fenster.findChild<QLabel *>(name + QStringLiteral("_Text"));
    QVERIFY(wertLabel != nullptr && textLabel != nullptr);
    QCOMPARE(wertLabel->text(), wert);
    QCOMPARE(textLabel->text(), beschriftung);
    QCOMPARE(wertLabel->toolTip(), tipp);
    QCOMPARE(textLabel->toolTip(), tipp);
}

// A new game's expenses are all zero and its rent is 100.000 $; the other incomes and the treasury
// are read from the state.
void TestStatistik::finanNeuesSpiel_data() {
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("wert");  // "" where it comes from the new game's state
    QTest::addColumn<bool>("fett");

    QTest::newRow("Agrar") << "Landwirtschaft:"
                           << "0 $" << false;
    QTest::newRow("Handel") << "Handwerk + Handel:"
                            << "0 $" << false;
    QTest::newRow("Kultur") << "Wissenschaft + Kultur:"
                            << "0 $" << false;
    QTest::newRow("SummeAusgaben") << "Summe Ausgaben:"
                                   << "0 $" << true;
    QTest::newRow("Steuern") << "Steuern:"
                             << "" << false;
    QTest::newRow("Zoelle") << "Zölle:"
                            << "" << false;
    QTest::newRow("Pacht") << "Pacht:"
                           << "100.000 $" << false;
    QTest::newRow("Justiz") << "Justiz:"
                            << "" << false;
    QTest::newRow("SummeEinnahmen") << "Summe Einnahmen:"
                                    << "" << true;
    QTest::newRow("Staatsschatz") << "Staatsschatz:"
                                  << "" << true;
}

void TestStatistik::finanNeuesSpiel() {
    QFETCH(QString, beschriftung);
    QFETCH(QString, wert);
    QFETCH(bool, fett);

    Spielstand s;
    neuesSpiel(s);
    const Land &ba = s.babylonien();
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    if (wert.isEmpty()) {
        if (name == "Steuern") wert = geld(s.SteuerSumme);
        if (name == "Zoelle") wert = geld(ba.ZollEinnahmen);
        if (name == "Justiz") wert = geld(ba.JustizEinnahmen);
        // The income sum adds taxes, Babylonia's customs and justice takings and the 100000 of
        // rent, computed in 64 bits.
        if (name == "SummeEinnahmen")
            wert = geld(int64_t{s.SteuerSumme} + ba.ZollEinnahmen + ba.JustizEinnahmen + 100000);
        if (name == "Staatsschatz") wert = geld(ba.Kasse);
    }
    // SchatzSumme is set to -1 so the check after construction shows the window itself recomputed
    // it.
    s.SchatzSumme = -1;

    Finan fenster(s);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Finanzen"));
    QCOMPARE(text(fenster, QStringLiteral("Ueberschrift")), QStringLiteral("Die Finanzen deines Machtbereichs 1700"));
    // Opening the window adds up the treasuries.
    QCOMPARE(s.SchatzSumme, ba.Kasse);

    auto *wertLabel = fenster.findChild<QLabel *>(name);
    auto *textLabel = fenster.findChild<QLabel *>(name + QStringLiteral("_Text"));
    QVERIFY(wertLabel != nullptr && textLabel != nullptr);
    QCOMPARE(wertLabel->text(), wert);
    QCOMPARE(textLabel->text(), beschriftung);
    // Sum rows are bold in both value and caption, the others plain.
    QCOMPARE(wertLabel->font().bold(), fett);
    QCOMPARE(textLabel->font().bold(), fett);
    QVERIFY(wertLabel->alignment() & Qt::AlignRight);

    // The two group headings in their colours.
    auto *ausgaben = fenster.findChild<QLabel *>(QStringLiteral("Ausgaben"));
    auto *einnahmen = fenster.findChild<QLabel *>(QStringLiteral("Einnahmen"));
    QVERIFY(ausgaben != nullptr && einnahmen != nullptr);
    QCOMPARE(ausgaben->text(), QStringLiteral("Ausgaben:"));
    QCOMPARE(einnahmen->text(), QStringLiteral("Einnahmen:"));
    // The heading colours are checked by range, not exact value: strongly red for expenses,
    // strongly blue for incomes.
    const QColor rot = ausgaben->palette().color(QPalette::WindowText);
    const QColor blau = einnahmen->palette().color(QPalette::WindowText);
    QVERIFY2(rot.red() > 150 && rot.green() < 60 && rot.blue() < 60, qPrintable(rot.name()));
    QVERIFY2(blau.blue() > 150 && blau.red() < 60 && blau.green() < 60, qPrintable(blau.name()));
}

void TestStatistik::finanReich() {
    // Three lands, a budget in the millions and revenues of the realm, not of Babylonia alone.
    Spielstand s;
    neuesSpiel(s);
    erobern(s, {"EG", "AS"});
    s.HaushaltsSumme = 2000000;
    s.AnteilAgrar = 50;
    s.AnteilHandel = 30;
    s.AnteilKultur = 20;
    s.SteuerSumme = 1234567;
    s.Pachtzins = 3;
    s.PalastAecker = 90000;
    const int eg = LandIndex("EG");
    const int as = LandIndex("AS");
    s.babylonien().ZollEinnahmen = 10000;
    s.land(eg).ZollEinnahmen = 2500;
    s.land(as).ZollEinnahmen = 500;
    s.babylonien().JustizEinnahmen = 7000;
    s.land(eg).JustizEinnahmen = 0;
    s.land(as).JustizEinnahmen = -1000;
    s.babylonien().Kasse = 1500000;
    s.land(eg).Kasse = -20000;
    s.land(as).Kasse = 5000;
    // A land outside the realm counts for nothing.
    s.land(LandIndex("ZY")).ZollEinnahmen = 999999;

    // The 2,000,000 budget splits 50/30/20 into 1,000,000, 600,000 and 400,000; customs are 10000
    // + 2500 + 500 = 13000, rent 3 × 90000 = 270000, justice 7000 + 0 − 1000 = 6000.
    Finan fenster(s);
    QCOMPARE(text(fenster, QStringLiteral("Agrar")), QStringLiteral("1.000.000 $"));
    QCOMPARE(text(fenster, QStringLiteral("Handel")), QStringLiteral("600.000 $"));
    QCOMPARE(text(fenster, QStringLiteral("Kultur")), QStringLiteral("400.000 $"));
    QCOMPARE(text(fenster, QStringLiteral("SummeAusgaben")), QStringLiteral("2.000.000 $"));
    QCOMPARE(text(fenster, QStringLiteral("Steuern")), QStringLiteral("1.234.567 $"));
    QCOMPARE(text(fenster, QStringLiteral("Zoelle")), QStringLiteral("13.000 $"));
    QCOMPARE(text(fenster, QStringLiteral("Pacht")), QStringLiteral("270.000 $"));
    QCOMPARE(text(fenster, QStringLiteral("Justiz")), QStringLiteral("6.000 $"));
    // Income sum 1234567 + 13000 + 270000 + 6000 = 1523567.
    QCOMPARE(text(fenster, QStringLiteral("SummeEinnahmen")), QStringLiteral("1.523.567 $"));
    // Treasury 1500000 − 20000 + 5000 = 1485000, the negative balance of EG included; the same
    // total is stored in SchatzSumme.
    QCOMPARE(text(fenster, QStringLiteral("Staatsschatz")), QStringLiteral("1.485.000 $"));
    QCOMPARE(s.SchatzSumme, 1485000);
}

void TestStatistik::kontoEinLand() {
    Spielstand s;
    neuesSpiel(s);
    // SchatzSumme starts at 0 so the last check shows Konto wrote the total itself.
    s.SchatzSumme = 0;
    Konto fenster(s);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Kontoübersichten"));
    QCOMPARE(text(fenster, QStringLiteral("Ueberschrift")), QStringLiteral("Kontoübersichten 1700"));
    QCOMPARE(text(fenster, QStringLiteral("Kontostand_Text")), QStringLiteral("Kontostand:"));
    QCOMPARE(text(fenster, QStringLiteral("Staatsschatz_Text")), QStringLiteral("Staatsschatz:"));

    auto *list1 = fenster.findChild<QListWidget *>(QStringLiteral("List1"));
    QVERIFY(list1 != nullptr);
    QCOMPARE(list1->toolTip(), QStringLiteral("Liste der Provinzen"));
    // With only Babylonia in the realm the list has one entry, selected on opening, and balance
    // and total both equal its treasury.
    QCOMPARE(list1->count(), 1);
    QCOMPARE(list1->currentRow(), 0);
    QVERIFY(list1->item(0)->isSelected());
    QCOMPARE(list1->item(0)->text(), QStringLiteral("Babylonien"));
    QCOMPARE(text(fenster, QStringLiteral("Kontostand")), geld(s.babylonien().Kasse));
    QCOMPARE(text(fenster, QStringLiteral("Staatsschatz")), geld(s.babylonien().Kasse));
    QCOMPARE(s.SchatzSumme, s.babylonien().Kasse);
}

void TestStatistik::kontoReichSortiertUndAuswahl() {
    Spielstand s;
    neuesSpiel(s);
    // Stored in conquest order, shown by name; "Ägypten" sorts as an A.
    erobern(s, {"SY", "EG", "AS"});
    s.babylonien().Kasse = 2000000;
    s.land(LandIndex("SY")).Kasse = 12345;
    s.land(LandIndex("EG")).Kasse = -5000;
    s.land(LandIndex("AS")).Kasse = 0;

    Konto fenster(s);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    auto *list1 = fenster.findChild<QListWidget *>(QStringLiteral("List1"));
    QStringList namen;
    QList<int> indizes;
    for (int i = 0; i < list1->count(); ++i) {
        namen << list1->item(i)->text();
        // Each entry keeps its land index under Qt::UserRole, so a selection maps back to its land
        // despite the sorting.
        indizes << list1->item(i)->data(Qt::UserRole).toInt();
    }
    QCOMPARE(namen, (QStringList{"Ägypten", "Assyrien", "Babylonien", "Syrien"}));
    QCOMPARE(indizes, (QList<int>{LandIndex("EG"), LandIndex("AS"), kBabylonien, LandIndex("SY")}));
    // The first entry, Ägypten, is selected on opening, so its -5.000 $ is shown.
    QCOMPARE(list1->currentRow(), 0);
    QCOMPARE(text(fenster, QStringLiteral("Kontostand")), QStringLiteral("-5.000 $"));
    // Total 2000000 + 12345 − 5000 + 0 = 2007345.
    QCOMPARE(text(fenster, QStringLiteral("Staatsschatz")), QStringLiteral("2.007.345 $"));
    QCOMPARE(s.SchatzSumme, 2007345);

    // The player clicks the entries; the balance follows, the total stays.
    const std::pair<int, const char *> klicks[] = {{3, "12.345 $"}, {1, "0 $"}, {2, "2.000.000 $"}};
    for (const auto &[zeile, erwartet] : klicks) {
        const QRect feld = list1->visualItemRect(list1->item(zeile));
        // The click goes to the list's viewport at the entry's centre, as a mouse click would.
        QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, feld.center());
        QCOMPARE(list1->currentRow(), zeile);
        QCOMPARE(text(fenster, QStringLiteral("Kontostand")), QString::fromUtf8(erwartet));
        QCOMPARE(text(fenster, QStringLiteral("Staatsschatz")), QStringLiteral("2.007.345 $"));
    }
    // Keys move the selection as well.
    list1->setFocus();
    // Home moves back to row 0, Ägypten, and shows its balance again.
    QTest::keyClick(list1, Qt::Key_Home);
    QCOMPARE(text(fenster, QStringLiteral("Kontostand")), QStringLiteral("-5.000 $"));
}

// Rows give the lands' harvest and production balances and the last coloured column of the harvest
// and production bars.
void TestStatistik::wirtBalken_data() {
    QTest::addColumn<QList<int>>("agrar");       // AgrarBilanz of the realm's lands, Babylonia first
    QTest::addColumn<QList<int>>("produktion");  // ProduktionBilanz likewise
    QTest::addColumn<int>("ernteEnde");          // last green column, -1 for none
    QTest::addColumn<int>("produktionEnde");     // last cyan column

    // 152 + average / 1.9672, rounded to the pixel.
    QTest::newRow("ausgeglichen") << QList<int>{0} << QList<int>{0} << 152 << 152;
    // −200 gives 152 − 101.7 = 50.3, drawn to column 50; +100 gives 152 + 50.8 = 202.8, drawn to
    // 203.
    QTest::newRow("Mangel -200") << QList<int>{-200} << QList<int>{100} << 50 << 203;
    // The average runs over the realm's lands: (−100 − 300) / 2 = −200 gives 50, and (−50 + 50) /
    // 2 = 0 gives 152.
    QTest::newRow("Mittel über zwei Länder") << QList<int>{-100, -300} << QList<int>{-50, 50} << 50 << 152;
    // +400 gives 355.3, past the frame, and the row expects 304; −310 gives −5.6, so no production
    // column is coloured.
    QTest::newRow("über den Rahmen") << QList<int>{400} << QList<int>{-310} << 304 << -1;
}

void TestStatistik::wirtBalken() {
    QFETCH(QList<int>, agrar);
    QFETCH(QList<int>, produktion);
    QFETCH(int, ernteEnde);
    QFETCH(int, produktionEnde);

    Spielstand s;
    neuesSpiel(s);
    // Land price and year get fixed values so the price line and heading can be compared.
    s.Landpreis = 20;
    s.Jahr = 1650;
    // A second value in a row needs a second land, so PE is conquered only then; laender pairs
    // index 0 with Babylonia and 1 with PE.
    if (agrar.size() > 1) erobern(s, {"PE"});
    const int laender[] = {kBabylonien, LandIndex("PE")};
    for (int i = 0; i < agrar.size(); ++i) {
        s.land(laender[i]).AgrarBilanz = agrar[i];
        s.land(laender[i]).ProduktionBilanz = produktion[i];
    }

    Wirt fenster(s);
    QCOMPARE(fenster.windowTitle(), QStringLiteral("Wirtschaft"));
    QCOMPARE(text(fenster, QStringLiteral("Ueberschrift")), QStringLiteral("Die Wirtschaft deines Machtbereichs 1650"));
    QCOMPARE(text(fenster, QStringLiteral("Landpreis")), QStringLiteral("Der Landpreis pro Acker beträgt: 20 $"));

    // One expected bar: object name, caption, tooltip, fill colour and last coloured column.
    struct Erwartet {
        const char *name, *beschriftung, *tipp;
        QColor farbe;
        int ende;
    };
    // The demand bar is a reference and always ends at column 152.
    const Erwartet balken[] = {
        {"Picture1", "Ernte:", "Balkengrafik: Landwirtschaftliche Produktion", QColor(0, 128, 0), ernteEnde},
        {"Picture2", "Bedarfsdeckung:", "Balkengrafik: Eigenbedarf der Bevölkerung (Referenz)", QColor(255, 255, 0),
         152},
        {"Picture3", "städtische Produktion:", "Balkengrafik: Handwerkliche Produktion", QColor(0, 128, 128),
         produktionEnde},
    };
    for (const Erwartet &b : balken) {
        const QString name = QString::fromLatin1(b.name);
        auto *bild = fenster.findChild<QLabel *>(name);
        QVERIFY(bild != nullptr);
        QCOMPARE(text(fenster, name + QStringLiteral("_Text")), QString::fromUtf8(b.beschriftung));
        QCOMPARE(bild->toolTip(), QString::fromUtf8(b.tipp));
        // The picture is 305 × 25 pixels and the label has the same size, so nothing is scaled.
        const QImage img = bild->pixmap().toImage();
        QCOMPARE(img.size(), QSize(305, 25));
        QCOMPARE(bild->size(), QSize(305, 25));
        // Inside the frame: the bar up to its end, the background after it.
        if (b.ende >= 1) QCOMPARE(pixel(img, std::min(b.ende, 303), 12), b.farbe);
        if (b.ende >= 1) QCOMPARE(pixel(img, 1, 1), b.farbe);
        // The background is checked in the column after the bar's end, at least column 1, and in
        // the lower right inside corner.
        if (b.ende < 303) QCOMPARE(pixel(img, std::max(b.ende + 1, 1), 12), QColor(Qt::white));
        if (b.ende < 303) QCOMPARE(pixel(img, 303, 23), QColor(Qt::white));
        // The frame spans the full width on top of everything.
        for (const QPoint p : {QPoint(0, 12), QPoint(304, 12), QPoint(150, 0), QPoint(150, 24), QPoint(304, 24)})
            QCOMPARE(pixel(img, p.x(), p.y()), QColor(Qt::black));
    }
}

void TestStatistik::balkenBildRaender_data() {
    // Rows give the bar length in pixels and the last coloured column inside the frame.
    QTest::addColumn<float>("laenge");
    QTest::addColumn<int>("letzteFarbige");  // last coloured column inside the frame, 0 for none

    QTest::newRow("Null") << 0.0F << 0;
    // Zero and negative lengths leave the inside all white.
    QTest::newRow("negativ") << -40.5F << 0;
    // The length is rounded to the nearest pixel: 50.4 ends at 50, 50.6 at 51.
    QTest::newRow("halbes Pixel abwärts") << 50.4F << 50;
    QTest::newRow("halbes Pixel aufwärts") << 50.6F << 51;
    // Columns 0 and 304 belong to the frame, so 304 and anything longer fill up to 303.
    QTest::newRow("volle Breite") << 304.0F << 303;
    QTest::newRow("weit darüber") << 5000.0F << 303;
}

void TestStatistik::balkenBildRaender() {
    QFETCH(float, laenge);
    QFETCH(int, letzteFarbige);

    const QColor gruen(0, 128, 0);
    const QImage img = balkenBild(laenge, gruen);
    QCOMPARE(img.size(), QSize(305, 25));
    // Every inside column is checked in its top, middle and bottom row, and the first wrong pixel
    // fails with its position.
    for (int x = 1; x <= 303; ++x) {
        const QColor erwartet = x <= letzteFarbige ? gruen : QColor(Qt::white);
        for (int y : {1, 12, 23}) {
            if (pixel(img, x, y) != erwartet) QFAIL(qPrintable(QStringLiteral("Pixel %1,%2").arg(x).arg(y)));
        }
    }
    // The left and right frame columns stay black over the full height, also when the bar is
    // capped.
    for (int y = 0; y <= 24; ++y) {
        QCOMPARE(pixel(img, 0, y), QColor(Qt::black));
        QCOMPARE(pixel(img, 304, y), QColor(Qt::black));
    }
}

// Menu rows name the action to trigger; toolbar rows use their data tag to find the tool button by
// its action data.
void TestStatistik::statistikOeffnen_data() {
    QTest::addColumn<QString>("weg");  // menu entry, or "toolbar"
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("titel");

    QTest::newRow("UM_Bevoelkerung") << "UM_Bevoelkerung"
                                     << "Volksinfo" << QStringLiteral("Bevölkerungsinformation");
    QTest::newRow("UM_Finanzen") << "UM_Finanzen"
                                 << "Finan"
                                 << "Finanzen";
    QTest::newRow("UM_Kontostand") << "UM_Kontostand"
                                   << "Konto" << QStringLiteral("Kontoübersichten");
    QTest::newRow("UM_Wirtschaft") << "UM_Wirtschaft"
                                   << "Wirt"
                                   << "Wirtschaft";
    QTest::newRow("bev") << "toolbar"
                         << "Volksinfo" << QStringLiteral("Bevölkerungsinformation");
    QTest::newRow("fin") << "toolbar"
                         << "Finan"
                         << "Finanzen";
    QTest::newRow("kon") << "toolbar"
                         << "Konto" << QStringLiteral("Kontoübersichten");
    QTest::newRow("wir") << "toolbar"
                         << "Wirt"
                         << "Wirtschaft";
}

void TestStatistik::statistikOeffnen() {
    QFETCH(QString, weg);
    QFETCH(QString, fenster);
    QFETCH(QString, titel);

    Arbeitsverzeichnis ordner;
    Form1 form;
    neuesSpiel(form.spielstand());
    form.show();
    // SchatzSumme is cleared after the game is set up, so Finan and Konto have to recompute it.
    form.spielstand().SchatzSumme = 0;

    QString ueberschrift;
    // The robot reads the heading of the modal window it sees, then closes it with Command1.
    ModalRoboter roboter({testhilfe::folge({testhilfe::pruefe([&ueberschrift](QWidget *w) {
                                                auto *kopf = w->findChild<QLabel *>(QStringLiteral("Ueberschrift"));
                                                if (kopf != nullptr) ueberschrift = kopf->text();
                                            }),
                                            testhilfe::klicke(QStringLiteral("Command1"))})});
    if (weg == "toolbar") {
        auto *leiste = form.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        QAction *knopf = nullptr;
        // The tool button is found by comparing each toolbar action's data with the row's tag,
        // e.g. "fin" for the finance window.
        for (QAction *a : leiste->actions())
            if (a->data().toString() == QString::fromLatin1(QTest::currentDataTag())) knopf = a;
        QVERIFY(knopf != nullptr);
        QVERIFY(knopf->isEnabled());
        // The click goes to the button widget, so the path through the toolbar itself is taken,
        // not only the action.
        qobject_cast<QToolButton *>(leiste->widgetForAction(knopf))->click();
    } else {
        form.findChild<QAction *>(weg)->trigger();
    }

    // The window came up modal (the robot only sees modal windows) and was closed by its button.
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    // Exactly one modal window opened, with the expected class and title.
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    QCOMPARE(roboter.gesehen()[0].klasse, fenster);
    QCOMPARE(roboter.gesehen()[0].titel, titel);
    // The heading ends with the game's year, 1700 for a new game.
    QVERIFY(ueberschrift.endsWith(QStringLiteral(" 1700")));
    // Closed means gone: the next opening shows the state anew.
    QTRY_VERIFY(form.findChild<QDialog *>(fenster) == nullptr);
    if (fenster == "Finan" || fenster == "Konto")
        QCOMPARE(form.spielstand().SchatzSumme, form.spielstand().babylonien().Kasse);
}

void TestStatistik::topformZeilen() {
    Arbeitsverzeichnis ordner;
    // The list file is written into the working folder before the window reads it.
    ordner.schreiben(QStringLiteral("Top10.top"), kDreiEintraege);
    Spielstand s;
    neuesSpiel(s);
    Topform fenster(s);

    QCOMPARE(fenster.windowTitle(), QStringLiteral("Keltosar Top 10"));
    // The Top-10 window is not modal and has no maximize button.
    QVERIFY(!fenster.isModal());
    QVERIFY(!(fenster.windowFlags() & Qt::WindowMaximizeButtonHint));
    auto *command1 = fenster.findChild<QPushButton *>(QStringLiteral("Command1"));
    QCOMPARE(testhilfe::knopfText(command1), QStringLiteral("OK"));
    QCOMPARE(command1->toolTip(), QStringLiteral("Fenster schließen"));
    QStringList alle;
    for (QLabel *l : fenster.findChildren<QLabel *>()) alle << l->text();
    for (const char *kopf : {"Name:", "Dauer:", "Score:"}) QVERIFY2(alle.contains(QString::fromLatin1(kopf)), kopf);
    // The ten rank labels read "1." to "10." whether or not their row is filled.
    for (int r = 1; r <= 10; ++r)
        QCOMPARE(text(fenster, QStringLiteral("Rang%1").arg(r)), QStringLiteral("%1.").arg(r));

    const QStringList erwartet = {
        QStringLiteral("Šamši-Adad Öztürk"), "1000", "2417", "Tester", "100", "350", "Tester", "100", "350"};
    for (int i = 0; i < 30; ++i) {
        QLabel *l = zelle(fenster, i);
        QVERIFY2(l != nullptr, qPrintable(QString::number(i)));
        QCOMPARE(l->text(), i < erwartet.size() ? erwartet[i] : QString());
        const Qt::Alignment waagrecht = l->alignment() & Qt::AlignHorizontal_Mask;
        // Column by i % 3: name left, length centred, score right.
        const Qt::Alignment soll = i % 3 == 0 ? Qt::AlignLeft : i % 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight;
        QCOMPARE(waagrecht, soll);
    }
    // The cells of one row stand on one line, the rows top to bottom.
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    for (int i = 0; i < 30; ++i) {
        // Each cell shares its row's y with the row's first cell, lies below the cell three places
        // before it and right of its left neighbour.
        QCOMPARE(zelle(fenster, i)->y(), zelle(fenster, i - i % 3)->y());
        if (i >= 3) QVERIFY(zelle(fenster, i)->y() > zelle(fenster, i - 3)->y());
        if (i % 3 != 0) QVERIFY(zelle(fenster, i)->x() > zelle(fenster, i - 1)->x());
    }
}

void TestStatistik::topformOhneDatei() {
    Arbeitsverzeichnis ordner;
    Spielstand s;
    neuesSpiel(s);
    // Even with the entered flag on, no file means ten blank rows and no marked row, reported as
    // 0.
    s.TopEingetragen = kAn;
    Topform fenster(s);
    for (int i = 0; i < 30; ++i) QCOMPARE(zelle(fenster, i)->text(), QString());
    QCOMPARE(fenster.markierteZeile(), 0);
}

void TestStatistik::topformMarkierung_data() {
    // Rows give the entered flag, the player's name, length and score, and the row expected to be
    // marked, 0 for none.
    QTest::addColumn<int>("eingetragen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dauer");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("zeile");

    // "Tester,100,350" stands in rows 2 and 3; only the first match, row 2, is marked.
    QTest::newRow("eigene Zeile, die erste von zweien") << int(kAn) << "Tester" << 100 << 350 << 2;
    // The name read from the Windows-1252 file matches the same name held as UTF-8 in the state.
    QTest::newRow("Umlaute im Namen") << int(kAn) << QStringLiteral("Šamši-Adad Öztürk") << 1000 << 2417 << 1;
    // Without the entered flag nothing is marked, even though the entry matches.
    QTest::newRow("noch nicht eingetragen") << int(kAus) << "Tester" << 100 << 350 << 0;
    QTest::newRow("anderer Score") << int(kAn) << "Tester" << 100 << 351 << 0;
    QTest::newRow("andere Dauer") << int(kAn) << "Tester" << 250 << 350 << 0;
    // The name comparison is case-sensitive, so "tester" marks nothing.
    QTest::newRow("anderer Name") << int(kAn) << "tester" << 100 << 350 << 0;
}

void TestStatistik::topformMarkierung() {
    QFETCH(int, eingetragen);
    QFETCH(QString, name);
    QFETCH(int, dauer);
    QFETCH(int, score);
    QFETCH(int, zeile);

    Arbeitsverzeichnis ordner;
    ordner.schreiben(QStringLiteral("Top10.top"), kDreiEintraege);
    Spielstand s;
    neuesSpiel(s);
    s.TopEingetragen = static_cast<int16_t>(eingetragen);
    s.Spielername = name.toStdString();
    s.Spieldauer = dauer;
    s.Score = score;
    Topform fenster(s);

    QCOMPARE(fenster.markierteZeile(), zeile);
    // A marked row has bold rank and cells, and its cells fill their background in a colour unlike
    // the window's.
    for (int r = 1; r <= 10; ++r) {
        const bool markiert = r == zeile;
        QLabel *rang = fenster.findChild<QLabel *>(QStringLiteral("Rang%1").arg(r));
        QCOMPARE(rang->font().bold(), markiert);
        for (int k = 0; k < 3; ++k) {
            // Row r holds cells 3r − 3 to 3r − 1; row 2 is cells 3, 4 and 5.
            QLabel *l = zelle(fenster, 3 * r - 3 + k);
            QCOMPARE(l->font().bold(), markiert);
            QCOMPARE(l->autoFillBackground(), markiert);
            if (markiert) QVERIFY(l->palette().color(QPalette::Window) != fenster.palette().color(QPalette::Window));
        }
    }
}

void TestStatistik::topformNichtModalEinmal() {
    Arbeitsverzeichnis ordner;
    ordner.schreiben(QStringLiteral("Top10.top"), kDreiEintraege);
    Form1 form;
    neuesSpiel(form.spielstand());
    form.show();
    // The form has to be the active window for F5 to reach it.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // A robot with no steps; at the end it must have seen no modal window at all.
    ModalRoboter roboter;
    QTest::keyClick(&form, Qt::Key_F5);
    Topform *erstes = form.topform();
    QVERIFY(erstes != nullptr);
    QVERIFY(erstes->isVisible());
    QVERIFY(erstes->isWindow());
    // F5 opens the list as its own non-modal window, so no modal widget is active.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    const QPoint mitte = form.screen()->availableGeometry().center();
    // The window's frame centre lies within 4 pixels of the centre of the screen's available area.
    QVERIFY2((erstes->frameGeometry().center() - mitte).manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2")
                            .arg(erstes->frameGeometry().center().x())
                            .arg(erstes->frameGeometry().center().y())));

    // A new list on disk does not reach the open window, and opening it again brings the same one.
    ordner.schreiben(QStringLiteral("Top10.top"), QByteArray(" 1 \r\nAndere,250,9\r\n"));
    erstes->showMinimized();
    // Opening again while minimized brings the same window back to its normal state and keeps a
    // single Topform.
    form.findChild<QAction *>(QStringLiteral("UM_Topzeige"))->trigger();
    QCOMPARE(form.topform(), erstes);
    QCOMPARE(form.findChildren<Topform *>().size(), 1);
    QVERIFY(!(erstes->windowState() & Qt::WindowMinimized));
    // It still shows the list read when it was first opened.
    QCOMPARE(zelle(*erstes, 0)->text(), QStringLiteral("Šamši-Adad Öztürk"));
    QCOMPARE(zelle(*erstes, 3)->text(), QStringLiteral("Tester"));

    // "OK" closes it; the next opening reads the file afresh.
    erstes->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    // After OK the form's pointer is polled until it is cleared.
    QTRY_COMPARE(form.topform(), nullptr);
    form.topAnzeigen();
    QVERIFY(form.topform() != nullptr);
    // The reopened window reads the new one-entry file, so its second row is empty.
    QCOMPARE(zelle(*form.topform(), 0)->text(), QStringLiteral("Andere"));
    QCOMPARE(zelle(*form.topform(), 3)->text(), QString());

    // Closing the main window takes it along.
    QPointer<Topform> offen = form.topform();
    QVERIFY(form.close());
    QTRY_VERIFY(offen.isNull());
    QVERIFY(roboter.gesehen().empty());
}

void TestStatistik::topLoeschen_data() {
    // Rows give whether the file exists, the answer to the question and whether the file exists
    // afterwards.
    QTest::addColumn<bool>("dateiDa");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<bool>("dateiDanach");

    QTest::newRow("Ja") << true << int(QMessageBox::Yes) << false;
    QTest::newRow("Nein") << true << int(QMessageBox::No) << true;
    // With no file, Yes still brings the same question and leaves no file behind.
    QTest::newRow("Ja ohne Datei") << false << int(QMessageBox::Yes) << false;
}

void TestStatistik::topLoeschen() {
    QFETCH(bool, dateiDa);
    QFETCH(int, antwort);
    QFETCH(bool, dateiDanach);

    Arbeitsverzeichnis ordner;
    if (dateiDa) ordner.schreiben(QStringLiteral("Top10.top"), kDreiEintraege);
    Form1 form;
    neuesSpiel(form.spielstand());
    form.show();
    // An open window keeps showing the old list.
    form.topAnzeigen();

    ModalRoboter roboter({testhilfe::knopf(static_cast<QMessageBox::StandardButton>(antwort))});
    form.findChild<QAction *>(QStringLiteral("UM_Topdel"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen().size(), std::size_t{1});
    const testhilfe::Gesehen &g = roboter.gesehen()[0];
    QCOMPARE(g.titel, QStringLiteral("Frage"));
    // The question text ends with three blanks.
    QCOMPARE(g.text, QStringLiteral("Soll die Top-10-Liste tatsächlich gelöscht werden?   "));
    QCOMPARE(g.symbol, QMessageBox::Question);
    QCOMPARE(g.knoepfe, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(ordner.gibt(QStringLiteral("Top10.top")), dateiDanach);
    // On No the file keeps every byte.
    if (dateiDanach) QCOMPARE(ordner.lesen(QStringLiteral("Top10.top")), kDreiEintraege);
    // The window opened before the question still shows the old second row; with no file it was
    // blank from the start.
    QCOMPARE(zelle(*form.topform(), 3)->text(), dateiDa ? QStringLiteral("Tester") : QString());

    // Shown again after a deletion: ten blank rows.
    form.topform()->close();
    QTRY_COMPARE(form.topform(), nullptr);
    form.topAnzeigen();
    // Reopened, the first 9 cells, three rows, hold text only where the file survived; after a
    // deletion all 30 are blank.
    for (int i = 0; i < 30; ++i) QCOMPARE(zelle(*form.topform(), i)->text().isEmpty(), !dateiDanach || i >= 9);
}

KELTOSAR_APP_TEST_MAIN(TestStatistik)
#include "test_statistik.moc"
