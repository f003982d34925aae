// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own help window and its pages, and where the game keeps and
// finds its files.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

#include "app/shell/hilfe.h"
#include "app/startup/dateiorte.h"
#include "app/startup/fenstereinstellungen.h"
#include "app/startup/startsound.h"
#include "engine/state/spielstand.h"
#include "testhilfe.h"

using namespace keltosar;
using testhilfe::Arbeitsverzeichnis;

namespace {

QString seitenText(const QString &datei) {
    QFile f(QStringLiteral(":/hilfe/") + datei);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The names a page gives its anchors.
QSet<QString> anker(const QString &html) {
    static const QRegularExpression name(QStringLiteral("<a name=\"([^\"]+)\""));
    QSet<QString> namen;
    for (auto it = name.globalMatch(html); it.hasNext();) namen.insert(it.next().captured(1));
    return namen;
}

// Restores an environment variable when the test is done with it.
class Umgebungsvariable {
public:
    Umgebungsvariable(const char *name, const QByteArray &wert)
        : name_(name), war_(qEnvironmentVariableIsSet(name)), vorher_(qgetenv(name)) {
        qputenv(name, wert);
    }
    ~Umgebungsvariable() {
        if (war_) {
            qputenv(name_, vorher_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char *name_;
    bool war_;
    QByteArray vorher_;
};

}  // namespace

class TestHilfe : public QObject {
    Q_OBJECT
private slots:
    void seitenVollstaendig();
    void verweiseUndBilder();
    void typografie();
    void fenster();
    void groesse();
    void inhaltUndVerlauf();
    void spielerOrdner_data();
    void spielerOrdner();
    void arbeitsordner_data();
    void arbeitsordner();
    void arbeitsordnerEinrichten();
    void datenDatei_data();
    void datenDatei();
    void startSoundInstalliert();
};

// Every page the program carries is in the contents, every page in the
// contents is carried and has a title.
void TestHilfe::seitenVollstaendig() {
    const QList<HilfeSeite> seiten = hilfeSeiten();
    QVERIFY(seiten.size() >= 10);
    QCOMPARE(seiten.first().datei, QStringLiteral("index.html"));
    QStringList gelistet;
    for (const HilfeSeite &s : seiten) {
        QVERIFY2(!seitenText(s.datei).isEmpty(), qPrintable(s.datei));
        QVERIFY2(s.titel != s.datei && !s.titel.isEmpty(), qPrintable(s.datei));
        gelistet.append(s.datei);
    }
    QStringList getragen = QDir(QStringLiteral(":/hilfe")).entryList({QStringLiteral("*.html")}, QDir::Files);
    getragen.sort();
    gelistet.sort();
    QCOMPARE(gelistet, getragen);
}

// Every link leads to a page and an anchor that exist; every picture is
// carried, at single and double density.
void TestHilfe::verweiseUndBilder() {
    QHash<QString, QSet<QString>> ankerJeSeite;
    for (const HilfeSeite &s : hilfeSeiten()) ankerJeSeite.insert(s.datei, anker(seitenText(s.datei)));

    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]*)(?:#([^\"]*))?\""));
    static const QRegularExpression bild(QStringLiteral("<img src=\"([^\"]+)\\.png\""));
    int verweise = 0;
    int bilder = 0;
    for (const HilfeSeite &s : hilfeSeiten()) {
        const QString html = seitenText(s.datei);
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString datei = m.captured(1).isEmpty() ? s.datei : m.captured(1);
            if (datei.startsWith(QStringLiteral("http")) || datei.endsWith(QStringLiteral(".css"))) continue;
            const QString wo = s.datei + QStringLiteral(" -> ") + m.captured(0);
            QVERIFY2(ankerJeSeite.contains(datei), qPrintable(wo));
            if (!m.captured(2).isEmpty()) QVERIFY2(ankerJeSeite.value(datei).contains(m.captured(2)), qPrintable(wo));
            ++verweise;
        }
        for (auto it = bild.globalMatch(html); it.hasNext();) {
            const QString name = it.next().captured(1);
            QVERIFY2(QFile::exists(QStringLiteral(":/hilfe/") + name + QStringLiteral(".png")), qPrintable(name));
            QVERIFY2(QFile::exists(QStringLiteral(":/hilfe/") + name + QStringLiteral("@2x.png")), qPrintable(name));
            ++bilder;
        }
    }
    QVERIFY(verweise > 20);
    QVERIFY(bilder > 10);
}

// German quotation marks and dashes: a straight double quote or a hyphen
// standing between blanks in the text a player reads is a slip.
void TestHilfe::typografie() {
    for (const HilfeSeite &s : hilfeSeiten()) {
        QTextDocument doc;
        doc.setHtml(seitenText(s.datei));
        const QString text = doc.toPlainText();
        QVERIFY2(!text.contains(u'"'), qPrintable(s.datei));
        QVERIFY2(!text.contains(QStringLiteral(" - ")), qPrintable(s.datei));
        QVERIFY2(text.contains(u'„') == text.contains(u'“'), qPrintable(s.datei));
        QCOMPARE(text.count(u'„'), text.count(u'“'));
    }
}

// One window per main window, not modal, and closing only hides it.
void TestHilfe::fenster() {
    QWidget haupt;
    haupt.show();
    Hilfe *erste = hilfeFenster(&haupt);
    erste->zeigen();
    QVERIFY(erste->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(!erste->isModal());
    QCOMPARE(hilfeFenster(&haupt), erste);
    QCOMPARE(offeneHilfe(&haupt), erste);
    QCOMPARE(testhilfe::zugriffstastenFehler(*erste), QString());

    erste->zeigen(QStringLiteral("krieg.html"));
    erste->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QVERIFY(!erste->isVisible());
    QCOMPARE(hilfeFenster(&haupt), erste);
    erste->zeigen();
    QVERIFY(erste->isVisible());
    QCOMPARE(erste->seite(), QStringLiteral("krieg.html"));

    QWidget anderes;
    QVERIFY(hilfeFenster(&anderes) != erste);
}

// The help fits the screen it opens on with room for the window's frame,
// and a size the player chose is there again the next time, in a later
// game too.
void TestHilfe::groesse() {
    testhilfe::Arbeitsverzeichnis ordner;
    QWidget haupt;
    haupt.show();
    const QRect frei = haupt.screen()->availableGeometry();
    Hilfe *hilfe = hilfeFenster(&haupt);
    hilfe->zeigen();
    QVERIFY(hilfe->frameGeometry().width() < frei.width());
    QVERIFY(hilfe->height() + 40 < frei.height());
    hilfe->resize(520, 410);
    hilfe->close();
    delete hilfe;
    QVERIFY(ordner.gibt(QString::fromLatin1(kFensterDatei)));

    QWidget spaeter;
    spaeter.show();
    Hilfe *wieder = hilfeFenster(&spaeter);
    wieder->zeigen();
    QCOMPARE(wieder->size(), QSize(520, 410));

    // A link in the settings' place is never written through.
    ordner.schreiben(QStringLiteral("fremd.ini"), "fremd");
    QVERIFY(QFile::remove(QString::fromLatin1(kFensterDatei)));
    QVERIFY(QFile::link(ordner.pfad(QStringLiteral("fremd.ini")), QString::fromLatin1(kFensterDatei)));
    wieder->resize(600, 450);
    wieder->close();
    delete wieder;
    QCOMPARE(ordner.lesen(QStringLiteral("fremd.ini")), QByteArray("fremd"));
    QVERIFY(QFileInfo(QString::fromLatin1(kFensterDatei)).isSymLink());
}

// The contents list follows the page shown, wherever the player came from,
// and the history buttons follow the browser.
void TestHilfe::inhaltUndVerlauf() {
    Hilfe hilfe;
    QListWidget *inhalt = hilfe.inhalt();
    QCOMPARE(inhalt->count(), hilfeSeiten().size());
    QCOMPARE(inhalt->currentRow(), 0);
    auto *zurueck = hilfe.findChild<QPushButton *>(QStringLiteral("Zurueck"));
    QVERIFY(!zurueck->isEnabled());

    // A link with an anchor, as a click in the text would follow it.
    hilfe.browser()->setSource(hilfeUrl(QStringLiteral("krieg.html#frieden")));
    QCOMPARE(hilfe.seite(), QStringLiteral("krieg.html"));
    QCOMPARE(inhalt->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("krieg.html"));
    QVERIFY(hilfe.browser()->toPlainText().contains(QStringLiteral("Frieden schließen")));
    QVERIFY(zurueck->isEnabled());

    // A click in the contents.
    inhalt->setCurrentRow(inhalt->count() - 1);
    QCOMPARE(hilfe.seite(), hilfeSeiten().last().datei);

    zurueck->click();
    QCOMPARE(hilfe.seite(), QStringLiteral("krieg.html"));
    QCOMPARE(inhalt->currentItem()->data(Qt::UserRole).toString(), QStringLiteral("krieg.html"));
    hilfe.findChild<QPushButton *>(QStringLiteral("Anfang"))->click();
    QCOMPARE(hilfe.seite(), QStringLiteral("index.html"));
    QCOMPARE(inhalt->currentRow(), 0);
}

void TestHilfe::spielerOrdner_data() {
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("ordner");
    QTest::newRow("ohne XDG_DATA_HOME") << ""
                                        << "/home/anna"
                                        << "/home/anna/.local/share/keltosar";
    QTest::newRow("mit XDG_DATA_HOME") << "/daten/xdg"
                                       << "/home/anna"
                                       << "/daten/xdg/keltosar";
    QTest::newRow("XDG_DATA_HOME mit Schrägstrich") << "/daten/xdg/"
                                                    << "/home/anna"
                                                    << "/daten/xdg/keltosar";
    QTest::newRow("relatives XDG_DATA_HOME zählt nicht") << "daten/xdg"
                                                         << "/home/anna"
                                                         << "/home/anna/.local/share/keltosar";
}

void TestHilfe::spielerOrdner() {
    QFETCH(QString, xdg);
    QFETCH(QString, home);
    QFETCH(QString, ordner);
    QCOMPARE(keltosar::spielerOrdner(xdg, home), ordner);
}

void TestHilfe::arbeitsordner_data() {
    QTest::addColumn<QString>("datei");  // what lies in the working directory, "" for nothing
    QTest::addColumn<bool>("bleibt");

    QTest::newRow("leer") << "" << false;
    QTest::newRow("Kelto.ini") << "Kelto.ini" << true;
    QTest::newRow("Top10.top") << "Top10.top" << true;
    QTest::newRow("Autosave.kel") << "Autosave.kel" << true;
    QTest::newRow("Keltosar.wav") << "Keltosar.wav" << true;
    // Other files do not make a folder the game's own.
    QTest::newRow("ein Spielstand") << "Babylon.kel" << false;
    QTest::newRow("das Handbuch") << "Handbuch.pdf" << false;
    QTest::newRow("kelto.ini klein") << "kelto.ini" << false;
}

void TestHilfe::arbeitsordner() {
    QFETCH(QString, datei);
    QFETCH(bool, bleibt);
    Arbeitsverzeichnis hier;
    if (!datei.isEmpty()) hier.schreiben(datei, QByteArrayLiteral("-1\r\n"));
    const QString aktuell = QDir::currentPath();
    const QString spieler = QStringLiteral("/home/anna/.local/share/keltosar");
    QCOMPARE(arbeitsordnerWaehlen(aktuell, spieler), bleibt ? aktuell : spieler);

    // A folder the game cannot write to is never its own, whatever it holds
    // (here: one that is gone, which even a root user cannot write to).
    const QString weg = QDir(aktuell).filePath(QStringLiteral("weg"));
    QCOMPARE(arbeitsordnerWaehlen(weg, spieler), spieler);
}

// Started outside its folder, the game makes the per-user folder and works
// there: the settings it writes land in it.
void TestHilfe::arbeitsordnerEinrichten() {
    Arbeitsverzeichnis start;
    QTemporaryDir xdg;
    Umgebungsvariable variable("XDG_DATA_HOME", QFile::encodeName(xdg.path()));
    const QString ziel = QDir(xdg.path()).filePath(QStringLiteral("keltosar"));
    QVERIFY(!QFileInfo::exists(ziel));

    const QString erster = keltosar::arbeitsordnerEinrichten();
    QVERIFY(QFileInfo(ziel).isDir());
    QCOMPARE(QDir(erster).canonicalPath(), QDir(ziel).canonicalPath());
    QCOMPARE(QDir::current().canonicalPath(), QDir(ziel).canonicalPath());

    // A second start from there stays there once the folder holds a file.
    QFile ini(QStringLiteral("Kelto.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.close();
    const QString zweiter = keltosar::arbeitsordnerEinrichten();
    QCOMPARE(QDir(zweiter).canonicalPath(), QDir(ziel).canonicalPath());
    QVERIFY(QFileInfo::exists(QDir(ziel).filePath(QStringLiteral("Kelto.ini"))));
    QVERIFY(!start.gibt(QStringLiteral("Kelto.ini")));
}

void TestHilfe::datenDatei_data() {
    QTest::addColumn<bool>("hier");
    QTest::addColumn<int>("installiert");   // in which data folder: 0 none, 1 first, 2 second, 3 both
    QTest::addColumn<QString>("erwartet");  // "hier", "eins", "zwei" or "" for none

    QTest::newRow("nirgends") << false << 0 << "";
    QTest::newRow("nur im Spielordner") << true << 0 << "hier";
    QTest::newRow("nur installiert") << false << 1 << "eins";
    QTest::newRow("im zweiten Datenordner") << false << 2 << "zwei";
    QTest::newRow("in beiden Datenordnern") << false << 3 << "eins";
    QTest::newRow("Spielordner vor Installation") << true << 3 << "hier";
}

void TestHilfe::datenDatei() {
    QFETCH(bool, hier);
    QFETCH(int, installiert);
    QFETCH(QString, erwartet);

    Arbeitsverzeichnis spielordner;
    QTemporaryDir eins;
    QTemporaryDir zwei;
    const QStringList vorher = datenOrdner();
    datenOrdnerSetzen({eins.path(), zwei.path()});
    const QString name = QStringLiteral("Handbuch.pdf");
    const auto anlegen = [&name](const QString &ordner) {
        QFile f(QDir(ordner).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    if (hier) anlegen(QDir::currentPath());
    if ((installiert & 1) != 0) anlegen(eins.path());
    if ((installiert & 2) != 0) anlegen(zwei.path());

    QString pfad;
    if (erwartet == "hier") pfad = spielordner.pfad(name);
    if (erwartet == "eins") pfad = QDir(eins.path()).filePath(name);
    if (erwartet == "zwei") pfad = QDir(zwei.path()).filePath(name);
    QCOMPARE(keltosar::datenDatei(name), pfad);
    datenOrdnerSetzen(vorher);
}

// The installed start sound plays when the player's folder has none; a
// sound of the player's own takes its place.
void TestHilfe::startSoundInstalliert() {
    Arbeitsverzeichnis spielordner;
    StartSound ohne;
    QVERIFY(!ohne.spielen(kAn));

    testhilfe::Datenordner installiert;
    installiert.schreiben(QString::fromLatin1(kStartSoundDatei), testhilfe::kleineWelle());
    StartSound sound;
    QVERIFY(!sound.spielen(kAus));
    QVERIFY(sound.spielen(kAn));
    QCOMPARE(sound.gestartet(), 1);
    QTRY_VERIFY(sound.gelesen());
    QCOMPARE(keltosar::datenDatei(QString::fromLatin1(kStartSoundDatei)),
             installiert.pfad(QString::fromLatin1(kStartSoundDatei)));

    spielordner.schreiben(QString::fromLatin1(kStartSoundDatei), testhilfe::kleineWelle());
    QCOMPARE(keltosar::datenDatei(QString::fromLatin1(kStartSoundDatei)),
             spielordner.pfad(QString::fromLatin1(kStartSoundDatei)));
    QVERIFY(sound.spielen(kAn));
    QCOMPARE(sound.gestartet(), 2);
    QTRY_VERIFY(sound.gelesen());
}

KELTOSAR_APP_TEST_MAIN(TestHilfe)
#include "test_hilfe.moc"
