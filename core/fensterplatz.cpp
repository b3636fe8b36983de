// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "core/fensterplatz.h"

#include "ui/window_system.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

QMargins zwischen(const QRect &innen, const QRect &aussen)
{
    return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
            aussen.bottom() - innen.bottom()};
}

// The frame last seen around one of the program's windows, in logical and in device pixels.
QMargins gemerkterRahmen;
QMargins gemerkterGeraeterahmen;

// Where a window's client area stood in device pixels when the program hid it; gone once the
// window is placed again.
constexpr char gemerkterPlatz[] = "uhrGeraeteplatz";

// Where the client area of `w` stands in device pixels: for a hidden window, where it stood
// when the program hid it.
std::optional<QPoint> geraeteplatz(WindowSystem &x, const QWidget &w)
{
    const QVariant gemerkt = w.property(gemerkterPlatz);
    if (gemerkt.isValid())
        return gemerkt.toPoint();
    return x.clientPlace(w);
}

QScreen *bildschirmBei(const QWidget &w, const QRect &wo)
{
    if (QScreen *s = QGuiApplication::screenAt(wo.center()))
        return s;
    if (QScreen *s = w.screen())
        return s;
    return QGuiApplication::primaryScreen();
}

// A frame in device pixels as Qt gives it in logical ones.
QMargins logisch(const QMargins &g, qreal f)
{
    return {qRound(g.left() / f), qRound(g.top() / f), qRound(g.right() / f), qRound(g.bottom() / f)};
}

// Puts the client area of `fenster` at `platz`, moved into the screen. Where the windowing
// system knows them, the place `vorbild`'s client area has in device pixels gives it to
// the device pixel.
void setzen(QWidget &fenster, QPoint platz, const QWidget *vorbild)
{
    const QScreen *s = bildschirmBei(vorbild ? *vorbild : fenster, QRect(platz, fenster.size()));
    if (!s)
        return;
    WindowSystem *const x = windowSystem();
    const std::optional<QPoint> genau = x && vorbild ? geraeteplatz(*x, *vorbild) : std::nullopt;
    // From here on the window is where it is put now.
    fenster.setProperty(gemerkterPlatz, QVariant());
    if (genau) {
        const qreal f = s->devicePixelRatio();
        // Qt makes a window's device size by rounding its logical size.
        const QSize groesse = (QSizeF(fenster.size()) * f).toSize();
        const QPoint ziel = clientImBereich(*genau, groesse, gemerkterGeraeterahmen, x->availableArea(*s));
        const QPoint ursprung = s->geometry().topLeft();
        fenster.setGeometry(QRect(ursprung + (QPointF(ziel - ursprung) / f).toPoint(), fenster.size()));
        x->moveClient(fenster, ziel);
        return;
    }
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
    // The X server's frame: Qt learns of it only from events it may not have seen yet.
    if (WindowSystem *const x = windowSystem()) {
        if (const std::optional<QMargins> g = x->frame(fenster)) {
            gemerkterGeraeterahmen = *g;
            gemerkterRahmen = logisch(*g, fenster.devicePixelRatioF());
            return;
        }
    }
    const QMargins r = zwischen(fenster.geometry(), fenster.frameGeometry());
    if (!r.isNull())
        gemerkterRahmen = r;
}

void lageMerken(QWidget &fenster)
{
    if (!fenster.isVisible())
        return;
    rahmenMerken(fenster);
    WindowSystem *const x = windowSystem();
    const std::optional<QPoint> platz = x ? x->clientPlace(fenster) : std::nullopt;
    fenster.setProperty(gemerkterPlatz, platz ? QVariant(*platz) : QVariant());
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
        r.moveTop(bereich.top() + (bereich.height() - (rahmen.top() + hoechster + rahmen.bottom())) / 2
                  + rahmen.top());
    return clientImBereich(r.topLeft(), groesse, rahmen, bereich);
}

void rahmenErfragen(QWidget &fenster)
{
    if (gemerkterGeraeterahmen.isNull())
        if (WindowSystem *const x = windowSystem())
            x->askForFrame(fenster);
}

void aufStartplatz(QWidget &fenster, int hoechste)
{
    // Placed with a frame it does not know, the window would show with its title bar off
    // the screen until the window manager has framed it and the place is put right.
    if (gemerkterGeraeterahmen.isNull())
        if (WindowSystem *const x = windowSystem())
            if (const std::optional<QMargins> g = x->announcedFrame(fenster)) {
                gemerkterGeraeterahmen = *g;
                gemerkterRahmen = logisch(*g, fenster.devicePixelRatioF());
            }
    if (const QScreen *s = bildschirmBei(fenster, fenster.geometry()))
        setzen(fenster, startplatz(fenster.size(), hoechste, gemerkterRahmen, s->availableGeometry()),
               nullptr);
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
