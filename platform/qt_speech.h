// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/speech.h"

#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QThread;
class PendingSentence;
class SpeechWorker;

// The desktop's speech engine through Qt TextToSpeech, in a German voice at a pace a
// child can follow. Nothing is done before the first sentence: then the engine is made
// on a thread of its own, since making it may connect to a speech service, start one
// and list its voices. Without an engine, a service that answers or a German voice the
// program stays silent.
class QtSpeech : public QObject, public Speech {
    Q_OBJECT
public:
    // `engine`: the engine's name as Qt TextToSpeech knows it.
    explicit QtSpeech(QString engine = QStringLiteral("speechd"));
    // Waits a moment for the engine to close; one that hangs is left to the process's end.
    ~QtSpeech() override;

    void say(const std::string &text) override;

    // How long the destructor waits for the engine to close, in ms.
    static constexpr int closingMs = 500;

signals:
    // The engine speaks with this German voice.
    void ready(const QString &voice);
    // Nothing will be said in this run; `reason` says why, in German.
    void silent(const QString &reason);
    // The engine began to say a sentence.
    void speaking();

private:
    void becameSilent(const QString &reason);

    QString m_engine;
    std::shared_ptr<PendingSentence> m_pending;
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
    bool m_silent = false;
};
