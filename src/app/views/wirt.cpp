// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/wirt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/ui/texte.h"
#include "engine/views/statistik.h"

namespace keltosar {

namespace {
// The size in pixels of every bar picture; the picture label is fixed to the same size, and the
// frame runs over columns 0 to 304 and rows 0 to 24.
constexpr int kBreite = 305;
constexpr int kHoehe = 25;

// One row of the window: `name` is the object name of the picture label, with "_Text" appended for
// its caption; `beschriftung` is the caption, which ends in a colon; `tipp` is the picture's
// tooltip.
struct Balken {
    const char *name;
    const char *beschriftung;
    const char *tipp;
    QColor farbe;
    const char *erklaerung;  // the caption's tooltip: what the bar measures
};
}  // namespace

// The length is rounded, then clamped to -1..305. QRect built from two corner points includes
// both, so 152.4 gives ende 152 and fills columns 0 to 152 (153 pixels); -3 gives -1 and no fill;
// 400 gives 305, one column past the picture, which the painter clips. The frame is drawn last,
// over the bar's outer pixels.
QImage balkenBild(float laenge, const QColor &farbe) {
    QImage bild(kBreite, kHoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    // Without antialiasing the bar's right edge falls on a whole pixel column rather than a
    // blended one.
    p.setRenderHint(QPainter::Antialiasing, false);
    // Both corners belong to the bar. A bar longer than the frame is cut at
    // the picture's edge, one below zero leaves the frame empty.
    const int ende = static_cast<int>(std::clamp(std::lround(laenge), -1L, static_cast<long>(kBreite)));
    if (ende >= 0) p.fillRect(QRect(QPoint(0, 0), QPoint(ende, kHoehe - 1)), farbe);
    // A pen of width 0 draws one-pixel lines, and with no brush the rectangle leaves the bar
    // inside it untouched.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kBreite - 1, kHoehe - 1);
    return bild;
}

Wirt::Wirt(const Spielstand &s, QWidget *parent)
    : StatistikFenster("Wirt", QStringLiteral("Wirtschaft"),
                       statistikUeberschrift("Die Wirtschaft deines Machtbereichs", s), parent) {
    // The bars in green, yellow and cyan of the standard sixteen-colour palette.
    const std::array<Balken, 3> balken = {{
        {"Picture1", "Ernte:", "Balkengrafik: Landwirtschaftliche Produktion", QColor(0, 128, 0),
         "Die Ernte des letzten Jahres im Mittel deiner Länder. Reicht der grüne Balken über den gelben hinaus, "
         "ernten sie mehr, als ihre Menschen brauchen."},
        {"Picture2", "Bedarfsdeckung:", "Balkengrafik: Eigenbedarf der Bevölkerung (Referenz)", QColor(255, 255, 0),
         "Der Maßstab der beiden anderen Balken: so viel brauchen die Menschen deines Machtbereichs selbst."},
        {"Picture3", "städtische Produktion:", "Balkengrafik: Handwerkliche Produktion", QColor(0, 128, 128),
         "Was Handwerk und Handel deiner Städte im letzten Jahr hergestellt haben, im Mittel deiner Länder und "
         "am selben Maßstab gemessen."},
    }};
    // The three lengths are paired with `balken` by index, so their order must match the order of
    // the rows above.
    const std::array<float, 3> laengen = wirtschaftsBalken(s);

    QGridLayout *r = raster();
    // Every label is created as a child of the widget that holds the grid.
    QWidget *tafel = r->parentWidget();
    auto *landpreis = new QLabel(anzeigeText(landpreisText(s)), tafel);
    landpreis->setObjectName(QStringLiteral("Landpreis"));
    landpreis->setTextFormat(Qt::PlainText);
    landpreis->setToolTip(
        QStringLiteral("Was ein Acker Palastland beim Verkauf bringt. Der Preis wird jedes "
                       "Jahr neu ausgehandelt und steigt mit den Jahren."));
    // The land price spans both columns of row 0, row 1 stays empty as an 8-pixel gap, and the
    // bars take rows 2 to 4.
    r->addWidget(landpreis, 0, 0, 1, 2);
    r->setRowMinimumHeight(1, 8);

    for (std::size_t i = 0; i < balken.size(); ++i) {
        const Balken &b = balken[i];
        const int reihe = static_cast<int>(i) + 2;
        auto *text = new QLabel(QString::fromUtf8(b.beschriftung), tafel);
        text->setObjectName(QString::fromLatin1(b.name) + QStringLiteral("_Text"));
        text->setToolTip(QString::fromUtf8(b.erklaerung));
        auto *bild = new QLabel(tafel);
        bild->setObjectName(QString::fromLatin1(b.name));
        bild->setToolTip(QString::fromUtf8(b.tipp));
        // A screen reader names the chart by its caption and says what it measures.
        bild->setAccessibleName(QString::fromUtf8(b.beschriftung).chopped(1));
        bild->setAccessibleDescription(QString::fromUtf8(b.erklaerung));
        // The label keeps the picture's exact size, so the layout cannot stretch or squeeze the
        // bar.
        bild->setFixedSize(kBreite, kHoehe);
        bild->setPixmap(QPixmap::fromImage(balkenBild(laengen[i], b.farbe)));
        r->addWidget(text, reihe, 0);
        r->addWidget(bild, reihe, 1);
    }
    r->setVerticalSpacing(10);
    fertig();
}

}  // namespace keltosar
