// Start-up harness: creates the application and shows the main window ("form1"), an
// empty window of the same client size ("leer") or that window with one line of text
// ("text"), and at its first paint writes the peak resident memory in KiB to standard
// output and ends.

#include "core/anwendung.h"
#include "core/form1.h"
#include "core/modul1.h"
#include "ui/light_look.h"
#include "ui/message_boxes.h"
#include "ui/printer.h"
#include "ui/random_source.h"
#include "ui/units.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

long peakResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        std::getline(status, name);
    }
    return 0;
}

// Reports once the window's first paint, children included, is done.
class ErsteZeichnung : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_gesehen) {
            m_gesehen = true;
            QTimer::singleShot(0, [] {
                std::printf("%ld\n", peakResidentKib());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_gesehen = false;
};

}  // namespace

int main(int argc, char *argv[])
{
    const bool leer = argc > 1 && std::strcmp(argv[1], "leer") == 0;
    const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("uhr"));
    QApplication::setQuitOnLastWindowClosed(false);
    ErsteZeichnung erste;

    if (leer || text) {
        QWidget fenster;
        fenster.setFixedSize(px(6510), px(6030));
        // The first text of any window makes Qt read the system's font list.
        if (text)
            (new QLabel(QStringLiteral("Uhr"), &fenster))->move(20, 20);
        fenster.installEventFilter(&erste);
        fenster.show();
        return app.exec();
    }
    applyLightLook();
    Modul1 modul1;
    SystemRandom zufall;
    QtMessageBoxes meldungen;
    QtPrinter drucker;
    Anwendung anwendung(modul1, zufall, meldungen, drucker, [] { QCoreApplication::exit(0); });
    anwendung.form1().installEventFilter(&erste);
    anwendung.form1().show();
    return app.exec();
}
