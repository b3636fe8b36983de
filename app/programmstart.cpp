// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "app/programmstart.h"

#include "app/anwendung.h"
#include "app/einzelinstanz.h"
#include "app/form1.h"
#include "app/kommandozeile.h"
#include "core/modul1.h"
#include "platform/cups_printer.h"
#include "platform/qt_speech.h"
#include "platform/single_instance.h"
#include "platform/start_screen.h"
#include "platform/x11_integration.h"
#include "ui/class_set_dialog.h"
#include "ui/fonts.h"
#include "ui/light_look.h"
#include "ui/message_boxes.h"
#include "ui/program_icon.h"
#include "ui/random_source.h"
#include "ui/save_dialogs.h"
#include "ui/units.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Set once the program itself asked for X11 first.
bool x11Vorgezogen = false;

}  // namespace

void plattformWaehlen(int argc, char **argv)
{
    // Qt itself reads an empty variable as none.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    // As Qt reads its option: -platform NAME or --platform NAME.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    x11Vorgezogen = true;
}

void zoomVorbereiten(double zoom)
{
    if (gleicherZoom(zoom, 1))
        return;
    // Qt paints no window below one device pixel to the logical pixel: smaller, the
    // program lays its windows out smaller itself and Qt's scale stays as it is.
    if (zoom < 1) {
        setLayoutScale(zoom);
        return;
    }
    // A scale the desktop already asks for stays and is multiplied.
    bool ok = false;
    const double vorher = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(ok && vorher > 0 ? vorher * zoom : zoom));
}

void zoomFertigstellen()
{
    applicationFontToLayoutScale();
}

namespace {

constexpr const char *ohneAnzeige =
    "uhr: Uhr braucht eine grafische Arbeitsoberfläche, es ist aber keine Anzeige erreichbar.\n";

// Qt gives up: no platform could be opened. Its own English lines are of no use to a
// teacher; the program ends before Qt aborts.
[[noreturn]] void anzeigeFehlt()
{
    std::fputs(ohneAnzeige, stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

// While the screen is measured: the program's own application says again what matters.
void waehrendDerMessung(QtMsgType typ, const QMessageLogContext &, const QString &)
{
    if (typ == QtFatalMsg)
        anzeigeFehlt();
}

}  // namespace

Zoomwahl zoomAufDemBildschirm(int argc, char **argv, const Aufruf &aufruf)
{
    if (aufruf.zoomText.isEmpty())
        return {aufruf.zoom, {}};
    const QtMessageHandler vorher = qInstallMessageHandler(waehrendDerMessung);
    const std::optional<StartScreen> s = measureStartScreen(argc, argv);
    qInstallMessageHandler(vorher);
    if (!s)
        return zoomWaehlen(aufruf, aufruf.zoomMax ? 1 : aufruf.zoom);
    const QMargins rahmen = s->frame.value_or(ersatzrahmen(s->devicePixelRatio));
    return zoomWaehlen(
        aufruf, groessterPassenderZoom(s->availableArea, s->devicePixelRatio, rahmen, bildschirmgroessen()));
}

namespace {
constexpr const char *ohneHauptfenster =
    "uhr: Ein anderes Programm hat das Fenster von Uhr entfernt; Uhr wird beendet.\n";

struct Meldung {
    QtMsgType typ;
    QByteArray kategorie;
    QString text;
};

std::mutex sperre;
std::vector<Meldung> gehalten;
QtMessageHandler bisher = nullptr;

void waehrendDesStarts(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    if (typ == QtFatalMsg)
        anzeigeFehlt();
    const std::lock_guard<std::mutex> halten(sperre);
    gehalten.push_back({typ, QByteArray(kontext.category), text});
}

void waehrendDesLaufs(QtMsgType typ, const QMessageLogContext &kontext, const QString &text)
{
    // The X server went away: Qt would end the program with status 1 right after this
    // English line, which is of no use to a teacher either. Ended here at once: on the
    // way out through exit(), Xlib (Qt's GL integration holds a display) may meet the
    // broken connection too and print its own English lines.
    if (anzeigeVerloren(typ, text)) {
        std::fputs(ohneAnzeige, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (bisher)
        bisher(typ, kontext, text);
}

}  // namespace

bool anzeigeVerloren(QtMsgType typ, const QString &text)
{
    return typ == QtWarningMsg
        && (text.startsWith(QLatin1String("The X11 connection broke"))
            || (text.startsWith(QLatin1String("Ignoring window icon"))
                && text.endsWith(QLatin1String("maximum xcb request length 0."))));
}

void anzeigeFehlerAbfangen()
{
    bisher = qInstallMessageHandler(waehrendDesStarts);
}

void anzeigeGefunden()
{
    qInstallMessageHandler(waehrendDesLaufs);
    std::vector<Meldung> meldungen;
    {
        const std::lock_guard<std::mutex> halten(sperre);
        meldungen.swap(gehalten);
    }
    if (x11Vorgezogen && QGuiApplication::platformName() != QLatin1String("xcb")) {
        // Qt's English lines about the X11 it could not open would say the program failed.
        std::erase_if(meldungen, [](const Meldung &m) {
            return m.kategorie == "qt.qpa.xcb"
                || (m.kategorie == "qt.qpa.plugin" && m.text.contains(QLatin1String("\"xcb\"")));
        });
        std::fprintf(stderr,
                     "uhr: Die X11-Anzeige „%s“ antwortet nicht; Uhr läuft darum unter Wayland, und seine "
                     "Fenster öffnen sich, wo die Arbeitsoberfläche sie hinsetzt.\n",
                     qgetenv("DISPLAY").constData());
    }
    for (const Meldung &m : meldungen)
        qt_message_output(
            m.typ,
            QMessageLogContext(nullptr, 0, nullptr, m.kategorie.isNull() ? nullptr : m.kategorie.constData()),
            m.text);
}

namespace {

// Calls `danach` once, from the event loop, after `fenster` has painted for the first time,
// or half a second after it was made where it does not paint (a window shown minimised).
class NachErsterZeichnung : public QObject {
public:
    NachErsterZeichnung(QWidget &fenster, void (*danach)())
        : QObject(&fenster)
        , m_danach(danach)
    {
        fenster.installEventFilter(this);
        QTimer::singleShot(500, this, &NachErsterZeichnung::ausfuehren);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, &NachErsterZeichnung::ausfuehren, Qt::QueuedConnection);
        return false;
    }

private:
    void ausfuehren()
    {
        if (void (*const danach)() = std::exchange(m_danach, nullptr)) {
            danach();
            deleteLater();
        }
    }

    void (*m_danach)();
};

}  // namespace

bool qtTexteDeutsch(QCoreApplication &app)
{
    auto *uebersetzung = new QTranslator(&app);
    if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzung);
}

int uhrStarten(int &argc, char **argv, const std::function<void(QWidget &)> &vorDemZeigen)
{
    QCoreApplication::setApplicationName(QStringLiteral("uhr"));
    QCoreApplication::setApplicationVersion(QStringLiteral(UHR_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Die Uhr-Autoren"));

    QStringList argumente;
    for (int i = 0; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Aufruf aufruf = kommandozeileLesen(argumente);
    if (aufruf.sofortEnde) {
        std::fputs(qPrintable(aufruf.ausgabe), stdout);
        if (!aufruf.fehler.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(aufruf.fehler));
        return aufruf.status;
    }
    plattformWaehlen(argc, argv);
    const Zoomwahl zoom = zoomAufDemBildschirm(argc, argv, aufruf);
    zoomVorbereiten(zoom.zoom);

    anzeigeFehlerAbfangen();
    QApplication app(argc, argv);
    anzeigeGefunden();

    SingleInstance einzelinstanz(zoom.zoom);
    if (einzelinstanz.handOverToRunning()) {
        if (!gleicherZoom(einzelinstanz.runningZoom(), zoom.zoom))
            std::fprintf(stderr, "%s\n", qPrintable(laeuftSchonZeile()));
        return 0;
    }
    // Said by the program that runs, not by a start that hands over.
    if (!zoom.hinweis.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(zoom.hinweis));
    if (!einzelinstanz.warning().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(einzelinstanz.warning()));
    if (!qtTexteDeutsch(app))
        std::fputs("uhr: Die deutsche Übersetzung von Qt (qtbase_de.qm) fehlt; Texte von Qt selbst bleiben "
                   "englisch.\n",
                   stderr);
    applyLightLook();
    zoomFertigstellen();
    useDesktopEntry();
    // Closing the last window by its frame is answered by the exit question, never by Qt.
    QApplication::setQuitOnLastWindowClosed(false);

    // On X11 windows go to the device pixel, and one another program destroys counts as closed.
    const X11Integration x11;
    Modul1 modul1;
    modul1.uhrstufe = aufruf.stufe;
    SystemRandom zufall;
    QtMessageBoxes meldungen;
    // Made before the windows, which speak through it, and gone after them. Nothing of
    // speech starts before the child's first click.
    QtSpeech sprecher;
    SystemPrinter drucker({}, {}, &meldungen);
    QtSaveDialogs dialoge;
    QtClassSetDialogs satzdialoge;
    // The numbers of class sets come from a generator of their own: asking for one leaves
    // every other draw as it was.
    SystemRandom satznummern;
    Anwendung anwendung(
        modul1, zufall, meldungen, sprecher, drucker, dialoge, [] { QCoreApplication::exit(0); },
        &satzdialoge, &satznummern);
    erneuteStartsZeigen(einzelinstanz, anwendung, meldungen, zoom.zoom);
    // Without its main window the program cannot go on: it ends as without a display.
    QObject::connect(&anwendung.form1(), &ScreenWindow::destroyedElsewhere, [] {
        std::fputs(ohneHauptfenster, stderr);
        std::fflush(stderr);
        QCoreApplication::exit(1);
    });
    // The icon, drawn from its vector picture at four sizes, waits for the first frame.
    new NachErsterZeichnung(anwendung.form1(), useProgramIcon);
    if (vorDemZeigen)
        vorDemZeigen(anwendung.form1());
    anwendung.form1().show();
    return app.exec();
}
