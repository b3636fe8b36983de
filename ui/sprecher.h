// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

class QThread;
class Sprechauftrag;
class Sprechfaden;

// Says a sentence aloud. Tests record instead.
class Sprecher {
public:
    virtual ~Sprecher() = default;
    // `text` is UTF-8. Returns at once; a new sentence cuts off the one still being said.
    virtual void sagen(const std::string &text) = 0;
};

// The desktop's speech engine through Qt TextToSpeech, in a German voice at a pace a
// child can follow. Nothing is done before the first sentence: then the engine is made
// on a thread of its own, since making it may connect to a speech service, start one
// and list its voices. Without an engine, a service that answers or a German voice the
// program stays silent.
class QtSprecher : public QObject, public Sprecher {
    Q_OBJECT
public:
    // `maschine`: the engine's name as Qt TextToSpeech knows it.
    explicit QtSprecher(QString maschine = QStringLiteral("speechd"));
    // Waits a moment for the engine to close; one that hangs is left to the process's end.
    ~QtSprecher() override;

    void sagen(const std::string &text) override;

    // How long the destructor waits for the engine to close, in ms.
    static constexpr int abschiedMs = 500;

signals:
    // The engine speaks with this German voice.
    void bereit(const QString &stimme);
    // Nothing will be said in this run; `grund` says why, in German.
    void stumm(const QString &grund);
    // The engine began to say a sentence.
    void spricht();

private:
    void stummGeworden(const QString &grund);

    QString m_maschine;
    std::shared_ptr<Sprechauftrag> m_auftrag;
    QThread *m_faden = nullptr;
    Sprechfaden *m_arbeiter = nullptr;
    bool m_stumm = false;
};
