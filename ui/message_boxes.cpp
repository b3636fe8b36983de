// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/message_boxes.h"

#include "ui/program_window.h"
#include "ui/text.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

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

std::optional<std::size_t> MessageBoxes::choose(const ChoiceBox &box)
{
    if (!box.preselected || *box.preselected >= box.items.size())
        return std::nullopt;
    return box.preselected;
}

std::optional<std::size_t> QtMessageBoxes::choose(const ChoiceBox &box)
{
    if (box.items.empty())
        return std::nullopt;
    QDialog dialog(visibleProgramWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(fromUtf8(box.title));

    auto *text = new QLabel(withLineBreaks(box.text), &dialog);
    text->setTextFormat(Qt::PlainText);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("items"));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string &item : box.items)
        list->addItem(fromUtf8(item));
    list->setCurrentRow(
        box.preselected && *box.preselected < box.items.size() ? static_cast<int>(*box.preselected) : -1);
    text->setBuddy(list);
    list->setAccessibleName(text->text());
    // As tall as its items, up to ten; a longer list scrolls.
    const int rows = std::min<int>(static_cast<int>(box.items.size()), 10);
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth());

    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Abbrechen"), &dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&dialog);
    // Nothing in it grows: the frame offers no maximising.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(text);
    layout->addWidget(list);
    layout->addLayout(buttons);
    // Room for the title in the frame, as in the message boxes, and for the longest item.
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    list->setMinimumWidth(std::max(QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) + 140,
                                   list->sizeHintForColumn(0) + 2 * list->frameWidth() + 24));

    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // A double click, or Enter on the item chosen.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, [&dialog](QListWidgetItem *item) {
        if (item->isSelected())
            dialog.accept();
    });
    // Nothing chosen, nothing to take: what counts is the item selected, not the one the
    // list's keyboard cursor happens to stand on.
    const auto chosen = [list]() -> std::optional<std::size_t> {
        const QList<QListWidgetItem *> items = list->selectedItems();
        if (items.isEmpty())
            return std::nullopt;
        return static_cast<std::size_t>(list->row(items.front()));
    };
    ok->setEnabled(chosen().has_value());
    QObject::connect(list, &QListWidget::itemSelectionChanged, ok,
                     [ok, chosen] { ok->setEnabled(chosen().has_value()); });
    list->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return chosen();
}
