// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/policy/menue.h"

#include <QMenu>

#include "app/policy/anleih.h"
#include "app/policy/geldtrans.h"
#include "app/policy/haushalt1.h"
#include "app/policy/haushalt2.h"
#include "app/policy/landver.h"
#include "app/policy/unpro.h"
#include "app/ui/bausteine.h"
#include "engine/policy/befehle.h"

namespace keltosar {

// Adds the six domestic policy entries and wires each one to its engine command. The command is
// handed a callback that opens the matching window, so whether that window appears is up to the
// command, not to this menu.
void innenpolitikMenue(const Raumkontext &k, QMenu *innen) {
    QAction *einnahmen = menueEintrag(innen, "UM_Einnahmen", QStringLiteral("&Einnahmen einstellen"));
    QAction *ausgaben = menueEintrag(innen, "UM_Ausgaben", QStringLiteral("&Ausgaben einstellen"));
    innen->addSeparator();
    QAction *landverkauf = menueEintrag(innen, "UM_Landverkauf", QStringLiteral("&Land verkaufen"));
    QAction *ueberweisen = menueEintrag(innen, "UM_Ueberweisen", QStringLiteral("&Geld überweisen"));
    QAction *anleihen = menueEintrag(innen, "UM_Anleihen", QStringLiteral("A&nleihen ausgeben"));
    innen->addSeparator();
    QAction *unabhaengigkeit = menueEintrag(innen, "UM_Unabhaengigkeit", QStringLiteral("&Unabhängigkeit für Provinz"));

    // The outer lambda copies the context, so it stays valid after this function returns. The
    // inner lambda captures by reference, which is sound because it is only used during the
    // command call made inside the outer lambda.
    menueBefehl(einnahmen, k.fenster,
                [k] { einnahmenEinstellenBefehl(k.s, [&] { fensterZeigen<Haushalt1>(k.s, k.fenster); }); });
    menueBefehl(ausgaben, k.fenster,
                [k] { ausgabenEinstellenBefehl(k.s, [&] { fensterZeigen<Haushalt2>(k.s, k.fenster); }); });
    menueBefehl(landverkauf, k.fenster,
                [k] { landVerkaufenBefehl(k.s, [&] { fensterZeigen<Landver>(k.s, k.fenster); }); });
    // The transfer command also gets the dialog service. Geldtrans is the only window here that is
    // built with the context's random source.
    menueBefehl(ueberweisen, k.fenster, [k] {
        geldUeberweisenBefehl(k.s, k.dialoge, [&] { fensterZeigen<Geldtrans>(k.s, k.zufall, k.fenster); });
    });
    menueBefehl(anleihen, k.fenster,
                [k] { anleihenAusgebenBefehl(k.s, k.dialoge, [&] { fensterZeigen<Anleih>(k.s, k.fenster); }); });
    menueBefehl(unabhaengigkeit, k.fenster, [k] {
        // The score label is refreshed only when the command returns true; otherwise the displayed
        // score stays as it was.
        if (unabhaengigkeitSchenkenBefehl(k.s, k.dialoge, [&] { fensterZeigen<Unpro>(k.s, k.fenster); }))
            k.scoreAnzeigen();
    });
}

}  // namespace keltosar
