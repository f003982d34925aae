// SPDX-License-Identifier: GPL-3.0-or-later
// The lost-game window: one text and an OK button, and with `mitVerlauf` a
// second button that closes it with kVerlaufAnsehen to look back on the
// reign. The penalty that comes with it is booked by the rules before the
// window opens.
#pragma once

#include <QDialog>

namespace keltosar {

class Verloren : public QDialog {
    Q_OBJECT
public:
    static constexpr int kVerlaufAnsehen = 2;
    Verloren(const QString &text, bool mitVerlauf = false, QWidget *parent = nullptr);
};

}  // namespace keltosar
