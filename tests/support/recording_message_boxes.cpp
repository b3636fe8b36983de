// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/recording_message_boxes.h"

// Both methods record the box first, then use up the oldest scripted reply, each from its own
// queue, before falling back.
MessageBox::Answer RecordingMessageBoxes::show(const MessageBox &box)
{
    m_shown.push_back(box);
    // Runs before the queue is read, so onShow can still script the answer to this very box.
    if (onShow)
        onShow(box);
    if (!m_answers.empty()) {
        const MessageBox::Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    return box.buttons == MessageBox::Buttons::Ok ? MessageBox::Answer::Ok : MessageBox::Answer::No;
}

std::optional<std::size_t> RecordingMessageBoxes::choose(const ChoiceBox &box)
{
    m_choicesShown.push_back(box);
    if (!m_choices.empty()) {
        const std::optional<std::size_t> c = m_choices.front();
        m_choices.pop_front();
        return c;
    }
    return MessageBoxes::choose(box);
}
