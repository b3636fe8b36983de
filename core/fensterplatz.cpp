// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/fensterplatz.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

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
    const QMargins r = zwischen(fenster.geometry(), fenster.frameGeometry());
    if (!r.isNull())
        gemerkterRahmen = r;
#ifdef UHR_XCB
    if (const std::optional<X11> x = x11())
        if (const std::optional<QMargins> g = geraeterahmen(*x, fenster))
            gemerkterGeraeterahmen = *g;
#endif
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

void aufStartplatz(QWidget &fenster, int hoechste)
{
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
