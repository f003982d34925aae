// SPDX-License-Identifier: GPL-3.0-or-later
// The army window: infantry, officers and chariots with their costs, within
// the limits the realm's people allow.
#pragma once

#include <QDialog>

#include "app/shell/qtdialoge.h"
#include "engine/military/armee.h"
#include "engine/state/spielstand.h"

class QLabel;
class QLineEdit;

namespace keltosar {

class Armee : public QDialog {
    Q_OBJECT
public:
    explicit Armee(Spielstand &s, QWidget *parent = nullptr);

    // The warnings of an army too big for its boxes are shown as the window opens.
    int exec() override;

private:
    void infanterieGeaendert(const QString &text);
    void streitwagenGeaendert(const QString &text);
    void aufstellen();
    void anzeigen();

    Spielstand &s_;
    QtDialoge dialoge_;
    ArmeeFenster f_;
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QLineEdit *text3_ = nullptr;
    QLabel *label1_ = nullptr;
    QLabel *label2_ = nullptr;
    QLabel *label3_ = nullptr;
    QLabel *label04_ = nullptr;
    QLabel *labelA_ = nullptr;
    QLabel *label05_ = nullptr;
    QLabel *labelC_ = nullptr;
    QLabel *labelB_ = nullptr;
    QLabel *label06_ = nullptr;
    QLabel *labelD_ = nullptr;
};

}  // namespace keltosar
