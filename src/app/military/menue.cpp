// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/military/menue.h"

#include <QMenu>

#include "app/military/armeefenster.h"
#include "app/military/feldzugfenster.h"
#include "app/military/friedensvertrag.h"
#include "app/military/kriegsver.h"
#include "app/ui/bausteine.h"
#include "engine/military/befehle.h"

namespace keltosar {

void kriegMenue(const Raumkontext &k, QMenu *aussen) {
    QAction *krieg = menueEintrag(aussen, "UM_Krieg", QStringLiteral("&Kriegserklärung"));
    QAction *info = menueEintrag(aussen, "UM_Kriegsinfo", QStringLiteral("Kriegs-I&nfo"));
    QAction *frieden = menueEintrag(aussen, "UM_Frieden", QStringLiteral("&Friedensvertrag"));
    aussen->addSeparator();
    QAction *armee = menueEintrag(aussen, "UM_Armee", QStringLiteral("&Armee aufstellen"));
    QAction *feldzug = menueEintrag(aussen, "UM_Feldzug", QStringLiteral("Feld&zug"));
    QAction *entlassen = menueEintrag(aussen, "UM_Entlassen", QStringLiteral("Armee &entlassen"));

    // Each action lambda copies k, so it keeps its context after kriegMenue returns. The inner [&]
    // lambdas live only for the duration of the call they are passed to.
    menueBefehl(krieg, k.fenster, [k] {
        // A true result from kriegserklaerungBefehl refreshes the score display.
        if (kriegserklaerungBefehl(k.s, k.dialoge, [&] { fensterZeigen<Kriegsver>(k.s, k.fenster); }))
            k.scoreAnzeigen();
    });
    menueBefehl(info, k.fenster, [k] { kriegsInfoBefehl(k.s, k.dialoge); });
    menueBefehl(frieden, k.fenster,
                [k] { friedenBefehl(k.s, k.dialoge, [&] { fensterZeigen<Friedensvertrag>(k.s, k.fenster); }); });
    // Unlike the other commands, armeeAufstellenBefehl receives no dialoge, only the callback that
    // opens the army window.
    menueBefehl(armee, k.fenster, [k] { armeeAufstellenBefehl(k.s, [&] { fensterZeigen<Armee>(k.s, k.fenster); }); });
    menueBefehl(feldzug, k.fenster, [k] {
        // The campaign window runs modally inside the callback. The lambda's deduced return type
        // is a copy of the optional, so the orders outlive the window destroyed when the lambda
        // ends.
        const auto zeigen = [&] {
            Feldzug fenster(k.s, k.fenster);
            fenster.exec();
            return fenster.befehl();
        };
        // feldzugBefehl also receives the random source k.zufall, and a true result refreshes the
        // score.
        if (feldzugBefehl(k.s, k.zufall, k.dialoge, zeigen)) k.scoreAnzeigen();
    });
    menueBefehl(entlassen, k.fenster, [k] { armeeEntlassenBefehl(k.s, k.dialoge); });
}

}  // namespace keltosar
