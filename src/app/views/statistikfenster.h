// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the four realm statistics windows share: a heading with the
// year, the window's own figures, and "Fenster schließen". They are modal,
// made when opened and gone when closed, so each shows the state of the
// moment it was opened.
#pragma once

#include <QDialog>
#include <string>

class QGridLayout;
class QLabel;

namespace keltosar {

class StatistikFenster : public QDialog {
    Q_OBJECT
protected:
    StatistikFenster(const char *name, const QString &titel, const std::string &ueberschrift, QWidget *parent);

    // Where the window puts its own controls, between heading and button.
    QGridLayout *raster() const { return raster_; }

    // A caption in the first column and its value, right-aligned, in the
    // second; both carry the tooltip. The value is named wertName, the
    // caption wertName + "_Text".
    QLabel *zeile(int reihe, const QString &beschriftung, const char *wertName, const QString &wert,
                  const QString &tipp = {});

    // Finishes the layout; called at the end of the window's constructor.
    void fertig();

private:
    QGridLayout *raster_ = nullptr;
};

// Bold, for the sums and their captions.
void fett(QLabel *label);

}  // namespace keltosar
