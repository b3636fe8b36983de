// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QString>

class Anwendung;
class MessageBoxes;
class SingleInstance;

// A later start's answer: the visible window comes to the front, the main window where
// none is shown; asked for another zoom, a message box says that Uhr runs already.
void erneuteStartsZeigen(SingleInstance &instanz, Anwendung &anwendung, MessageBoxes &meldungen,
                         double eigenerZoom);

// For the later start's standard error when its zoom differs from the running program's.
QString laeuftSchonZeile();
