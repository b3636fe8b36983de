// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren

// Every screen on the screen: wherever the child has put the main window, on small screens
// and at fractional scale factors (run with several Xvfb sizes, QT_SCALE_FACTOR and zooms,
// and with a window manager held up between its requests).
#include "exercises/form3.h"
#include "tests/desktop/desktop.h"
#include "tests/support/test_anwendung.h"
#include "tests/support/test_zoom.h"
#include "ui/units.h"

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>
#include <thread>

using namespace desktop;

namespace {

enum class Platz { Start, ObenLinks, ObenRechts, UntenLinks, UntenRechts, HalbUnten, HalbRechts, Genau };

// Where the client area of a window framed as `rahmen` (with its client at `client`) has
// to start so that the frame stands at `platz` on the screen `b`.
QPoint clientPlatz(Platz platz, const QRect &rahmen, QPoint client, const QRect &b)
{
    const QPoint innen = client - rahmen.topLeft();
    const int rechts = b.right() + 1 - rahmen.width();
    const int unten = b.bottom() + 1 - rahmen.height();
    switch (platz) {
    case Platz::ObenLinks:
        return b.topLeft() + innen;
    case Platz::ObenRechts:
        return QPoint(rechts, b.top()) + innen;
    case Platz::UntenLinks:
        return QPoint(b.left(), unten) + innen;
    case Platz::UntenRechts:
        return QPoint(rechts, unten) + innen;
    case Platz::HalbUnten:
        return QPoint(rahmen.left(), b.bottom() + 1 - rahmen.height() / 2) + innen;
    case Platz::HalbRechts:
        return QPoint(b.right() + 1 - rahmen.width() / 2, rahmen.top()) + innen;
    default:
        return client;
    }
}

// One axis of a window placed for a client start `soll`: where the framed window fits
// there, the client starts exactly there; otherwise it is moved just enough (to within
// one logical pixel) to lie inside, and a window larger than the screen keeps its start.
QString achse(const char *name, int soll, int ist, int rahmenVorn, int rahmenLaenge, int vorn, int laenge,
              int toleranz)
{
    const int anfang = soll - rahmenVorn;  // the frame's start at the wanted place
    const int ende = vorn + laenge;
    const int istAnfang = ist - rahmenVorn;
    const auto fehler = [&](const char *was) {
        return QStringLiteral(
                   "%1: %2 (wanted client at %3, is at %4; frame %5 long from %6; screen %7 to %8)")
            .arg(name, was)
            .arg(soll)
            .arg(ist)
            .arg(rahmenLaenge)
            .arg(istAnfang)
            .arg(vorn)
            .arg(ende);
    };
    if (anfang >= vorn && anfang + rahmenLaenge <= ende)
        return ist == soll ? QString() : fehler("fits, yet not on the place to the device pixel");
    if (rahmenLaenge > laenge)
        return std::abs(istAnfang - vorn) <= toleranz
                 ? QString()
                 : fehler("larger than the screen, start not at its edge");
    if (istAnfang < vorn || istAnfang + rahmenLaenge > ende)
        return fehler("sticks out of the screen");
    if (anfang + rahmenLaenge > ende)
        return istAnfang + rahmenLaenge >= ende - toleranz ? QString() : fehler("moved further than needed");
    return istAnfang <= vorn + toleranz ? QString() : fehler("moved further than needed");
}

// `w` placed for a client start `soll` (device pixels) by the rule above.
QString platzGeprueft(const QWidget &w, QPoint soll, int toleranz)
{
    const QRect r = geraeterahmen(w);
    const QPoint p = geraeteplatz(w);
    const QRect b = bildschirm();
    QString f = achse("x", soll.x(), p.x(), p.x() - r.left(), r.width(), b.left(), b.width(), toleranz);
    if (f.isEmpty())
        f = achse("y", soll.y(), p.y(), p.y() - r.top(), r.height(), b.top(), b.height(), toleranz);
    return f.isEmpty() ? f : w.windowTitle() + QStringLiteral(", ") + f;
}

// The frame `r` of the window `name` inside the screen; a window larger than the screen
// starts at its top-left corner.
QString aufDemBildschirm(const QString &name, const QRect &r, int toleranz)
{
    const QRect b = bildschirm();
    const auto achse = [&](const char *achsenname, int anfang, int laenge, int vorn, int platz) -> QString {
        const bool gut = laenge > platz ? std::abs(anfang - vorn) <= toleranz
                                        : anfang >= vorn && anfang + laenge <= vorn + platz;
        return gut ? QString()
                   : QStringLiteral("%1, %2: frame from %3, %4 long, off the screen %5 long")
                         .arg(name, achsenname)
                         .arg(anfang)
                         .arg(laenge)
                         .arg(platz);
    };
    const QString x = achse("x", r.left(), r.width(), b.left(), b.width());
    return x.isEmpty() ? achse("y", r.top(), r.height(), b.top(), b.height()) : x;
}

QString aufDemBildschirm(const QWidget &w, int toleranz)
{
    return aufDemBildschirm(w.windowTitle(), geraeterahmen(w), toleranz);
}

// Where the window manager's frame around `fenster` stood when the desktop first showed it,
// read from the X server's own record of the frames' creation, moves and maps (on a
// connection of its own, so that nothing depends on how fast anyone reads it).
class ErsterAnblick {
public:
    explicit ErsterAnblick(xcb_window_t fenster)
        : m_fenster(fenster)
        , m_x(xcb_connect(nullptr, nullptr))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;
        const std::uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, root, XCB_CW_EVENT_MASK, &maske);
        // The server has taken the mask before the window is shown.
        free(xcb_get_input_focus_reply(m_x, xcb_get_input_focus(m_x), nullptr));
        m_leser = std::thread([this, root] { lesen(root); });
    }
    ~ErsterAnblick()
    {
        m_ende = true;
        m_leser.join();
        xcb_disconnect(m_x);
    }

    // The frame as first shown, once it has been shown.
    std::optional<QRect> rahmen()
    {
        if (!QTest::qWaitFor([this] { return m_gesehen.load(); }, geduld))
            return std::nullopt;
        return m_rahmen;
    }

private:
    void lesen(xcb_window_t root)
    {
        std::map<xcb_window_t, QRect> lage;
        while (!m_ende && !m_gesehen) {
            xcb_generic_event_t *e = xcb_poll_for_event(m_x);
            if (!e) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            switch (e->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *c = reinterpret_cast<xcb_create_notify_event_t *>(e);
                lage[c->window] =
                    QRect(c->x, c->y, c->width + 2 * c->border_width, c->height + 2 * c->border_width);
                break;
            }
            case XCB_CONFIGURE_NOTIFY: {
                const auto *c = reinterpret_cast<xcb_configure_notify_event_t *>(e);
                if (c->event == root)
                    lage[c->window] =
                        QRect(c->x, c->y, c->width + 2 * c->border_width, c->height + 2 * c->border_width);
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
                if (m->event == root && enthaelt(m->window, root)) {
                    m_rahmen = lage[m->window];
                    m_gesehen = true;
                }
                break;
            }
            default:
                break;
            }
            free(e);
        }
    }

    // Whether our window stands inside the top-level window `w`.
    bool enthaelt(xcb_window_t w, xcb_window_t root)
    {
        for (xcb_window_t f = m_fenster; f != root && f != XCB_WINDOW_NONE;) {
            if (f == w)
                return f != m_fenster;
            const auto baum = antwort(xcb_query_tree_reply(m_x, xcb_query_tree(m_x, f), nullptr));
            if (!baum)
                return false;
            f = baum->parent;
        }
        return false;
    }

    const xcb_window_t m_fenster;
    xcb_connection_t *const m_x;
    std::atomic<bool> m_ende{false};
    std::atomic<bool> m_gesehen{false};
    QRect m_rahmen;
    std::thread m_leser;
};

// Every control of `w` inside the available area, where the area is large enough to hold
// it with the window's frame at its top-left corner.
QString bedienelementeSichtbar(const QWidget &w)
{
    const QRect bereich = w.screen()->availableGeometry();
    const QPoint rahmenVorn = w.geometry().topLeft() - w.frameGeometry().topLeft();
    for (const QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!c->isVisible())
            continue;
        const QRect imFenster = c->geometry().translated(rahmenVorn);
        if (imFenster.right() >= bereich.width() || imFenster.bottom() >= bereich.height())
            continue;
        const QRect global(c->mapToGlobal(QPoint(0, 0)), c->size());
        if (!bereich.contains(global))
            return QStringLiteral("%1: %2 at %3,%4 %5x%6 is off the screen %7x%8")
                .arg(w.windowTitle(), c->metaObject()->className())
                .arg(global.x())
                .arg(global.y())
                .arg(global.width())
                .arg(global.height())
                .arg(bereich.width())
                .arg(bereich.height());
    }
    return {};
}

}  // namespace

class TestBildschirmrand : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a main window that the desktop first shows with its title bar off the
    // screen (800x600, 1024x600), to be put right only once the window manager has framed
    // it: the child sees it jump, and with a busy window manager goes on looking at it.
    // First here: it needs a program that has seen no frame yet.
    void hauptfensterErscheintAufDemBildschirm();

    // Guards against screens that open partly off the screen, out of reach of the child's
    // mouse, against screens that leave the main window's place although they fit there
    // (also by a device pixel at a fractional scale, or by the frame where they take the
    // place while the window manager withdraws the main window), and against a main window
    // that comes back off the screen.
    void jederBildschirmBleibtAufDemBildschirm_data();
    void jederBildschirmBleibtAufDemBildschirm();

    // Guards against a first place from which a screen has to be moved away although the
    // desktop could hold the tallest screen on it ("Uhr lesen" at 1.5 on 1920x1080).
    void nachDemStartOeffnetJederBildschirmAmPlatz();

private:
    // One logical pixel in device pixels: what rounding at a fractional scale may cost.
    int m_toleranz = 1;
};

void TestBildschirmrand::initTestCase()
{
    // The corners below are the screen's: no panel takes a part of it on this desktop.
    QScreen *s = QGuiApplication::primaryScreen();
    QCOMPARE(s->availableGeometry(), s->geometry());
    m_toleranz = static_cast<int>(std::ceil(s->devicePixelRatio()));
    qInfo("screen %dx%d device pixels, scale %.2f", bildschirm().width(), bildschirm().height(),
          s->devicePixelRatio());
}

void TestBildschirmrand::hauptfensterErscheintAufDemBildschirm()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    ErsterAnblick anblick(static_cast<xcb_window_t>(f.winId()));
    f.show();
    const std::optional<QRect> zuerst = anblick.rahmen();
    QVERIFY(zuerst);
    const QString erst = aufDemBildschirm(f.windowTitle(), *zuerst, m_toleranz);
    QVERIFY2(erst.isEmpty(), qPrintable(erst));
    // And it stays there.
    QVERIFY(ruhig(f));
    QCOMPARE(geraeterahmen(f), *zuerst);
}

void TestBildschirmrand::jederBildschirmBleibtAufDemBildschirm_data()
{
    QTest::addColumn<int>("platz");
    QTest::addColumn<QPoint>("genau");
    QTest::newRow("main window where it starts") << int(Platz::Start) << QPoint();
    QTest::newRow("main window in the top-left corner") << int(Platz::ObenLinks) << QPoint();
    QTest::newRow("main window in the top-right corner") << int(Platz::ObenRechts) << QPoint();
    QTest::newRow("main window in the bottom-left corner") << int(Platz::UntenLinks) << QPoint();
    QTest::newRow("main window in the bottom-right corner") << int(Platz::UntenRechts) << QPoint();
    QTest::newRow("main window half below the screen") << int(Platz::HalbUnten) << QPoint();
    QTest::newRow("main window half right of the screen") << int(Platz::HalbRechts) << QPoint();
    // Device pixels that no whole logical pixel names at 1.25 or 1.5.
    QTest::newRow("main window at device pixel 301,182") << int(Platz::Genau) << QPoint(301, 182);
    QTest::newRow("main window at device pixel 302,183") << int(Platz::Genau) << QPoint(302, 183);
    QTest::newRow("main window at device pixel 303,184") << int(Platz::Genau) << QPoint(303, 184);
}

void TestBildschirmrand::jederBildschirmBleibtAufDemBildschirm()
{
    QFETCH(int, platz);
    QFETCH(QPoint, genau);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    // The program starts on the screen, its title bar inside also where the window is
    // larger than the screen.
    const QString start = aufDemBildschirm(f, m_toleranz);
    QVERIFY2(start.isEmpty(), qPrintable(start));

    const Platz p = static_cast<Platz>(platz);
    if (p != Platz::Start) {
        const QPoint ziel =
            p == Platz::Genau ? genau : clientPlatz(p, geraeterahmen(f), geraeteplatz(f), bildschirm());
        QVERIFY(verschieben(f, ziel));
        QVERIFY(ruhig(f));
    }

    QPushButton *menue[] = {f.Befehl11, f.Befehl10, f.Befehl13, f.Befehl14,
                            f.Befehl12, f.Befehl16, f.Befehl15};
    for (QPushButton *knopf : menue) {
        const QPoint hauptplatz = geraeteplatz(f);
        QTest::mouseClick(knopf, Qt::LeftButton);
        QWidget *b = sichtbaresFenster();
        QVERIFY(b && b != &f);
        QVERIFY(ruhig(*b));
        const QString amPlatz = platzGeprueft(*b, hauptplatz, m_toleranz);
        QVERIFY2(amPlatz.isEmpty(), qPrintable(amPlatz));
        const QString sichtbar = bedienelementeSichtbar(*b);
        QVERIFY2(sichtbar.isEmpty(), qPrintable(sichtbar));

        // Back: the main window on its place, or moved onto the screen.
        b->close();
        QCOMPARE(sichtbaresFenster(), &f);
        QVERIFY(ruhig(f));
        const QString zurueck = platzGeprueft(f, hauptplatz, m_toleranz);
        QVERIFY2(zurueck.isEmpty(), qPrintable(zurueck));
        const QString haupt = bedienelementeSichtbar(f);
        QVERIFY2(haupt.isEmpty(), qPrintable(haupt));
    }
}

void TestBildschirmrand::nachDemStartOeffnetJederBildschirmAmPlatz()
{
    TestAnwendung a;
    a.zufall.continueEndlessly();
    Form1 &f = a.form1();
    f.show();
    QVERIFY(ruhig(f));
    const QRect b = bildschirm();
    // Where the screen holds the tallest screen's client area, every screen that fits on it
    // with its frame fits on the main window's place.
    const bool hoechsterPasst = std::ceil(px(Form3::clientHoehe) * f.devicePixelRatio()) <= b.height();
    if (!hoechsterPasst)
        qInfo("the tallest screen is taller than this screen: nothing to check");
    QPushButton *menue[] = {f.Befehl11, f.Befehl10, f.Befehl13, f.Befehl14,
                            f.Befehl12, f.Befehl16, f.Befehl15};
    for (QPushButton *knopf : menue) {
        const QPoint hauptplatz = geraeteplatz(f);
        QTest::mouseClick(knopf, Qt::LeftButton);
        QWidget *fenster = sichtbaresFenster();
        QVERIFY(fenster && fenster != &f);
        QVERIFY(ruhig(*fenster));
        QVERIFY2(fenster->height() <= px(Form3::clientHoehe), qPrintable(fenster->windowTitle()));
        const QRect rahmen = geraeterahmen(*fenster);
        if (hoechsterPasst && rahmen.width() <= b.width() && rahmen.height() <= b.height())
            QVERIFY2(geraeteplatz(*fenster) == hauptplatz, qPrintable(fenster->windowTitle()));
        fenster->close();
        QCOMPARE(sichtbaresFenster(), &f);
        QVERIFY(ruhig(f));
    }
}

int main(int argc, char *argv[])
{
    testzoomVorbereiten();
    QApplication app(argc, argv);
    zoomFertigstellen();
    TestBildschirmrand test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_bildschirmrand.moc"
