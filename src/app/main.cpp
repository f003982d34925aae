// Keltosar: Babylonia, 1700 BC. The program starts here and hands over to
// the main window.
#include <QApplication>

#include "app/shell/form1.h"
#include "app/startup/programmstart.h"
#include "app/ui/kunst.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Keltosar"));
    QApplication::setWindowIcon(keltosar::kunstSymbol(keltosar::kunst::kProgrammsymbol));
    keltosar::deutscheUebersetzungLaden(app);

    keltosar::Form1 form;
    QObject::connect(&form, &keltosar::Form1::beendet, &app, &QApplication::quit, Qt::QueuedConnection);
    keltosar::programmStart(form);
    return QApplication::exec();
}
