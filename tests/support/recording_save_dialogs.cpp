// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/recording_save_dialogs.h"

std::optional<std::string> RecordingSaveDialogs::ask(const SaveQuestion &question)
{
    // Recorded before the script is looked at, so a question that finds no answer left still
    // counts in asked().
    m_asked.push_back(question);
    if (m_answers.empty())
        return std::nullopt;
    std::optional<std::string> path = std::move(m_answers.front());
    m_answers.pop_front();
    return path;
}
