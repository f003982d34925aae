// SPDX-License-Identifier: GPL-3.0-or-later
// The artwork: every picture the windows ask for is carried, readable by Qt
// SVG without a warning, at its documented size; the toolbar and the windows
// show them; a picture box can be cleared; what the build drew is what the
// SVG gives.
#include <QAction>
#include <QApplication>
#include <QSet>
#include <QSvgRenderer>
#include <QToolBar>
#include <QtTest>

#include "app/shell/form1.h"
#include "app/shell/ueberfrm.h"
#include "app/startup/splash.h"
#include "app/ui/kunst.h"
#include "engine/state/neuesspiel.h"
#include "testhilfe.h"

using namespace keltosar;

namespace {

const QStringList kWerkzeugSchluessel = {"lad", "spe", "neu", "rep", "ver", "bev", "fin",
                                         "wir", "kon", "mac", "ein", "aus", "hil", "exi"};

// Every picture with its own size, as the windows lay them out.
QMap<QString, QSize> sollBilder() {
    QMap<QString, QSize> soll{
        {kunst::kTitel, {300, 76}},
        {kunst::kSeitenbild, {190, 300}},
        {kunst::kProgrammsymbol, {64, 64}},
        {kunst::kArmeeBabylon, {160, 110}},
        {kunst::kArmeeGegner, {160, 110}},
        {kunst::kStreitwagenBabylon, {150, 90}},
        {kunst::kStreitwagenGegner, {150, 90}},
        {kunst::kEisenwaffen, {64, 64}},
    };
    for (const QString &k : kWerkzeugSchluessel) soll.insert(kunst::werkzeug(k), {24, 24});
    return soll;
}

// How many colours a picture holds.
int farben(const QImage &bild) {
    QSet<QRgb> menge;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) menge.insert(bild.pixel(x, y));
    return static_cast<int>(menge.size());
}

// How many pixels of a picture are not fully transparent.
int gedeckt(const QImage &bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) n += qAlpha(bild.pixel(x, y)) != 0 ? 1 : 0;
    return n;
}

QStringList warnungen;
void warnungSammeln(QtMsgType typ, const QMessageLogContext &, const QString &text) {
    if (typ != QtDebugMsg && typ != QtInfoMsg) warnungen << text;
}

}  // namespace

class TestKunst : public QObject {
    Q_OBJECT
private slots:
    void alleBilderDaUndLesbar();
    void zeichnenInGroesseUndDichte();
    void unbekannterName();
    void werkzeugleisteZeigtEigeneBilder();
    void fensterZeigenTitelUndSeitenbild();
    void feldLeeren();
    void vorlagenWieGemalt();
};

void TestKunst::alleBilderDaUndLesbar() {
    const QMap<QString, QSize> soll = sollBilder();
    // Exactly the documented pictures: none missing, none left over unused.
    QCOMPARE(kunstNamen(), soll.keys());
    for (auto it = soll.cbegin(); it != soll.cend(); ++it) {
        warnungen.clear();
        const QtMessageHandler vorher = qInstallMessageHandler(warnungSammeln);
        QSvgRenderer renderer(QStringLiteral(":/kunst/%1.svg").arg(it.key()));
        const QImage bild = kunstBild(it.key(), it.value()).toImage();
        qInstallMessageHandler(vorher);
        QVERIFY2(renderer.isValid(), qPrintable(it.key()));
        // Qt SVG warns about what it cannot draw; such a picture looks different here than intended.
        QVERIFY2(warnungen.isEmpty(), qPrintable(it.key() + QStringLiteral(": ") + warnungen.join(u'\n')));
        QCOMPARE(kunstGroesse(it.key()), it.value());
        QVERIFY2(gedeckt(bild) > bild.width() * bild.height() / 10, qPrintable(it.key()));
    }
}

void TestKunst::zeichnenInGroesseUndDichte() {
    // Doubled density: twice the pixels, the same logical size.
    const QPixmap doppelt = kunstBild(kunst::kEisenwaffen, QSize(64, 64), 2.0);
    QCOMPARE(doppelt.size(), QSize(128, 128));
    QCOMPARE(doppelt.devicePixelRatio(), 2.0);
    QVERIFY(gedeckt(doppelt.toImage()) > 0);
    // A box of other proportions keeps the picture's own and centres it: the
    // 300 x 76 title in a 300 x 300 box leaves the top and bottom empty.
    const QImage quadrat = kunstBild(kunst::kTitel, QSize(300, 300)).toImage();
    QCOMPARE(gedeckt(quadrat.copy(0, 0, 300, 100)), 0);
    QCOMPARE(gedeckt(quadrat.copy(0, 200, 300, 100)), 0);
    QVERIFY(gedeckt(quadrat.copy(0, 120, 300, 60)) > 300 * 50);
    // A nonsense density is taken as 1.
    QCOMPARE(kunstBild(kunst::kTitel, QSize(30, 8), 0.0).size(), QSize(30, 8));
}

void TestKunst::unbekannterName() {
    const QRegularExpression fehlt(QStringLiteral("Cannot open file ':/kunst/gibt/es/nicht.svg'"));
    QTest::ignoreMessage(QtWarningMsg, fehlt);
    QTest::ignoreMessage(QtWarningMsg, fehlt);
    QCOMPARE(kunstGroesse(QStringLiteral("gibt/es/nicht")), QSize());
    const QPixmap leer = kunstBild(QStringLiteral("gibt/es/nicht"), QSize(20, 10));
    QCOMPARE(leer.size(), QSize(20, 10));
    QCOMPARE(gedeckt(leer.toImage()), 0);
    QVERIFY(kunstBild(kunst::kTitel, QSize(0, 10)).isNull());
}

void TestKunst::werkzeugleisteZeigtEigeneBilder() {
    Form1 f;
    QVERIFY(!f.windowIcon().isNull());
    QCOMPARE(f.windowIcon().pixmap(QSize(32, 32)).toImage(),
             kunstBild(kunst::kProgrammsymbol, QSize(32, 32)).toImage());
    QSet<QByteArray> gesehen;
    for (const QString &k : kWerkzeugSchluessel) {
        auto *knopf = f.findChild<QAction *>(QStringLiteral("Toolbar1_") + k);
        QVERIFY2(knopf != nullptr, qPrintable(k));
        const QImage bild = knopf->icon().pixmap(QSize(24, 24)).toImage();
        QCOMPARE(bild, kunstBild(kunst::werkzeug(k), QSize(24, 24)).toImage());
        const QByteArray roh(reinterpret_cast<const char *>(bild.constBits()), bild.sizeInBytes());
        QVERIFY2(!gesehen.contains(roh), qPrintable(k + QStringLiteral(" looks like another key")));
        gesehen.insert(roh);
    }
}

void TestKunst::fensterZeigenTitelUndSeitenbild() {
    Spielstand s;
    Splash splash(s);
    Ueberfrm ueber;
    for (QWidget *fenster : {static_cast<QWidget *>(&splash), static_cast<QWidget *>(&ueber)}) {
        auto *titel = fenster->findChild<KunstFeld *>(QStringLiteral("Titelbild"));
        QVERIFY(titel != nullptr);
        QCOMPARE(titel->name(), kunst::kTitel);
        QCOMPARE(titel->size(), QSize(300, 76));
        QCOMPARE(titel->accessibleName(), QStringLiteral("Keltosar"));
        auto *bild = fenster->findChild<KunstFeld *>(QStringLiteral("Bild"));
        QVERIFY(bild != nullptr);
        QCOMPARE(bild->name(), kunst::kSeitenbild);
        QVERIFY(!bild->accessibleName().isEmpty());
    }
}

void TestKunst::feldLeeren() {
    // A cleared box shows nothing but the window's background.
    QWidget fenster;
    KunstFeld feld(kunst::kStreitwagenGegner, &fenster);
    QCOMPARE(feld.size(), QSize(150, 90));
    QVERIFY(farben(feld.grab().toImage()) > 5);
    feld.leeren();
    QVERIFY(feld.istLeer());
    QCOMPARE(farben(feld.grab().toImage()), 1);
    feld.setName(kunst::kStreitwagenBabylon);
    QVERIFY(farben(feld.grab().toImage()) > 5);
}

// The start dialog's pictures and the program's icon come drawn by the
// build, at both densities, each exactly what drawing its SVG here gives;
// other sizes are drawn.
void TestKunst::vorlagenWieGemalt() {
    Spielstand s;
    Splash splash(s);
    QList<QPair<QString, QSize>> gebraucht;
    for (const KunstFeld *feld : splash.findChildren<KunstFeld *>()) gebraucht.append({feld->name(), feld->size()});
    QCOMPARE(gebraucht.size(), 2);
    for (const int kante : kSymbolKanten) gebraucht.append({kunst::kProgrammsymbol, QSize(kante, kante)});
    for (const auto &[name, groesse] : gebraucht) {
        for (const int dichte : kVorlageDichten) {
            const QString fall = vorlagePfad(name, groesse, dichte);
            QVERIFY2(QFile::exists(fall), qPrintable(fall));
            const QPixmap gelesen = kunstBild(name, groesse, dichte);
            // Read once and kept: the same picture every time.
            QCOMPARE(kunstBild(name, groesse, dichte).cacheKey(), gelesen.cacheKey());
            QCOMPARE(gelesen.devicePixelRatio(), static_cast<qreal>(dichte));
            QCOMPARE(gelesen.toImage(), kunstBildGemalt(name, groesse, dichte).toImage());
        }
    }
    // A size the build did not draw is drawn, each time anew.
    const QSize halb(150, 38);
    QVERIFY(!QFile::exists(vorlagePfad(kunst::kTitel, halb, 1)));
    QVERIFY(kunstBild(kunst::kTitel, halb).cacheKey() != kunstBild(kunst::kTitel, halb).cacheKey());
    QCOMPARE(kunstBild(kunst::kTitel, halb).toImage(), kunstBildGemalt(kunst::kTitel, halb).toImage());
}

KELTOSAR_APP_TEST_MAIN(TestKunst)
#include "test_kunst.moc"
