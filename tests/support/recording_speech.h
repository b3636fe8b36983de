// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/speech.h"

#include <string>
#include <vector>

// Records every sentence that would be said, in order, and says nothing.
class RecordingSpeech : public Speech {
public:
    void say(const std::string &text) override { m_gesagt.push_back(text); }

    const std::vector<std::string> &gesagt() const { return m_gesagt; }
    std::size_t count() const { return m_gesagt.size(); }
    const std::string &last() const { return m_gesagt.back(); }
    void clear() { m_gesagt.clear(); }

private:
    std::vector<std::string> m_gesagt;
};
