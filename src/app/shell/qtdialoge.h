// SPDX-License-Identifier: GPL-3.0-or-later
// The rules show messages and ask questions through Dialoge; here they get
// real message boxes and the game's own windows.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/dialoge.h"

class QMessageBox;

namespace keltosar {

// The message box as the game shows it, not yet shown: icon, title, buttons,
// and the text with its own line breaks at a width that suits it.
std::unique_ptr<QMessageBox> nachrichtenBox(Symbol symbol, const std::string &titel, const std::string &text,
                                            Knoepfe knoepfe, QWidget *eltern = nullptr);

class QtDialoge final : public Dialoge {
public:
    // Boxes open over `eltern`; the busy pointer is shown over it as well.
    explicit QtDialoge(QWidget *eltern) : eltern_(eltern) {}

    void meldung(const Meldung &m) override;
    bool frage(const Frage &f) override;
    void verloren(const std::string &text) override;
    int pleite(const std::string &schatzText) override;
    void schlacht(const SchlachtBericht &bericht, const Fenster &ok) override;
    void result2(const std::string &text) override;
    int siegWahl(const SiegLage &lage) override;
    void jahrAnzeigen(int16_t jahr) override;
    void scoreAnzeigen(int32_t score) override;
    void beschaeftigt(bool an) override;

    // The year turn changes the year before its first box opens; the main
    // window wants to show it at once.
    void beiJahrAnzeige(std::function<void(int16_t)> anzeige) { jahrAnzeige_ = std::move(anzeige); }
    // Likewise the score, which steps of the turn change before their boxes.
    void beiScoreAnzeige(std::function<void(int32_t)> anzeige) { scoreAnzeige_ = std::move(anzeige); }
    // The battle's sound, played as its window opens when the option is on.
    void beiSchlachtKlang(std::function<void()> klang) { schlachtKlang_ = std::move(klang); }
    // The lost-game window offers the charts of the whole reign when given this.
    void beiVerlauf(std::function<void()> verlauf) { verlauf_ = std::move(verlauf); }

private:
    QPointer<QWidget> eltern_;
    std::function<void(int16_t)> jahrAnzeige_;
    std::function<void(int32_t)> scoreAnzeige_;
    std::function<void()> schlachtKlang_;
    std::function<void()> verlauf_;
};

}  // namespace keltosar
