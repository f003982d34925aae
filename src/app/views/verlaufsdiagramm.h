// SPDX-License-Identifier: GPL-3.0-or-later
// The line charts of the "Verlauf" window, drawn with QPainter: one panel
// per kind of figure, one year axis under all of them, running as the game
// does (the first year played at the left, 1699 v. Chr. in a new game). A
// cursor, moved by the mouse or the Left and Right keys, marks one year in
// every panel.
#pragma once

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QWidget>
#include <array>

#include "engine/state/verlauf.h"
#include "engine/views/verlaufsansicht.h"

namespace keltosar {

class VerlaufsDiagramm : public QWidget {
    Q_OBJECT
public:
    explicit VerlaufsDiagramm(const Verlauf &v, QWidget *parent = nullptr);

    void reiheZeigen(Reihe r, bool an);
    bool reiheSichtbar(Reihe r) const { return sichtbar_[static_cast<std::size_t>(r)]; }
    // The year under the cursor as an index into the history; -1 when empty.
    int cursor() const { return cursor_; }
    void cursorSetzen(int index);
    // After a year turn or a load: the cursor goes to the newest year when it
    // stood there (or nowhere), else it stays on its year.
    void aktualisieren();
    // The colour a series is drawn in, for the check boxes' swatches.
    static QColor farbe(Reihe r);

    // The value labels the last paint wrote beside a panel (named as its
    // title), top to bottom; what a reader of the picture finds on its axis.
    QStringList achse(const QString &tafel) const { return achsen_.value(tafel); }

    // The panels as a picture for the export: as shown, without the mark of
    // the keyboard focus.
    QImage bild();

    QSize sizeHint() const override { return {720, 560}; }
    QSize minimumSizeHint() const override { return {420, 320}; }

signals:
    void cursorGewechselt(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QRectF flaeche() const;  // where the panels stand, without the axis labels
    double xFuer(int index) const;
    int indexBei(double x) const;

    const Verlauf &v_;
    std::array<bool, kVerlaufsReihen.size()> sichtbar_{};
    int cursor_ = -1;
    std::size_t bekannt_ = 0;  // years at the last update
    QHash<QString, QStringList> achsen_;
    bool fuerBild_ = false;
};

}  // namespace keltosar
