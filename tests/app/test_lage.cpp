// SPDX-License-Identifier: GPL-3.0-or-later
// The world window and the situation window: what they show of a game with
// several realms, wars in every state and trade, that they are one window
// each and follow the year turn, the map's colours against the main map's,
// its sharpness at double density, and the keyboard and mouse on it.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "app/military/schlachtfenster.h"
#include "app/shell/form1.h"
#include "app/ui/bausteine.h"
#include "app/views/finan.h"
#include "app/views/jahrbuch.h"
#include "app/views/karte.h"
#include "app/views/konto.h"
#include "app/views/lage.h"
#include "app/views/lagemenue.h"
#include "app/views/landesinfo.h"
#include "app/views/verlaufsfenster.h"
#include "app/views/volksinfo.h"
#include "app/views/welt.h"
#include "app/views/wirt.h"
#include "engine/base/zahlen.h"
#include "engine/military/armee.h"
#include "engine/military/lage.h"
#include "engine/military/schlacht.h"
#include "engine/state/laender.h"
#include "engine/views/kartenlage.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::beschriftung;
using testhilfe::kind;
using testhilfe::menue;
using testhilfe::ModalRoboter;

namespace {

LageMenue &lageMenue(Form1 &form) { return *kind<LageMenue>(form, "LageMenue"); }

void mittlererStand(Form1 &form) {
    testhilfe::mittlereLage(form.spielstand());
    form.anzeigenAktualisieren();
}

// Whether a map pixel lies clear of every code, mark and selection frame.
bool ohneZeichen(QPoint p) {
    for (int land = 1; land <= kLaender; ++land) {
        const Rechteck s = kartenLage(land).schild;
        if (QRect(s.x, s.y, s.breite, s.hoehe).adjusted(-8, -7, 12, 7).contains(p)) return false;
    }
    return true;
}

// A pixel of the land clear of codes and marks, found on the map itself;
// the test fails if the land has none.
QPoint landPunkt(const Weltkarte &karte, int land) {
    const Rechteck box = kartenLage(land).umriss;
    for (int y = box.y; y < box.y + box.hoehe; ++y)
        for (int x = box.x; x < box.x + box.breite; ++x) {
            const QPoint p(x, y);
            // Its neighbours belong to the land too: no border pixel.
            if (ohneZeichen(p) && karte.landBei(p) == land && karte.landBei(p + QPoint(1, 1)) == land &&
                karte.landBei(p - QPoint(1, 1)) == land)
                return p;
        }
    return {-1, -1};
}

QStringList zeilen(QWidget &fenster, const char *name) { return beschriftung(fenster, name).split('\n'); }

}  // namespace

class TestLage : public QObject {
    Q_OBJECT
private slots:
    void lageZeigtDieLage();
    void lageOhneKriegUndArmee();
    void weltZeigtReicheKriegeUndHandel();
    void weltFarbenWieDieHauptkarte();
    void weltScharfBeiDoppelterDichte();
    void weltMitTastaturUndMaus();
    void beideFolgenDemJahreswechsel();
    void beideFolgenEinemBefehl();
    void beideFolgenEinemFeldzug_data();
    void beideFolgenEinemFeldzug();
    void nebenfensterPassenAufDenBildschirm();
    void zahlenErklaerenSich_data();
    void zahlenErklaerenSich();
};

void TestLage::lageZeigtDieLage() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    mittlererStand(form);
    QVERIFY(lageMenue(form).lage() == nullptr);
    menue(form, "UM_Lage");
    Lage *lage = lageMenue(form).lage();
    QVERIFY(lage != nullptr);
    QVERIFY(lage->isVisible());
    QCOMPARE(beschriftung(*lage, "Label00"), QStringLiteral("Die Lage Babyloniens 1620 v. Chr."));
    QCOMPARE(
        zeilen(*lage, "Kriege"),
        (QStringList{
            QStringLiteral("1. Arabien: Offener Krieg, bereit für einen Feldzug (Ziele: Arabien)"),
            QStringLiteral("2. Ägypten: Kriegserklärung unterwegs, ein Feldzug ist frühestens nächstes Jahr "
                           "möglich"),
            QStringLiteral("3. Persien: Friedensangebot unterwegs, die Antwort kommt mit dem nächsten Jahreswechsel"),
            QStringLiteral("4. Syrien: Feldzug in diesem Jahr schon geführt, nächstes Jahr wieder möglich"),
            QStringLiteral("5. Hethitien: Offener Krieg, doch kein Land des Gegners grenzt an dein Reich"),
        }));
    QCOMPARE(zeilen(*lage, "Handel"),
             (QStringList{
                 QStringLiteral("1. Baktrien: läuft noch 7 Jahre"),
                 QStringLiteral("2. Saba: Angebot unterwegs, die Antwort kommt mit dem nächsten Jahreswechsel"),
                 QStringLiteral("3. Parthien: läuft mit dem nächsten Jahreswechsel aus"),
             }));
    QCOMPARE(beschriftung(*lage, "Anleihe"),
             QStringLiteral("Anleihe über 500.000 $, noch 3 Jahre; am Fälligkeitstermin sind 1.005.679 $ "
                            "zurückzuzahlen."));
    // The limit is the one the army window would show.
    const ArmeeFenster armee = armeeOeffnen(form.spielstand());
    const QStringList heer = zeilen(*lage, "Armee");
    QCOMPARE(heer.value(0), QStringLiteral("Infanteristen: 1.200, davon geführt von 13 Offizieren"));
    QCOMPARE(heer.value(1), QStringLiteral("Streitwagen: 20"));
    QCOMPARE(heer.value(2), QStringLiteral("Sold und Miete pro Jahr: 343.250 $, dazu 13 Äcker Palastland für die "
                                           "Offiziere"));
    QCOMPARE(heer.value(3), QStringLiteral("Die Armee darf in diesem Jahr höchstens %1 Infanteristen zählen.")
                                .arg(QString::fromStdString(gruppiert(armee.MaxInfanteristen))));
    QVERIFY2(
        heer.join('\n').contains(
            QStringLiteral("Streitwagen: höchstens %1,").arg(QString::fromStdString(gruppiert(armee.MaxStreitwagen)))),
        qPrintable(heer.join('\n')));
    const QStringList feldzug = zeilen(*lage, "Feldzug");
    QCOMPARE(feldzug.size(), 6);
    for (int i = 0; i < 5; ++i) QVERIFY2(feldzug[i].startsWith(QStringLiteral("erfüllt: ")), qPrintable(feldzug[i]));
    QCOMPARE(feldzug[5], QStringLiteral("Ein Feldzug ist möglich."));

    // One window: asked again, the same one comes to the front.
    menue(form, "UM_Lage");
    QCOMPARE(lageMenue(form).lage(), lage);
    QCOMPARE(form.findChildren<Lage *>().size(), 1);
}

// No war, no army: the conditions say why the campaign is refused, and the
// refusal is quoted as the command shows it.
void TestLage::lageOhneKriegUndArmee() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    menue(form, "UM_Lage");
    Lage &lage = *lageMenue(form).lage();
    QCOMPARE(beschriftung(lage, "Kriege"), QStringLiteral("Babylonien befindet sich nicht im Krieg."));
    QCOMPARE(beschriftung(lage, "Handel"), QStringLiteral("Es bestehen keine Handelsabkommen und keine Angebote."));
    QCOMPARE(beschriftung(lage, "Anleihe"), QStringLiteral("Der Palast hat keine Anleihe ausgegeben."));
    const QStringList feldzug = zeilen(lage, "Feldzug");
    QCOMPARE(feldzug.value(0), QStringLiteral("nicht erfüllt: Babylonien befindet sich im Krieg."));
    QCOMPARE(feldzug.value(1), QStringLiteral("nicht erfüllt: Mindestens ein Infanterist ist aufgestellt "
                                              "(Streitwagen allein genügen nicht)."));
    QCOMPARE(feldzug.last(),
             QStringLiteral("Der Befehl \"Feldzug\" antwortet: Babylonien befindet sich nicht im Krieg !"));
    QVERIFY(zeilen(lage, "Armee").join('\n').contains(QStringLiteral("höchstens 4.000 Infanteristen")));
}

void TestLage::weltZeigtReicheKriegeUndHandel() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    mittlererStand(form);
    menue(form, "UM_Welt");
    Welt *welt = lageMenue(form).welt();
    QVERIFY(welt != nullptr);
    QCOMPARE(welt->windowTitle(), QStringLiteral("Die Welt"));
    QCOMPARE(beschriftung(*welt, "Label00"), QStringLiteral("Die Welt 1620 v. Chr."));

    // The legend names every realm with its head and lands, Babylonia's first.
    QTextDocument legende;
    legende.setHtml(beschriftung(*welt, "Legende"));
    // Each row: the colour's swatch, then the realm (a cell of its own).
    QStringList reiche = legende.toPlainText().split('\n', Qt::SkipEmptyParts);
    reiche.removeAll(QStringLiteral("■■"));
    QVERIFY2(reiche.size() > 2, qPrintable(legende.toPlainText()));
    QCOMPARE(reiche[0], QStringLiteral("Die Reiche"));
    QCOMPARE(reiche[1], QStringLiteral("Babylonien (dein Reich): Babylonien, Assyrien, Mesopotamien"));
    for (const QString &erwartet : {QStringLiteral("Ägypten: Ägypten, Palästina, Nabatäa"),
                                    QStringLiteral("Hethitien: Hethitien, Kilikien, Zypern"),
                                    QStringLiteral("Persien: Persien, Medien"), QStringLiteral("Saba: Saba")})
        QVERIFY2(reiche.contains(erwartet), qPrintable(erwartet));
    // 18 lands, 7 of them provinces: eleven realms.
    QCOMPARE(reiche.size(), 1 + 11);

    QTextDocument beziehungen;
    beziehungen.setHtml(beschriftung(*welt, "Beziehungen"));
    const QString b = beziehungen.toPlainText();
    for (const QString &zeile :
         {QStringLiteral("Arabien: Offener Krieg"), QStringLiteral("Ägypten: Kriegserklärung unterwegs"),
          QStringLiteral("Persien: Friedensangebot unterwegs"), QStringLiteral("Syrien: Feldzug in diesem Jahr"),
          QStringLiteral("Hethitien: Offener Krieg"), QStringLiteral("Baktrien: läuft noch 7 Jahre"),
          QStringLiteral("Saba: Angebot unterwegs"), QStringLiteral("Parthien: läuft mit dem nächsten")})
        QVERIFY2(b.contains(zeile), qPrintable(zeile));

    // Each land tells whose it is and how it stands with Babylonia, on the
    // map's tooltip, its accessible description and the line below it.
    Weltkarte &karte = *welt->karte();
    const Weltlage lage = weltlage(form.spielstand());
    for (int land : {kNabataea, kMedien, kBaktrien, kAssyrien}) {
        karte.waehlen(land);
        QCOMPARE(beschriftung(*welt, "Auswahl"), QString::fromStdString(lage.land(land).text));
        QCOMPARE(karte.accessibleDescription(), QString::fromStdString(lage.land(land).text));
    }
    QCOMPARE(beschriftung(*welt, "Auswahl"), QStringLiteral("Assyrien (AS), eine Provinz des Reichs Babylonien."));
    karte.waehlen(kNabataea);
    QCOMPARE(beschriftung(*welt, "Auswahl"),
             QStringLiteral("Nabatäa (NA), eine Provinz des Reichs Ägypten. Krieg mit Babylonien: "
                            "Kriegserklärung unterwegs, ein Feldzug ist frühestens nächstes Jahr möglich."));

    menue(form, "UM_Welt");
    QCOMPARE(form.findChildren<Welt *>().size(), 1);
}

// Babylonia's realm has the very colour the main map's power map gives it;
// every other realm one colour of its own for all its lands.
void TestLage::weltFarbenWieDieHauptkarte() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    mittlererStand(form);
    form.machtbereichZeichnen();
    const QImage haupt = form.karte().bild();
    menue(form, "UM_Welt");
    const Weltkarte &karte = *lageMenue(form).welt()->karte();
    const QImage bild = karte.bild(1.0);
    const Weltlage lage = weltlage(form.spielstand());
    QList<QRgb> fremde;
    for (int land = 1; land <= kLaender; ++land) {
        const QPoint p = landPunkt(karte, land);
        QVERIFY2(p.x() >= 0, qPrintable(QStringLiteral("no free pixel in land %1").arg(land)));
        const int reich = lage.land(land).reich;
        if (reich == kBabylonien) {
            QCOMPARE(bild.pixel(p), haupt.pixel(p));
        } else {
            QCOMPARE(QColor(bild.pixel(p)), Weltkarte::reichsFarbe(reich));
            if (reich == land) fremde.append(bild.pixel(p));
        }
    }
    // The heads' colours differ from each other and from Babylonia's.
    const QRgb babylonien = bild.pixel(landPunkt(karte, kBabylonien));
    for (int i = 0; i < fremde.size(); ++i) {
        QVERIFY(fremde[i] != babylonien);
        for (int j = i + 1; j < fremde.size(); ++j) QVERIFY(fremde[i] != fremde[j]);
    }
}

// At double density each map pixel becomes a 2 x 2 block of the very same
// colour: enlarged, never smoothed.
void TestLage::weltScharfBeiDoppelterDichte() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    mittlererStand(form);
    menue(form, "UM_Welt");
    const Weltkarte &karte = *lageMenue(form).welt()->karte();
    const QImage einfach = karte.bild(1.0);
    const QImage doppelt = karte.bild(2.0);
    QCOMPARE(doppelt.size(), QSize(2 * kKarteBreite, 2 * kKarteHoehe));
    int geprueft = 0;
    // Along a row through lands, borders and sea, away from the codes.
    for (int land : {kSaba, kBaktrien, kAegypten}) {
        const QPoint p = landPunkt(karte, land);
        for (int x = 0; x < kKarteBreite; ++x) {
            if (!ohneZeichen(QPoint(x, p.y()))) continue;
            const QRgb farbe = einfach.pixel(x, p.y());
            QCOMPARE(doppelt.pixel(2 * x, 2 * p.y()), farbe);
            QCOMPARE(doppelt.pixel(2 * x + 1, 2 * p.y() + 1), farbe);
            ++geprueft;
        }
    }
    QVERIFY2(geprueft > 3 * kKarteBreite / 2, qPrintable(QString::number(geprueft)));
}

void TestLage::weltMitTastaturUndMaus() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    mittlererStand(form);
    menue(form, "UM_Welt");
    Welt &welt = *lageMenue(form).welt();
    testhilfe::zeigen(welt);
    Weltkarte &karte = *welt.karte();
    karte.setFocus();
    QTRY_VERIFY(karte.hasFocus());

    // The keys walk the lands by name: Ägypten first, Arabien next.
    QTest::keyClick(&karte, Qt::Key_Home);
    QCOMPARE(karte.auswahl(), kAegypten);
    QTest::keyClick(&karte, Qt::Key_Right);
    QCOMPARE(karte.auswahl(), kArabien);
    QTest::keyClick(&karte, Qt::Key_Tab);
    QCOMPARE(karte.auswahl(), kArmenien);
    QTest::keyClick(&karte, Qt::Key_Left);
    QCOMPARE(karte.auswahl(), kArabien);
    QTest::keyClick(&karte, Qt::Key_End);
    QCOMPARE(karte.auswahl(), kZypern);
    // Past the last land, Tab leaves the map for the window's other controls.
    QTest::keyClick(&karte, Qt::Key_Tab);
    QCOMPARE(karte.auswahl(), kZypern);
    QVERIFY(!karte.hasFocus());
    karte.setFocus();
    QTest::keyClick(&karte, Qt::Key_Home);

    // Enter opens the land information of the chosen land, as the main
    // window's land buttons do; so does a click on a land.
    QStringList ueberschriften;
    const auto lesen = testhilfe::pruefe([&](QWidget *w) {
        ueberschriften << beschriftung(*w, "Label1");
        w->close();
    });
    {
        ModalRoboter roboter({lesen});
        QTest::keyClick(&karte, Qt::Key_Return);
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(roboter.gesehen().at(0).klasse, QStringLiteral("Landesinfo"));
    }
    {
        ModalRoboter roboter({lesen});
        QTest::mouseClick(&karte, Qt::LeftButton, {}, landPunkt(karte, kPersien));
        QTRY_VERIFY(roboter.alleBeantwortet());
        QCOMPARE(karte.auswahl(), kPersien);
    }
    QCOMPARE(ueberschriften, (QStringList{QStringLiteral("Ägypten 1620"), QStringLiteral("Persien 1620")}));
    QCOMPARE(form.spielstand().InfoLand, int16_t{kPersien});
    // The sea opens nothing.
    QTest::mouseClick(&karte, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // Back from the land information the map has the keys again: Esc
    // closes the window, and the menu makes a new one.
    QTRY_VERIFY(karte.hasFocus());
    QTest::keyClick(&karte, Qt::Key_Escape);
    QTRY_VERIFY(lageMenue(form).welt() == nullptr);
    menue(form, "UM_Welt");
    QVERIFY(lageMenue(form).welt() != nullptr);
    QVERIFY(lageMenue(form).welt()->isVisible());
}

// A year turn moves both open windows on: the year, and what the engine
// now says of the wars.
void TestLage::beideFolgenDemJahreswechsel() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Kriege(1, 1) = static_cast<int16_t>(kArabien);
    s.Kriege(2, 1) = 11;
    menue(form, "UM_Welt");
    menue(form, "UM_Lage");
    Welt &welt = *lageMenue(form).welt();
    Lage &lage = *lageMenue(form).lage();
    QVERIFY(beschriftung(lage, "Kriege").contains(QStringLiteral("Kriegserklärung unterwegs")));
    {
        // Whatever the year brings in message boxes is acknowledged.
        ModalRoboter roboter;
        menue(form, "UM_Rundeneu");
    }
    QCOMPARE(s.Jahr, int16_t{1699});
    QCOMPARE(beschriftung(welt, "Label00"), QStringLiteral("Die Welt 1699 v. Chr."));
    QCOMPARE(beschriftung(lage, "Label00"), QStringLiteral("Die Lage Babyloniens 1699 v. Chr."));
    // The year's own draws decide what became of the war (and whether new
    // ones came); whatever it is, the window says what the engine says now.
    const Lagebericht b = lagebericht(s);
    QVERIFY(!b.kriege.empty() || s.Kriege(1, 1) == 0);
    for (const KriegsLage &k : b.kriege) {
        const QString zeile = QStringLiteral("%1. %2: %3")
                                  .arg(k.platz)
                                  .arg(QString::fromStdString(k.feindName), QString::fromStdString(k.zustandText));
        QVERIFY2(beschriftung(lage, "Kriege").contains(zeile), qPrintable(zeile));
    }
    if (s.Kriege(1, 1) == kArabien)
        QVERIFY(!beschriftung(lage, "Kriege").startsWith(QStringLiteral("1. Arabien: Kriegserklärung")));
}

// Open beside the main window, both show a war declared through the menu
// as soon as its windows are closed, without coming to the front.
void TestLage::beideFolgenEinemBefehl() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    menue(form, "UM_Welt");
    menue(form, "UM_Lage");
    Welt &welt = *lageMenue(form).welt();
    Lage &lage = *lageMenue(form).lage();
    QVERIFY(!beschriftung(lage, "Kriege").contains(QStringLiteral("Assyrien")));
    const QString weltVorher = beschriftung(welt, "Beziehungen");

    ModalRoboter roboter({
        testhilfe::folge({testhilfe::pruefe([](QWidget *w) { kind<QListWidget>(*w, "List1")->setCurrentRow(3); }),
                          testhilfe::klicke(QStringLiteral("Command1"))}),
        testhilfe::knopf(QMessageBox::Ok),
        testhilfe::klicke(QStringLiteral("Command2")),
    });
    menue(form, "UM_Krieg");
    QTRY_VERIFY(roboter.alleBeantwortet());
    QCOMPARE(form.spielstand().Kriege(1, 1), kAssyrien);
    QTRY_VERIFY(beschriftung(lage, "Kriege").contains(QStringLiteral("Assyrien")));
    QVERIFY(beschriftung(welt, "Beziehungen") != weltVorher);
}

// A campaign marks its war only when its last window has closed; the
// windows open beside the main window follow the command's end, not the
// closing of its windows, so none promises a campaign the command refuses.
void TestLage::beideFolgenEinemFeldzug_data() {
    QTest::addColumn<int32_t>("infanteristen");
    QTest::addColumn<int>("wahl");  // the victory choice; 0 for a lost battle
    QTest::addColumn<QString>("antwort");
    // The lone soldier falls, and with him the army.
    QTest::newRow("verloren") << 1 << 0 << "Du hast keine Armee aufgestellt !";
    QTest::newRow("abgezogen") << 200000 << 1 << "Du kannst zur Zeit keinen Feldzug durchführen!";
    QTest::newRow("geplündert") << 200000 << 2 << "Du kannst zur Zeit keinen Feldzug durchführen!";
}

void TestLage::beideFolgenEinemFeldzug() {
    QFETCH(int32_t, infanteristen);
    QFETCH(int, wahl);
    QFETCH(QString, antwort);
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    Spielstand &s = form.spielstand();
    s.Kriege(1, 1) = kAssyrien;
    s.Kriege(2, 1) = 1;
    s.Infanteristen = infanteristen;
    s.land(kAssyrien).Befestigung = 1;
    menue(form, "UM_Welt");
    menue(form, "UM_Lage");
    Welt &welt = *lageMenue(form).welt();
    Lage &lage = *lageMenue(form).lage();
    QCOMPARE(zeilen(lage, "Feldzug").last(), QStringLiteral("Ein Feldzug ist möglich."));
    QVERIFY(beschriftung(welt, "Beziehungen").contains(QStringLiteral("bereit für einen Feldzug")));

    std::vector<ModalRoboter::Aktion> antworten = {testhilfe::klicke(QStringLiteral("Command1")),
                                                   testhilfe::klicke(QStringLiteral("Command1"))};
    if (wahl != 0)
        antworten.push_back(
            testhilfe::folge({testhilfe::pruefe([wahl](QWidget *w) {
                                  kind<QRadioButton>(*w, qPrintable(QStringLiteral("Option%1").arg(wahl)))->click();
                              }),
                              testhilfe::klicke(QStringLiteral("Command1"))}));
    ModalRoboter roboter(antworten);
    menue(form, "UM_Feldzug");
    QTRY_VERIFY(roboter.alleBeantwortet());
    // Whatever message the choice brings is acknowledged before the command ends.
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(s.Kriege(2, 1), int16_t{15});
    // The command has returned to the event loop: the windows follow it.
    QCoreApplication::processEvents();

    QCOMPARE(zeilen(lage, "Kriege").value(0),
             QStringLiteral("1. Assyrien: Feldzug in diesem Jahr schon geführt, nächstes Jahr wieder möglich"));
    QCOMPARE(zeilen(lage, "Feldzug").last(), QStringLiteral("Der Befehl \"Feldzug\" antwortet: ") + antwort);
    QVERIFY2(!beschriftung(welt, "Beziehungen").contains(QStringLiteral("bereit für einen Feldzug")),
             qPrintable(beschriftung(welt, "Beziehungen")));
    QVERIFY(beschriftung(welt, "Beziehungen").contains(QStringLiteral("Assyrien: Feldzug in diesem Jahr")));
}

// The windows beside the game never open or grow past the screen's free
// area, whatever its size and scale (ctest runs this at 1920 x 1080, at
// once and twice the size); what does not fit scrolls. "Welt" and "Lage"
// follow their content both ways: with less to show they shrink back to
// it instead of keeping a grey band.
void TestLage::nebenfensterPassenAufDenBildschirm() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    mittlererStand(form);
    Spielstand &s = form.spielstand();
    for (int k = 4; k <= 5; ++k) {  // every trade slot taken: the longest lists
        s.Handelsabkommen(1, k) = static_cast<int16_t>(k == 4 ? kZypern : kKilikien);
        s.Handelsabkommen(2, k) = 4;
    }
    for (int16_t jahr = 1699; jahr >= 1620; --jahr) {
        VerlaufJahr j;
        j.zahlen.jahr = jahr;
        j.zahlen.score = 2 * (1700 - jahr);
        j.bericht = "Ein Jahr.";
        s.Geschichte.anhaengen(j);
    }
    form.anzeigenAktualisieren();
    menue(form, "UM_Welt");
    menue(form, "UM_Lage");
    menue(form, "UM_Verlauf");
    menue(form, "UM_Jahrbuch");
    QWidget *fenster[] = {lageMenue(form).welt(), lageMenue(form).lage(), form.verlauf(), form.jahrbuch()};
    const QRect frei = form.screen()->availableGeometry();
    for (QWidget *w : fenster) {
        QVERIFY(w != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCoreApplication::processEvents();
        const QRect r = w->frameGeometry();
        QVERIFY2(frei.contains(r), qPrintable(QStringLiteral("%1: %2x%3 at %4,%5 on %6x%7")
                                                  .arg(w->objectName())
                                                  .arg(r.width())
                                                  .arg(r.height())
                                                  .arg(r.x())
                                                  .arg(r.y())
                                                  .arg(frei.width())
                                                  .arg(frei.height())));
    }

    // Less to show: both shrink back to what they show, or stay at the
    // screen's room when even that does not fit.
    Lage &lage = *lageMenue(form).lage();
    Welt &welt = *lageMenue(form).welt();
    const QSize lageVorher = lage.size();
    for (int k = 1; k <= 5; ++k) {
        s.Kriege(1, k) = 0;
        s.Kriege(2, k) = 0;
        s.Handelsabkommen(1, k) = 0;
        s.Handelsabkommen(2, k) = 0;
    }
    lageMenue(form).aktualisieren();
    QCoreApplication::processEvents();
    for (QWidget *w : {static_cast<QWidget *>(&lage), static_cast<QWidget *>(&welt)}) {
        const QSize raum = frei.size() - (w->frameGeometry().size() - w->size());
        QCOMPARE(w->height(), std::min(w->sizeHint().height(), raum.height()));
        QVERIFY(frei.contains(w->frameGeometry()));
    }
    QVERIFY2(lage.height() < lageVorher.height() ||
                 lageVorher.height() >= frei.height() - (lage.frameGeometry().height() - lage.height()),
             qPrintable(QStringLiteral("%1 -> %2").arg(lageVorher.height()).arg(lage.height())));
}

// Every figure of the statistics windows, the land information and the
// battle says what it is, and so does its caption.
void TestLage::zahlenErklaerenSich_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QStringList>("zahlen");
    QTest::newRow("Volksinfo") << "Volksinfo"
                               << QStringList{"Einwohner",   "Geburten",    "Todesfaelle", "EinwohnerVorjahr",
                                              "Einwanderer", "Auswanderer", "Soldaten"};
    QTest::newRow("Finan") << "Finan" << QStringList{"Agrar",  "Handel", "Kultur", "SummeAusgaben",  "Steuern",
                                                     "Zoelle", "Pacht",  "Justiz", "SummeEinnahmen", "Staatsschatz"};
    QTest::newRow("Konto") << "Konto" << QStringList{"Kontostand", "Staatsschatz"};
    QTest::newRow("Wirt") << "Wirt" << QStringList{"Landpreis", "Picture1", "Picture2", "Picture3"};
    QTest::newRow("Landesinfo") << "Landesinfo"
                                << QStringList{"Label2", "Label3", "Label4", "Label5", "Label10", "Label20", "Label30"};
    QTest::newRow("Schlacht") << "Schlacht"
                              << QStringList{"LabelB", "LabelC", "LabelD1", "LabelD2", "LabelE1", "LabelE2"};
}

void TestLage::zahlenErklaerenSich() {
    QFETCH(QString, fenster);
    QFETCH(QStringList, zahlen);
    Spielstand s;
    testhilfe::mittlereLage(s);
    std::unique_ptr<QWidget> w;
    if (fenster == "Volksinfo") w = std::make_unique<Volksinfo>(s);
    if (fenster == "Finan") w = std::make_unique<Finan>(s);
    if (fenster == "Konto") w = std::make_unique<Konto>(s);
    if (fenster == "Wirt") w = std::make_unique<Wirt>(s);
    if (fenster == "Landesinfo") w = std::make_unique<Landesinfo>(s, kBaktrien);
    if (fenster == "Schlacht") {
        SkriptZufall wuerfel({0.5F, 0.95F, 0.05F, 0.5F, 0.5F});
        w = std::make_unique<Schlacht>(schlachtBerechnen(s, wuerfel, {kArabien, kArabien, kAus}), Fenster{});
    }
    QVERIFY(w != nullptr);
    for (const QString &name : zahlen) {
        auto *zahl = w->findChild<QLabel *>(name);
        QVERIFY2(zahl != nullptr, qPrintable(name));
        const QString tipp = zahl->toolTip();
        // A sentence at least: more than a label's caption said again.
        QVERIFY2(tipp.size() > 15, qPrintable(name + ": " + tipp));
        // A chart is named for a screen reader by its caption.
        if (!zahl->pixmap().isNull())
            QCOMPARE(zahl->accessibleName() + QLatin1Char(':'),
                     w->findChild<QLabel *>(name + QStringLiteral("_Text"))->text());
        // The caption explains as well: the same words, or (beside a bar,
        // whose own tooltip only names it) what the bar measures.
        if (auto *text = w->findChild<QLabel *>(name + QStringLiteral("_Text"))) {
            if (fenster == "Wirt")
                QVERIFY2(text->toolTip().size() > tipp.size(), qPrintable(name));
            else
                QCOMPARE(text->toolTip(), tipp);
        }
    }
}

KELTOSAR_APP_TEST_MAIN(TestLage)
#include "test_lage.moc"
