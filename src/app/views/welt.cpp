// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/welt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/ui/bausteine.h"
#include "engine/military/kriege.h"
#include "engine/state/beziehungen.h"
#include "engine/state/laender.h"
#include "engine/views/kartenlage.h"

namespace keltosar {

namespace {

QString qs(const std::string &t) { return QString::fromStdString(t); }

// The pink of the outline pictures: the land itself, its border left out.
constexpr QRgb kUmrissLand = qRgb(252, 178, 180);

const QColor kKriegsfarbe(0xb0, 0x10, 0x10);
const QColor kHandelsfarbe(0x0a, 0x6a, 0x1e);
const QColor kAuswahlfarbe(0x10, 0x20, 0xa0);

// Map pictures come from the ":/karte/" resource prefix. They are converted to RGB32, whose pixels
// read back with full alpha, so comparing them with a qRgb value such as kUmrissLand works.
QImage bildLaden(const QString &name) {
    QImage b(QStringLiteral(":/karte/") + name);
    Q_ASSERT(!b.isNull());
    return b.convertToFormat(QImage::Format_RGB32);
}

QRectF schildRahmen(int land) {
    const Rechteck r = kartenLage(land).schild;
    // The code's box is widened by 3 px left and right and 2 px top and bottom, both for drawing
    // and for hit testing in landBei.
    return QRectF(r.x, r.y, r.breite, r.hoehe).adjusted(-3.0, -2.0, 3.0, 2.0);
}

// How each war state is marked around a land's code; the legend says the same.
Qt::PenStyle kriegsStrich(int16_t zustand) {
    switch (zustand) {
        case kKriegErklaert:
            return Qt::DashLine;
        case kFriedenAngeboten:
            return Qt::DotLine;
        default:
            // Any other non-zero state, including a campaign led, is drawn solid.
            return Qt::SolidLine;
    }
}

// The legend column keeps one width and takes the height its text needs.
constexpr int kSpalte = 330;

void setzen(QLabel *label, const QString &text) {
    label->setText(text);
    label->setFixedWidth(kSpalte);
    // A label never answers a height below its minimum: the old fixed
    // height goes first, or a shorter text would keep the taller box.
    label->setMinimumHeight(0);
    label->setMaximumHeight(QWIDGETSIZE_MAX);
    // The height is computed for the fixed column width, so a wrapped rich text gets exactly the
    // lines it needs.
    label->setFixedHeight(label->heightForWidth(kSpalte));
}

}  // namespace

// Soft colours that stay apart from one another and from Babylonia's orange,
// so that the codes on them read well; index 1 is Arabien's realm.
QColor Weltkarte::reichsFarbe(int haupt) {
    static const std::array<QRgb, kLaender> farben = {
        qRgb(0xc9, 0xa0, 0xdc),                // AB
        qRgb(0x8f, 0xbc, 0x8f),                // AR
        qRgb(0x87, 0xce, 0xeb),                // AS
        qRgb(252 & 252, 230 & 178, 92 & 180),  // BA: the main map's land under its tint
        qRgb(0xd2, 0xb4, 0x8c),                // BK
        qRgb(0xf0, 0x80, 0x80),                // EG
        qRgb(0x9a, 0xcd, 0x32),                // HT
        qRgb(0xdd, 0xa0, 0xdd),                // KI
        qRgb(0x66, 0xcd, 0xaa),                // ME
        qRgb(0xb0, 0xc4, 0xde),                // MS
        qRgb(0xe9, 0x96, 0x7a),                // NA
        qRgb(0xbd, 0xb7, 0x6b),                // PA
        qRgb(0x20, 0xb2, 0xaa),                // PE
        qRgb(0xba, 0x7a, 0xd3),                // PH
        qRgb(0xa0, 0xa0, 0xff),                // PT
        qRgb(0xff, 0xb6, 0xc1),                // SA
        qRgb(0x98, 0xfb, 0x98),                // SY
        qRgb(0x64, 0x95, 0xed),                // ZY
    };
    // The table is indexed by realm number minus one; 0, negative or too-large numbers fall back
    // to light grey instead of throwing from at().
    if (haupt < 1 || haupt > kLaender) return QColor(Qt::lightGray);
    return QColor(farben.at(static_cast<std::size_t>(haupt - 1)));
}

Weltkarte::Weltkarte(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Weltkarte"));
    setAccessibleName(QStringLiteral("Weltkarte"));
    setFocusPolicy(Qt::StrongFocus);
    // The widget keeps the map's own size in logical pixels; scaling for dense screens happens in
    // zeichnen.
    setFixedSize(kKarteBreite, kKarteHoehe);
    setCursor(Qt::PointingHandCursor);
}

void Weltkarte::laden() {
    // Pictures and the land lookup are built once; later calls return at once.
    if (!basis_.isNull()) return;
    basis_ = bildLaden(QStringLiteral("basiskarte.bmp"));
    // One byte per map pixel holds the land drawn there, and 0 means border, sea or nothing.
    landAn_.assign(static_cast<std::size_t>(kKarteBreite * kKarteHoehe), 0);
    for (int i = 1; i <= kLaender; ++i) {
        // Outline files are numbered with two digits, for example land 7 reads "umriss07.bmp".
        umrisse_.push_back(bildLaden(QStringLiteral("umriss%1.bmp").arg(i, 2, 10, QLatin1Char('0'))));
        const QImage &u = umrisse_.back();
        const Rechteck box = kartenLage(i).umriss;
        for (int y = 0; y < u.height(); ++y)
            for (int x = 0; x < u.width(); ++x) {
                const int kx = box.x + x;
                const int ky = box.y + y;
                // Each outline is placed at its box on the map; pixels falling outside the map are
                // skipped.
                if (kx < 0 || ky < 0 || kx >= kKarteBreite || ky >= kKarteHoehe) continue;
                if (u.pixel(x, y) == kUmrissLand)
                    landAn_[static_cast<std::size_t>(ky * kKarteBreite + kx)] = static_cast<uint8_t>(i);
            }
    }
}

void Weltkarte::zeigen(const Weltlage &lage, std::vector<int> reihenfolge) {
    laden();
    lage_ = lage;
    reihenfolge_ = std::move(reihenfolge);
    // Babylonia's realm is tinted as the main map tints it: its pink outline
    // combined with the base picture; every other realm gets its own colour.
    gefaerbt_ = basis_.copy();
    for (int y = 0; y < kKarteHoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(gefaerbt_.scanLine(y));
        for (int x = 0; x < kKarteBreite; ++x) {
            const int land = landAn_[static_cast<std::size_t>(y * kKarteBreite + x)];
            if (land == 0) continue;
            const int reich = lage_.land(land).reich;
            if (reich == kBabylonien)
                zeile[x] = (zeile[x] & kUmrissLand) | 0xff000000U;
            else if (reich > 0)
                zeile[x] = reichsFarbe(reich).rgb();
        }
    }
    update();
    // The current selection is announced again, so the window's text for it follows the new
    // situation even though the land did not change.
    emit ausgewaehlt(auswahl_);
}

void Weltkarte::waehlen(int land) {
    // Invalid lands and the land already chosen are ignored, so no redraw or signal is sent for
    // them.
    if (land < 1 || land > kLaender || land == auswahl_) return;
    auswahl_ = land;
    update();
    emit ausgewaehlt(land);
}

int Weltkarte::landBei(QPoint punkt) const {
    if (punkt.x() < 0 || punkt.y() < 0 || punkt.x() >= kKarteBreite || punkt.y() >= kKarteHoehe) return 0;
    // Before the first laden the lookup is empty and every point answers 0.
    if (landAn_.empty()) return 0;
    const int land = landAn_[static_cast<std::size_t>(punkt.y() * kKarteBreite + punkt.x())];
    if (land != 0) return land;
    // The border lines belong to no land; a code's box still names its land.
    for (int i = 1; i <= kLaender; ++i)
        if (schildRahmen(i).contains(punkt)) return i;
    return 0;
}

QSize Weltkarte::sizeHint() const { return {kKarteBreite, kKarteHoehe}; }

void Weltkarte::zeichnen(QPainter &p, qreal dichte) const {
    // The picture is enlarged by whole pixels only, as the main map is; the
    // codes and marks are drawn at the screen's own density on top.
    const int faktor = std::max(1, static_cast<int>(std::floor(dichte)));
    QImage karte = faktor == 1
                       ? gefaerbt_
                       : gefaerbt_.scaled(gefaerbt_.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // With the ratio set to the factor, the enlarged picture still covers the widget's logical
    // size.
    karte.setDevicePixelRatio(faktor);
    // Smooth scaling is off, so any remaining non-integer scaling picks whole pixels instead of
    // blurring the borders.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPointF(0, 0), karte);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    QFont schrift = font();
    schrift.setPixelSize(9);
    schrift.setBold(true);
    p.setFont(schrift);
    for (int i = 1; i <= kLaender; ++i) {
        const LandLage &l = lage_.land(i);
        const QRectF rahmen = schildRahmen(i);
        if (l.krieg != 0) {
            QPen stift(kKriegsfarbe, 2.0, kriegsStrich(l.krieg));
            p.setPen(stift);
            // A campaign led this year fills the box with translucent red; the other war states
            // keep a light box behind a coloured outline.
            p.setBrush(l.krieg == kFeldzugGefuehrt ? QColor(0xb0, 0x10, 0x10, 90) : QColor(255, 255, 255, 150));
            p.drawRect(rahmen);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 120));
            p.drawRect(rahmen);
        }
        if (l.handel != 0) {
            const QPointF mitte(rahmen.right() + 4.0, rahmen.top() + 1.0);
            p.setPen(QPen(kHandelsfarbe, 1.5));
            // An offer still under way is a hollow dot and a running agreement a filled one,
            // matching the legend text in Welt::aktualisieren.
            p.setBrush(l.handel == kHandelsangebot ? QBrush(Qt::white) : QBrush(kHandelsfarbe));
            p.drawEllipse(mitte, 3.5, 3.5);
        }
        p.setPen(Qt::black);
        // Land i's code is at table index i - 1, as in reichsFarbe.
        const std::string_view code = kLandTabelle.at(static_cast<std::size_t>(i - 1)).kuerzel;
        p.drawText(rahmen, Qt::AlignCenter, QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    }
    if (auswahl_ >= 1 && auswahl_ <= kLaender) {
        const QRectF rahmen = schildRahmen(auswahl_).adjusted(-3.0, -3.0, 3.0, 3.0);
        // The ring sits 3 px outside the code box and is thicker while the map has focus, so
        // keyboard users see where they are.
        p.setPen(QPen(kAuswahlfarbe, hasFocus() ? 2.5 : 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(rahmen, 3.0, 3.0);
    }
}

QImage Weltkarte::bild(qreal dichte) const {
    QImage b(QSize(kKarteBreite, kKarteHoehe) * dichte, QImage::Format_RGB32);
    b.setDevicePixelRatio(dichte);
    // The white fill is what remains if no tinted picture has been made yet.
    b.fill(Qt::white);
    QPainter p(&b);
    zeichnen(p, dichte);
    return b;
}

void Weltkarte::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Until the first zeigen there is no tinted picture and nothing is drawn.
    if (gefaerbt_.isNull()) return;
    zeichnen(p, devicePixelRatioF());
}

bool Weltkarte::schritt(int richtung) {
    const auto hier = std::find(reihenfolge_.begin(), reihenfolge_.end(), auswahl_);
    // A selection that is not in the order, such as none at all, jumps to the first land and
    // counts as a move.
    if (hier == reihenfolge_.end()) {
        if (reihenfolge_.empty()) return false;
        waehlen(reihenfolge_.front());
        return true;
    }
    const auto index = static_cast<long>(hier - reihenfolge_.begin()) + richtung;
    // There is no wrap-around: with order {5, 2, 9} and land 9 chosen, +1 gives index 3 and false,
    // while from land 2 it gives land 9.
    if (index < 0 || index >= static_cast<long>(reihenfolge_.size())) return false;
    waehlen(reihenfolge_.at(static_cast<std::size_t>(index)));
    return true;
}

void Weltkarte::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            schritt(1);
            return;
        case Qt::Key_Left:
        case Qt::Key_Up:
            schritt(-1);
            return;
        case Qt::Key_Home:
            if (!reihenfolge_.empty()) waehlen(reihenfolge_.front());
            return;
        case Qt::Key_End:
            if (!reihenfolge_.empty()) waehlen(reihenfolge_.back());
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Enter and Space open the land currently selected, as a click does.
            emit oeffnen(auswahl_);
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

bool Weltkarte::focusNextPrevChild(bool next) {
    // Tab walks the lands; past the last (or before the first) it leaves the map.
    if (hasFocus() && schritt(next ? 1 : -1)) return true;
    return QWidget::focusNextPrevChild(next);
}

void Weltkarte::mousePressEvent(QMouseEvent *event) {
    const int land = landBei(event->position().toPoint());
    // Clicks beside every land, or with another button, go to the base class unchanged.
    if (land == 0 || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The click gives the map keyboard focus, so the arrow keys continue from the land clicked.
    setFocus(Qt::MouseFocusReason);
    waehlen(land);
    emit oeffnen(land);
}

bool Weltkarte::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *hilfe = static_cast<QHelpEvent *>(event);
        const int land = landBei(hilfe->pos());
        if (land != 0)
            QToolTip::showText(hilfe->globalPos(), qs(lage_.land(land).text), this);
        else
            QToolTip::hideText();
        // Every tooltip event is consumed, so the widget's own tooltip never shows; outside a land
        // any shown tip is hidden.
        return true;
    }
    return QWidget::event(event);
}

Welt::Welt(const Spielstand &s, std::function<void(int)> landOeffnen, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      s_(s),
      landOeffnen_(std::move(landOeffnen)) {
    fensterAnlegen(this, "Welt", QStringLiteral("Die Welt"));
    setAttribute(Qt::WA_DeleteOnClose);

    ueberschrift_ = fensterUeberschrift(this, QString(), QStringLiteral("Label00"));
    karte_ = new Weltkarte(this);
    // The map's tips come only from its event handler, so the widget's own tooltip text stays
    // empty.
    karte_->setToolTip(QString());
    auswahl_ = new QLabel(this);
    auswahl_->setObjectName(QStringLiteral("Auswahl"));
    auswahl_->setWordWrap(true);
    auswahl_->setTextFormat(Qt::PlainText);
    // Two lines are reserved, so the layout does not jump when a land's text wraps onto a second
    // line.
    auswahl_->setMinimumHeight(2 * auswahl_->fontMetrics().lineSpacing());
    auswahl_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legende_ = new QLabel(this);
    legende_->setObjectName(QStringLiteral("Legende"));
    legende_->setTextFormat(Qt::RichText);
    legende_->setWordWrap(true);
    legende_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    legende_->setAccessibleName(QStringLiteral("Legende der Reiche"));
    legende_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Strong focus lets keyboard users tab into the legend and select its text.
    legende_->setFocusPolicy(Qt::StrongFocus);
    beziehungen_ = new QLabel(this);
    beziehungen_->setObjectName(QStringLiteral("Beziehungen"));
    beziehungen_->setTextFormat(Qt::RichText);
    beziehungen_->setWordWrap(true);
    beziehungen_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    beziehungen_->setAccessibleName(QStringLiteral("Kriege und Handelsabkommen"));
    beziehungen_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    beziehungen_->setFocusPolicy(Qt::StrongFocus);

    connect(karte_, &Weltkarte::ausgewaehlt, this, &Welt::auswahlZeigen);
    connect(karte_, &Weltkarte::oeffnen, this, [this](int land) {
        // Without a callback, opening a land does nothing.
        if (!landOeffnen_) return;
        landOeffnen_(land);
        // The land information belongs to the main window, which takes the
        // focus when it closes; the player came from the map and goes on there.
        activateWindow();
        karte_->setFocus(Qt::OtherFocusReason);
    });

    auto *command1 = knopf(this, QStringLiteral("Fenster schließen"), QStringLiteral("Command1"), Eingabetaste::Fokus);
    connect(command1, &QPushButton::clicked, this, &QWidget::close);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    auto *links = new QVBoxLayout;
    links->addWidget(karte_);
    links->addWidget(auswahl_);
    links->addStretch(1);
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(legende_);
    rechts->addWidget(beziehungen_);
    rechts->addStretch(1);
    auto *inhalt = new QWidget;
    auto *mitte = new QHBoxLayout(inhalt);
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->setSpacing(16);
    mitte->addLayout(links);
    mitte->addLayout(rechts, 1);
    // The map and the columns scroll together when the screen is smaller than the content.
    rolle_ = new Rollflaeche(inhalt, this);

    auto *spalte = fensterSpalte(this, {14, 12, 14, 12});
    spalte->setSpacing(8);
    spalte->addWidget(ueberschrift_);
    spalte->addWidget(rolle_, 1);
    spalte->addLayout(knopfZeileMitte(command1));
    // Fills every section once, so the window has content before it is first shown.
    aktualisieren();
}

void Welt::aktualisieren() {
    // The situation is rebuilt from the game state on each call; the map, texts and tooltips all
    // read this copy.
    lage_ = weltlage(s_);
    ueberschrift_->setText(QStringLiteral("Die Welt %1 v. Chr.").arg(lage_.jahr));

    std::vector<int> alle;
    for (int i = 1; i <= kLaender; ++i) alle.push_back(i);
    // Every land from 1 to kLaender is passed through nachName, and the list that comes back sets
    // the order for Tab, the arrow keys, Home and End.
    karte_->zeigen(lage_, nachName(s_, std::move(alle)));

    QString legende = QStringLiteral("<b>Die Reiche</b><table cellspacing=\"2\">");
    for (const ReichsLage &r : lage_.reiche) {
        QStringList namen;
        // Land names are escaped because the legend is rich text.
        for (int l : r.laender) namen << qs(s_.land(l).LandName).toHtmlEscaped();
        legende +=
            QStringLiteral("<tr><td><span style=\"color:%1\">&#9632;&#9632;</span></td><td>%2%3: %4</td></tr>")
                .arg(Weltkarte::reichsFarbe(r.haupt).name(), qs(r.hauptName).toHtmlEscaped(),
                     r.babylonien ? QStringLiteral(" (dein Reich)") : QString(), namen.join(QStringLiteral(", ")));
    }
    legende += QStringLiteral("</table>");
    setzen(legende_, legende);

    QString b =
        QStringLiteral("<b>Kriege</b> <span style=\"color:%1\">(rot umrandet)</span><br>").arg(kKriegsfarbe.name());
    // An empty list still gets a line, so the section never shows only its heading.
    if (lage_.kriege.empty()) b += QStringLiteral("Babylonien befindet sich nicht im Krieg.<br>");
    for (const KriegsLage &k : lage_.kriege)
        b += QStringLiteral("%1: %2<br>").arg(qs(k.feindName).toHtmlEscaped(), qs(k.zustandText).toHtmlEscaped());
    b += QStringLiteral(
        "<small>durchgezogen: offener Krieg; gestrichelt: Erklärung unterwegs; gepunktet: "
        "Friedensangebot unterwegs; rot gefüllt: Feldzug in diesem Jahr geführt</small><br><br>");
    b += QStringLiteral("<b>Handelsabkommen</b> <span style=\"color:%1\">(grüner Punkt)</span><br>")
             .arg(kHandelsfarbe.name());
    if (lage_.handel.empty()) b += QStringLiteral("Es bestehen keine Handelsabkommen.<br>");
    for (const HandelsLage &h : lage_.handel)
        b += QStringLiteral("%1: %2<br>").arg(qs(h.partnerName).toHtmlEscaped(), qs(h.text).toHtmlEscaped());
    b += QStringLiteral("<small>voller Punkt: Abkommen läuft; leerer Punkt: Angebot unterwegs</small>");
    setzen(beziehungen_, b);
    // The window follows its content both ways, up to the screen's room.
    // The sections learn their new heights only from the layout requests
    // their texts posted; those are taken first, or the window would size
    // itself to the old content.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The scroll area is asked to recompute its size hint from the content's new heights.
    rolle_->updateGeometry();
    // Resizing is done only while visible; a hidden window is sized when nebenfensterZeigen shows
    // it.
    if (isVisible()) hoechstensBildschirm(this, sizeHint());
    // The selected land's text is refreshed from the new situation.
    auswahlZeigen(karte_->auswahl());
}

void Welt::auswahlZeigen(int land) {
    // A selection outside 1 to kLaender, such as 0, leaves the label and description as they were.
    if (land < 1 || land > kLaender) return;
    const QString text = qs(lage_.land(land).text);
    auswahl_->setText(text);
    karte_->setAccessibleDescription(text);
}

void Welt::oeffnen() {
    // Refreshing before showing makes a reopened window reflect the current year.
    aktualisieren();
    nebenfensterZeigen(this, zentriert_);
    karte_->setFocus(Qt::OtherFocusReason);
}

void Welt::changeEvent(QEvent *event) {
    // Each time the window becomes active it is rebuilt, so changes made while it stood in the
    // background appear; the base class still receives the event afterwards.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) aktualisieren();
    QWidget::changeEvent(event);
}

}  // namespace keltosar
