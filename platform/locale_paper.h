// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QPageSize>

// The paper of the user's locale, for a queue that names none: Letter where the locale's
// paper is 216 × 279 mm, A4 everywhere else.
QPageSize localePaper();
