// SPDX-License-Identifier: GPL-3.0-or-later
// The shape the foreign policy and war dialogs share: a heading, "mit:" (or
// "gegen:", "nach:") and a list of lands, a button that acts on the chosen
// land, and "Fenster schließen". The rules decide who is listed and what the
// button does; the window stays open until the player closes it or the
// action closes it.
#pragma once

#include <QDialog>
#include <vector>

#include "app/shell/qtdialoge.h"
#include "app/ui/landliste.h"
#include "engine/state/spielstand.h"

namespace keltosar {

class Landwahl : public QDialog {
    Q_OBJECT
public:
    struct Texte {
        QString name;                          // the window's class name, its objectName
        QString titel;                         // the caption
        QString kopf;                          // the heading above the list
        QString listeTipp;                     // tooltip of List1
        QString knopf;                         // caption of Command1
        QString knopfTipp;                     // tooltip of Command1
        QString mit = QStringLiteral("mit:");  // Label2, above the list
        // "Fenster schließen" rejects the dialog: nothing was chosen.
        bool schliessenVerwirft = false;
    };

    // The land index behind the selection, 0 when the list is empty.
    int gewaehlt() const;

protected:
    Landwahl(Spielstand &s, const Texte &texte, QWidget *parent);

    // Fills the list with the given lands in the given order and selects the first.
    void liste(const std::vector<int> &laender);
    // Command1: the rules' action on the selection.
    virtual void abschicken() = 0;

    Spielstand &s_;
    QtDialoge dialoge_;

private:
    Landliste *list1_ = nullptr;
};

}  // namespace keltosar
