// SPDX-License-Identifier: GPL-3.0-or-later
// The annual report window. It stays open beside the main window and only
// reads the report: the command that opens it, a resize or a click into the
// text shows the newest state; a year turn alone does not.
#pragma once

#include <QWidget>

#include "engine/state/spielstand.h"

class QPlainTextEdit;

namespace keltosar {

class Report : public QWidget {
    Q_OBJECT
public:
    // A window of its own that deletes itself when closed.
    explicit Report(const Spielstand &s, QWidget *parent = nullptr);

    // Shows the window with the current report, restores it from the task bar
    // and brings it to the front.
    void oeffnen();

    // Puts the current report into the text box, from its beginning.
    void aktualisieren();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *objekt, QEvent *event) override;

private:
    const Spielstand &s_;
    QPlainTextEdit *text1_ = nullptr;
    bool zentriert_ = false;
};

}  // namespace keltosar
