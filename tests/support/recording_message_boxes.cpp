// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/recording_message_boxes.h"

MessageBox::Answer RecordingMessageBoxes::show(const MessageBox &box)
{
    m_shown.push_back(box);
    if (onShow)
        onShow(box);
    if (!m_answers.empty()) {
        const MessageBox::Answer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    return box.buttons == MessageBox::Buttons::Ok ? MessageBox::Answer::Ok : MessageBox::Answer::No;
}
