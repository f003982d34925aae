// The game's title lettering and its picture, drawn by hand until the
// painted artwork is ready; the start dialog and the about box share them.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace keltosar {

// "Keltosar" in gold letters on a sand-coloured panel.
class TitelSchrift : public QWidget {
    Q_OBJECT
public:
    explicit TitelSchrift(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A ziggurat by the river at dawn, in the given size.
QPixmap zikkuratBild(QSize groesse);

// The same picture as a fixed-size label.
QWidget *bildFeld(QSize groesse, QWidget *parent);

}  // namespace keltosar
