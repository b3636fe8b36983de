// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QWidget>
#include <QtGlobal>

// The control of `window` with the object name `name` (its name in the layout, "Befehl11");
// a name no control has ends the test at once.
template<typename T>
T &namedChild(const QWidget &window, const QString &name)
{
    T *child = window.findChild<T *>(name);
    if (!child)
        qFatal("%s has no %s named %s", qPrintable(window.windowTitle()), T::staticMetaObject.className(),
               qPrintable(name));
    return *child;
}
