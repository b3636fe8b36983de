// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/screen_window.h"

#include "ui/colours.h"
#include "ui/crisp_lines.h"
#include "ui/text.h"
#include "ui/units.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>

// Keeps a window at one size and redraws its background from stored rectangles and lines at each
// paint. The add calls convert twips to pixels at once, store the result and ask for a repaint, so
// they work before or after the window is shown. Showing, the frame's close control and outside
// destruction reach derived screens through virtual hooks; by default, closing and destruction
// both end in hiding.
ScreenWindow::ScreenWindow(const std::string &caption, int clientWidth, int clientHeight,
                           std::uint32_t background)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_clientSize(px(clientWidth), px(clientHeight))
{
    setCaption(caption);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(background));
    setPalette(p);
    setAutoFillBackground(true);
    restoreClientSize();
}

void ScreenWindow::setCaption(const std::string &caption)
{
    setWindowTitle(fromUtf8(caption));
}

void ScreenWindow::addRectangle(int left, int top, int width, int height, std::optional<std::uint32_t> fill,
                                std::uint32_t outline)
{
    m_shapes.push_back({twipRect(left, top, width, height), fill, outline});
    update();
}

void ScreenWindow::addLine(int x1, int y1, int x2, int y2, int width, std::uint32_t colour)
{
    m_lines.push_back({QLineF(pxF(x1), pxF(y1), pxF(x2), pxF(y2)), linePx(width), colour});
    update();
}

QPushButton *ScreenWindow::addButton(const std::string &caption, int left, int top, int width, int height,
                                     const QFont &font, const char *name)
{
    // The window is the button's Qt parent and deletes it, so the returned pointer is valid no
    // longer than the window.
    auto *button = new QPushButton(fromUtf8(caption), this);
    if (name)
        button->setObjectName(QLatin1String(name));
    button->setGeometry(twipRect(left, top, width, height));
    button->setFont(font);
    button->setAutoDefault(false);
    return button;
}

void ScreenWindow::restoreClientSize()
{
    setFixedSize(m_clientSize);
}

void ScreenWindow::nativeWindowDestroyed()
{
    if (!isVisible())
        return;
    // The hook runs before the signal, so listeners find the screen's own handling, by default
    // hiding, already done.
    destroyedWhileShown();
    emit destroyedElsewhere();
}

void ScreenWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    for (const Shape &s : m_shapes) {
        if (s.fill)
            fillCrisp(painter, s.rect, toQColor(*s.fill));
        // Drawn after the fill, which would otherwise paint over the outline.
        drawCrispOutline(painter, s.rect, 1, toQColor(s.outline));
    }
    // Lines come after all rectangles, so they lie on top whatever the order of the add calls.
    for (const Line &l : m_lines)
        drawCrispLine(painter, l.line, l.width, toQColor(l.colour));
}

void ScreenWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        activated();
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    // Only the frame's close control lands here (the program hides its windows);
    // each screen decides what that means.
    event->ignore();
    closeRequested();
}
