// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

// Our windows as the X server and the window manager have them: places in device pixels,
// the frames, and moves made through the window manager as a user's drag makes them.

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <thread>
#include <xcb/xcb.h>

namespace desktop {

// Generous: other builds may load the machine; nothing here waits unless it must.
constexpr int geduld = 30000;

inline xcb_connection_t *x11()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

inline xcb_window_t wurzel()
{
    return xcb_setup_roots_iterator(xcb_get_setup(x11())).data->root;
}

template<typename T>
std::unique_ptr<T, decltype(&std::free)> antwort(T *a)
{
    return {a, &std::free};
}

inline xcb_atom_t atom(const char *name)
{
    xcb_connection_t *c = x11();
    const auto a = antwort(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A message to the window manager about `fenster`, as EWMH has them.
inline void anFensterverwalter(xcb_window_t fenster, const char *art,
                               std::initializer_list<std::uint32_t> daten = {})
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = fenster;
    e.type = atom(art);
    std::copy(daten.begin(), daten.end(), e.data.data32);
    xcb_send_event(x11(), 0, wurzel(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
    xcb_flush(x11());
}

// The whole screen in device pixels.
inline QRect bildschirm()
{
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(x11())).data;
    return QRect(0, 0, s->width_in_pixels, s->height_in_pixels);
}

// The client area's top-left corner in device pixels.
inline QPoint geraeteplatz(const QWidget &w)
{
    xcb_connection_t *c = x11();
    const auto a = antwort(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(w.winId()), wurzel(), 0, 0), nullptr));
    return a ? QPoint(a->dst_x, a->dst_y) : QPoint();
}

// The window manager's frame around `w` in device pixels: the ancestor that is a child of
// the root window. A window without a frame yet gives its own rectangle.
inline QRect geraeterahmen(const QWidget &w)
{
    xcb_connection_t *c = x11();
    xcb_window_t fenster = static_cast<xcb_window_t>(w.winId());
    for (;;) {
        const auto baum = antwort(xcb_query_tree_reply(c, xcb_query_tree(c, fenster), nullptr));
        if (!baum || baum->parent == baum->root || baum->parent == XCB_WINDOW_NONE)
            break;
        fenster = baum->parent;
    }
    const auto g = antwort(xcb_get_geometry_reply(c, xcb_get_geometry(c, fenster), nullptr));
    if (!g)
        return {};
    return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
}

// Whether the window manager has put its frame around `w`.
inline bool gerahmt(const QWidget &w)
{
    xcb_connection_t *c = x11();
    const auto baum =
        antwort(xcb_query_tree_reply(c, xcb_query_tree(c, static_cast<xcb_window_t>(w.winId())), nullptr));
    return baum && baum->parent != baum->root && baum->parent != XCB_WINDOW_NONE;
}

// Asks the window manager to move `w` so that its client area starts at `platz` (device
// pixels), as a drag of the title bar would, and waits until it and Qt know it.
inline bool verschieben(QWidget &w, QPoint platz)
{
    // Static gravity: the position is the client area's; x and y given; from a pager, as a
    // user's own move.
    anFensterverwalter(static_cast<xcb_window_t>(w.winId()), "_NET_MOVERESIZE_WINDOW",
                       {XCB_GRAVITY_STATIC | (1u << 8) | (1u << 9) | (2u << 12),
                        static_cast<std::uint32_t>(platz.x()), static_cast<std::uint32_t>(platz.y())});
    const QPoint logisch = (QPointF(platz) / w.devicePixelRatioF()).toPoint();
    return QTest::qWaitFor([&] { return geraeteplatz(w) == platz && w.geometry().topLeft() == logisch; },
                           geduld);
}

// One round trip through the window manager: it takes requests in turn, so once it has
// answered, it has dealt with every move and show the program asked for before. It is asked
// for the frame it would give a window of the test's own that is never shown.
inline bool fensterverwalterFertig()
{
    xcb_connection_t *c = x11();
    static const xcb_window_t probe = [c] {
        const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_window_t w = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, s->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, 0, nullptr);
        return w;
    }();
    static const xcb_atom_t rahmen = atom("_NET_FRAME_EXTENTS");
    xcb_delete_property(c, probe, rahmen);
    anFensterverwalter(probe, "_NET_REQUEST_FRAME_EXTENTS");
    const QDeadlineTimer frist(geduld);
    while (!frist.hasExpired()) {
        const auto r = antwort(xcb_get_property_reply(
            c, xcb_get_property(c, 0, probe, rahmen, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        if (r && xcb_get_property_value_length(r.get()) == 16)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Waits until `w` is on the screen with its frame and stays where it is: the program may put
// a window right once it shows, so until a round trip through the window manager in a row
// twice leaves the window as it was, and Qt knows the place too.
inline bool ruhig(QWidget &w)
{
    if (!QTest::qWaitForWindowExposed(&w, geduld))
        return false;
    const QDeadlineTimer frist(geduld);
    for (int ruhe = 0; ruhe < 2;) {
        if (frist.hasExpired())
            return false;
        // What the program does once it is shown, it asks for now.
        QTest::qWait(1);
        const QRect vorher = geraeterahmen(w);
        const QPoint platzVorher = geraeteplatz(w);
        if (!fensterverwalterFertig())
            return false;
        ruhe = gerahmt(w) && geraeterahmen(w) == vorher && geraeteplatz(w) == platzVorher ? ruhe + 1 : 0;
    }
    const QPoint logisch = (QPointF(geraeteplatz(w)) / w.devicePixelRatioF()).toPoint();
    return QTest::qWaitFor([&] { return w.geometry().topLeft() == logisch; }, geduld);
}

// The one visible window of the program, or none when there are two or none.
inline QWidget *sichtbaresFenster()
{
    QWidget *gefunden = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            if (gefunden)
                return nullptr;
            gefunden = w;
        }
    }
    return gefunden;
}

}  // namespace desktop
