// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/save_dialogs.h"

#include "ui/program_window.h"
#include "ui/text.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

std::optional<std::string> QtSaveDialogs::ask(const SaveQuestion &question)
{
    QFileDialog dialog(visibleProgramWindow(), fromUtf8(question.title), fromUtf8(question.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString suffix = fromUtf8(question.suffix);
    dialog.setNameFilter(fromUtf8(question.kindName) + QStringLiteral(" (*.") + suffix + QLatin1Char(')'));
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(fromUtf8(question.fileName));
    // Names only: sizes, types and dates come in the system's language, not Qt's.
    dialog.setViewMode(QFileDialog::List);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::string documentsFolder()
{
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty() && QDir(dokumente).exists())
        return dokumente.toStdString();
    return QDir::homePath().toStdString();
}
