// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "app/kommandozeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

// Options the application itself reads from the command line; they must not be
// refused before it exists.
const char *const qtOptionenMitWert[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger",
};
// Registered as plain flags, so the parser refuses a value on them: "-reverse=x" fails, and
// fehlertext reports it as an option that takes none.
const char *const qtOptionenOhneWert[] = {"reverse", "widgetcount"};

// A static lookup that needs no application object, but the name must already be set for the
// messages to carry it.
QString programm()
{
    return QCoreApplication::applicationName();
}

// Starts with a space because it is appended to a finished sentence.
QString hilfeHinweis()
{
    return QStringLiteral(" „%1 --help“ zeigt die Optionen.").arg(programm());
}

// The zoom limits and the level words are plain text here: a change to kleinsterZoom,
// groessterZoom or stufenwoerter has to be repeated by hand. The closing newline comes from ende.
QString hilfetext()
{
    return QStringLiteral("Aufruf: %1 [--zoom FAKTOR] [--stufe STUFE]\n"
                          "Lernprogramm: die Uhr lesen und mit Uhrzeiten rechnen.\n"
                          "\n"
                          "Optionen:\n"
                          "  --zoom FAKTOR   alle Fenster FAKTOR-mal so groß zeigen, von 0.5 bis 4\n"
                          "                  (1.5 für Tafel und Beamer, 0.8 für kleine Bildschirme);\n"
                          "                  max oder zu groß für den Bildschirm: so groß, wie er fasst\n"
                          "  --stufe STUFE   „Uhr lesen“ und „Uhr stellen“ mit dieser Stufe beginnen:\n"
                          "                  volle, halbe, viertel, 5 (Minuten) oder 1 (jede Minute)\n"
                          "  -h, --help      diese Hilfe zeigen\n"
                          "  -v, --version   die Versionsnummer zeigen")
        .arg(programm());
}

// Status 0 fills only `ausgabe`, ending in a newline; any other status fills only `fehler`, with
// the program's name in front and no newline. Zoom and level keep their defaults.
Aufruf ende(int status, const QString &text)
{
    Aufruf a;
    a.sofortEnde = true;
    a.status = status;
    if (status == 0)
        a.ausgabe = text + QLatin1Char('\n');
    else
        a.fehler = programm() + QStringLiteral(": ") + text;
    return a;
}

// The name of an option as written, without its dashes and value.
QString optionsname(const QString &argument)
{
    // "--zoom=2" and "-zoom" both give "zoom", the form in which the parser lists unknown names.
    QString name = argument;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.section(QLatin1Char('='), 0, 0);
}

// The words --stufe takes, from the full hours to every minute.
struct Stufenwort {
    const char *wort;
    Uhrstufe stufe;
};
constexpr Stufenwort stufenwoerter[] = {
    {"volle", Uhrstufe::volle},    {"halbe", Uhrstufe::halbe},  {"viertel", Uhrstufe::viertel},
    {"5", Uhrstufe::fuenfMinuten}, {"1", Uhrstufe::jedeMinute},
};

// Kept in step with stufenwoerter by hand; both error messages about the level quote it.
QString stufenliste()
{
    return QStringLiteral("volle, halbe, viertel, 5 oder 1");
}

// A teacher may write the level as its button reads, "Viertel".
std::optional<Uhrstufe> stufe(const QString &text)
{
    for (const Stufenwort &s : stufenwoerter)
        if (text.trimmed().compare(QLatin1String(s.wort), Qt::CaseInsensitive) == 0)
            return s.stufe;
    return std::nullopt;
}

// QCommandLineParser's own messages are English: find the fault again and say it in German.
QString fehlertext(const QCommandLineParser &parser, const QStringList &argumente)
{
    // Filled by the parse that has just failed, so `parser` must already have read these same
    // arguments.
    const QStringList unbekannt = parser.unknownOptionNames();
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString &argument = argumente.at(i);
        // Everything after a bare "--" is positional and cannot be a faulty option.
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            continue;
        const QString name = optionsname(argument);
        // Two forms of one argument: for "--zoom=2", `name` is "zoom" for comparing and
        // `geschrieben` is "--zoom", quoted back as it was typed.
        const QString geschrieben = argument.section(QLatin1Char('='), 0, 0);
        if (unbekannt.contains(name))
            return QStringLiteral("Unbekannte Option „%1“.").arg(geschrieben) + hilfeHinweis();
        const bool hatWert = argument.contains(QLatin1Char('='));
        // An option without "=" takes the next word as its value, whatever that is, so a value can
        // be missing only at the very end. With {"uhr", "--stufe"}, i is 1 and i + 1 equals the
        // size 2. The level is tested before the general case below so that its message can list
        // the words.
        if (name == QLatin1String("stufe") && !hatWert && i + 1 == argumente.size())
            return QStringLiteral("Nach „%1“ fehlt die Stufe (%2).").arg(geschrieben, stufenliste());
        const bool brauchtWert = name == QLatin1String("zoom") || name == QLatin1String("stufe")
                              || std::find_if(std::begin(qtOptionenMitWert), std::end(qtOptionenMitWert),
                                              [&](const char *o) { return name == QLatin1String(o); })
                                     != std::end(qtOptionenMitWert);
        if (brauchtWert && !hatWert && i + 1 == argumente.size())
            return name == QLatin1String("zoom")
                     ? QStringLiteral("Nach „%1“ fehlt der Faktor (0.5 bis 4 oder max).").arg(geschrieben)
                     : QStringLiteral("Nach „%1“ fehlt der Wert.").arg(geschrieben);
        if (!brauchtWert && hatWert)
            return QStringLiteral("„%1“ nimmt keinen Wert.").arg(geschrieben) + hilfeHinweis();
    }
    // Reached when the parser failed but the loop recognised no cause; the caller still gets a
    // message.
    return QStringLiteral("Die Befehlszeile ist nicht lesbar.") + hilfeHinweis();
}

// "1.5" or, as Germans write it, "1,5".
double zahl(QString text, bool *ok)
{
    // "1,5" becomes "1.5". The C locale keeps the result independent of the desktop's language;
    // "1,000.5" turns into "1.000.5" and is refused.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return QLocale::c().toDouble(text.trimmed(), ok);
}

}  // namespace

Aufruf kommandozeileLesen(const QStringList &argumente)
{
    QCommandLineParser parser;
    // Qt's own options are written with one dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // The value name makes the option take a value. The descriptions stay empty because hilfetext
    // writes the help itself.
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("FAKTOR"));
    const QCommandLineOption stufenoption(QStringLiteral("stufe"), QString(), QStringLiteral("STUFE"));
    parser.addOption(hilfe);
    parser.addOption(version);
    parser.addOption(zoom);
    parser.addOption(stufenoption);
    for (const char *name : qtOptionenMitWert)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("wert")));
    for (const char *name : qtOptionenOhneWert)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse() only reports, whereas process() would print and exit by itself. Faults come before
    // the help: "--help" beside an unknown option ends with status 2.
    if (!parser.parse(argumente))
        return ende(2, fehlertext(parser, argumente));
    if (!parser.positionalArguments().isEmpty())
        return ende(2, QStringLiteral("Unerwartetes Argument „%1“.").arg(parser.positionalArguments().first())
                           + hilfeHinweis());
    // Help wins over the version when both are given.
    if (parser.isSet(hilfe))
        return ende(0, hilfetext());
    if (parser.isSet(version))
        return ende(0, programm() + QLatin1Char(' ') + QCoreApplication::applicationVersion());

    Aufruf aufruf;
    if (parser.isSet(zoom)) {
        // Given twice, the last value counts.
        const QString wert = parser.value(zoom);
        aufruf.zoomText = wert.trimmed();
        aufruf.zoomMax = aufruf.zoomText.compare(QLatin1String("max"), Qt::CaseInsensitive) == 0;
        // zahl sets `ok` only when it is called; for "max" it is not, so `ok` has to start out
        // true there.
        bool ok = aufruf.zoomMax;
        const double faktor = aufruf.zoomMax ? groessterZoom : zahl(wert, &ok);
        // Written as a negated range so that NaN, for which every comparison is false, is refused
        // too. "0,4" reads as 0.4 and fails; 0.5 and 4 themselves pass.
        if (!ok || !(faktor >= kleinsterZoom && faktor <= groessterZoom))
            return ende(2,
                        QStringLiteral(
                            "Der Faktor für --zoom muss eine Zahl von 0.5 bis 4 oder „max“ sein, nicht „%1“.")
                            .arg(wert));
        aufruf.zoom = faktor;
    }
    if (parser.isSet(stufenoption)) {
        const QString wert = parser.value(stufenoption);
        const std::optional<Uhrstufe> gewaehlt = stufe(wert);
        if (!gewaehlt)
            return ende(
                2,
                QStringLiteral("Die Stufe für --stufe muss %1 sein, nicht „%2“.").arg(stufenliste(), wert));
        aufruf.stufe = *gewaehlt;
    }
    return aufruf;
}

bool gleicherZoom(double a, double b)
{
    // An absolute tolerance suffices for factors between 0.5 and 4: it absorbs rounding, while 1.5
    // and 1.51 still count as different.
    return std::abs(a - b) < 1e-9;
}
