// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/class_set_dialog.h"

#include "ui/program_window.h"
#include "ui/text.h"

#include <QButtonGroup>
#include <QDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The dialog's results besides "rejected".
enum Result { SaveChosen = 1, PrintChosen = 2 };
}  // namespace

// Builds a modal dialog from the question's texts and limits, runs it, and turns the way it was
// closed into an answer or nothing. The rows and buttons are made first, then a shared check ties
// the two action buttons to the validity of both number fields, and then the tab order is set.
// exec() blocks until a button or the frame ends the dialog, after which the rows are read from
// the widgets, which still exist because the dialog is a local object. Nothing is kept between
// calls.
std::optional<ClassSetAnswer> QtClassSetDialogs::ask(const ClassSetQuestion &question)
{
    // Lives on the stack and owns its widgets and layouts, so they go with it on return and need
    // no delete.
    QDialog dialog(visibleProgramWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    // A title and a close control, nothing to minimise or maximise.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(fromUtf8(question.title));

    auto *count = new QSpinBox(&dialog);
    count->setObjectName(QStringLiteral("count"));
    // The range comes before the value: a new spin box runs from 0 to 99, so a count of 120 set
    // first would be cut to 99.
    count->setRange(question.minCount, question.maxCount);
    count->setValue(question.count);

    auto *kindRow = new QHBoxLayout;
    auto *kinds = new QButtonGroup(&dialog);
    for (std::size_t i = 0; i < question.kinds.size(); ++i) {
        auto *kind = new QRadioButton(fromUtf8(question.kinds[i]), &dialog);
        kind->setObjectName(QStringLiteral("kind%1").arg(i));
        // A question.kind past the end of the list checks no button; the answer then falls back to
        // kind 0.
        kind->setChecked(i == question.kind);
        // The index serves as the button's id, so checkedId() later gives the position in
        // question.kinds directly.
        kinds->addButton(kind, static_cast<int>(i));
        kindRow->addWidget(kind);
    }
    kindRow->addStretch();

    // A number typed, not turned: four digits are read, not counted up to.
    auto *number = new QLineEdit(QString::number(question.number), &dialog);
    number->setObjectName(QStringLiteral("number"));
    number->setValidator(new QIntValidator(question.minNumber, question.maxNumber, number));
    // As many characters as the largest number has digits: a maxNumber of 9999 allows four.
    number->setMaxLength(static_cast<int>(QString::number(question.maxNumber).size()));
    number->setAlignment(Qt::AlignRight);

    auto *form = new QFormLayout;
    form->addRow(fromUtf8(question.countLabel), count);
    form->addRow(fromUtf8(question.kindLabel), kindRow);
    form->addRow(fromUtf8(question.numberLabel), number);
    // The kinds are left out because their row is a layout, not a single widget that could take
    // the focus from its label. The casts give the list one common element type.
    for (QWidget *field : {static_cast<QWidget *>(count), static_cast<QWidget *>(number)}) {
        if (auto *label = qobject_cast<QLabel *>(form->labelForField(field)))
            label->setBuddy(field);
    }

    auto *save = new QPushButton(fromUtf8(question.saveButton), &dialog);
    save->setObjectName(QStringLiteral("save"));
    auto *print = new QPushButton(fromUtf8(question.printButton), &dialog);
    print->setObjectName(QStringLiteral("print"));
    auto *cancel = new QPushButton(fromUtf8(question.cancelButton), &dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Enter in a field saves, as long as check() leaves the button enabled.
    save->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {save, print, cancel})
        buttons->addWidget(b);

    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // A field that holds no number within its limits gives nothing to make.
    const auto check = [&] {
        // The validator alone is not enough: with limits 1000 to 9999 it lets "12" stand as a
        // number still being typed, and an emptied field too. Both count as not acceptable here.
        const bool complete = count->hasAcceptableInput() && number->hasAcceptableInput();
        save->setEnabled(complete);
        print->setEnabled(complete);
    };
    // textChanged and not valueChanged, since emptying the field changes the text without giving a
    // new value.
    QObject::connect(count, &QSpinBox::textChanged, &dialog, check);
    QObject::connect(number, &QLineEdit::textChanged, &dialog, check);
    QObject::connect(save, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(SaveChosen); });
    QObject::connect(print, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(PrintChosen); });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    // The signals report later changes only; this call covers a starting number that is already
    // outside its limits.
    check();

    // Each call links one widget behind the previous one, so last must move along. With two kinds
    // the chain is count, kind0, kind1, number, save, print, cancel.
    QWidget *last = count;
    for (QAbstractButton *kind : kinds->buttons()) {
        QWidget::setTabOrder(last, kind);
        last = kind;
    }
    for (QWidget *next : {static_cast<QWidget *>(number), static_cast<QWidget *>(save),
                          static_cast<QWidget *>(print), static_cast<QWidget *>(cancel)}) {
        QWidget::setTabOrder(last, next);
        last = next;
    }
    // With the count selected, the first digit typed replaces it.
    count->setFocus();
    count->selectAll();

    const int result = dialog.exec();
    // Cancel, Escape and the frame's close end in reject(), whose result 0 is neither SaveChosen
    // nor PrintChosen.
    if (result != SaveChosen && result != PrintChosen)
        return std::nullopt;
    // checkedId() is -1 when no kind is checked; max() makes that 0 before the cast, which would
    // otherwise turn it into a huge index. The number is not tested again, because save and print
    // are disabled while a field is not acceptable.
    return ClassSetAnswer{result == SaveChosen ? ClassSetAnswer::Action::Save : ClassSetAnswer::Action::Print,
                          count->value(), static_cast<std::size_t>(std::max(kinds->checkedId(), 0)),
                          number->text().toInt()};
}
