// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "clock/zeigergriff.h"

#include "clock/uhr.h"
#include "ui/picture_area.h"
#include "ui/units.h"

#include <QApplication>
#include <QMouseEvent>

namespace {
Ort ortIn(const PictureArea &bild, QPointF position)
{
    const QPointF t = bild.twipsAt(position);
    return {t.x(), t.y()};
}
}  // namespace

Zeigergriff::Zeigergriff(PictureArea &bild, const Uhr &uhr, std::function<void(Zeigerstand)> zeigen)
    : m_bild(bild)
    , m_uhr(uhr)
    , m_zeigen(std::move(zeigen))
{
    // The open hand over a hand needs the moves without a button too.
    bild.setMouseTracking(true);
    bild.installEventFilter(this);
}

// Stand and geometry are read afresh on each call, so a clock turned by its buttons is grabbed
// where its hands now are.
Griff Zeigergriff::unter(QPointF position) const
{
    return griff(m_uhr.geometrie(), m_uhr.stand(), ortIn(m_bild, position), twips(reichweite));
}

bool Zeigergriff::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_bild)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends the second press of a quick pair as a double click in place of a press; without
    // this case that press would take hold of no hand.
    case QEvent::MouseButtonDblClick: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton || haelt())
            return false;
        m_griff = unter(e->position());
        if (!haelt())
            return false;
        m_druck = e->position();
        m_gezogen = false;
        handZeigen(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (!haelt()) {
            if (e->buttons() == Qt::NoButton)
                zeigerZeigen(e->position());
            return false;
        }
        // A release that never came (the grab taken by another window) ends the drag.
        if (!(e->buttons() & Qt::LeftButton)) {
            loslassen(e->position());
            return false;
        }
        fuehren(e->position());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *e = static_cast<QMouseEvent *>(event);
        if (e->button() != Qt::LeftButton || !haelt())
            return false;
        // loslassen clears m_gezogen, so the value to return is kept first.
        const bool gezogen = m_gezogen;
        loslassen(e->position());
        // A drag is no click: the main clock says nothing after it.
        return gezogen;
    }
    case QEvent::Hide:
        // A point outside the picture's rectangle: zeigerZeigen finds no hand there and gives the
        // picture its own cursor back.
        if (haelt())
            loslassen(QPointF(-1, -1));
        return false;
    default:
        return false;
    }
}

void Zeigergriff::fuehren(QPointF position)
{
    if (!m_gezogen) {
        // Once this distance is passed the flag stays set until the release, so a drag back to the
        // place of the press still moves the hand.
        if ((position - m_druck).manhattanLength() < QApplication::startDragDistance())
            return;
        m_gezogen = true;
    }
    // The way is counted from where the clock stands now, not from the press: from minute 0 to a
    // pointer at 59 it is one MinutePlus, and once the clock stands at 59 a further move there
    // gives anzahl 0 and no call.
    const Zeigerstand stand = m_uhr.stand();
    const Ziehweg weg = ziehweg(m_uhr.geometrie(), stand, m_griff, ortIn(m_bild, position));
    if (weg.anzahl > 0)
        m_zeigen(gegangen(stand, weg));
}

void Zeigergriff::loslassen(QPointF position)
{
    m_griff = Griff::keiner;
    m_gezogen = false;
    zeigerZeigen(position);
}

void Zeigergriff::zeigerZeigen(QPointF position)
{
    const bool ueberZeiger = m_bild.rect().contains(position.toPoint()) && unter(position) != Griff::keiner;
    handZeigen(ueberZeiger ? Qt::OpenHandCursor : std::optional<Qt::CursorShape>());
}

void Zeigergriff::handZeigen(std::optional<Qt::CursorShape> hand)
{
    // Hover moves come many a second: the cursor is set only when it changes.
    if (hand == m_hand)
        return;
    // Only the change from no hand to a hand saves the picture's cursor; saving again from open to
    // closed would keep the open hand as its own. WA_SetCursor tells a cursor set on the picture
    // from an inherited one.
    if (!m_hand) {
        m_eigenerZeiger = m_bild.testAttribute(Qt::WA_SetCursor);
        m_ruhe = m_bild.cursor().shape();
    }
    m_hand = hand;
    if (hand)
        m_bild.setCursor(*hand);
    else if (m_eigenerZeiger)
        m_bild.setCursor(m_ruhe);
    else
        m_bild.unsetCursor();
}
