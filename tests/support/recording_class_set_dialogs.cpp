// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/recording_class_set_dialogs.h"

#include <utility>

// Scripted replies wait as functions in one queue, filled by answer() and press(), and ask() runs
// the oldest on the question just recorded.
std::optional<ClassSetAnswer> RecordingClassSetDialogs::ask(const ClassSetQuestion &question)
{
    m_asked.push_back(question);
    if (m_answers.empty())
        return std::nullopt;
    // Moved out first, because pop_front() destroys the stored function.
    const auto a = std::move(m_answers.front());
    m_answers.pop_front();
    return a(question);
}

void RecordingClassSetDialogs::answer(std::optional<ClassSetAnswer> a)
{
    m_answers.push_back([a](const ClassSetQuestion &) { return a; });
}

void RecordingClassSetDialogs::press(ClassSetAnswer::Action action,
                                     std::function<void(ClassSetAnswer &)> aendern)
{
    m_answers.push_back([action, aendern = std::move(aendern)](const ClassSetQuestion &q) {
        // Built only when asked, so untouched fields keep this question's own values.
        ClassSetAnswer a{action, q.count, q.kind, q.number};
        if (aendern)
            aendern(a);
        return std::optional<ClassSetAnswer>(a);
    });
}
