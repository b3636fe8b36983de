// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "clock/ziehweg.h"

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>

class PictureArea;
class Uhr;

// The hands of a clock dragged on its picture with the mouse, a finger or a pen: a press
// on or near a hand takes hold of it, and every move that means another minute or hour
// hands the clock on as that many clicks of its buttons would. Touch and pen reach the
// picture as the mouse events Qt makes of them, so only the first finger drags. A press
// and release without a drag stays a click of the picture.
class Zeigergriff : public QObject {
    Q_OBJECT
public:
    // `zeigen` shows the clock at a new position and tells the screen, as a button does.
    Zeigergriff(PictureArea &bild, const Uhr &uhr, std::function<void(Zeigerstand)> zeigen);

    // Whether a hand is held now.
    bool haelt() const { return m_griff != Griff::keiner; }

    // How near to its line a press takes hold of a hand, in logical pixels.
    static constexpr double reichweite = 12;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Griff unter(QPointF position) const;
    void fuehren(QPointF position);
    // The hand let go; the cursor as over `position`.
    void loslassen(QPointF position);
    // The open hand where `position` is over a hand, else the picture's own cursor.
    void zeigerZeigen(QPointF position);
    // The open or closed hand, or none: the picture's own cursor again.
    void handZeigen(std::optional<Qt::CursorShape> hand);

    PictureArea &m_bild;
    const Uhr &m_uhr;
    std::function<void(Zeigerstand)> m_zeigen;
    Griff m_griff = Griff::keiner;
    QPointF m_druck;
    // The pointer has moved farther than a click may since the press.
    bool m_gezogen = false;
    // The hand shown, and the picture's own cursor it took the place of.
    std::optional<Qt::CursorShape> m_hand;
    bool m_eigenerZeiger = false;
    Qt::CursorShape m_ruhe = Qt::ArrowCursor;
};
