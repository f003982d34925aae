// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor's window and the main window's line that counts its
// warnings: both show what the engine's advisor says, the window is one
// instance that follows the game and closes with Esc, and each warning's
// button opens the very window its menu entry opens.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/shell/form1.h"
#include "app/ui/bausteine.h"
#include "app/views/berater.h"
#include "app/views/lagemenue.h"
#include "engine/military/kriege.h"
#include "engine/sim/berater.h"
#include "engine/state/laender.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;
using testhilfe::beschriftung;
using testhilfe::kind;
using testhilfe::menue;
using testhilfe::ModalRoboter;

namespace {

// Dereferences without a check, since every test here needs the main window's LageMenue child to
// exist.
LageMenue &lageMenue(Form1 &form) { return *kind<LageMenue>(form, "LageMenue"); }

// The count line is the text of the main window's button named Berater.
QString zeile(Form1 &form) { return kind<QPushButton>(form, "Berater")->text(); }

// A treasury two turns from bankruptcy and an open war with a neighbour
// whose smallest army outnumbers Babylonia's.
void bedrohterStand(Form1 &form) {
    Spielstand &s = form.spielstand();
    s.Jahr = 1650;
    Land &b = s.babylonien();
    b.Einwohner = 200000;
    b.Kasse = -8500000;
    b.SteuerEinnahmen = b.JustizEinnahmen = b.ZollEinnahmen = 0;
    s.PalastAecker = 0;
    s.Flag03 = kAus;
    s.HaushaltsSumme = 1000000;
    s.AnteilAgrar = 100;
    s.Infanteristen = 10;
    // Slot 1 of the war table: Assyrien, in the open-war state.
    s.Kriege(1, 1) = kAssyrien;
    s.Kriege(2, 1) = kKriegOffen;
    // Without this call, the count line would still show the state from before these changes.
    form.anzeigenAktualisieren();
}

}  // namespace

class TestBerater : public QObject {
    Q_OBJECT
private slots:
    void fensterUndZeileZeigenDieWarnungen();
    void abhilfeOeffnetDasFensterDesMenues();
    void ohneWarnung();
    void passtAufDenBildschirm();
};

// The count line and the window both match beraten() on the same state. The count line shows the
// number of warnings, and the window shows each warning's text and severity word in Text1,
// Schwere1 and so on, numbered from 1.
void TestBerater::fensterUndZeileZeigenDieWarnungen() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    bedrohterStand(form);
    const Beratung b = beraten(form.spielstand());
    QVERIFY(b.warnungen.size() >= 2);
    QCOMPARE(zeile(form), QStringLiteral("Berater: %1 Warnungen").arg(b.warnungen.size()));

    // No window exists until one is asked for, so berater() is null before the menu entry is used.
    QVERIFY(lageMenue(form).berater() == nullptr);
    menue(form, "UM_Berater");
    Berater *fenster = lageMenue(form).berater();
    QVERIFY(fenster != nullptr);
    QVERIFY(fenster->isVisible());
    QCOMPARE(beschriftung(*fenster, "Label00"), QStringLiteral("Der Rat vor dem Jahreswechsel 1650 v. Chr."));
    for (std::size_t i = 0; i < b.warnungen.size(); ++i) {
        const QByteArray n = QByteArray::number(static_cast<int>(i + 1));
        QCOMPARE(beschriftung(*fenster, QByteArray("Text" + n).constData()),
                 QString::fromStdString(b.warnungen[i].text));
        QCOMPARE(beschriftung(*fenster, QByteArray("Schwere" + n).constData()),
                 QString::fromUtf8(schwereWort(b.warnungen[i].schwere)));
    }
    QCOMPARE(b.warnungen[0].art, Warnungsart::Staatsbankrott);
    QCOMPARE(beschriftung(*fenster, "Schwere1"), QStringLiteral("Gefahr"));

    // One window; the count line opens it too.
    QTest::mouseClick(kind<QPushButton>(form, "Berater"), Qt::LeftButton);
    QCOMPARE(lageMenue(form).berater(), fenster);
    QCOMPARE(form.findChildren<Berater *>().size(), 1);

    // The war ends: line and window follow the main window's displays.
    form.spielstand().Kriege.leeren();
    form.anzeigenAktualisieren();
    const Beratung danach = beraten(form.spielstand());
    QCOMPARE(danach.warnungen.size(), b.warnungen.size() - 1);
    QCOMPARE(zeile(form), QString::fromStdString(danach.zeile));
    // The labels of dropped warnings are removed by deferred deletion. Delivering those events
    // first lets the findChild check see the window as it will end up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(fenster->findChild<QLabel *>(QStringLiteral("Text%1").arg(b.warnungen.size())) == nullptr);
    QCOMPARE(beschriftung(*fenster, "Text1"), QString::fromStdString(danach.warnungen[0].text));

    QApplication::setActiveWindow(fenster);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // Escape closes the window and berater() becomes null again; QTRY waits because this may
    // happen after the key event.
    QTest::keyClick(fenster, Qt::Key_Escape);
    QTRY_VERIFY(lageMenue(form).berater() == nullptr);
}

// The bankruptcy's button gives "Ausgaben einstellen", the enemy's "Armee
// aufstellen": the same windows as their menu entries.
void TestBerater::abhilfeOeffnetDasFensterDesMenues() {
    // For each remedy, the first warning carrying it gives the number of its Abhilfe button.
    // Clicking that button and choosing the matching menu entry must open windows with the same
    // object name.
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    bedrohterStand(form);
    menue(form, "UM_Berater");
    Berater *fenster = lageMenue(form).berater();
    const Beratung b = beraten(form.spielstand());
    const std::vector<std::pair<Abhilfe, const char *>> faelle = {{Abhilfe::Ausgaben, "UM_Ausgaben"},
                                                                  {Abhilfe::Armee, "UM_Armee"}};
    for (const auto &[abhilfe, eintrag] : faelle) {
        int nummer = 0;
        for (std::size_t i = 0; i < b.warnungen.size() && nummer == 0; ++i)
            if (b.warnungen[i].abhilfe == abhilfe) nummer = static_cast<int>(i + 1);
        QVERIFY2(nummer > 0, eintrag);
        auto *los = fenster->findChild<QPushButton *>(QStringLiteral("Abhilfe%1").arg(nummer));
        QVERIFY(los != nullptr);
        QCOMPARE(los->text(), Berater::abhilfeText(abhilfe) + QStringLiteral(" …"));
        QString ueberMenue;
        QString ueberBerater;
        {
            ModalRoboter roboter({testhilfe::pruefe([&](QWidget *w) {
                ueberBerater = w->objectName();
                // Closing the window ends its modal run, so the click or the menu call can return.
                w->close();
            })});
            los->click();
            QTRY_VERIFY(roboter.alleBeantwortet());
        }
        {
            ModalRoboter roboter({testhilfe::pruefe([&](QWidget *w) {
                ueberMenue = w->objectName();
                w->close();
            })});
            menue(form, eintrag);
            QTRY_VERIFY(roboter.alleBeantwortet());
        }
        // Must be non-empty, so that two windows that never opened cannot pass as equal names.
        QVERIFY(!ueberMenue.isEmpty());
        QCOMPARE(ueberBerater, ueberMenue);
    }
}

void TestBerater::ohneWarnung() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form, "Tester", 1700, 1000);
    Spielstand &s = form.spielstand();
    // Mild rates and a full treasury: nothing to warn of.
    s.Steuersatz = 0;
    s.Zollsatz = 0;
    s.Justiz = 1;
    s.AnteilAgrar = 40;
    s.HaushaltsSumme = 0;
    s.babylonien().Kasse = 100000000;
    form.anzeigenAktualisieren();
    QCOMPARE(beraten(s).warnungen.size(), std::size_t{0});
    QCOMPARE(zeile(form), QStringLiteral("Berater: keine Warnung"));
    form.show();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // F11 opens the advisor's window, just as the menu entry does.
    QTest::keyClick(&form, Qt::Key_F11);
    Berater *fenster = lageMenue(form).berater();
    QVERIFY(fenster != nullptr);
    QCOMPARE(beschriftung(*fenster, "Leer"),
             QStringLiteral("Der Berater sieht vor dem nächsten Jahreswechsel keine Gefahr für das Reich."));
}

// A realm with many warnings: the window takes their size, and stays
// within the screen at any scale (the 1920 x 1080 runs of ctest).
void TestBerater::passtAufDenBildschirm() {
    Arbeitsverzeichnis ordner;
    Form1 form;
    testhilfe::spielBereit(form);
    testhilfe::mittlereLage(form.spielstand());
    form.spielstand().babylonien().Kasse = -9000000;
    form.anzeigenAktualisieren();
    menue(form, "UM_Berater");
    Berater *fenster = lageMenue(form).berater();
    QVERIFY(fenster != nullptr);
    // A short wait lets the window take its final geometry before it is measured.
    QTest::qWait(20);
    const QRect frei = fenster->screen()->availableGeometry();
    QVERIFY2(frei.contains(fenster->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                                     .arg(fenster->width())
                                                                     .arg(fenster->height())
                                                                     .arg(fenster->x())
                                                                     .arg(fenster->y())));
    // Where the screen has the room, nothing is cut off.
    const QSize raum = bildschirmPlatz(fenster);
    // The window must have its full size hint only when that hint fits the room bildschirmPlatz
    // reports; otherwise, staying within the screen is enough.
    if (fenster->sizeHint().height() <= raum.height() && fenster->sizeHint().width() <= raum.width())
        QCOMPARE(fenster->size(), fenster->sizeHint());
}

QTEST_MAIN(TestBerater)
#include "test_berater.moc"
