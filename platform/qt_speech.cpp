// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "platform/qt_speech.h"

#include "ui/text.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <cstdio>
#include <mutex>
#include <utility>

// The newest sentence not yet handed to the engine. Clicks that come faster than the
// engine can take them are said once, the last one, and wake the thread once.
class PendingSentence {
public:
    // True when the engine's thread has to be woken for it.
    bool put(QString text)
    {
        const std::lock_guard lock(m_mutex);
        m_text = std::move(text);
        return !std::exchange(m_woken, true);
    }

    QString take()
    {
        const std::lock_guard lock(m_mutex);
        m_woken = false;
        return std::exchange(m_text, QString());
    }

private:
    std::mutex m_mutex;
    QString m_text;
    bool m_woken = false;
};

// Lives on the engine's thread and owns the engine there.
class SpeechWorker : public QObject {
    Q_OBJECT
public:
    SpeechWorker(QString engine, std::shared_ptr<PendingSentence> pending)
        : m_engine(std::move(engine))
        , m_pending(std::move(pending))
    {
    }

    void speak()
    {
        // The first sentence makes the engine; what came meanwhile is taken after it.
        if (!m_tried) {
            m_tried = true;
            m_ready = setUp();
        }
        const QString text = m_pending->take();
        if (!m_ready || text.isEmpty())
            return;
        if (m_tts->state() == QTextToSpeech::Speaking)
            m_tts->stop();
        m_tts->say(text);
    }

signals:
    void ready(const QString &voice);
    void silent(const QString &reason);
    void speaking();

private:
    bool setUp()
    {
        // Asking for an engine that is not installed would only put a warning on stderr.
        if (!QTextToSpeech::availableEngines().contains(m_engine)) {
            emit silent(QStringLiteral("Die Sprachausgabe „%1“ von Qt ist nicht installiert.").arg(m_engine));
            return false;
        }
        // May connect to the speech service, start it and list its voices: seconds. It
        // reports an error also where only the desktop's own language has no voice, so
        // what counts is whether German has one.
        m_tts = new QTextToSpeech(m_engine, this);
        // German whatever the desktop's language; any German region where Germany has none.
        m_tts->setLocale(QLocale(QLocale::German, QLocale::Germany));
        const QList<QLocale> locales = m_tts->availableLocales();
        if (locales.isEmpty()) {
            emit silent(QStringLiteral("Der Sprachdienst antwortet nicht oder hat keine Stimmen."));
            return false;
        }
        if (m_tts->locale().language() != QLocale::German) {
            for (const QLocale &l : locales) {
                if (l.language() == QLocale::German) {
                    m_tts->setLocale(l);
                    break;
                }
            }
        }
        QVoice voice = m_tts->voice();
        if (voice.locale().language() != QLocale::German) {
            voice = QVoice();
            for (const QVoice &v : m_tts->availableVoices()) {
                if (v.locale().language() == QLocale::German) {
                    voice = v;
                    break;
                }
            }
            if (voice.name().isEmpty()) {
                emit silent(QStringLiteral("Der Sprachdienst hat keine deutsche Stimme."));
                return false;
            }
            m_tts->setVoice(voice);
        }
        // A little slower than the engine's own pace, for a child who listens closely.
        m_tts->setRate(-0.25);
        connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Speaking)
                emit speaking();
        });
        emit ready(voice.name());
        return true;
    }

    QString m_engine;
    std::shared_ptr<PendingSentence> m_pending;
    QTextToSpeech *m_tts = nullptr;
    bool m_tried = false;
    bool m_ready = false;
};

QtSpeech::QtSpeech(QString engine)
    : m_engine(std::move(engine))
    , m_pending(std::make_shared<PendingSentence>())
{
}

QtSpeech::~QtSpeech()
{
    if (!m_thread)
        return;
    // Connected first: if the thread ends only later, it still goes away by itself; if
    // it ends in time, deleting it drops that call.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(closingMs)))
        delete m_thread;
}

void QtSpeech::say(const std::string &text)
{
    if (m_silent)
        return;
    if (!m_thread) {
        m_thread = new QThread;
        // The name by which a look at the running program finds the speech thread.
        m_thread->setObjectName(QStringLiteral("Sprecher"));
        m_worker = new SpeechWorker(m_engine, m_pending);
        m_worker->moveToThread(m_thread);
        connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        connect(m_worker, &SpeechWorker::ready, this, &QtSpeech::ready);
        connect(m_worker, &SpeechWorker::silent, this, &QtSpeech::becameSilent);
        connect(m_worker, &SpeechWorker::speaking, this, &QtSpeech::speaking);
        m_thread->start();
    }
    if (m_pending->put(fromUtf8(text)))
        QMetaObject::invokeMethod(m_worker, &SpeechWorker::speak, Qt::QueuedConnection);
}

void QtSpeech::becameSilent(const QString &reason)
{
    m_silent = true;
    std::fprintf(stderr, "uhr: %s Die Uhr bleibt stumm.\n", qPrintable(reason));
    emit silent(reason);
}

#include "qt_speech.moc"
