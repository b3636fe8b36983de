// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/class_set_dialog.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Records every question and answers as told, then "Abbrechen". An answer may be given
// whole, or as a button pressed on the rows as the dialog proposed them, changed by `aendern`.
class RecordingClassSetDialogs : public ClassSetDialogs {
public:
    std::optional<ClassSetAnswer> ask(const ClassSetQuestion &question) override;

    void answer(std::optional<ClassSetAnswer> a);
    void press(ClassSetAnswer::Action action, std::function<void(ClassSetAnswer &)> aendern = {});

    const std::vector<ClassSetQuestion> &asked() const { return m_asked; }
    std::size_t count() const { return m_asked.size(); }

private:
    std::deque<std::function<std::optional<ClassSetAnswer>(const ClassSetQuestion &)>> m_answers;
    std::vector<ClassSetQuestion> m_asked;
};
