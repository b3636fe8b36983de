// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "ui/sprecher.h"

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
class Sprechauftrag {
public:
    // True when the engine's thread has to be woken for it.
    bool setzen(QString text)
    {
        const std::lock_guard lock(m_mutex);
        m_text = std::move(text);
        return !std::exchange(m_geweckt, true);
    }

    QString nehmen()
    {
        const std::lock_guard lock(m_mutex);
        m_geweckt = false;
        return std::exchange(m_text, QString());
    }

private:
    std::mutex m_mutex;
    QString m_text;
    bool m_geweckt = false;
};

// Lives on the engine's thread and owns the engine there.
class Sprechfaden : public QObject {
    Q_OBJECT
public:
    Sprechfaden(QString maschine, std::shared_ptr<Sprechauftrag> auftrag)
        : m_maschine(std::move(maschine))
        , m_auftrag(std::move(auftrag))
    {
    }

    void sprechen()
    {
        // The first sentence makes the engine; what came meanwhile is taken after it.
        if (!m_versucht) {
            m_versucht = true;
            m_bereit = einrichten();
        }
        const QString text = m_auftrag->nehmen();
        if (!m_bereit || text.isEmpty())
            return;
        if (m_tts->state() == QTextToSpeech::Speaking)
            m_tts->stop();
        m_tts->say(text);
    }

signals:
    void bereit(const QString &stimme);
    void stumm(const QString &grund);
    void spricht();

private:
    bool einrichten()
    {
        // Asking for an engine that is not installed would only put a warning on stderr.
        if (!QTextToSpeech::availableEngines().contains(m_maschine)) {
            emit stumm(QStringLiteral("Die Sprachausgabe „%1“ von Qt ist nicht installiert.").arg(m_maschine));
            return false;
        }
        // May connect to the speech service, start it and list its voices: seconds. It
        // reports an error also where only the desktop's own language has no voice, so
        // what counts is whether German has one.
        m_tts = new QTextToSpeech(m_maschine, this);
        // German whatever the desktop's language; any German region where Germany has none.
        m_tts->setLocale(QLocale(QLocale::German, QLocale::Germany));
        const QList<QLocale> sprachen = m_tts->availableLocales();
        if (sprachen.isEmpty()) {
            emit stumm(QStringLiteral("Der Sprachdienst antwortet nicht oder hat keine Stimmen."));
            return false;
        }
        if (m_tts->locale().language() != QLocale::German) {
            for (const QLocale &l : sprachen) {
                if (l.language() == QLocale::German) {
                    m_tts->setLocale(l);
                    break;
                }
            }
        }
        QVoice stimme = m_tts->voice();
        if (stimme.locale().language() != QLocale::German) {
            stimme = QVoice();
            for (const QVoice &v : m_tts->availableVoices()) {
                if (v.locale().language() == QLocale::German) {
                    stimme = v;
                    break;
                }
            }
            if (stimme.name().isEmpty()) {
                emit stumm(QStringLiteral("Der Sprachdienst hat keine deutsche Stimme."));
                return false;
            }
            m_tts->setVoice(stimme);
        }
        // A little slower than the engine's own pace, for a child who listens closely.
        m_tts->setRate(-0.25);
        connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            if (s == QTextToSpeech::Speaking)
                emit spricht();
        });
        emit bereit(stimme.name());
        return true;
    }

    QString m_maschine;
    std::shared_ptr<Sprechauftrag> m_auftrag;
    QTextToSpeech *m_tts = nullptr;
    bool m_versucht = false;
    bool m_bereit = false;
};

QtSprecher::QtSprecher(QString maschine)
    : m_maschine(std::move(maschine))
    , m_auftrag(std::make_shared<Sprechauftrag>())
{
}

QtSprecher::~QtSprecher()
{
    if (!m_faden)
        return;
    // Connected first: if the thread ends only later, it still goes away by itself; if
    // it ends in time, deleting it drops that call.
    connect(m_faden, &QThread::finished, m_faden, &QObject::deleteLater);
    m_faden->quit();
    if (m_faden->wait(QDeadlineTimer(abschiedMs)))
        delete m_faden;
}

void QtSprecher::sagen(const std::string &text)
{
    if (m_stumm)
        return;
    if (!m_faden) {
        m_faden = new QThread;
        m_faden->setObjectName(QStringLiteral("Sprecher"));
        m_arbeiter = new Sprechfaden(m_maschine, m_auftrag);
        m_arbeiter->moveToThread(m_faden);
        connect(m_faden, &QThread::finished, m_arbeiter, &QObject::deleteLater);
        connect(m_arbeiter, &Sprechfaden::bereit, this, &QtSprecher::bereit);
        connect(m_arbeiter, &Sprechfaden::stumm, this, &QtSprecher::stummGeworden);
        connect(m_arbeiter, &Sprechfaden::spricht, this, &QtSprecher::spricht);
        m_faden->start();
    }
    if (m_auftrag->setzen(fromUtf8(text)))
        QMetaObject::invokeMethod(m_arbeiter, &Sprechfaden::sprechen, Qt::QueuedConnection);
}

void QtSprecher::stummGeworden(const QString &grund)
{
    m_stumm = true;
    std::fprintf(stderr, "uhr: %s Die Uhr bleibt stumm.\n", qPrintable(grund));
    emit stumm(grund);
}

#include "sprecher.moc"
