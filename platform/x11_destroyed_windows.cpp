// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/x11_destroyed_windows.h"

#include "ui/screen_window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>

#ifdef UHR_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef UHR_XCB
// QWidget::destroy is protected; its pointer, taken through a class that makes it public,
// calls it on any widget.
struct NativeWindow : QWidget {
    using QWidget::destroy;
};

// Qt's window for `w` goes (the X server's went before; Qt's last requests for it fail
// unheard); QWidget::show makes a new one.
void forgetNativeWindow(QWidget &w)
{
    void (QWidget::*const destroy)(bool, bool) = &NativeWindow::destroy;
    (w.*destroy)(true, true);
}

void closeLost(QWidget &w)
{
    QPointer<QWidget> still(&w);
    if (auto *screen = qobject_cast<ScreenWindow *>(&w))
        screen->nativeWindowDestroyed();
    else if (auto *dialog = qobject_cast<QDialog *>(&w); dialog && dialog->isVisible())
        dialog->reject();
    if (!still)
        return;
    still->hide();
    forgetNativeWindow(*still);
}

class Watch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Watch(QObject *parent)
        : QObject(parent)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int kind = event->response_type & ~0x80;
        // An error: Qt speaking to a window that is gone.
        if (kind == 0)
            return m_gone.contains(static_cast<const xcb_generic_error_t *>(message)->resource_id);
        if (kind != XCB_DESTROY_NOTIFY)
            return false;
        const xcb_window_t id = static_cast<const xcb_destroy_notify_event_t *>(message)->window;
        // Windows that Qt destroys itself belong to no widget by the time the news comes.
        QWidget *lost = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->internalWinId() == id)
                lost = w;
        if (!lost)
            return false;
        m_gone.insert(id);
        // Not inside Qt's handling of its events: once it is done with them.
        QMetaObject::invokeMethod(
            this,
            [w = QPointer<QWidget>(lost)] {
                if (w)
                    closeLost(*w);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QSet<xcb_window_t> m_gone;
};
#endif

}  // namespace

void watchForDestroyedWindows()
{
#ifdef UHR_XCB
    static QPointer<Watch> watch;
    if (!watch && QCoreApplication::instance())
        watch = new Watch(QCoreApplication::instance());
#endif
}
