// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own help: a window beside the main window with a list of
// contents and the German pages from docs/hilfe, carried in the program
// under :/hilfe/. The manual "Handbuch.pdf" is printed from the same pages.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>

class QListWidget;
class QPushButton;
class QTextBrowser;

namespace keltosar {

// The help command's classic file beside the game, and the manual.
inline constexpr const char *kHilfeDatei = "Keltosar.hlp";
inline constexpr const char *kHandbuchDatei = "Handbuch.pdf";

// A page of the help: its file under :/hilfe/ and its title.
struct HilfeSeite {
    QString datei;
    QString titel;
};

// The pages in reading order; the first is the start page. The titles come
// from the pages' own <title>.
QList<HilfeSeite> hilfeSeiten();

// Where a help page lives in the program ("qrc:/hilfe/wirtschaft.html").
QUrl hilfeUrl(const QString &datei);

class Hilfe : public QWidget {
    Q_OBJECT
public:
    // A window of its own; closing it only hides it, so it opens again
    // where the player left it.
    explicit Hilfe(QWidget *parent = nullptr);
    ~Hilfe() override;

    // Shows the window and brings it to the front; with a page name, goes
    // there first.
    void zeigen(const QString &datei = QString());

    QTextBrowser *browser() const { return browser_; }
    QListWidget *inhalt() const { return inhalt_; }
    // The page shown now ("index.html").
    QString seite() const;

protected:
    // Closing (or hiding) keeps the window's size for the next start.
    void hideEvent(QHideEvent *event) override;

private:
    void seiteGewechselt(const QUrl &url);
    void groesseMerken() const;

    QListWidget *inhalt_ = nullptr;
    QTextBrowser *browser_ = nullptr;
    QPushButton *zurueck_ = nullptr;
    QPushButton *vor_ = nullptr;
};

// The help window of this main window while it exists, else nullptr.
Hilfe *offeneHilfe(QWidget *hauptfenster);
// The help window of this main window, made when first asked for.
Hilfe *hilfeFenster(QWidget *hauptfenster);

// The command "Hilfe" (F1, toolbar key "hil"). "Keltosar.hlp" in the working
// directory, where a player keeps his own help file, is handed to the
// desktop; without it, or when the desktop cannot open it, the game's own
// help opens, so the command never ends in nothing.
void hilfeBefehl(QWidget *hauptfenster);

// The command "Handbuch öffnen": "Handbuch.pdf" from the working directory,
// else from where the game was installed or built, handed to the desktop.
// Without a manual, or when the desktop cannot open it, the help window
// shows the same text.
void handbuchBefehl(QWidget *hauptfenster);

}  // namespace keltosar
