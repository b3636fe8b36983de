// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The real program on a private X server with a window manager (scripts/with-desktop): a child
// clicks a menu button two or three times while the program is busy (here: stopped), so that
// the clicks reach it together. Each burst must leave the screen shown, and only it.
#include "tests/programm/uhr_prozess.h"
#include "ui/units.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Generous: other builds may load the machine.
constexpr int geduld = 30000;
constexpr int stossZahl = 300;

template<typename T>
std::unique_ptr<T, decltype(&std::free)> antwort(T *a)
{
    return {a, &std::free};
}

// The test's own connection to the X server, apart from anything Qt does.
class Schirm {
public:
    Schirm()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_wurzel = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        // Answers to pings go to the root window; the window manager's own messages come here too.
        const std::uint32_t maske = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_wurzel, XCB_CW_EVENT_MASK, &maske);
        m_probe = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_probe, m_wurzel, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_bereit = true;
    }
    ~Schirm() { xcb_disconnect(m_c); }
    bool bereit() const { return m_bereit; }

    // The windows of process `pid` that are on the screen now.
    std::vector<xcb_window_t> sichtbar(qint64 pid)
    {
        std::vector<xcb_window_t> fenster;
        for (xcb_window_t w :
             eigenschaft<xcb_window_t>(m_wurzel, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
            const std::vector<std::uint32_t> p =
                eigenschaft<std::uint32_t>(w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
            if (p.empty() || p.front() != pid)
                continue;
            const auto a =
                antwort(xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr));
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE)
                fenster.push_back(w);
        }
        return fenster;
    }

    // Waits until the program owning `fenster` has dealt with everything that reached it
    // before, and the window manager with everything the program asked for meanwhile. Two
    // pings in turn: Qt answers a ping when it reads it, before the clicks read with it are
    // handled; the second answer leaves only after those clicks' requests.
    bool erledigt(xcb_window_t fenster)
    {
        return anpingen(fenster) && anpingen(fenster) && fensterverwalterFertig();
    }

    // Asks the window manager to close `fenster`, as a pager's close does.
    void schliessen(xcb_window_t fenster)
    {
        nachricht(m_wurzel, fenster, atom("_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, 2},
                  XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    }

private:
    xcb_atom_t atom(const char *name)
    {
        const auto a = antwort(xcb_intern_atom_reply(
            m_c, xcb_intern_atom(m_c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
        return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    template<typename T>
    std::vector<T> eigenschaft(xcb_window_t w, xcb_atom_t name, xcb_atom_t typ)
    {
        const auto r =
            antwort(xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, name, typ, 0, 4096), nullptr));
        if (!r || r->format != 32)
            return {};
        const auto *anfang = static_cast<const T *>(xcb_get_property_value(r.get()));
        return std::vector<T>(anfang, anfang + xcb_get_property_value_length(r.get()) / 4);
    }

    void nachricht(xcb_window_t ziel, xcb_window_t fenster, xcb_atom_t art,
                   std::initializer_list<std::uint32_t> daten, std::uint32_t maske)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = fenster;
        e.type = art;
        std::copy(daten.begin(), daten.end(), e.data.data32);
        xcb_send_event(m_c, 0, ziel, maske, reinterpret_cast<const char *>(&e));
        xcb_flush(m_c);
    }

    // Waits for an event that `passt`; false after `geduld`.
    template<typename Passt>
    bool warten(Passt passt)
    {
        const QDeadlineTimer frist(geduld);
        while (!frist.hasExpired()) {
            while (const auto e = antwort(xcb_poll_for_event(m_c)))
                if (passt(*e))
                    return true;
            if (xcb_connection_has_error(m_c))
                return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    bool anpingen(xcb_window_t fenster)
    {
        const xcb_atom_t protokolle = atom("WM_PROTOCOLS");
        const xcb_atom_t ping = atom("_NET_WM_PING");
        const std::uint32_t marke = ++m_marke;
        nachricht(fenster, fenster, protokolle, {ping, marke, fenster}, 0);
        return warten([&](const xcb_generic_event_t &e) {
            if ((e.response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                return false;
            const auto &m = reinterpret_cast<const xcb_client_message_event_t &>(e);
            return m.type == protokolle && m.data.data32[0] == ping && m.data.data32[1] == marke;
        });
    }

    // The window manager takes requests in turn: once it has answered a question about the
    // frame of a window of the test's own, it has dealt with everything before.
    bool fensterverwalterFertig()
    {
        const xcb_atom_t rahmen = atom("_NET_FRAME_EXTENTS");
        xcb_delete_property(m_c, m_probe, rahmen);
        nachricht(m_wurzel, m_probe, atom("_NET_REQUEST_FRAME_EXTENTS"), {},
                  XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        const QDeadlineTimer frist(geduld);
        while (!frist.hasExpired()) {
            if (eigenschaft<std::uint32_t>(m_probe, rahmen, XCB_ATOM_CARDINAL).size() == 4)
                return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }

    xcb_connection_t *m_c;
    xcb_window_t m_wurzel = XCB_WINDOW_NONE;
    xcb_window_t m_probe = XCB_WINDOW_NONE;
    std::uint32_t m_marke = 0;
    bool m_bereit = false;
};

// Whether process `pid` has stopped (the kernel has it as "T").
bool angehalten(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray zeile = stat.readAll();
    const qsizetype klammer = zeile.lastIndexOf(')');
    return klammer >= 0 && zeile.mid(klammer + 2, 1) == "T";
}

bool xdotool(const QStringList &argumente)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), argumente);
    return p.waitForFinished(geduld) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace

class TestSchnelleKlicksDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against a burst of clicks on a menu button, reaching the program together, that
    // leaves no window on the screen (the program then idles unseen, and every later start hands
    // over to it), or two windows.
    void klicksWaehrendDasProgrammStehtLassenEinFenster();

private:
    QTemporaryDir m_laufzeit;
    Schirm m_schirm;
};

void TestSchnelleKlicksDesktop::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool fehlt");
    QVERIFY(m_laufzeit.isValid());
    QVERIFY(m_schirm.bereit());
}

void TestSchnelleKlicksDesktop::klicksWaehrendDasProgrammStehtLassenEinFenster()
{
    // The centres of "Uhr lesen", "Uhr stellen", "Zeitpunkte", "Zeitspannen", "Zeitgrößen",
    // "Uhrmemory" and "B l a t t" in the main window's menu column.
    const int x = px(5040 + 1215 / 2);
    const int menue[] = {960, 1680, 2400, 3120, 3840, 4560, 5280};

    Laufend uhr({}, mitLaufzeitordner(m_laufzeit.path(), QStringLiteral("xcb")));
    const qint64 pid = uhr.p->processId();
    std::vector<xcb_window_t> fenster;
    QVERIFY(QTest::qWaitFor([&] { return !(fenster = m_schirm.sichtbar(pid)).empty(); }, geduld));
    const xcb_window_t hauptfenster = fenster.front();
    QVERIFY(m_schirm.erledigt(hauptfenster));
    for (int stoss = 0; stoss < stossZahl; ++stoss) {
        const int y = px(menue[stoss % 7] + 495 / 2);
        const QString klicks = QString::number(2 + stoss % 2);

        // The program stands still while the child clicks; then it goes on.
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
        QVERIFY(QTest::qWaitFor([&] { return angehalten(pid); }, geduld));
        QVERIFY(xdotool({"mousemove", "--window", QString::number(hauptfenster), QString::number(x),
                         QString::number(y), "click", "--repeat", klicks, "--delay", "0", "1"}));
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGCONT), 0);

        // The first click opens the screen; whatever the others do, the window manager has
        // done too once the program and it have dealt with everything.
        const auto nurBildschirm = [&](const std::vector<xcb_window_t> &sichtbar) {
            return sichtbar.size() == 1 && sichtbar.front() != hauptfenster;
        };
        const bool gekommen = QTest::qWaitFor([&] { return nurBildschirm(m_schirm.sichtbar(pid)); }, geduld);
        QVERIFY(m_schirm.erledigt(hauptfenster));
        const std::vector<xcb_window_t> sichtbar = m_schirm.sichtbar(pid);
        QVERIFY2(nurBildschirm(sichtbar),
                 qPrintable(
                     QStringLiteral("burst %1 of %2 (%3 clicks at y %4): %5 windows shown%6")
                         .arg(stoss + 1)
                         .arg(stossZahl)
                         .arg(klicks)
                         .arg(y)
                         .arg(sichtbar.size())
                         .arg(gekommen ? QStringLiteral(", the screen was shown for a moment") : QString())));

        // Back to the main window by the screen's frame.
        m_schirm.schliessen(sichtbar.front());
        QVERIFY2(
            QTest::qWaitFor([&] { return m_schirm.sichtbar(pid) == std::vector<xcb_window_t>{hauptfenster}; },
                            geduld),
            qPrintable(QStringLiteral("burst %1: the main window did not come back").arg(stoss + 1)));
        QVERIFY(m_schirm.erledigt(hauptfenster));
    }
}

QTEST_GUILESS_MAIN(TestSchnelleKlicksDesktop)
#include "tst_schnelle_klicks_desktop.moc"
