// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/verlaufsdiagramm.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace keltosar {

namespace {

// The margins between the widget's edge and the plotting area `flaeche`, in pixels.
constexpr double kLinks = 150;  // room for the value labels, the mood's words the longest
constexpr double kRechts = 14;
constexpr double kOben = 6;
constexpr double kUnten = 26;  // the year labels
constexpr double kTafelAbstand = 8;
constexpr double kTitelHoehe = 16;

// Converts UTF-8 with the string's own length rather than stopping at a terminating zero.
QString qs(const std::string &utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// A step of 1, 2 or 5 times a power of ten that gives about `teile` parts.
double runderSchritt(double spanne, int teile) {
    // The raw part size; zero, negative or NaN gives a step of 1. E.g. a span of 1300 in 3 parts
    // gives 433.3, the power of ten 100, and 5 * 100 = 500 is the first multiple not below it. A
    // step is never below 1.
    const double roh = spanne / teile;
    if (!(roh > 0)) return 1;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (const double f : {1.0, 2.0, 5.0, 10.0})
        if (f * zehner >= roh) return std::max(1.0, f * zehner);
    return std::max(1.0, 10 * zehner);
}

// The year labels: the largest gap the width needs, in a step players count in.
int jahresSchritt(double breite, std::size_t jahre) {
    // Pixels between neighbouring years, then the smallest listed step whose gap reaches 64
    // pixels: 600 pixels over 61 years give 10 per year, step 5 gives 50, too little, step 10
    // gives 100, so 10.
    const double proJahr = jahre > 1 ? breite / static_cast<double>(jahre - 1) : breite;
    for (const int schritt : {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000})
        if (proJahr * schritt >= 64) return schritt;
    return 1000;
}

// One panel: its index into kVerlaufsTafeln, the series shown in it, and the value range its
// height spans, 0 to 1 until computed.
struct Tafel {
    int nummer;
    std::vector<Reihe> reihen;
    double min = 0, max = 1;
};

}  // namespace

// The history is held by reference and read on every paint, so it must outlive the widget; all
// series start visible and the cursor starts on the last year.
VerlaufsDiagramm::VerlaufsDiagramm(const Verlauf &v, QWidget *parent) : QWidget(parent), v_(v) {
    setObjectName(QStringLiteral("Diagramm"));
    setAccessibleName(QStringLiteral("Verlaufsdiagramm"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // `paintEvent` fills the whole widget first, so Qt need not clear it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    sichtbar_.fill(true);
    aktualisieren();
}

QColor VerlaufsDiagramm::farbe(Reihe r) {
    switch (r) {
        case Reihe::Score:
        case Reihe::Kasse:
        case Reihe::Soldaten:
            return {0x1f, 0x4f, 0x8f};  // lapis
        case Reihe::Schatz:
        case Reihe::Stimmung:
        case Reihe::Streitwagen:
            return {0xc0, 0x80, 0x1c};  // gold, darkened to stand on parchment
        case Reihe::Einwohner:
        case Reihe::Handel:
            return {0x5e, 0x8a, 0x3a};  // green
        case Reihe::Laender:
            return {0xb4, 0x58, 0x2a};  // clay
        case Reihe::Kriege:
            return {0x7d, 0x26, 0x20};  // dark red
    }
    // Reached only for a value outside the listed series.
    return Qt::black;
}

void VerlaufsDiagramm::reiheZeigen(Reihe r, bool an) {
    // The series is looked up by its enum value; the repaint rebuilds the panels, so hiding every
    // series of a panel drops that panel.
    sichtbar_[static_cast<std::size_t>(r)] = an;
    update();
}

void VerlaufsDiagramm::cursorSetzen(int index) {
    const int n = static_cast<int>(v_.jahre().size());
    // The index is held to the years present: with 20 years, 25 becomes 19 and -3 becomes 0; with
    // none, -1.
    const int neu = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    // The signal is sent only when the cursor really moves.
    if (neu == cursor_) return;
    cursor_ = neu;
    update();
    emit cursorGewechselt(cursor_);
}

void VerlaufsDiagramm::aktualisieren() {
    const std::size_t n = v_.jahre().size();
    // Measured against `bekannt_`, the count of the last refresh: a cursor on the last year then,
    // or none, follows to the new last year; a cursor further back stays, e.g. on 4 when 10 years
    // become 11, while one on 9 moves to 10.
    const bool amEnde = cursor_ < 0 || static_cast<std::size_t>(cursor_) + 1 >= bekannt_;
    bekannt_ = n;
    if (n == 0) {
        cursor_ = -1;
        emit cursorGewechselt(cursor_);
    } else if (amEnde || static_cast<std::size_t>(cursor_) >= n) {
        // -2 is never a result of clamping, so `cursorSetzen` sees a change and sends the signal
        // even when the index is the same as before.
        cursor_ = -2;  // forces the signal even when the index stays
        cursorSetzen(static_cast<int>(n) - 1);
    }
    update();
}

QImage VerlaufsDiagramm::bild() {
    // Set while the widget paints itself into the image, so the focus rectangle is left out of it.
    fuerBild_ = true;
    QImage b = grab().toImage();
    fuerBild_ = false;
    return b;
}

QRectF VerlaufsDiagramm::flaeche() const { return QRectF(rect()).adjusted(kLinks, kOben, -kRechts, -kUnten); }

double VerlaufsDiagramm::xFuer(int index) const {
    const QRectF f = flaeche();
    const std::size_t n = v_.jahre().size();
    if (n <= 1) return f.center().x();
    // Years spread evenly across the area: with its left at 150, a width of 400 and 5 years, index
    // 2 lies at 150 + 400 * 2 / 4 = 350; a single year sits in the middle.
    return f.left() + f.width() * index / static_cast<double>(n - 1);
}

int VerlaufsDiagramm::indexBei(double x) const {
    const QRectF f = flaeche();
    const std::size_t n = v_.jahre().size();
    if (n <= 1) return n == 0 ? -1 : 0;
    // The inverse of `xFuer`, rounded to the nearest year: x = 310 with the numbers above gives
    // 160 / 400 * 4 = 1.6, so 2; positions outside the area give indices outside the range, which
    // `cursorSetzen` clamps.
    return static_cast<int>(std::lround((x - f.left()) / f.width() * static_cast<double>(n - 1)));
}

void VerlaufsDiagramm::mouseMoveEvent(QMouseEvent *event) {
    // With mouse tracking on, the cursor follows the pointer without a button pressed.
    cursorSetzen(indexBei(event->position().x()));
    QWidget::mouseMoveEvent(event);
}

void VerlaufsDiagramm::mousePressEvent(QMouseEvent *event) {
    setFocus(Qt::MouseFocusReason);
    cursorSetzen(indexBei(event->position().x()));
}

void VerlaufsDiagramm::keyPressEvent(QKeyEvent *event) {
    const int n = static_cast<int>(v_.jahre().size());
    switch (event->key()) {
        case Qt::Key_Left:
            cursorSetzen(cursor_ - 1);
            break;
        case Qt::Key_Right:
            cursorSetzen(cursor_ + 1);
            break;
        // Page keys move ten years; `cursorSetzen` clamps at either end.
        case Qt::Key_PageUp:
            cursorSetzen(cursor_ - 10);
            break;
        case Qt::Key_PageDown:
            cursorSetzen(cursor_ + 10);
            break;
        case Qt::Key_Home:
            cursorSetzen(0);
            break;
        case Qt::Key_End:
            // With no years this asks for -1, which leaves the cursor at -1.
            cursorSetzen(n - 1);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void VerlaufsDiagramm::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xfb, 0xf6, 0xe9));
    const QColor tinte(0x3a, 0x24, 0x10);
    const QColor gitter(0xdc, 0xcf, 0xb0);
    const auto &jahre = v_.jahre();
    // The axis texts are collected anew on every paint, keyed by panel title, top label first.
    achsen_.clear();
    if (jahre.empty()) {
        p.setPen(tinte);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Noch ist kein Jahr vergangen.\nDer Verlauf beginnt mit der nächsten Runde."));
        return;
    }

    std::vector<Tafel> tafeln;
    for (int t = 0; t < static_cast<int>(kVerlaufsTafeln.size()); ++t) {
        Tafel tafel{t, {}};
        for (const ReihenInfo &r : kVerlaufsReihen)
            if (r.tafel == t && reiheSichtbar(r.reihe)) tafel.reihen.push_back(r.reihe);
        if (tafel.reihen.empty()) continue;
        // Panel 3 is the mood: its range is its levels, fixed whatever the values are.
        if (t == 3) {
            tafel.min = 0;
            tafel.max = kStimmungsStufen - 1;
        } else {
            // `lo` starts at 0, so every other panel's range includes zero.
            double lo = 0, hi = std::numeric_limits<double>::lowest();
            for (const VerlaufJahr &j : jahre)
                for (const Reihe r : tafel.reihen) {
                    const auto w = static_cast<double>(reihenWert(j.zahlen, r));
                    lo = std::min(lo, w);
                    hi = std::max(hi, w);
                }
            // The span counts as at least 1, and the range is widened to whole steps: values up to
            // 1300 give step 500 and the range 0 to 1500; a series that is always 0 gives 0 to 1.
            const double schritt = runderSchritt(std::max(hi - lo, 1.0), 3);
            tafel.min = std::floor(lo / schritt) * schritt;
            tafel.max = std::max(std::ceil(hi / schritt) * schritt, tafel.min + schritt);
        }
        tafeln.push_back(std::move(tafel));
    }

    const QRectF f = flaeche();
    QFont klein = font();
    klein.setPointSizeF(font().pointSizeF() * 0.85);
    const QFontMetricsF mass(klein);
    p.setFont(klein);

    // The year axis under all panels.
    const int schritt = jahresSchritt(f.width(), jahre.size());
    p.setPen(tinte);
    // A label pushed in at the right edge may meet the one before it: then
    // only its grid line is drawn.
    double frei = 0.0;
    for (std::size_t k = 0; k < jahre.size(); ++k) {
        const int jahr = jahre[k].zahlen.jahr;
        // Only years divisible by the step get a grid line and a label, except the first year when
        // there are fewer than three.
        if (jahr % schritt != 0 && !(k == 0 && jahre.size() < 3)) continue;
        const double x = xFuer(static_cast<int>(k));
        p.setPen(gitter);
        p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
        p.setPen(tinte);
        const QString text = qs(jahrAngabe(jahr));
        const double breite = mass.horizontalAdvance(text);
        // The label is centred on its year but kept inside the widget's width.
        const double links = std::clamp(x - breite / 2, 0.0, width() - breite);
        if (links < frei) continue;
        p.drawText(QPointF(links, f.bottom() + mass.ascent() + 6), text);
        // The next label may start only after this one plus the width of two spaces.
        frei = links + breite + mass.horizontalAdvance(QStringLiteral("  "));
    }

    if (tafeln.empty()) {
        p.drawText(f, Qt::AlignCenter, QStringLiteral("Keine Reihe gewählt."));
        return;
    }
    // The panels share the height left after the gaps: 400 pixels and 3 panels give (400 - 16) / 3
    // = 128 each.
    const double hoehe =
        (f.height() - kTafelAbstand * static_cast<double>(tafeln.size() - 1)) / static_cast<double>(tafeln.size());
    double oben = f.top();
    for (const Tafel &t : tafeln) {
        const QRectF rahmen(f.left(), oben, f.width(), hoehe);
        const QRectF innen = rahmen.adjusted(0, kTitelHoehe, 0, -4);
        // Maps a value to a height inside the panel: `t.min` at the inner bottom, `t.max` at the
        // inner top.
        const auto yFuer = [&](double w) { return innen.bottom() - (w - t.min) / (t.max - t.min) * innen.height(); };
        p.setPen(QPen(gitter, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rahmen);
        p.setPen(tinte);
        QFont fett = klein;
        fett.setBold(true);
        p.setFont(fett);
        const QString titel = QString::fromUtf8(kVerlaufsTafeln[static_cast<std::size_t>(t.nummer)]);
        p.drawText(QPointF(rahmen.left() + 6, rahmen.top() + mass.ascent() + 2), titel);
        QStringList &achse = achsen_[titel];
        p.setFont(klein);

        // Value lines: the mood at each of its levels, the others at round steps.
        const Reihe erste = t.reihen.front();
        const double wertSchritt = t.nummer == 3 ? 1.0 : runderSchritt(t.max - t.min, 3);
        // The number of steps from bottom to top, with one more line than steps: 0 to 1500 in
        // steps of 500 gives 3 steps and 4 lines.
        const int linien = static_cast<int>(std::lround((t.max - t.min) / wertSchritt));
        // Where the mood's eight words do not fit, every other one is left
        // out, but never the two ends: the scale reads from its worst word
        // to "euphorisch". The one below the top yields to it.
        const bool eng = t.nummer == 3 && innen.height() < 8 * mass.height();
        for (int k = linien; k >= 0; --k) {
            const double w = t.min + k * wertSchritt;
            const double y = yFuer(w);
            p.setPen(gitter);
            p.drawLine(QPointF(innen.left(), y), QPointF(innen.right(), y));
            // With eight levels, 0 to 7, a narrow mood panel labels 7, 4, 2 and 0: 6 is the one
            // below the top, and the odd ones are skipped.
            if (eng && k != linien && (k % 2 == 1 || k == linien - 1)) continue;
            p.setPen(tinte);
            // The labels follow the panel's first series, so all series in a panel share its way
            // of writing values.
            const QString text = qs(achsenText(erste, static_cast<int64_t>(std::llround(w))));
            p.drawText(QRectF(0, y - mass.height() / 2, kLinks - 6, mass.height()), Qt::AlignRight | Qt::AlignVCenter,
                       text);
            achse << text;
        }

        for (const Reihe r : t.reihen) {
            QPainterPath pfad;
            bool offen = false;
            for (std::size_t k = 0; k < jahre.size(); ++k) {
                if (!hatWert(jahre[k].zahlen, r)) {
                    offen = false;  // a year without a value breaks the line
                    continue;
                }
                const QPointF punkt(xFuer(static_cast<int>(k)),
                                    yFuer(static_cast<double>(reihenWert(jahre[k].zahlen, r))));
                if (offen)
                    pfad.lineTo(punkt);
                else
                    pfad.moveTo(punkt);
                offen = true;
            }
            p.setPen(QPen(farbe(r), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(pfad);
            // A path with a single point draws nothing, so one year is shown as a dot.
            if (jahre.size() == 1 && hatWert(jahre[0].zahlen, r)) {
                p.setBrush(farbe(r));
                p.drawEllipse(QPointF(xFuer(0), yFuer(static_cast<double>(reihenWert(jahre[0].zahlen, r)))), 3, 3);
                p.setBrush(Qt::NoBrush);
            }
            // Each series with a value in the cursor's year gets a larger outlined dot there.
            if (cursor_ >= 0 && hatWert(jahre[static_cast<std::size_t>(cursor_)].zahlen, r)) {
                const auto w = static_cast<double>(reihenWert(jahre[static_cast<std::size_t>(cursor_)].zahlen, r));
                p.setPen(QPen(tinte, 1));
                p.setBrush(farbe(r));
                p.drawEllipse(QPointF(xFuer(cursor_), yFuer(w)), 4, 4);
                p.setBrush(Qt::NoBrush);
            }
        }
        oben += hoehe + kTafelAbstand;
    }

    if (cursor_ >= 0) {
        const double x = xFuer(cursor_);
        // The cursor's year is marked by a dashed line through all panels.
        p.setPen(QPen(tinte, 1, Qt::DashLine));
        p.drawLine(QPointF(x, f.top()), QPointF(x, f.bottom()));
    }
    if (hasFocus() && !fuerBild_) {
        p.setPen(QPen(tinte, 1, Qt::DotLine));
        // Inset by half a pixel so that the one-pixel line falls on whole pixels inside the
        // widget.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

}  // namespace keltosar
