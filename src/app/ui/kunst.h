// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own artwork. Every picture is an SVG file in assets/art, carried
// in the program as a resource under :/kunst/ and drawn at whatever size and
// pixel density a window needs, so it stays sharp on any screen.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace keltosar {

// Names of the pictures, relative to assets/art and without ".svg".
namespace kunst {
inline const QString kTitel = QStringLiteral("titel");
inline const QString kSeitenbild = QStringLiteral("seitenbild");
inline const QString kProgrammsymbol = QStringLiteral("keltosar");
inline const QString kArmeeBabylon = QStringLiteral("schlacht/armee_babylon");
inline const QString kArmeeGegner = QStringLiteral("schlacht/armee_gegner");
inline const QString kStreitwagenBabylon = QStringLiteral("schlacht/streitwagen_babylon");
inline const QString kStreitwagenGegner = QStringLiteral("schlacht/streitwagen_gegner");
inline const QString kEisenwaffen = QStringLiteral("eisenwaffen");
// The toolbar picture of a toolbar key ("lad", "spe", ...).
inline QString werkzeug(const QString &schluessel) { return QStringLiteral("werkzeug/") + schluessel; }
}  // namespace kunst

// Every picture the program carries, sorted.
QStringList kunstNamen();

// The picture's own size, from its width and height; empty for a name the
// program does not carry or a file it cannot read.
QSize kunstGroesse(const QString &name);

// The picture drawn into `groesse` logical pixels at the given pixel density,
// keeping its proportions and centred, on a transparent background. A name
// the program does not carry gives a transparent picture of that size.
QPixmap kunstBild(const QString &name, QSize groesse, qreal pixeldichte = 1.0);

// A toolbar or window icon, drawn for each of the usual icon sizes.
QIcon kunstSymbol(const QString &name);
inline constexpr int kSymbolKanten[] = {16, 24, 32, 48, 64};

// The pictures of the start dialog's first frame and of the program's icon
// are drawn once when the program is built, at single and double density;
// `kunstBild` and `KunstFeld` read them where name, size and density match
// and draw the SVG everywhere else. Reading costs the start a fraction of
// drawing. A program without them (the tool that draws them) draws all.
inline constexpr int kVorlageDichten[] = {1, 2};
// Such a picture's file ("titel-300x76@2x.argb"): its pixels in the
// premultiplied ARGB format of this machine, row by row. It lies among the
// program's resources at `vorlagePfad`.
QString vorlageDatei(const QString &name, QSize groesse, int dichte);
QString vorlagePfad(const QString &name, QSize groesse, int dichte);
// The picture drawn from its SVG, never read: what the build stores.
QPixmap kunstBildGemalt(const QString &name, QSize groesse, qreal pixeldichte = 1.0);

// A picture box showing one picture at a fixed size (its own size unless
// given). It draws the vector picture on every paint, at the screen's
// density, or shows the one drawn at build time for that size and density.
// `leeren` clears it, as a picture box does when it has nothing to show.
class KunstFeld : public QWidget {
    Q_OBJECT
public:
    explicit KunstFeld(const QString &name, QWidget *parent = nullptr);
    KunstFeld(const QString &name, QSize groesse, QWidget *parent = nullptr);

    QString name() const { return name_; }
    void setName(const QString &name);
    void leeren() { setName(QString()); }
    bool istLeer() const { return name_.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString name_;
};

}  // namespace keltosar
