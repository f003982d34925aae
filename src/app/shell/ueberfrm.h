// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: title, version, credits, and a way to the homepage.
#pragma once

#include <QDialog>
#include <QUrl>

#include "engine/base/dialoge.h"

namespace keltosar {

// Until the game has a public home, its homepage is its own page about the
// game and its licence, installed with the help pages. This is where the
// file lives below a data folder and within the help.
inline constexpr const char *kHomepageSeite = "keltosar.html";
inline constexpr const char *kHomepageDatei = "hilfe/keltosar.html";

// The homepage's address: the installed page as a file address; when no
// folder holds it, the same page inside the program's help.
QUrl homepageAdresse();

// The question before the browser is sent to the homepage at this address.
Frage homepageFrage(const QUrl &adresse);

class Ueberfrm : public QDialog {
    Q_OBJECT
public:
    explicit Ueberfrm(QWidget *parent = nullptr);

private:
    void homepageBesuchen();
};

}  // namespace keltosar
