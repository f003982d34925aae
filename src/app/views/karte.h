// SPDX-License-Identifier: GPL-3.0-or-later
// The map surface Picture1: a persistent 498 x 420 image on which marks are
// combined with the base picture by a bitwise AND, shown pixel for pixel.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

namespace keltosar {

class Karte : public QWidget {
    Q_OBJECT
public:
    explicit Karte(QWidget *parent = nullptr);

    // The map as drawn, marks included, at its natural size.
    const QImage &bild() const;

    void grundkarte();             // the plain base picture, every mark gone
    void landMarkieren(int land);  // the land's code label and its tinted outline
    void alleKuerzel();            // the whole code overlay
    void undZeichnen(const QImage &bild, QPoint wo, const QRect &ausschnitt);

    // Writes the map as a Windows bitmap through a temporary file, so a
    // failed write leaves no broken file behind.
    bool speichern(const QString &datei) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The pictures are read the first time the map is drawn or asked for:
    // the main window is built before the start dialog and shows the map
    // only after it, so reading them never holds up the first window.
    void laden() const;

    mutable bool geladen_ = false;
    mutable QImage bild_;
    mutable QImage basis_;
    mutable QImage kuerzel_;
    mutable std::vector<QImage> umrisse_;  // land 1 is element 0
};

}  // namespace keltosar
