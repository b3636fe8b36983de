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

#include <cstdlib>
#include <memory>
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

// Asks the window manager to move `w` so that its client area starts at `platz` (device
// pixels), as a drag of the title bar would, and waits until it and Qt know it.
inline bool verschieben(QWidget &w, QPoint platz)
{
    xcb_connection_t *c = x11();
    xcb_intern_atom_cookie_t k = xcb_intern_atom(c, 0, 22, "_NET_MOVERESIZE_WINDOW");
    const auto atom = antwort(xcb_intern_atom_reply(c, k, nullptr));
    if (!atom)
        return false;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = static_cast<xcb_window_t>(w.winId());
    e.type = atom->atom;
    // Static gravity: the position is the client area's; x and y given; from a pager, as a
    // user's own move.
    e.data.data32[0] = XCB_GRAVITY_STATIC | (1u << 8) | (1u << 9) | (2u << 12);
    e.data.data32[1] = static_cast<std::uint32_t>(platz.x());
    e.data.data32[2] = static_cast<std::uint32_t>(platz.y());
    xcb_send_event(c, 0, wurzel(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&e));
    xcb_flush(c);
    const QPoint logisch = (QPointF(platz) / w.devicePixelRatioF()).toPoint();
    return QTest::qWaitFor([&] { return geraeteplatz(w) == platz && w.geometry().topLeft() == logisch; }, geduld);
}

// Waits until `w` is on the screen with its frame and stands still.
inline bool ruhig(QWidget &w)
{
    if (!QTest::qWaitForWindowExposed(&w, geduld))
        return false;
    if (!QTest::qWaitFor([&] { return geraeterahmen(w) != QRect(geraeteplatz(w), w.size()); }, geduld))
        return false;
    QRect vorher = geraeterahmen(w);
    QPoint platzVorher = geraeteplatz(w);
    const QDeadlineTimer frist(geduld);
    for (int ruhe = 0; ruhe < 3;) {
        if (frist.hasExpired())
            return false;
        QTest::qWait(50);
        const QRect r = geraeterahmen(w);
        const QPoint p = geraeteplatz(w);
        ruhe = (r == vorher && p == platzVorher) ? ruhe + 1 : 0;
        vorher = r;
        platzVorher = p;
    }
    return true;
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
