// SPDX-License-Identifier: GPL-3.0-or-later
// The invasion result: what the foreign army did in the land after the lost
// or unfought battle. The rules have done it when the window opens; it only
// shows their text.
#pragma once

#include <QDialog>

namespace keltosar {

class Result2 : public QDialog {
    Q_OBJECT
public:
    Result2(const QString &text, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
};

}  // namespace keltosar
