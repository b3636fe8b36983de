// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/message_boxes.h"

#include <deque>
#include <functional>
#include <vector>

// Records every box and answers as told: scripted answers first, then Ok for OK boxes
// and No for Yes/No boxes. `onShow` runs while the box is "open", as a real modal box
// would block there.
class RecordingMessageBoxes : public MessageBoxes {
public:
    MessageBox::Answer show(const MessageBox &box) override;
    // Scripted choices first (nothing for "Abbrechen"), then the preselected item.
    std::optional<std::size_t> choose(const ChoiceBox &box) override;
    void choice(std::optional<std::size_t> c) { m_choices.push_back(c); }
    const std::vector<ChoiceBox> &choicesShown() const { return m_choicesShown; }

    void answer(MessageBox::Answer a) { m_answers.push_back(a); }

    const std::vector<MessageBox> &shown() const { return m_shown; }
    std::size_t count() const { return m_shown.size(); }
    const MessageBox &last() const { return m_shown.back(); }
    void clear() { m_shown.clear(); }

    std::function<void(const MessageBox &)> onShow;

private:
    std::deque<MessageBox::Answer> m_answers;
    std::vector<MessageBox> m_shown;
    std::deque<std::optional<std::size_t>> m_choices;
    std::vector<ChoiceBox> m_choicesShown;
};
