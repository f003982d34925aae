#include "app/ui/kunst.h"

#include <QDirIterator>
#include <QPainter>
#include <QSvgRenderer>

namespace keltosar {

namespace {
const QString kWurzel = QStringLiteral(":/kunst/");
const QString kEndung = QStringLiteral(".svg");

QString pfad(const QString &name) { return kWurzel + name + kEndung; }

// Draws into `ziel` with the picture's proportions kept, centred.
void zeichnen(QSvgRenderer &renderer, QPainter &p, const QRectF &ziel) {
    QSizeF eigen = renderer.defaultSize();
    if (eigen.isEmpty()) eigen = ziel.size();
    eigen.scale(ziel.size(), Qt::KeepAspectRatio);
    const QRectF rahmen(ziel.x() + (ziel.width() - eigen.width()) / 2.0,
                        ziel.y() + (ziel.height() - eigen.height()) / 2.0, eigen.width(), eigen.height());
    renderer.render(&p, rahmen);
}
}  // namespace

QStringList kunstNamen() {
    QStringList namen;
    QDirIterator it(kWurzel, {QStringLiteral("*") + kEndung}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        namen << datei.mid(kWurzel.size(), datei.size() - kWurzel.size() - kEndung.size());
    }
    namen.sort();
    return namen;
}

QSize kunstGroesse(const QString &name) {
    if (name.isEmpty()) return {};
    const QSvgRenderer renderer(pfad(name));
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}

QPixmap kunstBild(const QString &name, QSize groesse, qreal pixeldichte) {
    if (groesse.isEmpty()) return {};
    if (!(pixeldichte >= 1.0)) pixeldichte = 1.0;
    QPixmap bild(groesse * pixeldichte);
    bild.setDevicePixelRatio(pixeldichte);
    bild.fill(Qt::transparent);
    if (name.isEmpty()) return bild;
    QSvgRenderer renderer(pfad(name));
    if (!renderer.isValid()) return bild;
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnen(renderer, p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

QIcon kunstSymbol(const QString &name) {
    QIcon symbol;
    for (const int kante : {16, 24, 32, 48, 64}) symbol.addPixmap(kunstBild(name, QSize(kante, kante)));
    return symbol;
}

KunstFeld::KunstFeld(const QString &name, QWidget *parent) : KunstFeld(name, kunstGroesse(name), parent) {}

KunstFeld::KunstFeld(const QString &name, QSize groesse, QWidget *parent) : QWidget(parent), name_(name) {
    setFixedSize(groesse.isValid() ? groesse : QSize(0, 0));
}

void KunstFeld::setName(const QString &name) {
    if (name == name_) return;
    name_ = name;
    update();
}

void KunstFeld::paintEvent(QPaintEvent * /*event*/) {
    if (name_.isEmpty()) return;
    QSvgRenderer renderer(pfad(name_));
    if (!renderer.isValid()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnen(renderer, p, QRectF(rect()));
}

}  // namespace keltosar
