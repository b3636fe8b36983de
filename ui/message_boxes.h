// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <string>
#include <utility>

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

// Shows message boxes and returns the button pressed. Tests record and answer instead.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Blocks until the box is closed. Closing a box without a button answers No where
    // it asks Yes or No, otherwise OK.
    virtual MessageBox::Answer show(const MessageBox &box) = 0;
};

// Real Qt message boxes, modal over the program's visible window, with German buttons.
class QtMessageBoxes : public MessageBoxes {
public:
    MessageBox::Answer show(const MessageBox &box) override;
};
