#include "app/diplomacy/menue.h"

#include <QMenu>

#include "app/shell/form1.h"
#include "app/ui/bausteine.h"

namespace keltosar {

// Trade agreements are not offered yet: their entries are shown, greyed out.
void handelMenue(Form1 &, QMenu *aussen) {
    menueEintrag(aussen, "UM_Handel", QStringLiteral("&Handelsabkommen abschließen"));
    menueEintrag(aussen, "UM_Handelinfo", QStringLiteral("Handelsabkommen-&Info"));
}

}  // namespace keltosar
