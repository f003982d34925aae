#include "app/diplomacy/menue.h"

#include <QMenu>

#include "app/diplomacy/handelab.h"
#include "app/shell/form1.h"
#include "app/ui/bausteine.h"
#include "engine/diplomacy/befehle.h"

namespace keltosar {

void handelMenue(Form1 &form, QMenu *aussen) {
    Form1 *f = &form;
    Spielstand &s = form.spielstand();
    QAction *handel = menueEintrag(aussen, "UM_Handel", QStringLiteral("&Handelsabkommen abschließen"));
    QAction *info = menueEintrag(aussen, "UM_Handelinfo", QStringLiteral("Handelsabkommen-&Info"));

    menueBefehl(handel, f, [f, &s] {
        handelsabkommenBefehl(s, f->dialoge(), [&] {
            Handelab fenster(s, f);
            fenster.exec();
        });
    });
    menueBefehl(info, f, [f, &s] { handelsInfoBefehl(s, f->dialoge()); });
}

}  // namespace keltosar
