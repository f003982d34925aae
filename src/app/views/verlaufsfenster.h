// SPDX-License-Identifier: GPL-3.0-or-later
// The "Verlauf" window: the charts of the whole reign, a check box per
// series, the values of the year under the cursor, and the export of the
// chart as a picture and of the figures as CSV. It stays open beside the
// main window, which hands it every year turn and load.
#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "engine/state/spielstand.h"
#include "engine/views/verlaufsansicht.h"

class QCheckBox;
class QFileDialog;
class QLabel;

namespace keltosar {

class VerlaufsDiagramm;

class VerlaufFenster : public QWidget {
    Q_OBJECT
public:
    // A window of its own that deletes itself when closed.
    explicit VerlaufFenster(const Spielstand &s, QWidget *parent = nullptr);

    // Shows the window, restores it from the task bar and brings it forward.
    void oeffnen();
    // The history changed: a year turn, a load, a new game.
    void aktualisieren();

    VerlaufsDiagramm &diagramm() const { return *diagramm_; }

    // The picture the export writes: a title naming the player and the
    // years, the charts as shown, and a legend of the series shown.
    QImage exportBild() const;
    // The exports; false when the file could not be written.
    bool bildSpeichern(const QString &pfad) const;
    bool zahlenSpeichern(const QString &pfad, bool deutsch) const;
    // The save dialog of an export, its filters naming the format.
    static QFileDialog *exportDialog(QWidget *eltern, bool bild);
    // The filters of the CSV dialog: German first.
    static QString csvFilterDeutsch();
    static QString csvFilterEinfach();

signals:
    // "Jahrbuch" was pressed.
    void jahrbuchGewuenscht();

private:
    void werteZeigen(int index);
    void bildExportieren();
    void zahlenExportieren();

    const Spielstand &s_;
    VerlaufsDiagramm *diagramm_ = nullptr;
    QLabel *werte_ = nullptr;
    std::array<QCheckBox *, kVerlaufsReihen.size()> haken_{};
    bool zentriert_ = false;
};

}  // namespace keltosar
