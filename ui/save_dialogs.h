// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <optional>
#include <string>

// What a save dialog is asked, in UTF-8: its title, the folder it opens in and the name
// it proposes there, and the kind of file ("PDF-Dokumente", "pdf").
struct SaveQuestion {
    std::string title;
    std::string folder;
    std::string fileName;
    std::string kindName;
    std::string suffix;
};

// Asks where to save a file. Tests answer instead.
class SaveDialogs {
public:
    virtual ~SaveDialogs() = default;
    // Blocks until the dialog is closed: the path chosen, or nothing when it was cancelled.
    // A file that is there already is chosen only after the dialog asked to replace it; a
    // name typed without the suffix gets it; a name is taken whole, double quotes included.
    virtual std::optional<std::string> ask(const SaveQuestion &question) = 0;
};

// Qt's own save dialog, the same on every desktop (no desktop's native one), modal over
// the program's visible window; its texts are German where Qt's German translation is
// loaded.
class QtSaveDialogs : public SaveDialogs {
public:
    std::optional<std::string> ask(const SaveQuestion &question) override;
};

// The user's documents folder, or the home folder where there is none.
std::string documentsFolder();
