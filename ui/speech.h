// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>

// Says a sentence aloud. The program speaks through the desktop's speech engine; tests
// record instead.
class Speech {
public:
    virtual ~Speech() = default;
    // `text` is UTF-8. Returns at once; a new sentence cuts off the one still being said.
    virtual void say(const std::string &text) = 0;
};
