// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/message_boxes.h"

#include "ui/program_window.h"
#include "ui/text.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon qtIcon(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Stop:
        return QMessageBox::Critical;
    case MessageBox::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// QMessageBox sizes itself to its text alone; a short text under a long title
// ("VEK-Uhr: Arbeitsblatt") would leave the title cut off in the frame.
void keepTitleReadable(QMessageBox &dialog)
{
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle());
    // Room for the frame's own buttons and icon at both ends.
    const int wanted = titleWidth + 160;
    if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
        grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

MessageBox::Answer QtMessageBoxes::show(const MessageBox &box)
{
    QMessageBox dialog(visibleProgramWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    // A message box has a title and a close control, nothing to minimise or maximise.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(fromUtf8(box.title));
    dialog.setTextFormat(Qt::PlainText);
    dialog.setText(withLineBreaks(box.text));
    dialog.setIcon(qtIcon(box.icon));
    keepTitleReadable(dialog);

    if (box.buttons == MessageBox::Buttons::Ok) {
        QPushButton *ok = dialog.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        dialog.setDefaultButton(ok);
        dialog.setEscapeButton(ok);
        dialog.exec();
        return MessageBox::Answer::Ok;
    }

    if (box.buttons == MessageBox::Buttons::SaveAsPdfOk) {
        QPushButton *pdf = dialog.addButton(QStringLiteral("Als PDF speichern"), QMessageBox::ActionRole);
        QPushButton *ok = dialog.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        dialog.setDefaultButton(ok);
        dialog.setEscapeButton(ok);
        dialog.exec();
        return dialog.clickedButton() == pdf ? MessageBox::Answer::SaveAsPdf : MessageBox::Answer::Ok;
    }

    QPushButton *yes = dialog.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    QPushButton *no = dialog.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
    dialog.setDefaultButton(box.defaultButton == MessageBox::Answer::Yes ? yes : no);
    dialog.setEscapeButton(no);
    dialog.exec();
    return dialog.clickedButton() == yes ? MessageBox::Answer::Yes : MessageBox::Answer::No;
}
