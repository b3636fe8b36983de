// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the dialog for a set of documents asks, in UTF-8, and what it starts with: how
// many, which kind, and the set's number, each a row with its label; then the buttons
// for the two things to do with the set and the one that cancels.
struct ClassSetQuestion {
    std::string title;
    std::string countLabel;
    int minCount = 1;
    int maxCount = 1;
    int count = 1;
    std::string kindLabel;
    std::vector<std::string> kinds;
    std::size_t kind = 0;
    std::string numberLabel;
    int minNumber = 0;
    int maxNumber = 0;
    int number = 0;
    std::string saveButton;
    std::string printButton;
    std::string cancelButton;
};

// What the dialog was answered: which button, and the rows as they stood.
struct ClassSetAnswer {
    enum class Action { Save, Print };
    Action action = Action::Save;
    int count = 0;
    std::size_t kind = 0;
    int number = 0;
};

// Asks what set to make. Tests answer instead.
class ClassSetDialogs {
public:
    virtual ~ClassSetDialogs() = default;
    // Blocks until the dialog is closed: the answer, or nothing where it was cancelled
    // (its cancel button, Escape or the frame's close).
    virtual std::optional<ClassSetAnswer> ask(const ClassSetQuestion &question) = 0;
};

// A Qt dialog, modal over the program's visible window: two number fields held to their
// limits and a choice of kinds, tab order from top to bottom.
class QtClassSetDialogs : public ClassSetDialogs {
public:
    std::optional<ClassSetAnswer> ask(const ClassSetQuestion &question) override;
};
