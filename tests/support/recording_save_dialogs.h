// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/save_dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

// Records every question and answers as told: the scripted paths first (nothing for
// "Abbrechen"), then "Abbrechen".
class RecordingSaveDialogs : public SaveDialogs {
public:
    std::optional<std::string> ask(const SaveQuestion &question) override;

    void answer(std::optional<std::string> path) { m_answers.push_back(std::move(path)); }
    const std::vector<SaveQuestion> &asked() const { return m_asked; }
    std::size_t count() const { return m_asked.size(); }

private:
    std::deque<std::optional<std::string>> m_answers;
    std::vector<SaveQuestion> m_asked;
};
