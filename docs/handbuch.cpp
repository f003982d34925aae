// SPDX-License-Identifier: GPL-3.0-or-later
// The build's printer. It draws the game's windows offscreen for the help and
// the manual, renders the desktop icons from the application icon, draws the
// pictures the game reads at its start instead of drawing them, and prints
// the help pages into the manual "Handbuch.pdf":
//
//   keltosar_handbuch bilder   ORDNER SKALA        pictures of the windows (SKALA 1 or 2)
//   keltosar_handbuch symbole  ORDNER              hicolor icons 16 to 256 px
//   keltosar_handbuch vorlagen ORDNER NAME:WxH...  artwork at single and double density
//   keltosar_handbuch pdf      BILDER DATEI        the manual, with the pictures at SKALA 2
//
// The windows are the game's own, built from the same library the game runs.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "app/diplomacy/handelab.h"
#include "app/military/armeefenster.h"
#include "app/military/feldzugfenster.h"
#include "app/military/friedensvertrag.h"
#include "app/military/kriegsver.h"
#include "app/military/result1.h"
#include "app/military/result2.h"
#include "app/military/schlachtfenster.h"
#include "app/policy/anleih.h"
#include "app/policy/haushalt1.h"
#include "app/policy/haushalt2.h"
#include "app/policy/landver.h"
#include "app/shell/form1.h"
#include "app/shell/hilfe.h"
#include "app/startup/dateiorte.h"
#include "app/startup/programmstart.h"
#include "app/startup/splash.h"
#include "app/ui/kunst.h"
#include "app/ui/texte.h"
#include "app/views/finan.h"
#include "app/views/jahrbuch.h"
#include "app/views/karte.h"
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
#include "engine/military/invasion.h"
#include "engine/military/schlacht.h"
#include "engine/military/sieg.h"
#include "engine/sim/jahreswechsel.h"
#include "engine/state/codeliste.h"
#include "engine/state/laender.h"
#include "engine/state/neuesspiel.h"
#include "engine/state/reich.h"

using namespace keltosar;

namespace {

// The offscreen platform says what it cannot do (raise a window, pass size
// hints) on every window; in a build log that is noise.
void meldungen(QtMsgType typ, const QMessageLogContext &kontext, const QString &text) {
    if (typ == QtWarningMsg && text.startsWith(QStringLiteral("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(typ, kontext, text)));
}

int fehler(const char *text) {
    std::fprintf(stderr, "keltosar_handbuch: %s\n", text);
    return 1;
}

void warten(int ms) {
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
}

// ---------------------------------------------------------------- pictures

class Fotograf {
public:
    Fotograf(const QString &ordner, int skala)
        : ordner_(ordner), endung_(skala == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")) {}

    bool foto(QWidget &w, const QString &name) {
        w.show();
        warten(60);
        const bool gut = w.grab().save(pfad(name));
        w.hide();
        return merken(gut, name);
    }

    bool bild(const QImage &b, const QString &name) { return merken(b.save(pfad(name)), name); }

    bool allesGut() const { return fehlt_.isEmpty(); }
    const QStringList &fehlt() const { return fehlt_; }

private:
    QString pfad(const QString &name) const { return QDir(ordner_).filePath(name + endung_); }
    bool merken(bool gut, const QString &name) {
        if (!gut) fehlt_.append(name);
        return gut;
    }

    QString ordner_;
    QString endung_;
    QStringList fehlt_;
};

// A game some years in: three provinces, a budget, a few years of report.
void spielAufbauen(Form1 &form) {
    Spielstand &s = form.spielstand();
    s.Spielername = "Sumu-abum";
    s.Spieldauer = 250;
    s.Flag02 = kAus;
    // A fixed seed and a fixed clock: the same pictures on every build.
    EchterZufall zufall(1700, [] { return uint64_t{42}; });
    NeuesSpiel(s, zufall);
    einzellandErobern(s, kBabylonien, LandIndex("MS"));
    einzellandErobern(s, kBabylonien, LandIndex("AS"));
    // The settings the help recommends for a first game.
    s.Steuersatz = 25;
    s.Zollsatz = 5;
    s.Justiz = 1;
    s.AnteilAgrar = 90;
    s.AnteilHandel = 90;
    s.AnteilKultur = 35;
    s.Flag03 = kAn;
    // The year turns of the pictures ask nobody; a bankruptcy takes the first measure.
    StilleDialoge dialoge({.pleite = 1});
    for (int i = 0; i < 7; ++i) Jahreswechsel(s, zufall, dialoge);
    form.anzeigenAktualisieren();
}

// The world map and the situation window in the same game, a few realms
// later: Hethitien, Persien and Ägypten have grown, Babylonia is at war in
// every state a war can stand in and trades with three states.
void weltUndLage(Fotograf &f, const Spielstand &spiel) {
    Spielstand s = spiel;
    for (auto [sieger, land] : {std::pair{"HT", "KI"}, {"HT", "ZY"}, {"PE", "ME"}, {"EG", "PA"}, {"EG", "NA"}})
        einzellandErobern(s, LandIndex(sieger), LandIndex(land));
    const std::pair<const char *, int16_t> kriege[] = {{"AB", 1}, {"EG", 11}, {"PE", 12}, {"SY", 15}, {"HT", 1}};
    int platz = 1;
    for (auto [feind, zustand] : kriege) {
        s.Kriege(1, platz) = static_cast<int16_t>(LandIndex(feind));
        s.Kriege(2, platz++) = zustand;
    }
    const std::pair<const char *, int16_t> handel[] = {{"BK", 7}, {"SA", 11}, {"PT", 1}};
    platz = 1;
    for (auto [partner, jahre] : handel) {
        s.Handelsabkommen(1, platz) = static_cast<int16_t>(LandIndex(partner));
        s.Handelsabkommen(2, platz++) = jahre;
    }
    s.Infanteristen = 1200;
    {
        Welt fenster(s, {});
        fenster.karte()->waehlen(LandIndex("NA"));
        f.foto(fenster, QStringLiteral("welt"));
    }
    {
        Lage fenster(s);
        f.foto(fenster, QStringLiteral("lage"));
    }
}

int bilderMachen(const QString &ordner, int skala) {
    QTemporaryDir arbeit;
    if (!arbeit.isValid() || !QDir::setCurrent(arbeit.path())) return fehler("no working directory");
    datenOrdnerSetzen({arbeit.filePath(QStringLiteral("keine-daten"))});
    QDir().mkpath(ordner);
    Fotograf f(ordner, skala);

    Form1 form;
    spielAufbauen(form);
    Spielstand &s = form.spielstand();
    form.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(true);
    form.machtbereichZeichnen();
    f.foto(form, QStringLiteral("hauptfenster"));
    QImage karte = form.karte().bild();
    if (skala == 2) karte = karte.scaled(karte.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    f.bild(karte, QStringLiteral("karte"));

    {
        Splash splash(s);
        f.foto(splash, QStringLiteral("splash"));
    }
    {
        Haushalt1 fenster(s);
        f.foto(fenster, QStringLiteral("haushalt1"));
    }
    {
        Haushalt2 fenster(s);
        f.foto(fenster, QStringLiteral("haushalt2"));
    }
    {
        Landver fenster(s);
        f.foto(fenster, QStringLiteral("landver"));
    }
    {
        Anleih fenster(s);
        f.foto(fenster, QStringLiteral("anleih"));
    }
    {
        Landesinfo fenster(s, kBabylonien);
        f.foto(fenster, QStringLiteral("landesinfo"));
    }
    {
        Volksinfo fenster(s);
        f.foto(fenster, QStringLiteral("volksinfo"));
    }
    {
        Finan fenster(s);
        f.foto(fenster, QStringLiteral("finan"));
    }
    {
        Wirt fenster(s);
        f.foto(fenster, QStringLiteral("wirt"));
    }
    {
        // The war and the outer world of the same game: an army of 1,200, an
        // open war with Syrien on the realm's border, an agreement with
        // Ägypten running and an offer to Zypern on its way.
        Spielstand welt = s;
        welt.Infanteristen = 1200;
        const int syrien = LandIndex("SY");
        welt.Kriege(1, 1) = static_cast<int16_t>(syrien);
        welt.Kriege(2, 1) = 1;
        welt.Handelsabkommen(1, 1) = static_cast<int16_t>(LandIndex("EG"));
        welt.Handelsabkommen(2, 1) = 7;
        welt.Handelsabkommen(1, 2) = static_cast<int16_t>(LandIndex("ZY"));
        welt.Handelsabkommen(2, 2) = 11;
        {
            Armee fenster(welt);
            f.foto(fenster, QStringLiteral("armee"));
        }
        {
            Kriegsver fenster(welt);
            f.foto(fenster, QStringLiteral("kriegsver"));
        }
        {
            Feldzug fenster(welt);
            f.foto(fenster, QStringLiteral("feldzug"));
        }
        {
            Friedensvertrag fenster(welt);
            f.foto(fenster, QStringLiteral("friedensvertrag"));
        }
        {
            Handelab fenster(welt);
            f.foto(fenster, QStringLiteral("handelab"));
        }
        // A won campaign into Syrien, and an army from Syrien in Mesopotamien
        // that plunders it; the random numbers are fixed, so are the pictures.
        const Schlachtbefehl feldzug{syrien, syrien, kAus};
        Spielstand kampf = welt;
        kampf.Infanteristen = 12000;
        SkriptZufall wuerfel({0.5F, 0.95F, 0.05F, 0.5F, 0.5F});
        const SchlachtBericht bericht = schlachtBerechnen(kampf, wuerfel, feldzug);
        {
            Schlacht fenster(bericht, {});
            f.foto(fenster, QStringLiteral("schlacht"));
        }
        {
            Result1 fenster(siegLage(kampf, feldzug));
            f.foto(fenster, QStringLiteral("result1"));
        }
        {
            Spielstand einfall = welt;
            SkriptZufall z({0.5F, 0.37F});
            Result2 fenster(anzeigeText(result2Oeffnen(einfall, z, {syrien, LandIndex("MS"), kAn})));
            f.foto(fenster, QStringLiteral("result2"));
        }
    }
    weltUndLage(f, s);
    // The toolbar keys, for the table of the main window's chapter.
    for (const char *schluessel :
         {"lad", "spe", "neu", "rep", "ver", "bev", "fin", "wir", "kon", "mac", "ein", "aus", "hil", "exi"}) {
        const QString name = QString::fromLatin1(schluessel);
        f.bild(kunstBild(kunst::werkzeug(name), QSize(24, 24), skala).toImage(), QStringLiteral("werkzeug-") + name);
    }
    {
        auto *report = new Report(s);
        report->resize(660, 430);
        f.foto(*report, QStringLiteral("report"));
        delete report;
    }
    // The reign's history after the pictures' year turns.
    {
        auto *verlauf = new VerlaufFenster(s);
        verlauf->resize(900, 600);
        verlauf->diagramm().cursorSetzen(4);
        f.foto(*verlauf, QStringLiteral("verlauf"));
        delete verlauf;
        auto *jahrbuch = new Jahrbuch(s);
        jahrbuch->resize(760, 460);
        f.foto(*jahrbuch, QStringLiteral("jahrbuch"));
        delete jahrbuch;
    }
    {
        QFile liste(QStringLiteral("Top10.top"));
        if (liste.open(QIODevice::WriteOnly)) {
            liste.write(" 3 \r\nNabu-apla-iddina,1000,4711\r\nSumu-abum,250,2380\r\nIlu-schuma,100,-212\r\n");
            liste.close();
        }
        auto *top = new Topform(s);
        top->oeffnen();
        f.foto(*top, QStringLiteral("topform"));
        delete top;
    }
    if (!f.allesGut()) return fehler(qPrintable(QStringLiteral("could not write ") + f.fehlt().join(u' ')));
    return 0;
}

// ------------------------------------------------------------------- icons

int symboleMachen(const QString &ordner) {
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString groesse = QStringLiteral("%1x%1").arg(n);
        const QString ziel = QDir(ordner).filePath(groesse + QStringLiteral("/apps"));
        QDir().mkpath(ziel);
        const QImage bild = kunstBild(kunst::kProgrammsymbol, QSize(n, n)).toImage();
        if (bild.isNull() || !bild.save(QDir(ziel).filePath(QString::fromLatin1(kDesktopId) + QStringLiteral(".png"))))
            return fehler("could not write an icon");
    }
    return 0;
}

// ------------------------------------------------ pictures read at the start

// Each NAME:WxH drawn from its SVG at every density the game reads, into
// the file the game looks for.
int vorlagenMachen(const QString &ordner, const QStringList &auftraege) {
    QDir().mkpath(ordner);
    for (const QString &auftrag : auftraege) {
        const qsizetype trenner = auftrag.lastIndexOf(u':');
        const QStringList masse = auftrag.mid(trenner + 1).split(u'x');
        bool breiteGut = false;
        bool hoeheGut = false;
        const QSize groesse(masse.value(0).toInt(&breiteGut), masse.value(1).toInt(&hoeheGut));
        const QString name = auftrag.left(trenner);
        if (trenner <= 0 || masse.size() != 2 || !breiteGut || !hoeheGut || groesse.isEmpty() ||
            kunstGroesse(name).isEmpty())
            return fehler(qPrintable(QStringLiteral("not a picture NAME:WxH: ") + auftrag));
        for (const int dichte : kVorlageDichten) {
            const QImage bild =
                kunstBildGemalt(name, groesse, dichte).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QFile datei(QDir(ordner).filePath(vorlageDatei(name, groesse, dichte)));
            if (bild.isNull() || !datei.open(QIODevice::WriteOnly) ||
                datei.write(reinterpret_cast<const char *>(bild.constBits()), bild.sizeInBytes()) != bild.sizeInBytes())
                return fehler(qPrintable(QStringLiteral("could not write ") + datei.fileName()));
        }
    }
    return 0;
}

// ------------------------------------------------------------------ manual

// Page geometry in 96-dpi units, the unit the help pages are written in; the
// painter scales it to the PDF's resolution, so text stays vector text.
constexpr qreal kMm = 96.0 / 25.4;
constexpr qreal kRandSeite = 22 * kMm;  // left and right
constexpr qreal kRandOben = 14 * kMm;
constexpr qreal kRandUnten = 14 * kMm;
constexpr qreal kKopf = 10 * kMm;  // running head above the text
constexpr qreal kFuss = 10 * kMm;  // page number below it
constexpr int kBildBreite = 600;   // widest picture, in the pages' pixels

struct Kapitel {
    QString datei;
    QString basis;  // anchor of the chapter: the file name without ".html"
    QString titel;
    QString koerper;
    QList<QPair<QString, QString>> abschnitte;  // anchor and title of each h2
};

QString lesen(const QString &pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

QString ohneTags(QString html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    return html.simplified();
}

// The body of a help page, with its anchors made unique in the whole book
// and every h2 given an anchor, so the contents can name its page.
Kapitel kapitelLesen(const HilfeSeite &seite) {
    Kapitel k;
    k.datei = seite.datei;
    k.basis = QFileInfo(seite.datei).completeBaseName();
    k.titel = seite.titel;
    const QString html = lesen(QStringLiteral(":/hilfe/") + seite.datei);
    static const QRegularExpression rumpf(QStringLiteral("<body[^>]*>(.*)</body>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString koerper = rumpf.match(html).captured(1);
    // What only the help window needs goes; what only the book needs, the
    // help keeps in a comment.
    static const QRegularExpression nurHilfe(QStringLiteral("<!--hilfe-->.*?<!--/hilfe-->"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression nurHandbuch(QStringLiteral("<!--handbuch:(.*?)-->"),
                                                QRegularExpression::DotMatchesEverythingOption);
    koerper.remove(nurHilfe);
    koerper.replace(nurHandbuch, QStringLiteral("\\1"));

    static const QRegularExpression anker(QStringLiteral("<a name=\"([^\"]+)\""));
    koerper.replace(anker, QStringLiteral("<a name=\"") + k.basis + QStringLiteral("--\\1\""));

    static const QRegularExpression h2(QStringLiteral("<h2>(.*?)</h2>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression h2anker(QStringLiteral("^<a name=\"([^\"]+)\"></a>"));
    QString neu;
    qsizetype bis = 0;
    int nummer = 0;
    for (auto it = h2.globalMatch(koerper); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString innen = m.captured(1);
        QString name;
        const QRegularExpressionMatch a = h2anker.match(innen);
        if (a.hasMatch()) {
            name = a.captured(1);
        } else {
            name = k.basis + QStringLiteral("--abschnitt") + QString::number(++nummer);
            innen.prepend(QStringLiteral("<a name=\"") + name + QStringLiteral("\"></a>"));
        }
        k.abschnitte.append({name, ohneTags(innen)});
        neu += koerper.mid(bis, m.capturedStart() - bis) + QStringLiteral("<h2>") + innen + QStringLiteral("</h2>");
        bis = m.capturedEnd();
    }
    neu += koerper.mid(bis);
    k.koerper = neu;
    return k;
}

// The book's HTML for one pass: links between pages become page references,
// pictures get their printed width.
class Buch {
public:
    Buch(QList<Kapitel> kapitel, QHash<QString, QSize> bildGroessen)
        : kapitel_(std::move(kapitel)), bildGroessen_(std::move(bildGroessen)) {}

    QString html(const QHash<QString, int> &seiten) const {
        QString h = QStringLiteral("<html><body>") + titelei() + inhalt(seiten);
        for (const Kapitel &k : kapitel_) h += kapitelHtml(k, seiten);
        return h + QStringLiteral("</body></html>");
    }

    const QList<Kapitel> &kapitel() const { return kapitel_; }

private:
    static QString seite(const QHash<QString, int> &seiten, const QString &anker) {
        const auto it = seiten.constFind(anker);
        return it == seiten.constEnd() ? QStringLiteral("00") : QString::number(*it);
    }

    QString titelei() const {
        return QStringLiteral(
                   "<p class=\"titelbild\"><img src=\"kunst/titel.png\" width=\"420\"></p>"
                   "<p class=\"titel\">Handbuch</p>"
                   "<p class=\"untertitel\">Ein Wirtschafts- und Strategiespiel<br>Babylonien, 1700 v. Chr.</p>"
                   "<p class=\"titelbild\"><img src=\"kunst/seitenbild.png\" width=\"190\"></p>"
                   "<p class=\"version\">") +
               versionsText() + QStringLiteral("</p>");
    }

    QString inhalt(const QHash<QString, int> &seiten) const {
        QString h = QStringLiteral(
            "<h1 class=\"inhalt\" style=\"page-break-before: always\"><a name=\"inhalt\"></a>Inhalt</h1>"
            "<table class=\"inhalt\" width=\"100%\" cellspacing=\"0\" cellpadding=\"2\">");
        for (const Kapitel &k : kapitel_) {
            h += QStringLiteral("<tr><td class=\"kapitel\">") + k.titel +
                 QStringLiteral("</td><td class=\"kapitel\" align=\"right\">") + seite(seiten, k.basis) +
                 QStringLiteral("</td></tr>");
            for (const auto &[anker, titel] : k.abschnitte)
                h += QStringLiteral("<tr><td class=\"abschnitt\">") + titel +
                     QStringLiteral("</td><td class=\"abschnitt\" align=\"right\">") + seite(seiten, anker) +
                     QStringLiteral("</td></tr>");
        }
        return h + QStringLiteral("</table>");
    }

    QString kapitelHtml(const Kapitel &k, const QHash<QString, int> &seiten) const {
        QString h = k.koerper;
        static const QRegularExpression h1(QStringLiteral("<h1>"));
        h.replace(h1, QStringLiteral("<h1 style=\"page-break-before: always\"><a name=\"") + k.basis +
                          QStringLiteral("\"></a>"));

        // Links: "text (S. 12)" for the pages of the book, the address for the web.
        static const QRegularExpression link(QStringLiteral("<a href=\"([^\"#]*)(?:#([^\"]*))?\">(.*?)</a>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        QString neu;
        qsizetype bis = 0;
        for (auto it = link.globalMatch(h); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString datei = m.captured(1);
            const QString teil = m.captured(2);
            const QString text = m.captured(3);
            QString ersatz;
            if (datei.startsWith(QStringLiteral("http"))) {
                ersatz = text + QStringLiteral(" (") + datei + QStringLiteral(")");
            } else {
                const QString ziel = datei.isEmpty() ? k.basis : QFileInfo(datei).completeBaseName();
                const QString anker = teil.isEmpty() ? ziel : ziel + QStringLiteral("--") + teil;
                // Inside parentheses already: "(siehe Forschung, S. 17)".
                const bool inKlammern = h.mid(m.capturedEnd(), 1) == QStringLiteral(")");
                ersatz = text + QStringLiteral("<span class=\"verweis\">") +
                         (inKlammern ? QStringLiteral(",&#160;S.&#160;") : QStringLiteral("&#160;(S.&#160;")) +
                         seite(seiten, anker) + (inKlammern ? QString() : QStringLiteral(")")) +
                         QStringLiteral("</span>");
            }
            neu += h.mid(bis, m.capturedStart() - bis) + ersatz;
            bis = m.capturedEnd();
        }
        neu += h.mid(bis);

        // Pictures at their own size, narrower ones than the text included,
        // and no wider than the text.
        static const QRegularExpression bild(QStringLiteral("<img src=\"(bilder/[^\"]+)\""));
        QString mitBreite;
        bis = 0;
        for (auto it = bild.globalMatch(neu); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QSize g = bildGroessen_.value(m.captured(1));
            const int breite = std::min(kBildBreite, std::max(1, g.width()));
            mitBreite += neu.mid(bis, m.capturedEnd() - bis) + QStringLiteral(" width=\"%1\"").arg(breite);
            bis = m.capturedEnd();
        }
        mitBreite += neu.mid(bis);
        return mitBreite;
    }

    QList<Kapitel> kapitel_;
    QHash<QString, QSize> bildGroessen_;
};

// Which page each anchor stands on, counting the title page as page 1.
QHash<QString, int> ankerSeiten(QTextDocument &doc, qreal seitenHoehe) {
    QHash<QString, int> seiten;
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // A page break before a block moves its lines, not the block's top:
        // the line that holds the anchor tells the page.
        const qreal oben = layout->blockBoundingRect(b).top();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            const QTextLine zeile = b.layout()->lineForTextPosition(f.position() - b.position());
            const qreal y = zeile.isValid() ? oben + zeile.y() + zeile.height() / 2 : oben;
            for (const QString &name : f.charFormat().anchorNames())
                if (!seiten.contains(name)) seiten.insert(name, static_cast<int>(y / seitenHoehe) + 1);
        }
    }
    return seiten;
}

int handbuchDrucken(const QString &bilderOrdner, const QString &ausgabe) {
    const QString stil = lesen(QStringLiteral(":/hilfe/stil.css")) + lesen(QStringLiteral(":/hilfe/druck.css"));
    if (stil.isEmpty()) return fehler("the help pages are missing from the program");

    QList<Kapitel> kapitel;
    for (const HilfeSeite &s : hilfeSeiten()) kapitel.append(kapitelLesen(s));

    QTextDocument doc;
    doc.setUseDesignMetrics(true);
    doc.setDocumentMargin(0);
    doc.setDefaultStyleSheet(stil);
    QFont grund(QStringLiteral("Liberation Serif"));
    grund.setPointSizeF(10.5);
    doc.setDefaultFont(grund);

    // Pictures of the windows at double density: sharp in print.
    QHash<QString, QSize> groessen;
    const QDir bilder(bilderOrdner);
    for (const QString &datei : bilder.entryList({QStringLiteral("*@2x.png")}, QDir::Files)) {
        QImage b(bilder.filePath(datei));
        if (b.isNull()) return fehler("a picture cannot be read");
        QString name = QStringLiteral("bilder/") + datei;
        name.replace(QStringLiteral("@2x.png"), QStringLiteral(".png"));
        groessen.insert(name, b.size() / 2);
        doc.addResource(QTextDocument::ImageResource, QUrl(name), b);
    }
    for (const QString &name : {kunst::kTitel, kunst::kSeitenbild}) {
        const QSize g = kunstGroesse(name);
        doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("kunst/") + name + QStringLiteral(".png")),
                        kunstBild(name, g * 4).toImage());
    }

    const QPageSize a4(QPageSize::A4);
    const QSizeF papier = a4.size(QPageSize::Millimeter) * kMm;
    const qreal breite = papier.width() - 2 * kRandSeite;
    const qreal hoehe = papier.height() - kRandOben - kRandUnten - kKopf - kFuss;
    doc.setPageSize(QSizeF(breite, hoehe));

    const Buch buch(kapitel, groessen);
    QHash<QString, int> seiten;
    bool fest = false;
    for (int durchgang = 0; durchgang < 5 && !fest; ++durchgang) {
        doc.setHtml(buch.html(seiten));
        const QHash<QString, int> neu = ankerSeiten(doc, hoehe);
        fest = neu == seiten;
        seiten = neu;
    }
    if (!fest) return fehler("the page numbers do not settle");
    // Every link must have found its page.
    if (doc.toPlainText().contains(QStringLiteral("S.\u00a000"))) return fehler("a link points to no page of the book");

    QPdfWriter pdf(ausgabe);
    pdf.setPageSize(a4);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(300);
    pdf.setTitle(QStringLiteral("Keltosar – Handbuch"));
    pdf.setCreator(QStringLiteral("Keltosar"));
    QPainter p;
    if (!p.begin(&pdf)) return fehler("cannot write the manual");
    const qreal skala = pdf.resolution() / 96.0;
    p.scale(skala, skala);

    QMap<int, QString> kapitelAb;  // first page -> chapter title, for the running head
    for (const Kapitel &k : kapitel) kapitelAb.insert(seiten.value(k.basis), k.titel);

    // The painter is scaled to the pages' 96-dpi units, but a font's point
    // size is measured against the PDF's own resolution: take that back out.
    QFont kopfSchrift(QStringLiteral("DejaVu Sans"));
    kopfSchrift.setPointSizeF(8.5 * 96.0 / pdf.resolution());
    const QColor tinte(0x3a, 0x24, 0x10);
    const int anzahl = doc.pageCount();
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0) pdf.newPage();
        const int nummer = i + 1;
        p.save();
        p.translate(kRandSeite, kRandOben + kKopf);
        p.setClipRect(QRectF(0, 0, breite, hoehe));
        p.translate(0, -i * hoehe);
        QAbstractTextDocumentLayout::PaintContext kontext;
        // The layout also draws a line that starts exactly at the foot of
        // the clip, such as the heading of the next chapter; hidden by the
        // painter's clip, its text would still be in the PDF for a search to
        // find. A hair less keeps it on its own page.
        kontext.clip = QRectF(0, i * hoehe, breite, hoehe - 0.5);
        kontext.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, kontext);
        p.restore();

        if (nummer == 1) continue;  // the title page stands alone
        p.save();
        p.setFont(kopfSchrift);
        p.setPen(tinte);
        QString titel = QStringLiteral("Inhalt");
        if (auto it = kapitelAb.upperBound(nummer); it != kapitelAb.begin()) titel = std::prev(it).value();
        const QRectF kopf(kRandSeite, kRandOben, breite, kKopf - 3 * kMm);
        p.drawText(kopf, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Keltosar – Handbuch"));
        p.drawText(kopf, Qt::AlignRight | Qt::AlignBottom, titel);
        p.setPen(QPen(QColor(0xd9, 0xa1, 0x3b), 0.8));
        p.drawLine(QPointF(kRandSeite, kRandOben + kKopf - 2 * kMm),
                   QPointF(kRandSeite + breite, kRandOben + kKopf - 2 * kMm));
        p.setPen(tinte);
        const QRectF fuss(kRandSeite, kRandOben + kKopf + hoehe, breite, kFuss);
        p.drawText(fuss, Qt::AlignHCenter | Qt::AlignBottom, QString::number(nummer));
        p.restore();
    }
    if (!p.end()) return fehler("cannot finish the manual");
    return 0;
}

}  // namespace

int main(int argc, char *argv[]) {
    const QString art = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    int skala = 1;
    if (art == QStringLiteral("bilder") && argc == 4) skala = QByteArray(argv[3]) == "2" ? 2 : 1;
    // Offscreen, whatever display the build runs under, at the chosen density.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(skala));
    QTemporaryDir laufzeit;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    qInstallMessageHandler(meldungen);
    QApplication app(argc, argv);
    deutscheUebersetzungLaden(app);

    if (art == QStringLiteral("bilder") && argc == 4) return bilderMachen(QString::fromLocal8Bit(argv[2]), skala);
    if (art == QStringLiteral("symbole") && argc == 3) return symboleMachen(QString::fromLocal8Bit(argv[2]));
    if (art == QStringLiteral("pdf") && argc == 4)
        return handbuchDrucken(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    if (art == QStringLiteral("vorlagen") && argc >= 3) {
        QStringList auftraege;
        for (int i = 3; i < argc; ++i) auftraege << QString::fromLocal8Bit(argv[i]);
        return vorlagenMachen(QString::fromLocal8Bit(argv[2]), auftraege);
    }
    return fehler(
        "usage: keltosar_handbuch bilder ORDNER SKALA | symbole ORDNER | pdf BILDER DATEI | vorlagen ORDNER "
        "NAME:WxH...");
}
