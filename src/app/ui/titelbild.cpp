#include "ui/titelbild.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace keltosar {

namespace {
const QString kTitel = QStringLiteral("Keltosar");

QFont titelFont() {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPointSizeF(30.0);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    return font;
}
}  // namespace

TitelSchrift::TitelSchrift(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Titelbild"));
    setAccessibleName(kTitel);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TitelSchrift::sizeHint() const {
    const QFontMetrics fm(titelFont());
    return {fm.horizontalAdvance(kTitel) + 56, fm.height() + 22};
}

void TitelSchrift::paintEvent(QPaintEvent * /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF rahmen = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);

    QLinearGradient sand(rahmen.topLeft(), rahmen.bottomLeft());
    sand.setColorAt(0.0, QColor(0xfb, 0xf0, 0xcf));
    sand.setColorAt(1.0, QColor(0xe2, 0xc2, 0x80));
    p.setPen(QPen(QColor(0x8c, 0x5f, 0x1f), 2.0));
    p.setBrush(sand);
    p.drawRoundedRect(rahmen, 7, 7);
    // A thin inner line, like the border of a clay tablet.
    p.setPen(QPen(QColor(0xb8, 0x8a, 0x44), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rahmen.adjusted(4, 4, -4, -4), 4, 4);

    const QFont font = titelFont();
    const QFontMetrics fm(font);
    QPainterPath schrift;
    const qreal x = (width() - fm.horizontalAdvance(kTitel)) / 2.0;
    const qreal y = (height() + fm.ascent() - fm.descent()) / 2.0;
    schrift.addText(x, y, font, kTitel);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 45, 10, 90));
    p.drawPath(schrift.translated(2, 2));

    QLinearGradient gold(0, y - fm.ascent(), 0, y);
    gold.setColorAt(0.0, QColor(0xf6, 0xd3, 0x6b));
    gold.setColorAt(0.55, QColor(0xc8, 0x8a, 0x1e));
    gold.setColorAt(1.0, QColor(0x8a, 0x55, 0x0c));
    p.setBrush(gold);
    p.setPen(QPen(QColor(0x5a, 0x33, 0x08), 1.2));
    p.drawPath(schrift);
}

QPixmap zikkuratBild(QSize groesse) {
    QPixmap bild(groesse);
    const qreal b = groesse.width();
    const qreal h = groesse.height();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient himmel(0, 0, 0, h * 0.62);
    himmel.setColorAt(0.0, QColor(0x3d, 0x5a, 0x8a));
    himmel.setColorAt(0.6, QColor(0xe9, 0xa8, 0x6a));
    himmel.setColorAt(1.0, QColor(0xf7, 0xd9, 0x98));
    p.fillRect(QRectF(0, 0, b, h), himmel);

    QRadialGradient sonne(QPointF(b * 0.72, h * 0.50), b * 0.16);
    sonne.setColorAt(0.0, QColor(0xff, 0xf1, 0xb8));
    sonne.setColorAt(0.55, QColor(0xff, 0xd2, 0x6e, 220));
    sonne.setColorAt(1.0, QColor(0xff, 0xd2, 0x6e, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sonne);
    p.drawEllipse(QPointF(b * 0.72, h * 0.50), b * 0.16, b * 0.16);

    const qreal boden = h * 0.62;
    QLinearGradient sand(0, boden, 0, h);
    sand.setColorAt(0.0, QColor(0xd9, 0xb2, 0x6c));
    sand.setColorAt(1.0, QColor(0xa8, 0x7a, 0x3c));
    p.fillRect(QRectF(0, boden, b, h - boden), sand);

    // The river winds across the plain in front of the temple.
    QPainterPath fluss;
    fluss.moveTo(0, h * 0.86);
    fluss.cubicTo(b * 0.35, h * 0.78, b * 0.55, h * 0.97, b, h * 0.88);
    fluss.lineTo(b, h * 0.94);
    fluss.cubicTo(b * 0.55, h * 1.03, b * 0.35, h * 0.84, 0, h * 0.92);
    fluss.closeSubpath();
    p.setBrush(QColor(0x4f, 0x7f, 0x9a));
    p.drawPath(fluss);

    // Four terraces, each narrower than the one below, with a stair up the middle.
    const qreal mitte = b * 0.42;
    const qreal stufenHoehe = h * 0.085;
    const QColor lehm[] = {QColor(0x9b, 0x6a, 0x34), QColor(0xab, 0x77, 0x3c), QColor(0xbb, 0x86, 0x46),
                           QColor(0xc9, 0x95, 0x52)};
    qreal breite = b * 0.70;
    qreal unten = boden + h * 0.05;
    for (const QColor &farbe : lehm) {
        const QRectF stufe(mitte - breite / 2, unten - stufenHoehe, breite, stufenHoehe);
        p.setBrush(farbe);
        p.setPen(QPen(QColor(0x5e, 0x3d, 0x1a), 1.0));
        p.drawRect(stufe);
        p.setPen(QPen(QColor(0x7a, 0x50, 0x24, 120), 1.0));
        for (qreal fuge = stufe.left() + 8; fuge < stufe.right() - 2; fuge += 9) {
            p.drawLine(QPointF(fuge, stufe.top() + 2), QPointF(fuge, stufe.bottom() - 2));
        }
        unten -= stufenHoehe;
        breite *= 0.72;
    }
    p.setBrush(QColor(0xe6, 0xc2, 0x84));
    p.setPen(QPen(QColor(0x5e, 0x3d, 0x1a), 1.0));
    p.drawRect(QRectF(mitte - b * 0.045, unten - stufenHoehe * 0.8, b * 0.09, stufenHoehe * 0.8));
    QPolygonF treppe;
    treppe << QPointF(mitte - b * 0.035, boden + h * 0.05) << QPointF(mitte + b * 0.035, boden + h * 0.05)
           << QPointF(mitte + b * 0.018, unten) << QPointF(mitte - b * 0.018, unten);
    p.setBrush(QColor(0xd8, 0xb0, 0x70));
    p.drawPolygon(treppe);

    p.setPen(QPen(QColor(0x5e, 0x3d, 0x1a), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, b - 2, h - 2));
    return bild;
}

QWidget *bildFeld(QSize groesse, QWidget *parent) {
    auto *feld = new QLabel(parent);
    feld->setObjectName(QStringLiteral("Bild"));
    feld->setPixmap(zikkuratBild(groesse));
    feld->setFixedSize(groesse);
    feld->setAccessibleName(QStringLiteral("Bild einer Zikkurat am Fluss"));
    return feld;
}

}  // namespace keltosar
