// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "exercises/uhrlesen.h"

#include "core/zahltext.h"

Stundenzeile stundenzeile(int position)
{
    return {zweistellig(position), zahltext(position + 12)};
}
