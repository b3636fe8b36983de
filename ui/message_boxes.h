// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A modal message box as the program asks for it. Texts are UTF-8; a line break
// inside `text` is the pair line feed, carriage return.
struct MessageBox {
    enum class Buttons { Ok, YesNo, SaveAsPdfOk };
    enum class Icon { None, Information, Stop };
    enum class Answer { Ok, Yes, No, SaveAsPdf };

    std::string title;
    std::string text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    Answer defaultButton = Answer::Ok;

    // OK with the information icon.
    static MessageBox info(std::string title, std::string text)
    {
        return {std::move(title), std::move(text), Buttons::Ok, Icon::Information, Answer::Ok};
    }
    // OK without an icon.
    static MessageBox plain(std::string title, std::string text)
    {
        return {std::move(title), std::move(text), Buttons::Ok, Icon::None, Answer::Ok};
    }
    // OK with the stop icon: something went wrong.
    static MessageBox stop(std::string title, std::string text)
    {
        return {std::move(title), std::move(text), Buttons::Ok, Icon::Stop, Answer::Ok};
    }
    // "Als PDF speichern" and OK with the information icon; OK is the one Enter and
    // Escape press.
    static MessageBox infoOfferingPdf(std::string title, std::string text)
    {
        return {std::move(title), std::move(text), Buttons::SaveAsPdfOk, Icon::Information, Answer::Ok};
    }
    // Yes and No, `defaultButton` the one Enter presses.
    static MessageBox question(std::string title, std::string text, Icon icon, Answer defaultButton)
    {
        return {std::move(title), std::move(text), Buttons::YesNo, icon, defaultButton};
    }
};

// A modal question that is answered by choosing one of a list: its items in UTF-8, the
// one chosen when it opens, if any, OK and "Abbrechen".
struct ChoiceBox {
    std::string title;
    std::string text;
    std::vector<std::string> items;
    std::optional<std::size_t> preselected;
};

// Shows message boxes and returns the button pressed. Tests record and answer instead.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Blocks until the box is closed. Closing a box without a button answers No where
    // it asks Yes or No, otherwise OK.
    virtual MessageBox::Answer show(const MessageBox &box) = 0;
    // Blocks until the box is closed: the item chosen, or nothing where it was cancelled
    // ("Abbrechen", Escape, the frame's close). OK takes only an item chosen. Boxes that
    // are not asked otherwise answer as OK would at once: the preselected item, if any.
    virtual std::optional<std::size_t> choose(const ChoiceBox &box);
};

// Real Qt message boxes, modal over the program's visible window, with German buttons.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageBox::Answer show(const MessageBox &box) override;
    std::optional<std::size_t> choose(const ChoiceBox &box) override;
};
