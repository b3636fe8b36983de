#include "ui/scroll_bar.h"

#include "ui/units.h"

HScrollBar::HScrollBar(QWidget *parent, int maximum, int left, int top, int width, int height)
    : QScrollBar(Qt::Horizontal, parent)
{
    setGeometry(twipRect(left, top, width, height));
    setRange(0, maximum);
    setSingleStep(1);
    setPageStep(1);
    // Qt's own menu here would be English.
    setContextMenuPolicy(Qt::NoContextMenu);
}
