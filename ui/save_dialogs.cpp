// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/save_dialogs.h"

#include "ui/program_window.h"
#include "ui/text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>

namespace {

// Qt's dialog reads double quotes as a list of names ("a.pdf" "b.pdf") and keeps the first:
// `Blatt "Uhr" Klasse 3a.pdf` would become Uhr.pdf without a word. A save has one name, so
// a name with quotes is taken whole, as typed.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The path chosen where the name typed held double quotes.
    std::optional<QString> typedWhole;

protected:
    void accept() override;
};

void SaveDialog::accept()
{
    auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    const QString typed = edit ? edit->text() : QString();
    if (!typed.contains(QLatin1Char('"'))) {
        QFileDialog::accept();
        return;
    }
    QFileInfo chosen(directory(), typed);
    if (chosen.isDir()) {
        setDirectory(chosen.absoluteFilePath());
        edit->clear();
        return;
    }
    if (chosen.suffix().isEmpty() && !defaultSuffix().isEmpty())
        chosen.setFile(chosen.filePath() + QLatin1Char('.') + defaultSuffix());
    // Asked as Qt's dialog asks, in Qt's own (German) words.
    if (chosen.exists()
        && QMessageBox::warning(
               this, windowTitle(),
               QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(chosen.fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    typedWhole = chosen.absoluteFilePath();
    QDialog::accept();
}

}  // namespace

std::optional<std::string> QtSaveDialogs::ask(const SaveQuestion &question)
{
    SaveDialog dialog(visibleProgramWindow(), fromUtf8(question.title), fromUtf8(question.folder));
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
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (dialog.typedWhole)
        return dialog.typedWhole->toStdString();
    if (dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst().toStdString();
}

std::string documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents.toStdString();
    return QDir::homePath().toStdString();
}
