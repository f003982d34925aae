// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture of every window of the application into a folder, to
// check the layout by eye after a change:
//   app_bildschirmfotos OUTPUT_DIR
// or of every message box the driver recorded in its outputs (the goldens),
// each once, to check their line breaks at a scale:
//   app_bildschirmfotos --nachrichten OUTPUT_DIR DRIVER_OUTPUT.json...
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QtMath>
#include <algorithm>
#include <memory>

#include "app/diplomacy/handelab.h"
#include "app/military/armeefenster.h"
#include "app/military/feldzugfenster.h"
#include "app/military/friedensvertrag.h"
#include "app/military/kriegsver.h"
#include "app/military/result1.h"
#include "app/military/result2.h"
#include "app/military/schlachtfenster.h"
#include "app/persist/speichern_laden.h"
#include "app/policy/anleih.h"
#include "app/policy/geldtrans.h"
#include "app/policy/haushalt1.h"
#include "app/policy/haushalt2.h"
#include "app/policy/landver.h"
#include "app/policy/pleitefenster.h"
#include "app/policy/unpro.h"
#include "app/shell/form1.h"
#include "app/shell/hilfe.h"
#include "app/shell/qtdialoge.h"
#include "app/shell/ueberfrm.h"
#include "app/sim/verloren.h"
#include "app/startup/programmstart.h"
#include "app/startup/spieldau.h"
#include "app/startup/splash.h"
#include "app/ui/kunst.h"
#include "app/ui/texte.h"
#include "app/views/berater.h"
#include "app/views/finan.h"
#include "app/views/jahrbuch.h"
#include "app/views/karte.h"
#include "app/views/konto.h"
#include "app/views/lage.h"
#include "app/views/landesinfo.h"
#include "app/views/report.h"
#include "app/views/topform.h"
#include "app/views/verlaufsdiagramm.h"
#include "app/views/verlaufsfenster.h"
#include "app/views/volksinfo.h"
#include "app/views/welt.h"
#include "app/views/wirt.h"
#include "engine/base/stilledialoge.h"
#include "engine/base/zufall.h"
#include "engine/diplomacy/handel.h"
#include "engine/events/abspaltung.h"
#include "engine/events/fremdmaechte.h"
#include "engine/military/frieden.h"
#include "engine/military/invasion.h"
#include "engine/military/kriege.h"
#include "engine/military/schlacht.h"
#include "engine/military/sieg.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/startup/spielstart.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"
#include "testhilfe.h"

using namespace keltosar;

namespace {
// The output folder for every picture. main sets it from the command line before anything is
// written, so kunstBogen, foto, fotoLandWaehlen and nachrichtenFotos all depend on main running
// first.
QDir ziel;

// Every picture of the artwork at its own size and doubled, one per row.
void kunstBogen() {
    // The first pass only sizes the sheet. Each row is as tall as the picture plus its doubled
    // copy plus a 16 px gap. The width holds a 230 px name column, three picture widths (the
    // original, then the copy at twice the size) and a 40 px margin. For example, a 100×50 picture
    // needs a row 570 px wide and adds 116 px to the height.
    const QStringList namen = kunstNamen();
    int breite = 0;
    int hoehe = 8;
    for (const QString &name : namen) {
        const QSize g = kunstGroesse(name);
        breite = std::max(breite, 230 + 3 * g.width() + 40);
        hoehe += 2 * g.height() + 16;
    }
    // The sheet is at least 300 px wide. With no names at all it is still a valid 300×8 image.
    QImage bogen(std::max(breite, 300), hoehe, QImage::Format_ARGB32);
    bogen.fill(QColor(0xf6, 0xec, 0xd2));
    QPainter p(&bogen);
    int y = 8;
    // The second pass repeats the first pass's arithmetic. The y advance here must stay equal to
    // the height added above, or the last rows fall off the sheet.
    for (const QString &name : namen) {
        const QSize g = kunstGroesse(name);
        p.setPen(Qt::black);
        p.drawText(QRect(8, y, 214, 20), Qt::AlignLeft | Qt::AlignVCenter, name);
        // The grey box is exactly the requested size. Any part of that size the artwork leaves
        // empty shows up grey.
        p.fillRect(QRect(230, y, g.width(), g.height()), QColor(0xdd, 0xdd, 0xdd));
        p.drawPixmap(230, y, kunstBild(name, g));
        // The copy is requested at twice the size instead of being scaled from the first pixmap,
        // so it shows how the artwork itself renders larger. It sits 20 px right of the original.
        p.drawPixmap(230 + g.width() + 20, y, kunstBild(name, g * 2));
        y += 2 * g.height() + 16;
    }
    // The painter is ended before saving so that the image no longer has an active painter on it.
    p.end();
    const QString datei = ziel.absoluteFilePath(QStringLiteral("kunst.png"));
    // A failed write only warns. The program goes on and still exits normally.
    if (!bogen.save(datei)) qWarning("could not write %s", qPrintable(datei));
}

void foto(QWidget &w, const QString &name) {
    // The widget is shown and given 50 ms for layout and pending paint events before grab()
    // renders it. The name becomes the file name, with ".png" added.
    w.show();
    QTest::qWait(50);
    const QString datei = ziel.absoluteFilePath(name + QStringLiteral(".png"));
    if (!w.grab().save(datei)) qWarning("could not write %s", qPrintable(datei));
}
// The main window and the land-information window where it opens for a
// land, as they stand on the screen: shows whether it covers the land.
void fotoLandWaehlen(Form1 &form, int land, const QString &name) {
    // The main window is centred on its screen's available area and shown, so the composite shows
    // both windows as they stand on the screen.
    form.move(form.screen()->availableGeometry().center() - form.rect().center());
    form.show();
    QTest::qWait(50);
    // The timer is started before landWaehlen, so it fires while the modal window that call opens
    // is active. The 100 ms give it time to appear. If no modal window is active then, nothing is
    // written.
    QTimer::singleShot(100, &form, [&form, name] {
        QWidget *fenster = QApplication::activeModalWidget();
        if (fenster == nullptr) return;
        // The canvas spans the union of both frame rectangles. Anything outside the two windows
        // stays dark grey.
        const QRect flaeche = form.frameGeometry().united(fenster->frameGeometry());
        QImage bild(flaeche.size(), QImage::Format_RGB32);
        bild.fill(QColor(90, 90, 100));
        QPainter p(&bild);
        // Each window is drawn at its own geometry offset from the union's top-left corner, which
        // keeps their positions relative to each other. grab() renders only the widget contents,
        // not the frames.
        p.drawPixmap(form.geometry().topLeft() - flaeche.topLeft(), form.grab());
        p.drawPixmap(fenster->geometry().topLeft() - flaeche.topLeft(), fenster->grab());
        p.end();
        bild.save(ziel.absoluteFilePath(name + QStringLiteral(".png")));
        // Closing the modal window lets the pending landWaehlen call return, so main can go on.
        fenster->close();
    });
    form.landWaehlen(land);
}
// Every message box and question in the driver's outputs, each text once.
int nachrichtenFotos(const QStringList &dateien) {
    // These tables map the driver's names for icon and buttons to the enums. An unknown or missing
    // name falls back to Information or Ok in the value() calls below.
    static const QHash<QString, Symbol> symbole{{QStringLiteral("information"), Symbol::Information},
                                                {QStringLiteral("ausrufezeichen"), Symbol::Ausrufezeichen},
                                                {QStringLiteral("frage"), Symbol::Frage}};
    static const QHash<QString, Knoepfe> knoepfe{{QStringLiteral("ok"), Knoepfe::Ok},
                                                 {QStringLiteral("ok_abbrechen"), Knoepfe::OkAbbrechen},
                                                 {QStringLiteral("ja_nein"), Knoepfe::JaNein}};
    // A message is identified by its title and text joined with a NUL character. The first
    // occurrence across all files gets the picture, and later repeats are skipped.
    QSet<QString> gesehen;
    std::vector<QPixmap> bilder;
    int n = 0;
    for (const QString &datei : dateien) {
        QFile f(datei);
        // One unreadable file ends the whole run with code 1. Pictures already written for earlier
        // files stay, but no sheets are made.
        if (!f.open(QIODevice::ReadOnly)) {
            qWarning("cannot read %s", qPrintable(datei));
            return 1;
        }
        // Only the top-level object's "dialoge" array is read. A file that is not valid JSON, or
        // has no such key, gives an empty array and is passed over without a warning.
        const QJsonArray dialoge =
            QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("dialoge")).toArray();
        for (const QJsonValue &d : dialoge) {
            const QJsonObject o = d.toObject();
            const QString art = o.value(QStringLiteral("art")).toString();
            // Only "meldung" and "frage" entries become pictures. Every other kind of entry is
            // skipped before the duplicate check.
            if (art != QStringLiteral("meldung") && art != QStringLiteral("frage")) continue;
            const QString titel = o.value(QStringLiteral("titel")).toString();
            const QString text = o.value(QStringLiteral("text")).toString();
            if (gesehen.contains(titel + QChar(0) + text)) continue;
            gesehen.insert(titel + QChar(0) + text);
            auto box = nachrichtenBox(symbole.value(o.value(QStringLiteral("symbol")).toString(), Symbol::Information),
                                      titel.toStdString(), text.toStdString(),
                                      knoepfe.value(o.value(QStringLiteral("knoepfe")).toString(), Knoepfe::Ok));
            // Pictures are numbered in order of first appearance, zero-padded to three digits (for
            // example nachricht_007). n counts only the boxes actually photographed.
            foto(*box, QStringLiteral("nachricht_%1").arg(++n, 3, 10, QChar(u'0')));
            // A second grab is kept for the contact sheets below. By now foto has shown the box,
            // so its size is final.
            bilder.push_back(box->grab());
        }
    }
    // Sheets of twelve, to look through them quickly.
    for (std::size_t erstes = 0; erstes < bilder.size(); erstes += 12) {
        // Sheets hold twelve pictures each. With 30 pictures, the sheets start at indices 0, 12
        // and 24, and the last holds six.
        const std::size_t ende = std::min(bilder.size(), erstes + 12);
        qreal breite = 0;
        qreal hoehe = 0;
        for (std::size_t i = erstes; i < ende; ++i) {
            // Layout uses device-independent sizes, so a sheet is laid out the same at any scale
            // factor. Each picture adds its height plus an 8 px gap.
            breite = std::max(breite, bilder[i].deviceIndependentSize().width());
            hoehe += bilder[i].deviceIndependentSize().height() + 8;
        }
        // The sheet takes the pixel ratio of its first picture and allocates device pixels,
        // rounded up. At ratio 1.5, a 400×300 layout becomes a 600×450-pixel image.
        const qreal dichte = bilder[erstes].devicePixelRatio();
        QImage bogen(qCeil(breite * dichte), qCeil(hoehe * dichte), QImage::Format_RGB32);
        bogen.setDevicePixelRatio(dichte);
        bogen.fill(QColor(90, 90, 100));
        QPainter p(&bogen);
        qreal y = 0;
        for (std::size_t i = erstes; i < ende; ++i) {
            p.drawPixmap(QPointF(0, y), bilder[i]);
            y += bilder[i].deviceIndependentSize().height() + 8;
        }
        p.end();
        // Sheets are numbered from 1: pictures 0 to 11 go to nachrichten_bogen_1.png.
        bogen.save(ziel.absoluteFilePath(QStringLiteral("nachrichten_bogen_%1.png").arg(erstes / 12 + 1)));
    }
    qInfo("%d messages", n);
    return 0;
}
}  // namespace

int main(int argc, char *argv[]) {
    // The test environment object is constructed before the application and lives for the whole
    // run.
    testhilfe::Umgebung umgebung;
    QApplication app(argc, argv);
    // The message mode needs at least one driver output after the folder. With only the flag and a
    // folder, argc is 3, so this branch is skipped and the usage check below returns 2.
    if (argc > 3 && QByteArray(argv[1]) == "--nachrichten") {
        ziel = QDir(QString::fromLocal8Bit(argv[2]));
        ziel.mkpath(QStringLiteral("."));
        // The translation is loaded before any box is built, so every box is created with it in
        // place.
        deutscheUebersetzungLaden(app);
        // mid(3) drops the program name, the flag and the folder, leaving only the JSON files.
        return nachrichtenFotos(app.arguments().mid(3));
    }
    if (argc != 2) {
        qWarning("usage: app_bildschirmfotos OUTPUT_DIR | --nachrichten OUTPUT_DIR DRIVER_OUTPUT.json...");
        return 2;
    }
    ziel = QDir(QString::fromLocal8Bit(argv[1]));
    ziel.mkpath(QStringLiteral("."));
    // The artwork sheet needs no game state, so it is written before the working folder helper and
    // the translation are set up.
    kunstBogen();
    testhilfe::Arbeitsverzeichnis ordner;
    deutscheUebersetzungLaden(app);

    // A reign of 200 years, its history in the Verlauf window and the
    // Jahrbuch: a fixed seed, a player who offers trade, raises soldiers,
    // declares a war late and takes two lands.
    {
        // This reign uses its own Spielstand, separate from the main window's state used further
        // down.
        Spielstand r;
        r.Spielername = "Hammurabi";
        r.Spieldauer = 250;
        r.Flag02 = kAus;
        // A fixed seed, with a source that always returns 7, makes the 200-year reign repeatable.
        // The Verlauf and Jahrbuch pictures can then be compared between runs.
        EchterZufall zufall(1792, [] { return uint64_t{7}; });
        NeuesSpiel(r, zufall);
        // The settings the help recommends for a first game.
        r.Steuersatz = 25;
        r.Justiz = 1;
        r.AnteilAgrar = 90;
        r.AnteilHandel = 90;
        r.AnteilKultur = 35;
        r.Flag03 = kAn;
        // The year turns run without windows: questions are answered yes, and the bankruptcy and
        // victory choices get fixed values.
        StilleDialoge still({.ja = true, .pleite = 1, .sieg = 2});
        // The loop stops early if the game ends, so fewer than 200 years may be recorded. The
        // qInfo at the end reports how many were recorded and whether the game still runs.
        for (int jahr = 0; jahr < 200 && r.laeuft(); ++jahr) {
            // Trade is offered to the first candidate in years 3, 18, 33 and so on. 3000 soldiers
            // are added in years 5, 25, 45 and so on, and 40 chariots in years 10, 40, 70 and so
            // on. Each change happens before that year's turn.
            if (jahr % 15 == 3) {
                const auto kandidaten = handelsKandidaten(r);
                if (!kandidaten.empty()) handelAnbieten(r, kandidaten.front());
            }
            if (jahr % 20 == 5) r.Infanteristen += 3000;
            if (jahr % 30 == 10) r.Streitwagen += 40;
            // War is declared once, in year 185, on the last candidate. If there is none, the
            // reign stays at peace.
            if (jahr == 185) {
                const auto gegner = kriegsKandidaten(r);
                if (!gegner.empty()) kriegErklaeren(r, gegner.back());
            }
            if (jahr == 60) einzellandErobern(r, kBabylonien, LandIndex("MS"));
            if (jahr == 130) einzellandErobern(r, kBabylonien, LandIndex("AS"));
            Jahreswechsel(r, zufall, still);
        }
        VerlaufFenster verlauf(r);
        verlauf.resize(1100, 720);
        // Opened as the game opens it: never larger than the screen.
        verlauf.oeffnen();
        verlauf.diagramm().cursorSetzen(120);
        foto(verlauf, QStringLiteral("verlauf_200"));
        r.Spielername = "Hammurapi";
        if (!verlauf.exportBild().save(ziel.absoluteFilePath(QStringLiteral("verlauf_200_export.png"))))
            qWarning("could not write the exported chart");
        // Three series are unticked by the object names listed in kVerlaufsReihen, so the picture
        // shows the window with fewer series drawn.
        for (const char *name : {"ReiheScore", "ReiheEinwohner", "ReiheLaender"})
            verlauf.findChild<QCheckBox *>(QString::fromLatin1(name))->setChecked(false);
        foto(verlauf, QStringLiteral("verlauf_200_weniger"));
        Jahrbuch jahrbuch(r);
        jahrbuch.resize(900, 560);
        jahrbuch.oeffnen();
        jahrbuch.jahrWaehlen(1650);
        foto(jahrbuch, QStringLiteral("jahrbuch_200"));
        // The search text is set directly, as if typed, and the Jahrbuch is photographed a second
        // time.
        jahrbuch.findChild<QLineEdit *>(QStringLiteral("Suche"))->setText(QStringLiteral("Pest"));
        foto(jahrbuch, QStringLiteral("jahrbuch_200_suche"));
        qInfo("reign: %d years recorded, game running: %d", static_cast<int>(r.Geschichte.jahre().size()),
              r.laeuft() ? 1 : 0);
    }

    // Most of the pictures below use this window and its state s. The blocks change s one after
    // another, so their order matters: the three lands conquered for the account windows, for
    // example, are still there for the policy windows.
    Form1 form;
    Spielstand &s = form.spielstand();
    s.Spielername = "Sumu-abum";
    s.Spieldauer = 250;
    s.Flag02 = kAus;
    {
        // The splash screen is photographed before NeuesSpiel. Its own scope destroys it before
        // the game starts.
        Splash splash(s);
        foto(splash, QStringLiteral("splash"));
    }
    NeuesSpiel(s, form.zufall());
    form.anzeigenAktualisieren();
    foto(form, QStringLiteral("form1"));
    form.resize(1400, 900);
    foto(form, QStringLiteral("form1_gross"));
    // The window goes back to its minimum size after the large picture, so the later pictures of
    // the main window show it at that size.
    form.resize(form.minimumSize());

    // Only direct child menus of the menu bar that have an object name are photographed. Each one
    // is popped up at the window's top-left corner, given 30 ms, and hidden again before the next.
    for (QMenu *menue : form.menuBar()->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        if (menue->objectName().isEmpty()) continue;
        menue->popup(form.mapToGlobal(QPoint(0, 0)));
        QTest::qWait(30);
        foto(*menue, QStringLiteral("menue_") + menue->objectName());
        menue->hide();
    }

    // Three year turns, using the window's own dialog handler, give the state a little history.
    // Then the year is set to 1500 for the game-length window.
    for (int i = 0; i < 3; ++i) Jahreswechsel(s, form.zufall(), form.dialoge());
    s.Jahr = 1500;
    {
        Spieldau dauer(s);
        foto(dauer, QStringLiteral("spieldau"));
    }
    {
        auto *report = new Report(s);
        foto(*report, QStringLiteral("report"));
        report->close();
    }
    {
        Ueberfrm ueber;
        foto(ueber, QStringLiteral("ueberfrm"));
    }
    {
        s.BankrottZaehler = 0;
        Verloren verloren(
            QStringLiteral("Dreimal Staatsbankrott in nur einem Jahrhundert!\n\nDas hält die stärkste "
                           "Volkswirtschaft nicht aus.\nDie Bürger jagen dich zum Teufel. Pack deine "
                           "Siebensachen.\n\nDu hast dieses Spiel verloren!"));
        foto(verloren, QStringLiteral("verloren"));
    }
    {
        Pleite pleite(QStringLiteral("Staatsschatz:  -12.000.000 $"));
        foto(pleite, QStringLiteral("pleite"));
    }
    {
        // A realm of a few lands, so that the account list and the bars have something to show.
        for (const char *k : {"EG", "AS", "SY"}) einzellandErobern(s, kBabylonien, LandIndex(k));
        Volksinfo volksinfo(s);
        foto(volksinfo, QStringLiteral("volksinfo"));
        Finan finan(s);
        foto(finan, QStringLiteral("finan"));
        Konto konto(s);
        foto(konto, QStringLiteral("konto"));
        Wirt wirt(s);
        foto(wirt, QStringLiteral("wirt"));
        // The same realm on the map, with and without the codes, and one land's window.
        form.machtbereichZeichnen();
        form.karte().bild().save(ziel.filePath(QStringLiteral("karte_machtbereich.png")));
        form.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
        form.machtbereichZeichnen();
        form.karte().bild().save(ziel.filePath(QStringLiteral("karte_kuerzel.png")));
        foto(form, QStringLiteral("form1_karte"));
        s.land(LandIndex("PE")).Lehnsherr = "0";
        Landesinfo landesinfo(s, kBabylonien);
        foto(landesinfo, QStringLiteral("landesinfo"));
        Landesinfo provinz(s, LandIndex("EG"));
        foto(provinz, QStringLiteral("landesinfo_provinz"));
        fotoLandWaehlen(form, kBabylonien, QStringLiteral("form1_landesinfo_ba"));
        fotoLandWaehlen(form, LandIndex("PE"), QStringLiteral("form1_landesinfo_pe"));
        form.hide();
    }
    {
        // This writes a high-score file in the working folder: a first line, then name,years,score
        // lines with CR LF endings. The current player is among them, one name is written as raw
        // bytes outside ASCII, and two scores are negative.
        QFile datei(QStringLiteral("Top10.top"));
        if (datei.open(QIODevice::WriteOnly)) {
            datei.write(" 4 \r\nSargon von Akkad,1000,98765\r\n" + QByteArray::fromStdString(s.Spielername) + ',' +
                        QByteArray::number(s.Spieldauer) + ',' + QByteArray::number(s.Score));
            datei.write(
                "\r\nNebukadnezar,500,-1200\r\n\xc4nlil-N\xe4"
                "dir \xdcmmu,100,-999999\r\n");
            datei.close();
        }
        s.TopEingetragen = kAn;
        auto *topform = new Topform(s);
        topform->oeffnen();
        foto(*topform, QStringLiteral("topform"));
        topform->close();
    }
    {
        const Frage f = homepageFrage(homepageAdresse());
        foto(*nachrichtenBox(f.symbol, f.titel, f.text, f.knoepfe), QStringLiteral("homepage_frage"));
    }
    {
        const Frage f = neuesSpielFrage();
        foto(*nachrichtenBox(f.symbol, f.titel, f.text, f.knoepfe), QStringLiteral("neues_spiel_frage"));
    }
    {
        // Qt's own file dialog in the detail view, over a few saved games:
        // its captions, sizes and dates should all be German.
        for (const char *name : {"Autosave.kel", "Babylon.kel"}) {
            // Two 3000-byte files and an empty folder give the detail view rows with sizes, dates
            // and a folder.
            QFile datei(QString::fromLatin1(name));
            if (datei.open(QIODevice::WriteOnly)) datei.write(QByteArray(3000, 'x'));
        }
        QDir().mkdir(QStringLiteral("Alte Spiele"));
        // The unique_ptr deletes the dialog when this scope ends, after its picture has been
        // taken.
        std::unique_ptr<QFileDialog> dialog(spielDateiDialog(nullptr, true, "Babylon.kel"));
        dialog->setViewMode(QFileDialog::Detail);
        dialog->resize(700, 420);
        foto(*dialog, QStringLiteral("dateidialog"));
        // The help window: its start page and a page with pictures and tables.
        Hilfe hilfe;
        foto(hilfe, QStringLiteral("hilfe"));
        // The same help window switches to a page given by its file name and is photographed
        // again.
        hilfe.zeigen(QStringLiteral("hauptfenster.html"));
        foto(hilfe, QStringLiteral("hilfe_hauptfenster"));
    }
    {
        // The domestic policy windows over the realm of four lands.
        s.AnteilAgrar = 35;
        s.AnteilHandel = 25;
        s.AnteilKultur = 20;
        Haushalt1 haushalt1(s);
        foto(haushalt1, QStringLiteral("haushalt1"));
        Haushalt2 haushalt2(s);
        foto(haushalt2, QStringLiteral("haushalt2"));
        Landver landver(s);
        foto(landver, QStringLiteral("landver"));
        Geldtrans geldtrans(s, form.zufall());
        foto(geldtrans, QStringLiteral("geldtrans"));
        s.AnleiheRestjahre = -1;
        Anleih anleih(s);
        foto(anleih, QStringLiteral("anleih"));
        Unpro unpro(s);
        foto(unpro, QStringLiteral("unpro"));
    }
    {
        // The war: the army window of a new game and of a late one with
        // chariots and iron, the declarations, a campaign and its battles.
        Spielstand krieg;
        krieg.Spielername = "Sumu-abum";
        krieg.Spieldauer = 1000;
        NeuesSpiel(krieg, form.zufall());
        Armee armee(krieg);
        foto(armee, QStringLiteral("armee"));
        krieg.Jahr = 1200;
        krieg.StreitwagenForschung = "1AAAAAA";
        krieg.EisenForschung = "1AAAAAA";
        krieg.Infanteristen = 1150;
        krieg.Streitwagen = 120;
        Armee spaet(krieg);
        foto(spaet, QStringLiteral("armee_streitwagen_eisen"));

        // Kriege(1, k) holds a land's index and Kriege(2, k) its state for slot k. Two slots are
        // filled here.
        krieg.Kriege(1, 1) = static_cast<int16_t>(LandIndex("AS"));
        krieg.Kriege(2, 1) = 1;
        krieg.Kriege(1, 2) = static_cast<int16_t>(LandIndex("AB"));
        krieg.Kriege(2, 2) = 1;
        Kriegsver kriegsver(krieg);
        foto(kriegsver, QStringLiteral("kriegsver"));
        Feldzug feldzug(krieg);
        foto(feldzug, QStringLiteral("feldzug"));

        // 1,000 Babylonians without chariots against Assyrien in 1700, and
        // the late army against Hethitien's chariots.
        krieg.Jahr = 1700;
        krieg.StreitwagenForschung.clear();
        krieg.EisenForschung.clear();
        krieg.Infanteristen = 1000;
        krieg.Streitwagen = 0;
        krieg.Gegner = LandIndex("AS");
        krieg.Schlachtfeld = LandIndex("AS");
        // Scripted numbers replace chance, so each battle and its report come out the same on
        // every run.
        SkriptZufall ohne({0.5F, 0.95F, 0.05F, 0.5F, 0.5F});
        const SchlachtBericht ohneWagen =
            schlachtBerechnen(krieg, ohne, {krieg.Gegner, krieg.Schlachtfeld, krieg.Angreifer});
        Schlacht schlachtOhne(ohneWagen, {});
        foto(schlachtOhne, QStringLiteral("schlacht"));

        // The same state is reused for the second battle. Year, research, troops and enemy are all
        // set again, so nothing from the first battle carries over.
        krieg.Jahr = 1200;
        krieg.EisenForschung = "1AAAAAA";
        krieg.Infanteristen = 24000;
        krieg.Streitwagen = 400;
        krieg.Gegner = LandIndex("HT");
        krieg.Schlachtfeld = LandIndex("HT");
        SkriptZufall mit({0.3F, 0.6F, 0.2F, 0.9F, 0.4F, 0.6F});
        const SchlachtBericht mitWagen =
            schlachtBerechnen(krieg, mit, {krieg.Gegner, krieg.Schlachtfeld, krieg.Angreifer});
        Schlacht schlachtMit(mitWagen, {});
        foto(schlachtMit, QStringLiteral("schlacht_streitwagen"));

        Result1 result1(siegLage(krieg, {krieg.Gegner, krieg.Schlachtfeld, kAus}));
        foto(result1, QStringLiteral("result1"));
    }
    {
        // The outer world: trade and peace with a few wars and agreements,
        // the invasion results as the rules write them, and the messages
        // of the year turn's foreign steps.
        Spielstand welt;
        welt.Spielername = "Sumu-abum";
        welt.Spieldauer = 1000;
        NeuesSpiel(welt, form.zufall());
        for (const char *k : {"MS", "AS"}) einzellandErobern(welt, kBabylonien, LandIndex(k));
        // The helper fills war slot platz in the same layout: the land's index in row 1 and its
        // state in row 2.
        const auto krieg = [&](int platz, const char *land, int16_t zustand) {
            welt.Kriege(1, platz) = static_cast<int16_t>(LandIndex(land));
            welt.Kriege(2, platz) = zustand;
        };
        krieg(1, "SY", 1);
        krieg(2, "AB", 1);
        krieg(3, "EG", 1);
        krieg(4, "ME", 11);
        // Trade agreements use the same two-row layout as the wars: the land in row 1, a value in
        // row 2.
        welt.Handelsabkommen(1, 1) = static_cast<int16_t>(LandIndex("PH"));
        welt.Handelsabkommen(2, 1) = 7;
        welt.Handelsabkommen(1, 2) = static_cast<int16_t>(LandIndex("NA"));
        welt.Handelsabkommen(2, 2) = 2;
        welt.Handelsabkommen(1, 3) = static_cast<int16_t>(LandIndex("ZY"));
        welt.Handelsabkommen(2, 3) = 11;
        Handelab handelab(welt);
        foto(handelab, QStringLiteral("handelab"));
        Friedensvertrag frieden(welt);
        foto(frieden, QStringLiteral("friedensvertrag"));

        // Each collected or built message is shown as an Ok box, through the same foto path as the
        // windows.
        const auto box = [](const Meldung &m, const QString &name) {
            foto(*nachrichtenBox(m.symbol, m.titel, m.text, Knoepfe::Ok), name);
        };
        box(handelsInfo(welt), QStringLiteral("meldung_handelsinfo"));

        // The messages of the year turn's foreign steps, as the rules write them.
        // Collects the messages the rules show, to photograph them afterwards.
        StilleDialoge sammler({.meldungenMerken = true});
        for (int k = 1; k <= 3; ++k) welt.Kriege(2, k) = 12;
        welt.Handelsabkommen(2, 1) = 11;
        SkriptZufall handel({0.1F, 0.9F, 0.5F, 0.5F, 0.5F});
        Handelsschritt(welt, handel, sammler);
        std::vector<float> antworten = {0.1F, 0.9F};
        antworten.resize(5 + 17, 0.5F);  // the other slots and the drift
        // Two chosen answers, padded with 0.5 to 22 values in all, feed Kriegsschritt.
        SkriptZufall friedensantworten(antworten);
        Kriegsschritt(welt, friedensantworten, sammler);
        SkriptZufall abfall({2.5F / 18.0F, 0.0F});  // Assyrien breaks away
        Abspaltung(welt, abfall, sammler);
        // Fremdmaechte runs on a fresh game, not on welt, so its outcome does not depend on the
        // wars and agreements set up above.
        Spielstand neu;
        neu.Spielername = "Sumu-abum";
        neu.Spieldauer = 1000;
        NeuesSpiel(neu, form.zufall());
        neu.Jahr = 1650;
        SkriptZufall erklaerung({2.5F / 27.0F, 0.5F});  // Assyrien marches on Babylonia
        Fremdmaechte(neu, erklaerung, sammler);
        int n = 0;
        // The collector keeps messages from all four steps in the order they were made. Pictures
        // are numbered from 1 in that order.
        for (const Meldung &m : sammler.meldungen) box(m, QStringLiteral("meldung_welt_%1").arg(++n));
        box(Meldung{"Kriegerischer Angriff", "   Eine Armee aus Mesopotamien marschiert in Babylonien ein!   ",
                    Symbol::Information},
            QStringLiteral("meldung_angriff"));

        // Result2 with each kind of text, the longest last.
        Spielstand heer;
        heer.Spielername = "Sumu-abum";
        heer.Spieldauer = 1000;
        NeuesSpiel(heer, form.zufall());
        for (const char *k : {"MS", "AS"}) einzellandErobern(heer, kBabylonien, LandIndex(k));
        // Each case names its picture, the enemy, the battlefield and the scripted numbers, with
        // the longest text last.
        const struct {
            const char *name, *gegner, *land;
            std::vector<float> zahlen;
        } faelle[] = {
            {"result2_abzug", "SY", "MS", {0.1F}},
            {"result2_pluenderung", "SY", "MS", {0.5F, 0.37F}},
            {"result2_standgehalten", "SY", "MS", {0.9F, 0.0F}},
            {"result2_provinz", "SY", "MS", {0.9F, 0.99F}},
            {"result2_zerschlagen", "AB", "BA", {0.9F, 0.99F}},
        };
        for (const auto &f : faelle) {
            // Every case starts from a copy of heer, so one outcome does not change the state the
            // next case sees.
            Spielstand kopie = heer;
            kopie.Gegner = LandIndex(f.gegner);
            kopie.Schlachtfeld = LandIndex(f.land);
            SkriptZufall z(f.zahlen);
            Result2 result2(anzeigeText(result2Oeffnen(kopie, z, {kopie.Gegner, kopie.Schlachtfeld, kAn})));
            foto(result2, QString::fromLatin1(f.name));
        }
    }
    {
        // The world and the situation of a game with several realms, a war
        // in every state and trade running and offered.
        Form1 mitte;
        testhilfe::mittlereLage(mitte.spielstand());
        mitte.anzeigenAktualisieren();
        Welt welt(mitte.spielstand(), {});
        welt.oeffnen();
        welt.karte()->waehlen(kNabataea);
        foto(welt, QStringLiteral("welt"));
        Lage lage(mitte.spielstand());
        lage.oeffnen();
        foto(lage, QStringLiteral("lage"));
        // With less to show they shrink back, without a grey band.
        mitte.spielstand().Kriege = {};
        mitte.spielstand().Handelsabkommen = {};
        welt.aktualisieren();
        lage.aktualisieren();
        foto(welt, QStringLiteral("welt_weniger"));
        foto(lage, QStringLiteral("lage_weniger"));
    }
    {
        // The advisor of that game with its treasury near the debt limit:
        // a bankruptcy, enemies, the agreement and the loan running out.
        Form1 bedroht;
        testhilfe::mittlereLage(bedroht.spielstand());
        Spielstand &stand = bedroht.spielstand();
        // The treasury is set after mittlereLage, and anzeigenAktualisieren runs before the
        // advisor opens. The main-window picture then shows the same state.
        stand.babylonien().Kasse = -9000000;
        stand.Zollsatz = 40;
        bedroht.anzeigenAktualisieren();
        Berater berater(stand, {});
        berater.oeffnen();
        foto(berater, QStringLiteral("berater"));
        foto(bedroht, QStringLiteral("form1_berater"));
        // The same advisor window is updated in place with a rich treasury, no wars, no agreements
        // and a lower tariff, so the second picture shows it with less to say.
        stand.babylonien().Kasse = 900000000;
        stand.Kriege = {};
        stand.Handelsabkommen = {};
        stand.AnleiheRestjahre = 0;
        stand.Zollsatz = 5;
        berater.aktualisieren();
        foto(berater, QStringLiteral("berater_weniger"));
    }
    // The program returns 0 even when some pictures could not be written. Those failures appear
    // only as warnings.
    return 0;
}
