// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/locale_paper.h"

#include <cstdint>

#include <langinfo.h>

QPageSize localePaper()
{
    // glibc gives the locale's paper in millimetres as the item's value itself.
    const auto word = [](nl_item item) {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo(item)));
    };
    const unsigned height = word(_NL_PAPER_HEIGHT);
    const unsigned width = word(_NL_PAPER_WIDTH);
    return width == 216 && height == 279 ? QPageSize(QPageSize::Letter) : QPageSize(QPageSize::A4);
}
