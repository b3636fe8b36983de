// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/fensterplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#ifdef UHR_XCB
#include <xcb/xcb.h>
#endif

namespace {

QMargins zwischen(const QRect &innen, const QRect &aussen)
{
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// The frame last seen around one of the program's windows, in logical and in device pixels.
QMargins gemerkterRahmen;
QMargins gemerkterGeraeterahmen;

QScreen *bildschirmBei(const QWidget &w, const QRect &wo)
{
    if (QScreen *s = QGuiApplication::screenAt(wo.center()))
        return s;
    if (QScreen *s = w.screen())
        return s;
    return QGuiApplication::primaryScreen();
}

#ifdef UHR_XCB
// On X11 windows stand on device pixels, of which logical coordinates at a fractional scale
// name only some: there the places are worked out in device pixels.
struct X11 {
    xcb_connection_t *verbindung;
    xcb_window_t wurzel;
    QRect bildschirm;
};

std::optional<X11> x11()
{
    const auto *x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x || !x->connection())
        return std::nullopt;
    const xcb_screen_t *s = xcb_setup_roots_iterator(xcb_get_setup(x->connection())).data;
    return X11{x->connection(), s->root, QRect(0, 0, s->width_in_pixels, s->height_in_pixels)};
}

template<typename T>
std::unique_ptr<T, decltype(&std::free)> antwort(T *a)
{
    return {a, &std::free};
}

// The client area's top-left corner on the screen.
std::optional<QPoint> geraeteplatz(const X11 &x, const QWidget &w)
{
    if (!w.internalWinId())
        return std::nullopt;
    const auto a = antwort(xcb_translate_coordinates_reply(
        x.verbindung,
        xcb_translate_coordinates(x.verbindung, static_cast<xcb_window_t>(w.internalWinId()), x.wurzel, 0, 0),
        nullptr));
    if (!a)
        return std::nullopt;
    return QPoint(a->dst_x, a->dst_y);
}

// The frame around a shown window: the window manager's window that holds it, a child of
// the root window.
std::optional<QMargins> geraeterahmen(const X11 &x, const QWidget &w)
{
    const std::optional<QPoint> platz = geraeteplatz(x, w);
    if (!platz)
        return std::nullopt;
    xcb_window_t fenster = static_cast<xcb_window_t>(w.internalWinId());
    const xcb_window_t client = fenster;
    for (;;) {
        const auto baum = antwort(xcb_query_tree_reply(x.verbindung, xcb_query_tree(x.verbindung, fenster), nullptr));
        if (!baum)
            return std::nullopt;
        if (baum->parent == baum->root || baum->parent == XCB_WINDOW_NONE)
            break;
        fenster = baum->parent;
    }
    if (fenster == client)
        return std::nullopt;
    const auto aussen = antwort(xcb_get_geometry_reply(x.verbindung, xcb_get_geometry(x.verbindung, fenster), nullptr));
    const auto innen = antwort(xcb_get_geometry_reply(x.verbindung, xcb_get_geometry(x.verbindung, client), nullptr));
    if (!aussen || !innen)
        return std::nullopt;
    const int rand = aussen->border_width;
    return zwischen(QRect(*platz, QSize(innen->width, innen->height)),
                    QRect(aussen->x, aussen->y, aussen->width + 2 * rand, aussen->height + 2 * rand));
}

// The available area of `s` in device pixels. Logical and device pixels share the screen's
// origin; rounding may add a pixel at the far edges, which the X screen's own size takes back.
QRect geraetebereich(const X11 &x, const QScreen &s)
{
    const qreal f = s.devicePixelRatio();
    const QPoint ursprung = s.geometry().topLeft();
    const QRect l = s.availableGeometry();
    const QPoint oben = ursprung + (QPointF(l.topLeft() - ursprung) * f).toPoint();
    const QPoint unten = ursprung + (QPointF(l.bottomRight() + QPoint(1, 1) - ursprung) * f).toPoint();
    return QRect(oben, unten - QPoint(1, 1)).intersected(x.bildschirm);
}

xcb_atom_t atom(const X11 &x, xcb_intern_atom_cookie_t k)
{
    const auto a = antwort(xcb_intern_atom_reply(x.verbindung, k, nullptr));
    return a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_intern_atom_cookie_t atomFragen(const X11 &x, const char *name)
{
    return xcb_intern_atom(x.verbindung, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
}

xcb_get_property_cookie_t eigenschaftFragen(const X11 &x, xcb_window_t w, xcb_atom_t name, xcb_atom_t typ)
{
    return xcb_get_property(x.verbindung, 0, w, name, typ, 0, 1024);
}

// The values of a property of 32-bit values, empty where it is missing.
template<typename T>
std::vector<T> eigenschaftswerte(const X11 &x, xcb_get_property_cookie_t k)
{
    const auto r = antwort(xcb_get_property_reply(x.verbindung, k, nullptr));
    if (!r || r->format != 32)
        return {};
    const auto *anfang = static_cast<const T *>(xcb_get_property_value(r.get()));
    return std::vector<T>(anfang, anfang + xcb_get_property_value_length(r.get()) / 4);
}

// Whether a window manager runs that answers a question for a window's frame: its check
// window names itself (one left behind by a window manager that has gone does not), and it
// lists the question among those it answers.
bool rahmenErfragbar(const X11 &x, xcb_atom_t pruefung, xcb_atom_t unterstuetzt, xcb_atom_t anfrage)
{
    const xcb_get_property_cookie_t wmFrage = eigenschaftFragen(x, x.wurzel, pruefung, XCB_ATOM_WINDOW);
    const xcb_get_property_cookie_t listenFrage = eigenschaftFragen(x, x.wurzel, unterstuetzt, XCB_ATOM_ATOM);
    const std::vector<xcb_window_t> wm = eigenschaftswerte<xcb_window_t>(x, wmFrage);
    const std::vector<xcb_atom_t> liste = eigenschaftswerte<xcb_atom_t>(x, listenFrage);
    return wm.size() == 1
        && eigenschaftswerte<xcb_window_t>(x, eigenschaftFragen(x, wm[0], pruefung, XCB_ATOM_WINDOW)) == wm
        && std::find(liste.begin(), liste.end(), anfrage) != liste.end();
}

// A question to the window manager for the frame it will put around a window not yet shown
// (_NET_REQUEST_FRAME_EXTENTS); it answers on the window itself.
struct Rahmenfrage {
    xcb_window_t fenster;
    xcb_atom_t antwort;
    std::chrono::steady_clock::time_point gestellt;
};
std::optional<Rahmenfrage> offeneRahmenfrage;

void frageStellen(const X11 &x, xcb_window_t fenster)
{
    const xcb_intern_atom_cookie_t k[] = {
        atomFragen(x, "_NET_SUPPORTING_WM_CHECK"), atomFragen(x, "_NET_SUPPORTED"),
        atomFragen(x, "_NET_REQUEST_FRAME_EXTENTS"), atomFragen(x, "_NET_FRAME_EXTENTS")};
    const xcb_atom_t pruefung = atom(x, k[0]);
    const xcb_atom_t unterstuetzt = atom(x, k[1]);
    const xcb_atom_t anfrage = atom(x, k[2]);
    const xcb_atom_t rahmen = atom(x, k[3]);
    if (!pruefung || !unterstuetzt || !anfrage || !rahmen
        || !rahmenErfragbar(x, pruefung, unterstuetzt, anfrage))
        return;
    xcb_client_message_event_t frage{};
    frage.response_type = XCB_CLIENT_MESSAGE;
    frage.format = 32;
    frage.window = fenster;
    frage.type = anfrage;
    xcb_send_event(x.verbindung, 0, x.wurzel,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&frage));
    xcb_flush(x.verbindung);
    offeneRahmenfrage = Rahmenfrage{fenster, rahmen, std::chrono::steady_clock::now()};
}

// The window manager's answer to the question for `fenster`. It answers within a
// millisecond or two. Waiting for a busy one costs nothing the child sees: it takes the
// requests in turn and would show the window only after answering anyway. One that has not
// answered in three seconds may never do so; the frame is then learnt once the window shows.
std::optional<QMargins> angekuendigterRahmen(const X11 &x, xcb_window_t fenster)
{
    if (!offeneRahmenfrage || offeneRahmenfrage->fenster != fenster)
        frageStellen(x, fenster);
    if (!offeneRahmenfrage)
        return std::nullopt;
    const Rahmenfrage frage = *offeneRahmenfrage;
    offeneRahmenfrage.reset();
    do {
        // Left, right, top, bottom.
        const std::vector<std::uint32_t> m = eigenschaftswerte<std::uint32_t>(
            x, eigenschaftFragen(x, fenster, frage.antwort, XCB_ATOM_CARDINAL));
        if (m.size() == 4)
            return QMargins(static_cast<int>(m[0]), static_cast<int>(m[2]), static_cast<int>(m[1]),
                            static_cast<int>(m[3]));
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    } while (std::chrono::steady_clock::now() < frage.gestellt + std::chrono::seconds(3));
    return std::nullopt;
}

// A frame in device pixels as Qt gives it in logical ones.
QMargins logisch(const QMargins &g, qreal f)
{
    return {qRound(g.left() / f), qRound(g.top() / f), qRound(g.right() / f), qRound(g.bottom() / f)};
}

void geraeteplatzSetzen(const X11 &x, QWidget &w, QPoint p)
{
    const std::uint32_t werte[] = {static_cast<std::uint32_t>(p.x()), static_cast<std::uint32_t>(p.y())};
    xcb_configure_window(x.verbindung, static_cast<xcb_window_t>(w.winId()),
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, werte);
    xcb_flush(x.verbindung);
}
#endif

// Puts the client area of `fenster` at `platz`, moved into the screen. On X11 the place
// `vorbild`'s client area has on the X server gives it to the device pixel.
void setzen(QWidget &fenster, QPoint platz, const QWidget *vorbild)
{
    const QScreen *s = bildschirmBei(vorbild ? *vorbild : fenster, QRect(platz, fenster.size()));
    if (!s)
        return;
#ifdef UHR_XCB
    const std::optional<X11> x = x11();
    if (const std::optional<QPoint> genau = x && vorbild ? geraeteplatz(*x, *vorbild) : std::nullopt) {
        const qreal f = s->devicePixelRatio();
        // Qt makes a window's device size by rounding its logical size.
        const QSize groesse = (QSizeF(fenster.size()) * f).toSize();
        const QPoint ziel = clientImBereich(*genau, groesse, gemerkterGeraeterahmen, geraetebereich(*x, *s));
        const QPoint ursprung = s->geometry().topLeft();
        fenster.setGeometry(QRect(ursprung + (QPointF(ziel - ursprung) / f).toPoint(), fenster.size()));
        geraeteplatzSetzen(*x, fenster, ziel);
        return;
    }
#endif
    fenster.setGeometry(QRect(clientImBereich(platz, fenster.size(), gemerkterRahmen, s->availableGeometry()),
                              fenster.size()));
}

}  // namespace

QPoint clientImBereich(QPoint client, QSize groesse, const QMargins &rahmen, const QRect &bereich)
{
    QRect r = QRect(client, groesse).marginsAdded(rahmen);
    if (r.right() > bereich.right())
        r.moveRight(bereich.right());
    if (r.bottom() > bereich.bottom())
        r.moveBottom(bereich.bottom());
    if (r.left() < bereich.left())
        r.moveLeft(bereich.left());
    if (r.top() < bereich.top())
        r.moveTop(bereich.top());
    return r.topLeft() + QPoint(rahmen.left(), rahmen.top());
}

void rahmenMerken(const QWidget &fenster)
{
    if (!fenster.isVisible())
        return;
#ifdef UHR_XCB
    // The X server's frame: Qt learns of it only from events it may not have seen yet.
    if (const std::optional<X11> x = x11()) {
        if (const std::optional<QMargins> g = geraeterahmen(*x, fenster)) {
            gemerkterGeraeterahmen = *g;
            gemerkterRahmen = logisch(*g, fenster.devicePixelRatioF());
            return;
        }
    }
#endif
    const QMargins r = zwischen(fenster.geometry(), fenster.frameGeometry());
    if (!r.isNull())
        gemerkterRahmen = r;
}

void aufPlatzVon(QWidget &fenster, const QWidget &vorbild)
{
    setzen(fenster, vorbild.geometry().topLeft(), &vorbild);
}

void imBildschirmHalten(QWidget &fenster)
{
    setzen(fenster, fenster.geometry().topLeft(), &fenster);
}

QPoint startplatz(QSize groesse, int hoechste, const QMargins &rahmen, const QRect &bereich)
{
    QRect r(QPoint(), groesse);
    r.moveCenter(bereich.center());
    // The tallest screen with its frame centred; where only its client area fits, as high as
    // the title bar allows, so that it moves by no more than its frame.
    const int hoechster = std::max(hoechste, groesse.height());
    if (hoechster <= bereich.height())
        r.moveTop(bereich.top() + (bereich.height() - (rahmen.top() + hoechster + rahmen.bottom())) / 2 + rahmen.top());
    return clientImBereich(r.topLeft(), groesse, rahmen, bereich);
}

void rahmenErfragen(QWidget &fenster)
{
#ifdef UHR_XCB
    if (gemerkterGeraeterahmen.isNull())
        if (const std::optional<X11> x = x11())
            frageStellen(*x, static_cast<xcb_window_t>(fenster.winId()));
#else
    (void)fenster;
#endif
}

void aufStartplatz(QWidget &fenster, int hoechste)
{
#ifdef UHR_XCB
    // Placed with a frame it does not know, the window would show with its title bar off
    // the screen until the window manager has framed it and the place is put right.
    if (gemerkterGeraeterahmen.isNull())
        if (const std::optional<X11> x = x11())
            if (const std::optional<QMargins> g =
                    angekuendigterRahmen(*x, static_cast<xcb_window_t>(fenster.winId()))) {
                gemerkterGeraeterahmen = *g;
                gemerkterRahmen = logisch(*g, fenster.devicePixelRatioF());
            }
#endif
    if (const QScreen *s = bildschirmBei(fenster, fenster.geometry()))
        setzen(fenster, startplatz(fenster.size(), hoechste, gemerkterRahmen, s->availableGeometry()), nullptr);
}

void startplatzPruefen(QWidget &fenster, int hoechste)
{
    if (const QScreen *s = bildschirmBei(fenster, fenster.geometry())) {
        const QRect bereich = s->availableGeometry();
        // A pixel to spare all round: at a fractional scale the device pixels may round outwards.
        const QRect hoechster = QRect(fenster.geometry().topLeft(), QSize(fenster.width(), hoechste))
                                    .marginsAdded(gemerkterRahmen + QMargins(1, 1, 1, 1));
        if (hoechster.height() <= bereich.height() && !bereich.contains(hoechster)) {
            setzen(fenster, startplatz(fenster.size(), hoechste, gemerkterRahmen, bereich), nullptr);
            return;
        }
    }
    imBildschirmHalten(fenster);
}
