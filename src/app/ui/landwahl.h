// The shape the foreign policy dialogs share: a heading, "mit:" and a list of
// states sorted by name, a button that sends an envoy to the chosen state,
// and "Fenster schließen". The dialog stays open after each envoy and
// rebuilds its list; the rules decide who is listed and what an envoy does.
#pragma once

#include <QDialog>
#include <vector>

#include "app/shell/qtdialoge.h"
#include "engine/state/spielstand.h"

class QListWidget;

namespace keltosar {

class Landwahl : public QDialog {
    Q_OBJECT
public:
    struct Texte {
        QString name;       // the window's class name, its objectName
        QString titel;      // the caption
        QString kopf;       // the heading above the list
        QString listeTipp;  // tooltip of List1
        QString knopf;      // caption of Command1
        QString knopfTipp;  // tooltip of Command1
    };

    // The land index behind the selection, 0 when the list is empty.
    int gewaehlt() const;

protected:
    Landwahl(Spielstand &s, const Texte &texte, QWidget *parent);

    // Fills the list with the given lands in the given order and selects the first.
    void liste(const std::vector<int> &laender);
    // Command1: the rules' envoy with the selection.
    virtual void abschicken() = 0;

    Spielstand &s_;
    QtDialoge dialoge_;

private:
    QListWidget *list1_ = nullptr;
};

}  // namespace keltosar
