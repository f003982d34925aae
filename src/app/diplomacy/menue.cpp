// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/diplomacy/menue.h"

#include <QMenu>

#include "app/diplomacy/handelab.h"
#include "app/ui/bausteine.h"
#include "engine/diplomacy/befehle.h"

namespace keltosar {

void handelMenue(const Raumkontext &k, QMenu *aussen) {
    QAction *handel = menueEintrag(aussen, "UM_Handel", QStringLiteral("&Handelsabkommen abschließen"));
    QAction *info = menueEintrag(aussen, "UM_Handelinfo", QStringLiteral("Handelsabkommen-&Info"));

    // Each action lambda copies k, so it keeps the context after handelMenue returns. The window
    // is opened only through handelsabkommenBefehl, which is given the opening as a callback.
    menueBefehl(handel, k.fenster,
                [k] { handelsabkommenBefehl(k.s, k.dialoge, [&] { fensterZeigen<Handelab>(k.s, k.fenster); }); });
    menueBefehl(info, k.fenster, [k] { handelsInfoBefehl(k.s, k.dialoge); });
}

}  // namespace keltosar
