// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/views/karte.h"

#include <QBuffer>
#include <QPainter>
#include <cmath>

#include "engine/persist/datei.h"
#include "engine/views/kartenlage.h"

namespace keltosar {

namespace {

QImage bildLaden(const QString &name) {
    QImage b(QStringLiteral(":/karte/") + name);
    // Without its pictures the map could only lie; a broken build must show at once.
    Q_ASSERT(!b.isNull());
    return b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

Karte::Karte(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setAccessibleName(QStringLiteral("Karte der achtzehn Länder"));
    setAccessibleDescription(QStringLiteral("Politische Karte mit den Reichen und Landesabkürzungen"));
    setFixedSize(kKarteBreite, kKarteHoehe);
    grundkarte();
}

void Karte::laden() const {
    if (geladen_) return;
    geladen_ = true;
    basis_ = bildLaden(QStringLiteral("basiskarte.bmp"));
    kuerzel_ = bildLaden(QStringLiteral("kuerzel.bmp"));
    for (int i = 1; i <= kLaender; ++i)
        umrisse_.push_back(bildLaden(QStringLiteral("umriss%1.bmp").arg(i, 2, 10, QLatin1Char('0'))));
    bild_ = basis_.copy();
}

const QImage &Karte::bild() const {
    laden();
    return bild_;
}

QSize Karte::sizeHint() const { return {kKarteBreite, kKarteHoehe}; }

void Karte::grundkarte() {
    // Unread, the map is the base picture already.
    if (geladen_) bild_ = basis_.copy();
    update();
}

void Karte::undZeichnen(const QImage &quelle, QPoint wo, const QRect &ausschnitt) {
    laden();
    QPainter p(&bild_);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(wo, quelle, ausschnitt);
    p.end();
    update();
}

void Karte::landMarkieren(int land) {
    laden();
    const KartenLage &l = kartenLage(land);
    const QRect schild(l.schild.x, l.schild.y, l.schild.breite, l.schild.hoehe);
    undZeichnen(kuerzel_, schild.topLeft(), schild);
    const QImage &umriss = umrisse_.at(static_cast<std::size_t>(land - 1));
    undZeichnen(umriss, QPoint(l.umriss.x, l.umriss.y), umriss.rect());
}

void Karte::alleKuerzel() {
    laden();
    undZeichnen(kuerzel_, QPoint(0, 0), kuerzel_.rect());
}

bool Karte::speichern(const QString &datei) const {
    // Through the game's one writer, which never follows a link.
    QByteArray bytes;
    QBuffer puffer(&bytes);
    if (!puffer.open(QIODevice::WriteOnly) || !bild().save(&puffer, "BMP")) return false;
    return atomarSchreiben(datei.toStdString(),
                           std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Karte::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // On a dense screen each map pixel becomes a whole square of device
    // pixels; a smoothed map would smear the borders and the codes.
    laden();
    const qreal dichte = devicePixelRatioF();
    const int faktor = std::max(1, static_cast<int>(std::floor(dichte)));
    QImage zeigen =
        faktor == 1 ? bild_ : bild_.scaled(bild_.size() * faktor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    zeigen.setDevicePixelRatio(dichte);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPoint(0, 0), zeigen);
}

}  // namespace keltosar
