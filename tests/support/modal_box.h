// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

// Answers the modal box that the code under test is about to open, as Qt's own tests do: a
// timer looks for QApplication::activeModalWidget() and hands the box to `answer`, which
// presses a button or closes it. Where no box shows within `patienceMs`, where the modal
// window is no message box, or where `answer` leaves it open, the test fails through `fail`
// (by default a QtTest failure) and whatever modal window is up is closed, so that the
// caller's exec() returns and the test ends at once instead of hanging.
inline void answerModalBox(std::function<void(QMessageBox &)> answer, int patienceMs = 5000,
                           std::function<void(const std::string &)> fail = {})
{
    struct Look {
        std::function<void(QMessageBox &)> answer;
        std::function<void(const std::string &)> fail;
        int patienceMs;
        QElapsedTimer since;
        bool failed = false;
    };
    auto look = std::make_shared<Look>(Look{std::move(answer), std::move(fail), patienceMs, {}});
    if (!look->fail)
        look->fail = [](const std::string &why) { QTest::qFail(why.c_str(), __FILE__, __LINE__); };
    look->since.start();
    auto step = std::make_shared<std::function<void()>>();
    *step = [look, step] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (box && box->isVisible() && !look->failed) {
            look->answer(*box);
            if (box->isVisible()) {
                look->fail("the message box is still open after its answer");
                box->close();
            }
            *step = nullptr;  // the lambda no longer keeps itself alive
            return;
        }
        if (modal) {
            // Late, or no message box: closed so that its caller goes on.
            if (!look->failed)
                look->fail(box ? "the message box came too late" : "the modal window is no message box");
            modal->close();
            *step = nullptr;
            return;
        }
        if (!look->failed && look->since.elapsed() > look->patienceMs) {
            look->failed = true;
            look->fail("no message box showed");
        }
        // After a failure, go on a while to close a box that still comes.
        if (look->since.elapsed() > 3 * look->patienceMs) {
            *step = nullptr;
            return;
        }
        QTimer::singleShot(5, *step);
    };
    QTimer::singleShot(0, *step);
}
