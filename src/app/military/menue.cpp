#include "app/military/menue.h"

#include <QMenu>

#include "app/shell/form1.h"
#include "app/ui/bausteine.h"

namespace keltosar {

// The war is not raised yet: its entries are shown, greyed out.
void kriegMenue(Form1 &, QMenu *aussen) {
    menueEintrag(aussen, "UM_Krieg", QStringLiteral("&Kriegserklärung"));
    menueEintrag(aussen, "UM_Kriegsinfo", QStringLiteral("Kriegs-I&nfo"));
    menueEintrag(aussen, "UM_Frieden", QStringLiteral("&Friedensvertrag"));
    aussen->addSeparator();
    menueEintrag(aussen, "UM_Armee", QStringLiteral("&Armee aufstellen"));
    menueEintrag(aussen, "UM_Feldzug", QStringLiteral("Feld&zug"));
    menueEintrag(aussen, "UM_Entlassen", QStringLiteral("Armee &entlassen"));
}

}  // namespace keltosar
