// The title plaque and the side picture that the start dialog and the about
// box share.
#pragma once

#include <QSize>
#include <QWidget>

namespace keltosar {

// "Keltosar" in gold on a lapis plaque, at its own size.
QWidget *titelFeld(QWidget *parent);

// The ziggurat by the river at evening, in the given size.
QWidget *seitenbildFeld(QSize groesse, QWidget *parent);

}  // namespace keltosar
