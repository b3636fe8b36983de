// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/x11_window_system.h"

#ifdef UHR_XCB
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

namespace {

QMargins between(const QRect &inner, const QRect &outer)
{
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

template<typename T>
std::unique_ptr<T, decltype(&std::free)> reply(T *r)
{
    return {r, &std::free};
}

xcb_window_t windowOf(const QWidget &w)
{
    return static_cast<xcb_window_t>(w.internalWinId());
}

class X11WindowSystem : public WindowSystem {
public:
    X11WindowSystem(xcb_connection_t *connection, const xcb_screen_t &screen)
        : c(connection)
        , root(screen.root)
        , rootSize(0, 0, screen.width_in_pixels, screen.height_in_pixels)
    {
    }

    std::optional<QPoint> clientPlace(const QWidget &w) override
    {
        if (!w.internalWinId())
            return std::nullopt;
        const auto r = reply(xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, windowOf(w), root, 0, 0), nullptr));
        if (!r)
            return std::nullopt;
        return QPoint(r->dst_x, r->dst_y);
    }

    // The window manager's window that holds the client, a child of the root window.
    std::optional<QMargins> frame(const QWidget &w) override
    {
        const std::optional<QPoint> place = clientPlace(w);
        if (!place)
            return std::nullopt;
        const xcb_window_t client = windowOf(w);
        xcb_window_t window = client;
        for (;;) {
            const auto tree = reply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
            if (!tree)
                return std::nullopt;
            if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
                break;
            window = tree->parent;
        }
        if (window == client)
            return std::nullopt;
        const auto outer = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
        const auto inner = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, client), nullptr));
        if (!outer || !inner)
            return std::nullopt;
        const int border = outer->border_width;
        return between(QRect(*place, QSize(inner->width, inner->height)),
                       QRect(outer->x, outer->y, outer->width + 2 * border, outer->height + 2 * border));
    }

    // Logical and device pixels share the screen's origin; rounding may add a pixel at the
    // far edges, which the X screen's own size takes back.
    QRect availableArea(const QScreen &s) override
    {
        const qreal f = s.devicePixelRatio();
        const QPoint origin = s.geometry().topLeft();
        const QRect l = s.availableGeometry();
        const QPoint top = origin + (QPointF(l.topLeft() - origin) * f).toPoint();
        const QPoint bottom = origin + (QPointF(l.bottomRight() + QPoint(1, 1) - origin) * f).toPoint();
        return QRect(top, bottom - QPoint(1, 1)).intersected(rootSize);
    }

    void moveClient(QWidget &w, QPoint p) override
    {
        const std::uint32_t values[] = {static_cast<std::uint32_t>(p.x()), static_cast<std::uint32_t>(p.y())};
        xcb_configure_window(c, static_cast<xcb_window_t>(w.winId()),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
        xcb_flush(c);
    }

    void askForFrame(QWidget &w) override { askForFrame(static_cast<xcb_window_t>(w.winId())); }

    std::optional<QMargins> announcedFrame(QWidget &w) override
    {
        return announcedFrame(static_cast<xcb_window_t>(w.winId()));
    }

    // _NET_REQUEST_FRAME_EXTENTS; the window manager answers on the window itself.
    void askForFrame(xcb_window_t window)
    {
        const xcb_intern_atom_cookie_t k[] = {askAtom("_NET_SUPPORTING_WM_CHECK"), askAtom("_NET_SUPPORTED"),
                                              askAtom("_NET_REQUEST_FRAME_EXTENTS"),
                                              askAtom("_NET_FRAME_EXTENTS")};
        const xcb_atom_t check = atom(k[0]);
        const xcb_atom_t supported = atom(k[1]);
        const xcb_atom_t request = atom(k[2]);
        const xcb_atom_t extents = atom(k[3]);
        if (!check || !supported || !request || !extents || !frameAskable(check, supported, request))
            return;
        xcb_client_message_event_t question{};
        question.response_type = XCB_CLIENT_MESSAGE;
        question.format = 32;
        question.window = window;
        question.type = request;
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&question));
        xcb_flush(c);
        pending = FrameQuestion{window, extents, std::chrono::steady_clock::now()};
    }

    // It answers within a millisecond or two. Waiting for a busy one costs nothing the
    // child sees: it takes the requests in turn and would show the window only after
    // answering anyway. One that has not answered in three seconds may never do so; the
    // frame is then learnt once the window shows.
    std::optional<QMargins> announcedFrame(xcb_window_t window)
    {
        if (!pending || pending->window != window)
            askForFrame(window);
        if (!pending)
            return std::nullopt;
        const FrameQuestion question = *pending;
        pending.reset();
        do {
            // Left, right, top, bottom.
            const std::vector<std::uint32_t> m =
                values<std::uint32_t>(askProperty(window, question.answer, XCB_ATOM_CARDINAL));
            if (m.size() == 4)
                return QMargins(static_cast<int>(m[0]), static_cast<int>(m[2]), static_cast<int>(m[1]),
                                static_cast<int>(m[3]));
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        } while (std::chrono::steady_clock::now() < question.asked + std::chrono::seconds(3));
        return std::nullopt;
    }

    // One it is just taking, or a window without a window manager, takes a second map as
    // nothing.
    void mapAgainIfWithdrawn(QWidget &w) override
    {
        if (!w.internalWinId())
            return;
        const xcb_window_t window = windowOf(w);
        const xcb_atom_t wmState = atom(askAtom("WM_STATE"));
        if (!wmState)
            return;
        const auto state =
            reply(xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 1), nullptr));
        // ICCCM: 0 is withdrawn, 1 normal, 3 iconic; no WM_STATE at all is withdrawn too.
        const bool withdrawn = !state || xcb_get_property_value_length(state.get()) < 4
                            || *static_cast<const std::uint32_t *>(xcb_get_property_value(state.get())) == 0;
        if (withdrawn) {
            xcb_map_window(c, window);
            xcb_flush(c);
        }
    }

private:
    xcb_atom_t atom(xcb_intern_atom_cookie_t k)
    {
        const auto a = reply(xcb_intern_atom_reply(c, k, nullptr));
        return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    xcb_intern_atom_cookie_t askAtom(const char *name)
    {
        return xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    }

    xcb_get_property_cookie_t askProperty(xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
    {
        return xcb_get_property(c, 0, w, name, type, 0, 1024);
    }

    // The values of a property of 32-bit values, empty where it is missing.
    template<typename T>
    std::vector<T> values(xcb_get_property_cookie_t k)
    {
        const auto r = reply(xcb_get_property_reply(c, k, nullptr));
        if (!r || r->format != 32)
            return {};
        const auto *first = static_cast<const T *>(xcb_get_property_value(r.get()));
        return std::vector<T>(first, first + xcb_get_property_value_length(r.get()) / 4);
    }

    // Whether a window manager runs that answers a question for a window's frame: its check
    // window names itself (one left behind by a window manager that has gone does not), and
    // it lists the question among those it answers.
    bool frameAskable(xcb_atom_t check, xcb_atom_t supported, xcb_atom_t request)
    {
        const xcb_get_property_cookie_t wmQuestion = askProperty(root, check, XCB_ATOM_WINDOW);
        const xcb_get_property_cookie_t listQuestion = askProperty(root, supported, XCB_ATOM_ATOM);
        const std::vector<xcb_window_t> wm = values<xcb_window_t>(wmQuestion);
        const std::vector<xcb_atom_t> list = values<xcb_atom_t>(listQuestion);
        return wm.size() == 1 && values<xcb_window_t>(askProperty(wm[0], check, XCB_ATOM_WINDOW)) == wm
            && std::find(list.begin(), list.end(), request) != list.end();
    }

    struct FrameQuestion {
        xcb_window_t window;
        xcb_atom_t answer;
        std::chrono::steady_clock::time_point asked;
    };

    xcb_connection_t *c;
    xcb_window_t root;
    QRect rootSize;
    std::optional<FrameQuestion> pending;
};

std::unique_ptr<X11WindowSystem> onQtsConnection()
{
    const auto *x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x || !x->connection())
        return nullptr;
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(x->connection())).data;
    return std::make_unique<X11WindowSystem>(x->connection(), *s);
}

}  // namespace

std::unique_ptr<WindowSystem> x11WindowSystem()
{
    return onQtsConnection();
}

std::optional<QMargins> x11AnnouncedFrame(QWindow &window)
{
    const std::unique_ptr<X11WindowSystem> x = onQtsConnection();
    if (!x)
        return std::nullopt;
    return x->announcedFrame(static_cast<xcb_window_t>(window.winId()));
}

#else

std::unique_ptr<WindowSystem> x11WindowSystem()
{
    return nullptr;
}

std::optional<QMargins> x11AnnouncedFrame(QWindow &)
{
    return std::nullopt;
}

#endif
