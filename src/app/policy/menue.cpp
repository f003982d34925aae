#include "app/policy/menue.h"

#include <QMenu>

#include "app/policy/anleih.h"
#include "app/policy/geldtrans.h"
#include "app/policy/haushalt1.h"
#include "app/policy/haushalt2.h"
#include "app/policy/landver.h"
#include "app/policy/unpro.h"
#include "app/shell/form1.h"
#include "app/ui/bausteine.h"
#include "engine/policy/befehle.h"

namespace keltosar {

void innenpolitikMenue(Form1 &form, QMenu *innen) {
    Form1 *f = &form;
    Spielstand &s = form.spielstand();
    QAction *einnahmen = menueEintrag(innen, "UM_Einnahmen", QStringLiteral("&Einnahmen einstellen"));
    QAction *ausgaben = menueEintrag(innen, "UM_Ausgaben", QStringLiteral("&Ausgaben einstellen"));
    innen->addSeparator();
    QAction *landverkauf = menueEintrag(innen, "UM_Landverkauf", QStringLiteral("&Land verkaufen"));
    QAction *ueberweisen = menueEintrag(innen, "UM_Ueberweisen", QStringLiteral("&Geld überweisen"));
    QAction *anleihen = menueEintrag(innen, "UM_Anleihen", QStringLiteral("A&nleihen ausgeben"));
    innen->addSeparator();
    QAction *unabhaengigkeit = menueEintrag(innen, "UM_Unabhaengigkeit", QStringLiteral("&Unabhängigkeit für Provinz"));

    menueBefehl(einnahmen, f, [f, &s] { einnahmenEinstellenBefehl(s, [&] { fensterZeigen<Haushalt1>(s, f); }); });
    menueBefehl(ausgaben, f, [f, &s] { ausgabenEinstellenBefehl(s, [&] { fensterZeigen<Haushalt2>(s, f); }); });
    menueBefehl(landverkauf, f, [f, &s] { landVerkaufenBefehl(s, [&] { fensterZeigen<Landver>(s, f); }); });
    menueBefehl(ueberweisen, f, [f, &s] {
        geldUeberweisenBefehl(s, f->dialoge(), [&] { fensterZeigen<Geldtrans>(s, f->zufall(), f); });
    });
    menueBefehl(anleihen, f,
                [f, &s] { anleihenAusgebenBefehl(s, f->dialoge(), [&] { fensterZeigen<Anleih>(s, f); }); });
    menueBefehl(unabhaengigkeit, f, [f, &s] {
        if (unabhaengigkeitSchenkenBefehl(s, f->dialoge(), [&] { fensterZeigen<Unpro>(s, f); })) f->scoreAnzeigen();
    });
}

}  // namespace keltosar
