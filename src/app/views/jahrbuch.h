// SPDX-License-Identifier: GPL-3.0-or-later
// The "Jahrbuch": every year's report, whole, by year. The list of years
// stands beside the text; the search field keeps only the years whose
// report holds the words and marks them in the text.
#pragma once

#include <QWidget>

#include "engine/state/spielstand.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace keltosar {

class Jahrbuch : public QWidget {
    Q_OBJECT
public:
    // A window of its own that deletes itself when closed.
    explicit Jahrbuch(const Spielstand &s, QWidget *parent = nullptr);

    void oeffnen();
    // The history changed: the list follows, the chosen year stays chosen
    // (the newest when it was the newest).
    void aktualisieren();
    // Chooses the year if the list shows it.
    void jahrWaehlen(int32_t jahr);

private:
    void listeFuellen();
    void jahrZeigen();

    const Spielstand &s_;
    QLineEdit *suche_ = nullptr;
    QListWidget *jahre_ = nullptr;
    QPlainTextEdit *text_ = nullptr;
    QLabel *hinweis_ = nullptr;
    bool zentriert_ = false;
};

}  // namespace keltosar
