// SPDX-License-Identifier: GPL-3.0-or-later
// The map: its three layers, the power map, the codes, marking a land with
// its information window, and saving the map as a bitmap.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "app/shell/form1.h"
#include "app/views/karte.h"
#include "app/views/landesinfo.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/views/kartenlage.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::abbrechen;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::ModalRoboter;
using testhilfe::spielBereit;
using testhilfe::waehle;

namespace {

// Colours without alpha, as the map's pixels are compared.
constexpr QRgb rgb(int r, int g, int b) { return qRgb(r, g, b) & 0xFFFFFFU; }
constexpr QRgb kGelb = rgb(252, 230, 92);
constexpr QRgb kCyan = rgb(20, 254, 252);
constexpr QRgb kGrau = rgb(76, 74, 76);
constexpr QRgb kBlau = rgb(12, 10, 92);
constexpr QRgb kOrange = rgb(252, 162, 20);
constexpr QRgb kRosa = rgb(252, 178, 180);
constexpr QRgb kGrund = rgb(252, 254, 252);

// Loads an image from the program's ":/karte/" resources and converts it to RGB32, so every layer
// is read back in one pixel format before it is compared with the map.
QImage bild(const QString &name) {
    return QImage(QStringLiteral(":/karte/") + name).convertToFormat(QImage::Format_RGB32);
}
// The land number is zero-padded to two digits: land 4 loads "umriss04.bmp" and land 18 loads
// "umriss18.bmp".
QImage umriss(int land) { return bild(QStringLiteral("umriss%1.bmp").arg(land, 2, 10, QLatin1Char('0'))); }

// Drops the alpha byte of the map's pixel so it can be compared with the colour constants, which
// carry none.
QRgb pixel(Form1 &form, QPoint p) { return form.karte().bild().pixel(p) & 0xFFFFFFU; }
QRgb farbe(QRgb c) { return c & 0xFFFFFFU; }

// A point of land i that is neither border nor code: the corner of its label,
// which the artwork keeps free of both.
QPoint landPunkt(int i) {
    // Only the label's top-left corner is used. The tests read this point to see whether a land is
    // tinted, without touching its border or its code ink.
    const Rechteck r = kartenLage(i).schild;
    return {r.x, r.y};
}
// The power map must leave this point cyan, as checked after the realm is drawn.
constexpr QPoint kMittelmeer{20, 140};

// The land's shape: the pink pixels of its outline, in map coordinates.
QList<QPoint> form(int land) {
    // The outline bitmap is laid at the top-left of the land's box: a pink pixel at (3, 2) in an
    // outline whose box starts at (100, 50) becomes map point (103, 52).
    const QImage u = umriss(land);
    const Rechteck box = kartenLage(land).umriss;
    QList<QPoint> punkte;
    for (int y = 0; y < u.height(); ++y)
        for (int x = 0; x < u.width(); ++x)
            if (farbe(u.pixel(x, y)) == kRosa) punkte.append(QPoint(box.x + x, box.y + y));
    return punkte;
}

// Whether a map point falls inside the land's label rectangle, as decided by Rechteck::enthaelt.
bool inSchild(int land, QPoint p) {
    const Rechteck r = kartenLage(land).schild;
    return r.enthaelt(p.x(), p.y());
}

// Clicks the tool button of each toolbar action whose data is "mac", so the power map is reached
// through the toolbar instead of the menu.
void toolbarMac(Form1 &form) {
    auto *leiste = form.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    for (QAction *a : leiste->actions())
        if (a->data().toString() == QStringLiteral("mac"))
            qobject_cast<QToolButton *>(leiste->widgetForAction(a))->click();
}

}  // namespace

// Each slot builds its own Form1 (or calls the placement function directly), so no map state
// carries from one test to the next.
class TestKarte : public QObject {
    Q_OBJECT
private slots:
    void ebenen();
    void formenLiegenImKastenUndTragenIhrSchild();
    void machtbereich_data();
    void machtbereich();
    void kuerzelEinUndAus();
    void menueUndKastchenImGleichschritt();
    void neuesSpielZeigtGrundkarte();
    void landWaehlen_data();
    void landWaehlen();
    void landesinfoPlatz_data();
    void landesinfoPlatz();
    void landesinfoNebenDerKarte();
    void speichern();
    void speichernAbbrechen();
    void speichernScheitert();
    void zugaenglich();
};

// Checks the three artwork layers on their own: the base map's size and exact palette, the code
// layer's two colours with ink only inside labels, and each outline's size and two colours.
void TestKarte::ebenen() {
    const QImage basis = bild(QStringLiteral("basiskarte.bmp"));
    QCOMPARE(basis.size(), QSize(498, 420));
    QSet<QRgb> farben;
    for (int y = 0; y < basis.height(); ++y)
        for (int x = 0; x < basis.width(); ++x) farben.insert(farbe(basis.pixel(x, y)));
    QCOMPARE(farben, (QSet<QRgb>{kGelb, kCyan, kGrau, kBlau}));

    const QImage kuerzel = bild(QStringLiteral("kuerzel.bmp"));
    QCOMPARE(kuerzel.size(), QSize(498, 420));
    QSet<QRgb> schrift;
    for (int y = 0; y < kuerzel.height(); ++y)
        for (int x = 0; x < kuerzel.width(); ++x) {
            schrift.insert(farbe(kuerzel.pixel(x, y)));
            // Ink only inside the eighteen labels.
            if (farbe(kuerzel.pixel(x, y)) == 0) {
                bool irgendwo = false;
                // A black pixel passes if the label of any land from 1 to kLaender holds it; on
                // failure the message gives the pixel's x,y.
                for (int i = 1; i <= kLaender; ++i) irgendwo = irgendwo || inSchild(i, QPoint(x, y));
                QVERIFY2(irgendwo, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        }
    QCOMPARE(schrift, (QSet<QRgb>{rgb(255, 255, 255), rgb(0, 0, 0)}));

    for (int i = 1; i <= kLaender; ++i) {
        const QImage u = umriss(i);
        const Rechteck box = kartenLage(i).umriss;
        // An outline must be exactly as large as its box, or form() would place its pixels at the
        // wrong map coordinates.
        QCOMPARE(u.size(), QSize(box.breite, box.hoehe));
        QSet<QRgb> f;
        for (int y = 0; y < u.height(); ++y)
            for (int x = 0; x < u.width(); ++x) f.insert(farbe(u.pixel(x, y)));
        QCOMPARE(f, (QSet<QRgb>{kRosa, kGrund}));
    }
}

// Checks that every land's pink shape falls only on yellow base pixels, contains its label corner,
// and shares no pixel with any other land's shape.
void TestKarte::formenLiegenImKastenUndTragenIhrSchild() {
    const QImage basis = bild(QStringLiteral("basiskarte.bmp"));
    for (int i = 1; i <= kLaender; ++i) {
        const QList<QPoint> punkte = form(i);
        // The set of (x, y) pairs makes the later lookups for the label corner and for overlaps
        // cheap.
        QSet<QPair<int, int>> menge;
        for (QPoint p : punkte) {
            menge.insert({p.x(), p.y()});
            // Pink only on the land's yellow: the tint leaves borders and sea alone.
            QCOMPARE(farbe(basis.pixel(p)), kGelb);
        }
        // The label's corner is on the land (Zypern's label leaves its box
        // downwards, its top row is still island).
        QVERIFY2(menge.contains({landPunkt(i).x(), landPunkt(i).y()}), qPrintable(QString::number(i)));
        // No two lands claim the same pixel.
        for (int j = i + 1; j <= kLaender; ++j)
            for (QPoint p : form(j)) QVERIFY(!menge.contains({p.x(), p.y()}));
    }
}

// Rows vary the realm string and whether the power map is opened from the menu or the toolbar; the
// last row's string holds a pair that is not a land code.
void TestKarte::machtbereich_data() {
    QTest::addColumn<QString>("reich");
    QTest::addColumn<bool>("werkzeug");
    QTest::newRow("neues Spiel, Menü") << QStringLiteral("BA") << false;
    QTest::newRow("neues Spiel, Werkzeug") << QStringLiteral("BA") << true;
    QTest::newRow("BA ME AS") << QStringLiteral("BAMEAS") << false;
    QTest::newRow("fremder Code übersprungen") << QStringLiteral("BAQQZY") << true;
}

void TestKarte::machtbereich() {
    QFETCH(QString, reich);
    QFETCH(bool, werkzeug);
    Form1 f;
    spielBereit(f);
    // The realm is a string of two-letter codes put together, set after the game is ready and
    // before the map is drawn.
    f.spielstand().babylonien().Machtbereich = reich.toStdString();
    // The spy confirms that either way of asking emits machtbereichAngefordert exactly once.
    QSignalSpy angefordert(&f, &Form1::machtbereichAngefordert);
    if (werkzeug)
        toolbarMac(f);
    else
        f.findChild<QAction *>(QStringLiteral("UM_Machtbereich"))->trigger();
    QCOMPARE(angefordert.count(), 1);

    const QImage basis = bild(QStringLiteral("basiskarte.bmp"));
    const QImage kuerzel = bild(QStringLiteral("kuerzel.bmp"));
    // The expected lands come from landIndizes as well, so the test checks that the map follows
    // the same reading of the string.
    const std::vector<int> laender = landIndizes(reich.toStdString());
    for (int i = 1; i <= kLaender; ++i) {
        const bool imReich = std::find(laender.begin(), laender.end(), i) != laender.end();
        QCOMPARE(pixel(f, landPunkt(i)), imReich ? kOrange : kGelb);
        int orange = 0, andere = 0;
        for (QPoint p : form(i)) {
            // `&&` binds tighter than `?:`, so the label case applies only to a realm land's label
            // pixels. There the code layer is ANDed with orange: white 0xFFFFFF gives orange and
            // black 0 stays 0. Every other pixel of the shape must be plain orange inside the
            // realm and plain yellow outside it.
            const QRgb soll =
                inSchild(i, p) && imReich ? farbe(kuerzel.pixel(p)) & kOrange : (imReich ? kOrange : kGelb);
            if (pixel(f, p) == soll)
                ++orange;
            else
                ++andere;
        }
        // Every pixel of the shape must match; the count in the message tells how many did not.
        QVERIFY2(andere == 0, qPrintable(QStringLiteral("Land %1: %2 Pixel falsch").arg(i).arg(andere)));
        // Also fails if the land's shape is empty, since then no pixel would be checked.
        QVERIFY(orange > 0);
    }
    // The codes of the realm are written, the others are not.
    for (int i = 1; i <= kLaender; ++i) {
        const Rechteck r = kartenLage(i).schild;
        int tinte = 0;
        for (int y = r.y; y < r.y + r.hoehe; ++y)
            for (int x = r.x; x < r.x + r.breite; ++x) tinte += pixel(f, QPoint(x, y)) == 0 ? 1 : 0;
        const bool imReich = std::find(laender.begin(), laender.end(), i) != laender.end();
        // Ink must show exactly for the lands of the realm: no codes for the others while the code
        // box is off.
        QVERIFY2((tinte > 0) == imReich, qPrintable(QString::number(i)));
    }
    QCOMPARE(pixel(f, kMittelmeer), kCyan);
    // Rim and sea are untouched everywhere.
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 498; ++x) {
            const QRgb b = farbe(basis.pixel(x, y));
            // Only the cyan, grey and blue pixels are checked. Pixels inside the realm's labels
            // are skipped, because the code layer is written over them there.
            if (b == kCyan || b == kGrau || b == kBlau) {
                bool schild = false;
                for (int i : laender) schild = schild || inSchild(i, QPoint(x, y));
                if (!schild) QCOMPARE(pixel(f, QPoint(x, y)), b);
            }
        }
}

// Walks the code checkbox through on, off and on again, and checks how it combines with the power
// map.
void TestKarte::kuerzelEinUndAus() {
    Form1 f;
    spielBereit(f);
    auto *check1 = f.findChild<QCheckBox *>(QStringLiteral("Check1"));
    QVERIFY(check1->isEnabled());
    f.findChild<QAction *>(QStringLiteral("UM_Machtbereich"))->trigger();
    // The realm is not set here, so Babylonien's orange comes from the realm spielBereit leaves.
    QCOMPARE(pixel(f, landPunkt(kBabylonien)), kOrange);

    check1->click();
    QVERIFY(check1->isChecked());
    // The realm stays marked and every code appears on top.
    QCOMPARE(pixel(f, landPunkt(kBabylonien)), kOrange);
    const QImage kuerzel = bild(QStringLiteral("kuerzel.bmp"));
    for (int i = 1; i <= kLaender; ++i) {
        const Rechteck r = kartenLage(i).schild;
        for (int y = r.y; y < r.y + r.hoehe; ++y)
            for (int x = r.x; x < r.x + r.breite; ++x)
                if (farbe(kuerzel.pixel(x, y)) == 0) QCOMPARE(pixel(f, QPoint(x, y)), QRgb(0));
    }

    check1->click();
    QVERIFY(!check1->isChecked());
    // Unchecking removes the realm's tint as well: the map goes back to the bare base map pixel
    // for pixel.
    QCOMPARE(pixel(f, landPunkt(kBabylonien)), kGelb);
    QCOMPARE(f.karte().bild(), bild(QStringLiteral("basiskarte.bmp")));

    // With the codes on, the power map writes them all again.
    check1->click();
    f.findChild<QAction *>(QStringLiteral("UM_Machtbereich"))->trigger();
    QCOMPARE(pixel(f, landPunkt(kBabylonien)), kOrange);
    // Land 7 is outside the realm, yet its label gets ink, while its corner stays yellow.
    const Rechteck ht = kartenLage(7).schild;
    int tinte = 0;
    for (int y = ht.y; y < ht.y + ht.hoehe; ++y)
        for (int x = ht.x; x < ht.x + ht.breite; ++x) tinte += pixel(f, QPoint(x, y)) == 0 ? 1 : 0;
    QVERIFY(tinte > 0);
    QCOMPARE(pixel(f, landPunkt(7)), kGelb);
}

// The menu entry and Check1 must mirror each other whichever one is used, and turning the codes
// off through the box leaves the bare base map.
void TestKarte::menueUndKastchenImGleichschritt() {
    Form1 f;
    spielBereit(f);
    auto *check1 = f.findChild<QCheckBox *>(QStringLiteral("Check1"));
    auto *eintrag = f.findChild<QAction *>(QStringLiteral("UM_Abkuerzungen"));
    QVERIFY(eintrag->isCheckable());
    QVERIFY(!eintrag->isChecked());
    eintrag->trigger();
    QVERIFY(check1->isChecked());
    QVERIFY(eintrag->isChecked());
    check1->click();
    QVERIFY(!check1->isChecked());
    QVERIFY(!eintrag->isChecked());
    QCOMPARE(f.karte().bild(), bild(QStringLiteral("basiskarte.bmp")));
    check1->click();
    QVERIFY(eintrag->isChecked());
    eintrag->trigger();
    QVERIFY(!check1->isChecked());
    QVERIFY(!eintrag->isChecked());
}

// Starting a new game must clear the checkbox, the menu tick and both the codes and the tint from
// the map.
void TestKarte::neuesSpielZeigtGrundkarte() {
    Arbeitsverzeichnis ordner;
    Form1 f;
    spielBereit(f);
    f.spielstand().babylonien().Machtbereich = "BAME";
    auto *check1 = f.findChild<QCheckBox *>(QStringLiteral("Check1"));
    check1->click();
    f.findChild<QAction *>(QStringLiteral("UM_Machtbereich"))->trigger();
    QVERIFY(f.karte().bild() != bild(QStringLiteral("basiskarte.bmp")));
    // The answers are given in order: Yes in the confirmation box, then "Enlil" typed into Text1
    // and Command1 clicked in the next dialog.
    ModalRoboter roboter(
        {testhilfe::knopf(QMessageBox::Yes), testhilfe::folge({
                                                 testhilfe::tippe(QStringLiteral("Text1"), QStringLiteral("Enlil")),
                                                 testhilfe::klicke(QStringLiteral("Command1")),
                                             })});
    f.findChild<QAction *>(QStringLiteral("UM_Neues"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QVERIFY(!check1->isChecked());
    QVERIFY(!f.findChild<QAction *>(QStringLiteral("UM_Abkuerzungen"))->isChecked());
    QCOMPARE(f.karte().bild(), bild(QStringLiteral("basiskarte.bmp")));
}

// Each row reaches a land either through its map button or through a menu entry, with the land
// number and the heading its window must show.
void TestKarte::landWaehlen_data() {
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("land");
    QTest::addColumn<QString>("ueberschrift");
    QTest::newRow("Knopf BA") << QStringLiteral("Button4") << 4 << QStringLiteral("Babylonien 1700");
    QTest::newRow("Knopf ZY") << QStringLiteral("Button18") << 18 << QStringLiteral("Zypern 1700");
    QTest::newRow("Menü Ägypten") << QStringLiteral("UM_Land_EG") << 6 << QStringLiteral("Ägypten 1700");
    QTest::newRow("Menü Saba") << QStringLiteral("UM_Land_SA") << 16 << QStringLiteral("Saba 1700");
}

void TestKarte::landWaehlen() {
    QFETCH(QString, weg);
    QFETCH(int, land);
    QFETCH(QString, ueberschrift);
    Form1 f;
    spielBereit(f);
    // Collects the window's texts in order: the eight labels at indexes 0 to 7, then Command1's
    // text at index 8.
    QStringList gesehen;
    QRgb waehrendDessen = 0;
    const Rechteck &umriss = kartenLage(land).umriss;
    QRect landKasten;
    // Runs while the information window is open, so it sees the map and the window geometry at
    // that moment.
    const auto fenster = [&](QWidget *w) {
        waehrendDessen = pixel(f, landPunkt(land));
        // The window leaves the marked land in sight.
        landKasten = QRect(f.karte().mapToGlobal(QPoint(umriss.x, umriss.y)), QSize(umriss.breite, umriss.hoehe));
        QVERIFY(!w->frameGeometry().intersects(landKasten));
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label10", "Label20", "Label30"})
            gesehen << w->findChild<QLabel *>(QString::fromLatin1(name))->text();
        gesehen << testhilfe::knopfText(w->findChild<QPushButton *>(QStringLiteral("Command1")));
    };
    // A land marked before loses its mark.
    {
        // This robot lives only inside the block, so its single answer cannot be used by the
        // window opened later.
        ModalRoboter vorher({testhilfe::klicke(QStringLiteral("Command1"))});
        f.landWaehlen(13);
        QVERIFY(vorher.alleBeantwortet());
    }
    QCOMPARE(pixel(f, landPunkt(13)), kOrange);

    ModalRoboter roboter(
        {testhilfe::folge({testhilfe::pruefe(fenster), testhilfe::klicke(QStringLiteral("Command1"))})});
    // Names starting with "UM_" are menu actions; the rest are buttons, whose click is issued
    // later, so QTRY_VERIFY polls until the robot has answered.
    if (weg.startsWith(QStringLiteral("UM_")))
        f.findChild<QAction *>(weg)->trigger();
    else
        testhilfe::klickSpaeter(f.findChild<QPushButton *>(weg));
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(roboter.gesehen().at(0).titel, QStringLiteral("Landesinformation"));
    QCOMPARE(roboter.gesehen().at(0).klasse, QStringLiteral("Landesinfo"));
    QCOMPARE(gesehen.value(0), ueberschrift);
    // kLandTabelle is zero-based and land numbers start at 1: land 4 reads entry 3, and only the
    // first two bytes of its code are taken.
    QCOMPARE(gesehen.value(1), QString::fromUtf8(kLandTabelle[static_cast<std::size_t>(land - 1)].kuerzel.data(), 2));
    QCOMPARE(gesehen.value(8), QStringLiteral("Fenster schließen"));
    // Marked before the window opened, and still marked after it closed.
    QCOMPARE(waehrendDessen, kOrange);
    QCOMPARE(pixel(f, landPunkt(land)), kOrange);
    // Choosing the new land took the mark away from land 13.
    QCOMPARE(pixel(f, landPunkt(13)), kGelb);
    // The game state keeps the land last shown.
    QCOMPARE(int(f.spielstand().InfoLand), land);
}

// Each row gives a screen, the map's screen rectangle, a land and the expected top-left corner of
// the 360 x 290 window.
void TestKarte::landesinfoPlatz_data() {
    QTest::addColumn<QRect>("bildschirm");
    QTest::addColumn<QRect>("karte");
    QTest::addColumn<int>("land");
    QTest::addColumn<QPoint>("platz");
    QTest::addColumn<bool>("frei");  // the land's box stays uncovered
    // A window of 360 x 290; the land's box is placed like on the map.
    const QRect gross(0, 0, 1920, 1080);
    // The map's right edge is 600 + 498 = 1098, so the window starts 8 pixels further right, at
    // 1106.
    QTest::newRow("rechts daneben") << gross << QRect(600, 300, 498, 420) << 4 << QPoint(1106, 300) << true;
    QTest::newRow("am rechten Rand: links daneben")
        << gross << QRect(1400, 300, 498, 420) << 4 << QPoint(1032, 300) << true;
    QTest::newRow("oben am Rand: darunter")
        << QRect(0, 0, 900, 800) << QRect(100, 0, 498, 420) << 4 << QPoint(100, 428) << true;
    // No room beside the map: pushed onto the screen, clear of the land.
    const QRect klein(0, 0, 800, 600);
    // 440 = 800 − 360 puts the window against the right edge of the screen, where it misses a land
    // on the left of the map.
    QTest::newRow("klein, Land links") << klein << QRect(40, 30, 498, 420) << 4 << QPoint(440, 30) << true;
    // 310 = 600 − 290 puts the window against the bottom edge of the screen, where it misses a
    // land on the right.
    QTest::newRow("klein, Land rechts") << klein << QRect(40, 30, 498, 420) << 5 << QPoint(40, 310) << true;
    // Saba's box leaves no free place of that size on this screen: the
    // window covers as little of it as it can, one column at its edge.
    QTest::newRow("klein, Saba") << klein << QRect(40, 30, 498, 420) << 16 << QPoint(440, 30) << false;
}

void TestKarte::landesinfoPlatz() {
    QFETCH(QRect, bildschirm);
    QFETCH(QRect, karte);
    QFETCH(int, land);
    QFETCH(QPoint, platz);
    QFETCH(bool, frei);
    const Rechteck &u = kartenLage(land).umriss;
    // The land's box is offset by the map's top-left, as the window would see it on screen.
    const QRect landKasten(karte.topLeft() + QPoint(u.x, u.y), QSize(u.breite, u.hoehe));
    const QSize fenster(360, 290);
    const QPoint p = keltosar::landesinfoPlatz(fenster, karte, landKasten, bildschirm);
    QCOMPARE(p, platz);
    // Whatever the case, the whole window must fit on the screen.
    QVERIFY(bildschirm.contains(QRect(p, fenster)));
    // `frei` says whether the window may overlap the land's box; for Saba it must overlap.
    QCOMPARE(!QRect(p, fenster).intersects(landKasten), frei);
}

// Covers the cases where nothing fits: the land fills the screen, and the window is larger than
// the screen.
void TestKarte::landesinfoNebenDerKarte() {
    // A land that fills the whole small screen cannot be left free: the
    // window still stands on the screen, where it covers least.
    const QRect bildschirm(0, 0, 400, 300);
    const QPoint p =
        keltosar::landesinfoPlatz(QSize(360, 290), QRect(0, 0, 498, 420), QRect(0, 0, 498, 420), bildschirm);
    QVERIFY(bildschirm.contains(QRect(p, QSize(360, 290))));
    // Larger than the screen: its top left corner stays on it.
    QCOMPARE(keltosar::landesinfoPlatz(QSize(900, 700), QRect(0, 0, 498, 420), QRect(0, 0, 10, 10), bildschirm),
             QPoint(0, 0));
}

// Saves the power map through the dialog, checks the dialog's setup and the written file, then
// opens the dialog again to see the name it offers.
void TestKarte::speichern() {
    Arbeitsverzeichnis ordner;
    const QString vorher = QDir::currentPath();
    Form1 f;
    spielBereit(f);
    f.spielstand().babylonien().Machtbereich = "BAMEAS";
    f.findChild<QAction *>(QStringLiteral("UM_Machtbereich"))->trigger();

    QString titel, filter, start, vorgabe;
    bool fragt = false;
    // The first dialog is inspected and then answers with "karte"; the second only records the
    // file it preselects and is cancelled.
    ModalRoboter roboter({testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                                                auto *d = qobject_cast<QFileDialog *>(w);
                                                titel = d->windowTitle();
                                                filter = d->nameFilters().join(QLatin1Char('|'));
                                                start = d->directory().absolutePath();
                                                // Overwrite confirmation counts as on unless
                                                // DontConfirmOverwrite is set.
                                                fragt = !d->testOption(QFileDialog::DontConfirmOverwrite);
                                                QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
                                                // The file list writes sizes and dates in German.
                                                QVERIFY(d->proxyModel() != nullptr);
                                            }),
                                            waehle(QStringLiteral("karte"))}),
                          testhilfe::folge({testhilfe::pruefe([&](QWidget *w) {
                                                vorgabe = qobject_cast<QFileDialog *>(w)->selectedFiles().value(0);
                                            }),
                                            abbrechen()})});
    f.findChild<QAction *>(QStringLiteral("UM_Karte"))->trigger();
    QCOMPARE(titel, QStringLiteral("Karte speichern unter..."));
    QCOMPARE(filter, QStringLiteral("*.bmp (Bitmap Grafik) (*.bmp)"));
    // The dialog must open in the working directory that was current before the save.
    QCOMPARE(start, QDir(vorher).absolutePath());
    QVERIFY(fragt);
    // No extension is added to the chosen name.
    QVERIFY(ordner.gibt(QStringLiteral("karte")));
    const QImage gelesen(ordner.pfad(QStringLiteral("karte")), "BMP");
    QCOMPARE(gelesen.size(), QSize(498, 420));
    // The file read back must equal the map's current image, tint included.
    QCOMPARE(gelesen.convertToFormat(QImage::Format_RGB32), f.karte().bild());
    // Land 9 reads back orange, so the file carries the drawn realm.
    QCOMPARE(farbe(gelesen.pixel(landPunkt(9))), kOrange);
    // The form remembers the chosen path, and the next save offers it.
    QCOMPARE(f.kartenDatei(), ordner.pfad(QStringLiteral("karte")));

    // The second save offers the first name; cancelling keeps the file as it was.
    f.findChild<QAction *>(QStringLiteral("UM_Karte"))->trigger();
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    QCOMPARE(vorgabe, ordner.pfad(QStringLiteral("karte")));
    // Saving must not change the process's working directory.
    QCOMPARE(QDir::currentPath(), vorher);
}

// Cancelling the only dialog must write nothing and leave the remembered path empty.
void TestKarte::speichernAbbrechen() {
    Arbeitsverzeichnis ordner;
    Form1 f;
    spielBereit(f);
    ModalRoboter roboter({abbrechen()});
    f.findChild<QAction *>(QStringLiteral("UM_Karte"))->trigger();
    // Gives pending events time to run before the checks.
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    // Exactly one dialog appears: cancelling brings no message box after it.
    QCOMPARE(static_cast<int>(roboter.gesehen().size()), 1);
    QVERIFY(QDir(ordner.pfad(QString())).entryList(QDir::Files).isEmpty());
    QVERIFY(f.kartenDatei().isEmpty());
}

// Checks that failed writes return false and leave files alone, and that the menu path reports the
// failure in a message box.
void TestKarte::speichernScheitert() {
    Arbeitsverzeichnis ordner;
    // A plain file where the folder should be: the write must fail.
    ordner.schreiben(QStringLiteral("keinordner"), "x");
    Form1 f;
    spielBereit(f);
    QVERIFY(!f.karte().speichern(ordner.pfad(QStringLiteral("keinordner/karte.bmp"))));
    // A link under the chosen name is not written through: what it leads to stays.
    ordner.schreiben(QStringLiteral("fremd.txt"), "fremd");
    // The link is made first so the save below meets an existing link under the target name.
    QVERIFY(QFile::link(ordner.pfad(QStringLiteral("fremd.txt")), ordner.pfad(QStringLiteral("verweis.bmp"))));
    QVERIFY(!f.karte().speichern(ordner.pfad(QStringLiteral("verweis.bmp"))));
    QCOMPARE(ordner.lesen(QStringLiteral("fremd.txt")), QByteArray("fremd"));
    // The name is still a link after the failed save.
    QVERIFY(QFileInfo(ordner.pfad(QStringLiteral("verweis.bmp"))).isSymLink());

    ModalRoboter roboter(
        {waehle(ordner.pfad(QStringLiteral("keinordner/karte.bmp"))), testhilfe::knopf(QMessageBox::Ok)});
    f.findChild<QAction *>(QStringLiteral("UM_Karte"))->trigger();
    QTest::qWait(30);
    QVERIFY(roboter.alleBeantwortet());
    QCOMPARE(roboter.unerwartet(), 0);
    const auto &g = roboter.gesehen();
    QCOMPARE(static_cast<int>(g.size()), 2);
    // The message text is compared with its leading and trailing spaces.
    testhilfe::pruefeMeldung(g[1], QStringLiteral("Fataler Fehler"),
                             QStringLiteral("     Unvorhergesehener Fehler beim Speichern !   "),
                             QMessageBox::Information);
    // Sorted by name, the folder holds exactly the three entries made here: no karte.bmp or other
    // file was written.
    QCOMPARE(QDir(ordner.pfad(QString())).entryList(QDir::Files | QDir::System, QDir::Name),
             (QStringList{QStringLiteral("fremd.txt"), QStringLiteral("keinordner"), QStringLiteral("verweis.bmp")}));
}

// Without starting a game, the map must have an accessible name and its fixed size, and every land
// button must be enabled.
void TestKarte::zugaenglich() {
    Form1 f;
    auto *karte = f.findChild<QWidget *>(QStringLiteral("Picture1"));
    QVERIFY(!karte->accessibleName().isEmpty());
    QCOMPARE(karte->size(), QSize(498, 420));
    QSet<QString> namen;
    for (int i = 1; i <= kLaender; ++i) {
        auto *knopf = f.findChild<QPushButton *>(QStringLiteral("Button%1").arg(i));
        QVERIFY(knopf->isEnabled());
        namen.insert(knopf->accessibleName());
    }
    // The set drops duplicates, so kLaender entries means every button's accessible name is
    // different.
    QCOMPARE(namen.size(), kLaender);
}

KELTOSAR_APP_TEST_MAIN(TestKarte)
#include "test_karte.moc"
