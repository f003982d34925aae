// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/kunst.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>
#include <utility>

namespace keltosar {

namespace {
const QString kWurzel = QStringLiteral(":/kunst/");
const QString kEndung = QStringLiteral(".svg");

QString pfad(const QString &name) { return kWurzel + name + kEndung; }

// Each picture is parsed once and drawn from then on: the main window alone
// draws its toolbar keys at five sizes each. What is kept goes with the
// application object, before the windowing system it was drawn for.
struct Vorrat {
    QHash<QString, std::shared_ptr<QSvgRenderer>> gelesen;
    QHash<QString, QIcon> symbole;
    // Pictures drawn at build time, by resource path; a null one where the
    // build drew none, so that each is looked for once.
    QHash<QString, QPixmap> vorlagen;
    bool angemeldet = false;
};

Vorrat &vorrat() {
    static Vorrat v;
    if (!v.angemeldet) {
        v.angemeldet = true;
        qAddPostRoutine([] {
            Vorrat &w = vorrat();
            w.gelesen.clear();
            w.symbole.clear();
            w.vorlagen.clear();
            w.angemeldet = false;
        });
    }
    return v;
}

// A name the program does not carry is not kept, so every attempt reports it again.
QSvgRenderer *renderer(const QString &name) {
    auto &gelesen = vorrat().gelesen;
    if (const auto it = gelesen.constFind(name); it != gelesen.constEnd()) return it->get();
    auto neu = std::make_shared<QSvgRenderer>(pfad(name));
    if (!neu->isValid()) return nullptr;
    return gelesen.insert(name, std::move(neu))->get();
}

// The picture the build drew for this size and density, or a null one.
// Its pixels were written by this machine's kind of processor, in the
// format they are read in; a file of any other length is not taken.
QPixmap vorlage(const QString &name, QSize groesse, qreal pixeldichte) {
    int dichte = 0;
    for (const int d : kVorlageDichten)
        if (pixeldichte == static_cast<qreal>(d)) dichte = d;
    if (dichte == 0 || name.isEmpty() || groesse.isEmpty()) return {};
    const QString pfad = vorlagePfad(name, groesse, dichte);
    auto &vorlagen = vorrat().vorlagen;
    if (const auto it = vorlagen.constFind(pfad); it != vorlagen.constEnd()) return *it;
    QPixmap fertig;
    QFile datei(pfad);
    if (datei.open(QIODevice::ReadOnly)) {
        QImage bild(groesse * dichte, QImage::Format_ARGB32_Premultiplied);
        if (!bild.isNull() && datei.size() == bild.sizeInBytes() &&
            datei.read(reinterpret_cast<char *>(bild.bits()), bild.sizeInBytes()) == bild.sizeInBytes()) {
            bild.setDevicePixelRatio(dichte);
            fertig = QPixmap::fromImage(std::move(bild), Qt::NoFormatConversion);
        }
    }
    return *vorlagen.insert(pfad, fertig);
}

QIcon symbolMalen(const QString &name) {
    QIcon symbol;
    for (const int kante : kSymbolKanten) symbol.addPixmap(kunstBild(name, QSize(kante, kante)));
    return symbol;
}

// An icon that draws its pictures the first time anything looks at it. The
// main window is built before the start dialog appears and shows its
// toolbar only after it; drawn on demand, the keys cost the start nothing.
// Once drawn it answers exactly as the icon of the five drawn sizes does.
class SpaeterGemalt final : public QIconEngine {
public:
    explicit SpaeterGemalt(QString name) : name_(std::move(name)) {}

    void paint(QPainter *p, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        fertig().paint(p, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return fertig().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return fertig().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // `size` is in device pixels here, the icon asks in logical ones.
        if (!(scale > 1.0)) return pixmap(size, mode, state);
        return fertig().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return fertig().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("keltosar-kunst"); }
    QIconEngine *clone() const override { return new SpaeterGemalt(*this); }
    bool isNull() override { return false; }

private:
    const QIcon &fertig() {
        if (!gemalt_) {
            bild_ = symbolMalen(name_);
            gemalt_ = true;
        }
        return bild_;
    }

    QString name_;
    QIcon bild_;
    bool gemalt_ = false;
};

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
    const QSvgRenderer *r = renderer(name);
    return r != nullptr ? r->defaultSize() : QSize();
}

QString vorlageDatei(const QString &name, QSize groesse, int dichte) {
    return QStringLiteral("%1-%2x%3@%4x.argb").arg(name).arg(groesse.width()).arg(groesse.height()).arg(dichte);
}

QString vorlagePfad(const QString &name, QSize groesse, int dichte) {
    return QStringLiteral(":/kunst-vorlagen/") + vorlageDatei(name, groesse, dichte);
}

QPixmap kunstBild(const QString &name, QSize groesse, qreal pixeldichte) {
    if (groesse.isEmpty()) return {};
    if (!(pixeldichte >= 1.0)) pixeldichte = 1.0;
    if (QPixmap fertig = vorlage(name, groesse, pixeldichte); !fertig.isNull()) return fertig;
    return kunstBildGemalt(name, groesse, pixeldichte);
}

QPixmap kunstBildGemalt(const QString &name, QSize groesse, qreal pixeldichte) {
    if (groesse.isEmpty()) return {};
    if (!(pixeldichte >= 1.0)) pixeldichte = 1.0;
    QPixmap bild(groesse * pixeldichte);
    bild.setDevicePixelRatio(pixeldichte);
    bild.fill(Qt::transparent);
    if (name.isEmpty()) return bild;
    QSvgRenderer *r = renderer(name);
    if (r == nullptr) return bild;
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnen(*r, p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

QIcon kunstSymbol(const QString &name) {
    // One icon per picture: the program's icon, set on the application and
    // on the main window, is drawn once.
    auto &symbole = vorrat().symbole;
    if (const auto it = symbole.constFind(name); it != symbole.constEnd()) return *it;
    return *symbole.insert(name, QIcon(new SpaeterGemalt(name)));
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
    if (const QPixmap fertig = vorlage(name_, size(), devicePixelRatioF()); !fertig.isNull()) {
        QPainter p(this);
        p.drawPixmap(0, 0, fertig);
        return;
    }
    QSvgRenderer *r = renderer(name_);
    if (r == nullptr) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    zeichnen(*r, p, QRectF(rect()));
}

}  // namespace keltosar
