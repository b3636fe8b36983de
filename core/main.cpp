#include "core/anwendung.h"
#include "core/form1.h"
#include "core/modul1.h"
#include "ui/light_look.h"
#include "ui/message_boxes.h"
#include "ui/printer.h"
#include "ui/programmsymbol.h"
#include "ui/random_source.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    applyLightLook();
    QApplication::setApplicationName(QStringLiteral("uhr"));
    programmsymbolSetzen();
    // Closing the last window by its frame is answered by the exit question, never by Qt.
    QApplication::setQuitOnLastWindowClosed(false);

    Modul1 modul1;
    SystemRandom zufall;
    QtMessageBoxes meldungen;
    QtPrinter drucker;
    Anwendung anwendung(modul1, zufall, meldungen, drucker, [] { QCoreApplication::exit(0); });
    anwendung.form1().show();
    return app.exec();
}
