// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhilfe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>

#include "app/startup/dateiorte.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"

namespace testhilfe {

Umgebung::Umgebung() {
    // The platform is forced to offscreen only when the caller has not chosen one, so a run with
    // QT_QPA_PLATFORM set can still show real windows. The runtime directory and the working
    // directory both live in temporary folders owned by this object. The data folder list is set
    // to one path under the runtime folder that this code never creates.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit_.path()));
    vorher_ = QDir::currentPath();
    QDir::setCurrent(arbeit_.path());
    keltosar::datenOrdnerSetzen({laufzeit_.filePath(QStringLiteral("keine-daten"))});
}

// The destructor body runs before the members are destroyed, so the old directory is current again
// before the temporary folders are removed, and the process never sits in a deleted directory.
Umgebung::~Umgebung() { QDir::setCurrent(vorher_); }

// ordner_ is declared before vorher_, so the temporary folder already exists when the old path is
// saved and the body switches into it.
Arbeitsverzeichnis::Arbeitsverzeichnis() : vorher_(QDir::currentPath()) { QDir::setCurrent(ordner_.path()); }

Arbeitsverzeichnis::~Arbeitsverzeichnis() { QDir::setCurrent(vorher_); }

// A relative name is joined to the temporary folder; an absolute name comes back unchanged.
QString Arbeitsverzeichnis::pfad(const QString &datei) const { return QDir(ordner_.path()).absoluteFilePath(datei); }

// QVERIFY and QCOMPARE record the failure and return only from this helper, so the calling test
// goes on after a failed write.
void Arbeitsverzeichnis::schreiben(const QString &datei, const QByteArray &inhalt) const {
    QFile f(pfad(datei));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

QByteArray Arbeitsverzeichnis::lesen(const QString &datei) const {
    QFile f(pfad(datei));
    // A missing or unreadable file gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool Arbeitsverzeichnis::gibt(const QString &datei) const { return QFile::exists(pfad(datei)); }

// A modal window's exec() blocks the test code but keeps the event loop running, so a timer firing
// every 10 ms is what reaches the window.
ModalRoboter::ModalRoboter(std::vector<Aktion> aktionen) : aktionen_(aktionen.begin(), aktionen.end()) {
    takt_.setInterval(10);
    connect(&takt_, &QTimer::timeout, this, &ModalRoboter::pruefen);
    takt_.start();
}

ModalRoboter::~ModalRoboter() { takt_.stop(); }

void ModalRoboter::pruefen() {
    QWidget *fenster = QApplication::activeModalWidget();
    // A window already handled stays in letztes_ and is skipped on every later tick until another
    // modal window becomes active.
    if (fenster == nullptr || fenster == letztes_ || !fenster->isVisible()) return;
    // A window answered before can surface again for a moment while it
    // closes (the file dialog after "Yes" to overwriting); a slow machine
    // (the sanitizer build) lets the timer see it. It counts as a new window
    // only when it stays.
    const bool schonGesehen =
        std::any_of(beantwortet_.begin(), beantwortet_.end(), [&](const QPointer<QWidget> &w) { return w == fenster; });
    // The first tick that sees an answered window again starts the stopwatch and returns. Later
    // ticks return until 300 ms have passed, about 30 ticks. Only a window still showing after
    // that is handled again: it is recorded and takes the next action.
    if (schonGesehen) {
        if (wieder_ != fenster) {
            wieder_ = fenster;
            wiederSeit_.start();
            return;
        }
        if (wiederSeit_.elapsed() < 300) return;
    }
    // The window becomes letztes_, so the ticks after this one ignore it while the action takes
    // effect.
    wieder_ = nullptr;
    letztes_ = fenster;

    Gesehen g;
    g.titel = fenster->windowTitle();
    // Message boxes record their literal class name with text, icon and buttons; any other window
    // records its objectName, or its class name when the objectName is empty.
    if (auto *box = qobject_cast<QMessageBox *>(fenster)) {
        g.klasse = QStringLiteral("QMessageBox");
        g.text = box->text();
        g.symbol = box->icon();
        g.knoepfe = box->standardButtons();
    } else {
        g.klasse = fenster->objectName().isEmpty() ? QString::fromLatin1(fenster->metaObject()->className())
                                                   : fenster->objectName();
    }
    // The record is made before the action runs, so unexpected windows also appear in gesehen().
    gesehen_.push_back(g);
    // Every window of the game's own can be played from the keyboard; Qt's
    // message boxes and file dialogs bring their own keys.
    if (!QByteArray(fenster->metaObject()->className()).startsWith('Q')) {
        const QString fehler = zugriffstastenFehler(*fenster);
        if (!fehler.isEmpty()) QTest::qFail(qPrintable(g.klasse + QStringLiteral(": ") + fehler), __FILE__, __LINE__);
    }

    // With no action left, the window is counted. A QDialog is also closed on the next turn of the
    // loop, and the QPointer covers a dialog deleted in the meantime. A modal widget that is not a
    // QDialog is counted but left open.
    if (aktionen_.empty()) {
        ++unerwartet_;
        if (auto *dialog = qobject_cast<QDialog *>(fenster)) {
            QPointer<QDialog> p(dialog);
            QTimer::singleShot(0, dialog, [p] {
                if (p) p->done(QDialog::Rejected);
            });
        }
        return;
    }
    // The window is marked as answered before its action runs, so a later short reappearance goes
    // through the 300 ms wait above.
    beantwortet_.emplace_back(fenster);
    const Aktion aktion = aktionen_.front();
    aktionen_.pop_front();
    aktion(fenster);
}

void tippen(QWidget *ziel, const QString &text) {
    // toUcs4 keeps a character outside the Basic Multilingual Plane as one press-and-release pair
    // instead of two surrogate halves. The key code is 0, so the widget reads only the event text.
    for (const char32_t zeichen : text.toUcs4()) {
        const QString eins = QString::fromUcs4(&zeichen, 1);
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, eins);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, eins);
        QApplication::sendEvent(ziel, &druck);
        QApplication::sendEvent(ziel, &los);
    }
}

// The queued call returns at once. If the click opens a nested modal window, its exec() runs later
// from the event loop, not inside the robot's timer slot.
void klickSpaeter(QObject *knopf) { QMetaObject::invokeMethod(knopf, "click", Qt::QueuedConnection); }

namespace {
// When an expected button is missing, the test fails and the window is
// closed, so that the test does not wait for ever.
void scheitern(QWidget *fenster, const char *was) {
    QTest::qFail(was, __FILE__, __LINE__);
    // The close waits for the next turn of the loop, so the failing action returns first.
    if (auto *dialog = qobject_cast<QDialog *>(fenster)) {
        QPointer<QDialog> p(dialog);
        QTimer::singleShot(0, dialog, [p] {
            if (p) p->done(QDialog::Rejected);
        });
    }
}
}  // namespace

ModalRoboter::Aktion knopf(QMessageBox::StandardButton welcher) {
    return [welcher](QWidget *fenster) {
        // A window that is not a QMessageBox, or a box without that standard button, fails the
        // same way as a missing button.
        auto *box = qobject_cast<QMessageBox *>(fenster);
        QAbstractButton *k = box != nullptr ? box->button(welcher) : nullptr;
        if (k == nullptr) return scheitern(fenster, "expected a message box with that button");
        klickSpaeter(k);
    };
}

ModalRoboter::Aktion klicke(const QString &objektName) {
    return [objektName](QWidget *fenster) {
        // findChild searches all descendants and takes the first button with that object name.
        auto *k = fenster->findChild<QAbstractButton *>(objektName);
        if (k == nullptr) return scheitern(fenster, "expected a button of that name");
        klickSpaeter(k);
    };
}

ModalRoboter::Aktion taste(int key) {
    return [key](QWidget *fenster) {
        QPointer<QWidget> p(fenster);
        // The key press is deferred, and it is dropped if the window is gone by then.
        QTimer::singleShot(0, fenster, [p, key] {
            if (p) QTest::keyClick(p, static_cast<Qt::Key>(key));
        });
    };
}

ModalRoboter::Aktion folge(std::vector<ModalRoboter::Aktion> schritte) {
    return [schritte](QWidget *fenster) {
        // The steps run at once and in order. tippe sends its keys directly while klicke queues
        // its click, so in folge({tippe(...), klicke(...)}) the text is in the field before the
        // click happens.
        for (const auto &schritt : schritte) schritt(fenster);
    };
}

ModalRoboter::Aktion tippe(const QString &objektName, const QString &text) {
    return [objektName, text](QWidget *fenster) {
        auto *feld = fenster->findChild<QLineEdit *>(objektName);
        if (feld == nullptr) return scheitern(fenster, "expected a line edit of that name");
        tippen(feld, text);
    };
}

ModalRoboter::Aktion tippeInsFeld(const QString &text) {
    return [text](QWidget *fenster) {
        // With no name given, the first line edit that findChild returns is used, wherever it sits
        // in the window.
        auto *feld = fenster->findChild<QLineEdit *>();
        if (feld == nullptr) return scheitern(fenster, "expected a line edit");
        tippen(feld, text);
    };
}

// The function takes up one action for its window and leaves the window open unless it closes the
// window itself.
ModalRoboter::Aktion pruefe(std::function<void(QWidget *)> was) { return was; }

UrlFaenger::UrlFaenger(const QStringList &schemata) : schemata_(schemata) {
    // From here on, QDesktopServices::openUrl for these schemes calls oeffnen on this object
    // instead of the desktop; the destructor removes each registration.
    for (const QString &schema : schemata_) QDesktopServices::setUrlHandler(schema, this, "oeffnen");
}

UrlFaenger::~UrlFaenger() {
    for (const QString &schema : schemata_) QDesktopServices::unsetUrlHandler(schema);
}

UrlVerweigerer::UrlVerweigerer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "gibtEsNicht"); }

UrlVerweigerer::~UrlVerweigerer() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

// vorher_ saves the list in force when the object is made, usually the one Umgebung set, and the
// destructor puts that list back.
Datenordner::Datenordner() : vorher_(keltosar::datenOrdner()) { keltosar::datenOrdnerSetzen({ordner_.path()}); }

Datenordner::~Datenordner() { keltosar::datenOrdnerSetzen(vorher_); }

QString Datenordner::pfad(const QString &datei) const { return QDir(ordner_.path()).absoluteFilePath(datei); }

void Datenordner::schreiben(const QString &datei, const QByteArray &inhalt) const {
    QFile f(pfad(datei));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(inhalt), inhalt.size());
}

// A little-endian PCM wave: RIFF size 36 + 64 × 2 = 164, a 16-byte fmt chunk (format 1, one
// channel, 22050 Hz, byte rate 22050 × 2 = 44100, block align 2, 16 bits), then 128 zero bytes of
// data. The whole file is 172 bytes.
QByteArray kleineWelle() {
    constexpr int kProben = 64;
    QByteArray welle;
    const auto u32 = [&welle](quint32 v) {
        for (int i = 0; i < 4; ++i) welle.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&welle](quint16 v) {
        welle.append(static_cast<char>(v & 0xFF));
        welle.append(static_cast<char>(v >> 8));
    };
    welle.append("RIFF");
    u32(36 + kProben * 2);
    welle.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    welle.append("data");
    u32(kProben * 2);
    welle.append(QByteArray(kProben * 2, '\0'));
    return welle;
}

ModalRoboter::Aktion waehle(const QString &name) {
    return [name](QWidget *fenster) {
        auto *dialog = qobject_cast<QFileDialog *>(fenster);
        if (dialog == nullptr) {
            QTest::qFail("expected the file dialog", __FILE__, __LINE__);
            return;
        }
        QPointer<QFileDialog> p(dialog);
        // Filling the name and accepting wait for the next turn of the loop, so the action returns
        // before the dialog closes.
        QTimer::singleShot(0, dialog, [p, name] {
            if (!p) return;
            p->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(name);
            // The button "Speichern" or "Öffnen": the dialog's own checks run.
            static_cast<QDialog *>(p.data())->accept();
        });
    };
}

ModalRoboter::Aktion abbrechen() {
    return [](QWidget *fenster) {
        QPointer<QWidget> p(fenster);
        QTimer::singleShot(0, fenster, [p] {
            // The cancel is dropped if the window is gone or is not a QDialog.
            if (auto *d = qobject_cast<QDialog *>(p.data())) d->reject();
        });
    };
}

void pruefeMeldung(const Gesehen &g, const QString &titel, const QString &text, QMessageBox::Icon symbol) {
    // The first mismatch returns from this helper, so later fields are not compared.
    QCOMPARE(g.klasse, QStringLiteral("QMessageBox"));
    QCOMPARE(g.titel, titel);
    QCOMPARE(g.text, text);
    QCOMPARE(g.symbol, symbol);
}

void neuesSpiel(keltosar::Spielstand &s, keltosar::Zufall &zufall, const std::string &name, int32_t dauer) {
    // Name, duration and both flags are set before NeuesSpiel runs, so it starts from them.
    s.Spielername = name;
    s.Spieldauer = dauer;
    s.Flag01 = keltosar::kAus;
    s.Flag02 = keltosar::kAus;
    keltosar::NeuesSpiel(s, zufall);
}

void neuesSpiel(keltosar::Spielstand &s, std::initializer_list<int> provinzen) {
    keltosar::SkriptZufall z({0.0F});
    neuesSpiel(s, z);
    // The lands are conquered for Babylonien one by one in list order; an empty list leaves the
    // new game as it is.
    for (int p : provinzen) keltosar::einzellandErobern(s, keltosar::kBabylonien, p);
}

void mittlereLage(keltosar::Spielstand &s) {
    using namespace keltosar;
    neuesSpiel(s, {kAssyrien, kMesopotamien});
    s.Jahr = 1620;
    for (auto [sieger, land] : {std::pair{kHethitien, kKilikien},
                                {kHethitien, kZypern},
                                {kPersien, kMedien},
                                {kAegypten, kPalaestina},
                                {kAegypten, kNabataea}})
        einzellandErobern(s, sieger, land);
    const std::pair<int, int16_t> kriege[] = {
        {kArabien, 1}, {kAegypten, 11}, {kPersien, 12}, {kSyrien, 15}, {kHethitien, 1}};
    // Row 1 of Kriege holds the enemy and row 2 its state, in columns counted from 1. Arabien
    // lands in column 1 with state 1, and Ägypten in column 2 with 11. The trade table below is
    // filled the same way, with k reset to 1.
    int k = 1;
    for (auto [feind, zustand] : kriege) {
        s.Kriege(1, k) = static_cast<int16_t>(feind);
        s.Kriege(2, k++) = zustand;
    }
    const std::pair<int, int16_t> handel[] = {{kBaktrien, 7}, {kSaba, 11}, {kParthien, 1}};
    k = 1;
    for (auto [partner, jahre] : handel) {
        s.Handelsabkommen(1, k) = static_cast<int16_t>(partner);
        s.Handelsabkommen(2, k++) = jahre;
    }
    s.AnleiheBetrag = 500000;
    s.AnleiheRestjahre = 3;
    s.AnleiheRueckzahlung = 1005679;
    s.Infanteristen = 1200;
    s.Streitwagen = 20;
    s.StreitwagenForschung = "1";
}

void spielBereit(keltosar::Form1 &form, const std::string &name, int16_t jahr, int32_t dauer) {
    keltosar::Spielstand &s = form.spielstand();
    // The form's own game state and random source are used, so the game is the one the window
    // shows. The year is set after NeuesSpiel and before the displays are refreshed, so they show
    // the year passed in.
    neuesSpiel(s, form.zufall(), name, dauer);
    s.Jahr = jahr;
    form.anzeigenAktualisieren();
    form.optionenAnzeigen();
}

QString beschriftung(QWidget &fenster, const char *name) {
    auto *l = kind<QLabel>(fenster, name);
    // A missing label gives a text naming it, so a comparison fails with that name instead of
    // dereferencing null.
    return l != nullptr ? l->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

QString knopfText(const QAbstractButton *knopf) {
    if (knopf == nullptr) return QStringLiteral("<no button>");
    QString text = knopf->text();
    // Doubled ampersands are hidden as \x01, single markers are removed, then the hidden ones come
    // back as literal '&'. For example, "Save && &Quit" becomes "Save & Quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return text;
}

QString zugriffstastenFehler(const QWidget &fenster) {
    QStringList fehler;
    QHash<QChar, QString> wer;
    auto nehmen = [&](const QString &text, bool mussHaben) {
        // Only the first single '&' in a text counts; "&&" does not match. Keys are lowercased, so
        // "&Ja" and "&jetzt" clash as Alt+j. wer keeps the first text that claimed each key.
        static const QRegularExpression marke(QStringLiteral("(?:^|[^&])&([^&])"));
        const QRegularExpressionMatch m = marke.match(text);
        if (!m.hasMatch()) {
            if (mussHaben) fehler << QStringLiteral("\"%1\" has no access key").arg(text);
            return;
        }
        const QChar taste = m.captured(1).at(0).toLower();
        if (wer.contains(taste))
            fehler << QStringLiteral("\"%1\" and \"%2\" share Alt+%3").arg(wer.value(taste), text, taste);
        else
            wer.insert(taste, text);
    };
    // Buttons and the options of a group are played from the keyboard; a
    // check box may have a key, but none is asked for.
    for (const QAbstractButton *k : fenster.findChildren<QAbstractButton *>())
        nehmen(k->text(),
               (qobject_cast<const QPushButton *>(k) != nullptr || qobject_cast<const QRadioButton *>(k) != nullptr) &&
                   k->isVisibleTo(&fenster));
    // Only labels with a buddy are checked, and only the top-level actions of menu bars; neither
    // needs a key, but any key they have must not clash.
    for (const QLabel *l : fenster.findChildren<QLabel *>())
        if (l->buddy() != nullptr) nehmen(l->text(), false);
    for (const QMenuBar *leiste : fenster.findChildren<QMenuBar *>())
        for (const QAction *a : leiste->actions()) nehmen(a->text(), false);
    return fehler.join(QStringLiteral("; "));
}

QStringList eintraege(QWidget &fenster) {
    QStringList namen;
    auto *liste = kind<QListWidget>(fenster, "List1");
    // A missing list gives an empty result after the warning from kind.
    for (int i = 0; liste != nullptr && i < liste->count(); ++i) namen << liste->item(i)->text();
    return namen;
}

void menue(keltosar::Form1 &form, const char *eintrag) {
    QAction *a = form.findChild<QAction *>(QString::fromLatin1(eintrag));
    // A failed QVERIFY returns from this helper, so a missing or disabled entry is never
    // triggered.
    QVERIFY(a != nullptr);
    QVERIFY(a->isEnabled());
    a->trigger();
}

void zeigen(QWidget &fenster) {
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    // qWaitForWindowActive waits up to its default of five seconds; if the window is not active by
    // then, QVERIFY fails and returns from this helper.
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
}

}  // namespace testhilfe
