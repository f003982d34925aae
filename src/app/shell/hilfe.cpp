// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/hilfe.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

#include "app/startup/dateiorte.h"
#include "app/startup/fenstereinstellungen.h"
#include "app/ui/bausteine.h"

namespace keltosar {

namespace {

// Reading order; the manual prints them in the same order.
const char *const kSeiten[] = {
    "index.html",         "erstes-spiel.html", "hauptfenster.html",  "jahreslauf.html", "wirtschaft.html",
    "bevoelkerung.html",  "innenpolitik.html", "krieg.html",         "handel.html",     "hof.html",
    "informationen.html", "verlauf.html",      "welt-und-lage.html", "berater.html",    "spielende.html",
    "dateien.html",       "befehle.html",      "laender.html",       "tipps.html",      "keltosar.html",
};

// Room left on the screen for the window manager's frame and title bar.
constexpr int kRahmenZugabe = 16;
// Settings key for the help window's size: read once in the constructor, written on every hide and
// when the window is destroyed while still visible.
constexpr const char *kHilfeGroesse = "Hilfe/Groesse";

// Falls back to the bare file name when the page is missing from the resources or has no title
// tag, so the contents list never shows an empty entry.
QString seitenTitel(const QString &datei) {
    QFile f(QStringLiteral(":/hilfe/") + datei);
    if (!f.open(QIODevice::ReadOnly)) return datei;
    // Static, so the pattern is compiled once for all calls; DotMatchesEverythingOption lets a
    // title that spans several lines still match.
    static const QRegularExpression titel(QStringLiteral("<title>(.*)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = titel.match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1).trimmed() : datei;
}

// Hands a file to the desktop; false when there is no such file or the
// desktop would not take it.
bool demDesktopGeben(const QString &pfad) {
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

}  // namespace

// Opens and scans each of the twenty pages on every call, so the constructor, the Inhalt button
// and handbuchBefehl each read all the files again.
QList<HilfeSeite> hilfeSeiten() {
    QList<HilfeSeite> seiten;
    for (const char *datei : kSeiten) {
        const QString name = QString::fromLatin1(datei);
        seiten.append({name, seitenTitel(name)});
    }
    return seiten;
}

QUrl hilfeUrl(const QString &datei) { return QUrl(QStringLiteral("qrc:/hilfe/") + datei); }

Hilfe::Hilfe(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Hilfe zu Keltosar"));

    inhalt_ = new QListWidget(this);
    inhalt_->setObjectName(QStringLiteral("Inhalt"));
    inhalt_->setToolTip(QStringLiteral("Inhalt der Hilfe"));
    // Each entry keeps its file name under Qt::UserRole; seiteGewechselt and the
    // currentItemChanged handler match on that value, not on the title.
    for (const HilfeSeite &s : hilfeSeiten()) {
        auto *eintrag = new QListWidgetItem(s.titel, inhalt_);
        eintrag->setData(Qt::UserRole, s.datei);
    }
    inhalt_->setSpacing(2);
    // The list is as wide as its widest title plus 24 pixels, and the splitter cannot collapse it
    // below that.
    inhalt_->setMinimumWidth(inhalt_->sizeHintForColumn(0) + 24);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("Browser"));
    browser_->setOpenExternalLinks(true);
    QPalette papier = browser_->palette();
    papier.setColor(QPalette::Base, QColor(0xfb, 0xf6, 0xe9));
    papier.setColor(QPalette::Text, QColor(0x2a, 0x1a, 0x0c));
    browser_->setPalette(papier);

    auto *teiler = new QSplitter(this);
    teiler->addWidget(inhalt_);
    teiler->addWidget(browser_);
    teiler->setStretchFactor(1, 1);
    teiler->setChildrenCollapsible(false);

    zurueck_ = knopf(this, QStringLiteral("Zurück"), QStringLiteral("Zurueck"), Eingabetaste::Fokus,
                     QStringLiteral("Zur vorigen Seite"));
    vor_ = knopf(this, QStringLiteral("Vorwärts"), QStringLiteral("Vor"), Eingabetaste::Fokus,
                 QStringLiteral("Zur nächsten Seite im Verlauf"));
    auto *anfang = knopf(this, QStringLiteral("Inhalt"), QStringLiteral("Anfang"), Eingabetaste::Fokus,
                         QStringLiteral("Zur ersten Seite der Hilfe"));
    auto *schliessen = knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Fokus,
                             QStringLiteral("Fenster schließen"));
    // There is no history yet; backwardAvailable and forwardAvailable switch the buttons on once
    // the browser has somewhere to go.
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);
    connect(zurueck_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(anfang, &QPushButton::clicked, this,
            [this] { browser_->setSource(hilfeUrl(hilfeSeiten().first().datei)); });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QPushButton::setEnabled);
    // sourceChanged selects the matching row, and the row change sets the source only when it
    // differs from seite(). Without that check the two handlers would keep setting each other off.
    connect(browser_, &QTextBrowser::sourceChanged, this, &Hilfe::seiteGewechselt);
    connect(inhalt_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *eintrag) {
        if (eintrag == nullptr) return;
        const QString datei = eintrag->data(Qt::UserRole).toString();
        if (datei != seite()) browser_->setSource(hilfeUrl(datei));
    });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    auto *unten = new QHBoxLayout;
    unten->addWidget(zurueck_);
    unten->addWidget(vor_);
    unten->addWidget(anfang);
    unten->addStretch();
    unten->addWidget(schliessen);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(teiler, 1);
    layout->addLayout(unten);

    // Wide enough for the picture of the main window beside the contents,
    // unless the player chose another size before.
    teiler->setSizes({inhalt_->minimumWidth(), 840});
    // An invalid stored size means nothing was saved yet. With a contents width of 200 the window
    // then opens at 1070 by 720.
    const QSize gemerkt = fensterEinstellungen().value(QLatin1String(kHilfeGroesse)).toSize();
    resize(gemerkt.isValid() ? gemerkt : QSize(inhalt_->minimumWidth() + 870, 720));
    // Loaded last, after sourceChanged is connected, so seiteGewechselt also selects the first row
    // of the list.
    browser_->setSource(hilfeUrl(hilfeSeiten().first().datei));
}

Hilfe::~Hilfe() {
    // A window still open when the game ends is not hidden first.
    if (isVisible()) groesseMerken();
}

void Hilfe::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    groesseMerken();
}

// The return value of the settings write is dropped; if the write fails, only the remembered size
// is lost.
void Hilfe::groesseMerken() const { (void)fensterEinstellungMerken(QLatin1String(kHilfeGroesse), size()); }

// Only the last path segment is compared, so "qrc:/hilfe/krieg.html" gives "krieg.html".
QString Hilfe::seite() const { return browser_->source().fileName(); }

// A page that is not in the contents, such as an external link, leaves the current row unchanged.
void Hilfe::seiteGewechselt(const QUrl &url) {
    const QString datei = url.fileName();
    for (int i = 0; i < inhalt_->count(); ++i) {
        if (inhalt_->item(i)->data(Qt::UserRole).toString() != datei) continue;
        if (inhalt_->currentRow() != i) inhalt_->setCurrentRow(i);
        return;
    }
}

// Placement happens only while the window is hidden, so a window that is already open stays where
// the player moved it. Main window at (100,50) gives (160,90). On a 1920 by 1040 screen a window
// 1070 wide is clamped to x in [0, 849], so x stays 160.
void Hilfe::zeigen(const QString &datei) {
    if (!datei.isEmpty() && datei != seite()) browser_->setSource(hilfeUrl(datei));
    if (!isVisible() && parentWidget() != nullptr) {
        // Beside the main window rather than on top of its map, where the
        // screen leaves room for it.
        const QRect haupt = parentWidget()->frameGeometry();
        const QScreen *schirm = parentWidget()->screen();
        QPoint ort = haupt.topLeft() + QPoint(60, 40);
        if (schirm != nullptr) {
            // The title bar and the frame come on top of the window's own
            // size; a window taller than the screen cannot be moved to fit.
            const QRect frei = schirm->availableGeometry();
            resize(std::min(width(), frei.width() - 2 * kRahmenZugabe),
                   std::min(height(), frei.height() - 3 * kRahmenZugabe));
            // std::max keeps the upper bound from falling below the lower one when the window is
            // wider than the screen, because std::clamp needs lo <= hi.
            ort.setX(std::clamp(ort.x(), frei.left(), std::max(frei.left(), frei.right() - width())));
            ort.setY(std::clamp(ort.y(), frei.top(), std::max(frei.top(), frei.bottom() - height())));
        }
        move(ort);
    }
    // Only the minimized flag is cleared, so a maximized window stays maximized when it is brought
    // back.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// The search looks at direct children by object name only. The constructor sets no
// delete-on-close, so a closed help window stays a hidden child and is found and reused here.
Hilfe *offeneHilfe(QWidget *hauptfenster) {
    if (hauptfenster == nullptr) return nullptr;
    return hauptfenster->findChild<Hilfe *>(QStringLiteral("Hilfe"), Qt::FindDirectChildrenOnly);
}

Hilfe *hilfeFenster(QWidget *hauptfenster) {
    if (Hilfe *da = offeneHilfe(hauptfenster)) return da;
    // The main window becomes the parent and owner, which is what lets offeneHilfe find this
    // window again.
    return new Hilfe(hauptfenster);
}

void hilfeBefehl(QWidget *hauptfenster) {
    // Resolved against the current working directory at the moment of the command, not against the
    // program's location.
    const QString hlp = QDir::current().absoluteFilePath(QString::fromLatin1(kHilfeDatei));
    if (demDesktopGeben(hlp)) return;
    hilfeFenster(hauptfenster)->zeigen();
}

void handbuchBefehl(QWidget *hauptfenster) {
    if (demDesktopGeben(datenDatei(QString::fromLatin1(kHandbuchDatei)))) return;
    // Unlike hilfeBefehl, this always goes to the start page, even when the help window was
    // showing another page.
    hilfeFenster(hauptfenster)->zeigen(hilfeSeiten().first().datei);
}

}  // namespace keltosar
