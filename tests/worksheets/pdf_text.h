// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#pragma once

#include "ui/text_surface.h"

#include <QMarginsF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

// Non-empty lines with runs of blanks folded: text read back from a PDF keeps the
// words and their order, not the count of blanks between them.
inline QStringList woerter(const QString &text)
{
    QStringList z;
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        const QString s = zeile.simplified();
        if (!s.isEmpty())
            z << s;
    }
    return z;
}

// The lines as a PDF reader reads them back: each line's words, without the gaps that
// answers cover, then the words drawn over it: on the same line where all the line's
// words stand before them, else as a line of their own.
inline QStringList woerter(const std::vector<TextLine> &zeilen)
{
    QString text;
    for (const TextLine &l : zeilen) {
        const std::vector<TextOverlay> gezeigt = l.overlaysShown ? l.overlays : std::vector<TextOverlay>{};
        std::string ohne = l.text;
        for (const TextOverlay &o : gezeigt)
            ohne.replace(o.begin, o.end - o.begin, o.end - o.begin, ' ');
        text += QString::fromStdString(ohne);
        const bool davor =
            gezeigt.empty() || ohne.find_first_not_of(' ', gezeigt.front().begin) == std::string::npos;
        if (!davor)
            text += QLatin1Char('\n');
        for (const TextOverlay &o : gezeigt)
            text += QLatin1Char(' ') + QString::fromStdString(o.text);
        text += QLatin1Char('\n');
    }
    return woerter(text);
}

// pdftotext's output for `pfad` ("-raw" for the text, "-bbox" for the word boxes).
inline QString pdftotext(const QString &pfad, const QString &art)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {art, pfad, QStringLiteral("-")});
    if (!p.waitForFinished(20000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF file as pdftotext -raw reads them, each folded as woerter() folds it.
inline std::vector<QStringList> seitenWoerter(const QString &pfad)
{
    std::vector<QStringList> seiten;
    for (const QString &seite : pdftotext(pfad, QStringLiteral("-raw")).split(QLatin1Char('\f')))
        seiten.push_back(woerter(seite));
    // pdftotext ends the last page with a form feed too.
    if (!seiten.empty() && seiten.back().isEmpty())
        seiten.pop_back();
    return seiten;
}

// One page as pdftotext -bbox reads it: its size and its words' boxes, in points, and
// the words themselves.
struct PdfSeite {
    QSizeF groesse;
    std::vector<QRectF> woerter;
    QStringList texte;
};

inline std::vector<PdfSeite> pdfSeiten(const QString &bbox)
{
    static const QRegularExpression element(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"|"
                       "<word xMin=\"(-?[0-9.]+)\" yMin=\"(-?[0-9.]+)\" xMax=\"(-?[0-9.]+)\" "
                       "yMax=\"(-?[0-9.]+)\">([^<]*)<"));
    std::vector<PdfSeite> seiten;
    for (auto it = element.globalMatch(bbox); it.hasNext();) {
        const auto m = it.next();
        if (!m.captured(1).isEmpty()) {
            seiten.push_back({QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()), {}, {}});
        } else if (!seiten.empty()) {
            seiten.back().woerter.push_back(
                QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                       QPointF(m.captured(5).toDouble(), m.captured(6).toDouble())));
            seiten.back().texte << m.captured(7);
        }
    }
    return seiten;
}

inline constexpr double punkteProMm = 72.0 / 25.4;

// What is wrong with a printed sheet: not one page of `papierPt`, or a word closer to
// an edge than `randMm` (left, top, right, bottom). Empty when it is right.
inline QString blattFehler(const std::vector<PdfSeite> &seiten, const QSizeF &papierPt,
                           const QMarginsF &randMm)
{
    if (seiten.size() != 1)
        return QStringLiteral("%1 pages").arg(seiten.size());
    const PdfSeite &s = seiten.front();
    if (std::abs(s.groesse.width() - papierPt.width()) > 1
        || std::abs(s.groesse.height() - papierPt.height()) > 1)
        return QStringLiteral("page %1 x %2 pt").arg(s.groesse.width()).arg(s.groesse.height());
    if (s.woerter.empty())
        return QStringLiteral("no words");
    const QRectF innen = QRectF(QPointF(0, 0), s.groesse)
                             .marginsRemoved(randMm * punkteProMm)
                             .adjusted(-0.01, -0.01, 0.01, 0.01);
    for (const QRectF &w : s.woerter) {
        if (!innen.contains(w))
            return QStringLiteral("word at %1,%2-%3,%4 pt outside %5,%6-%7,%8")
                .arg(w.left())
                .arg(w.top())
                .arg(w.right())
                .arg(w.bottom())
                .arg(innen.left())
                .arg(innen.top())
                .arg(innen.right())
                .arg(innen.bottom());
    }
    return {};
}

// The distance from one text line to the next on the page: the font's line spacing
// times the scale the sheet was printed at.
inline double zeilenabstand(const PdfSeite &s)
{
    std::vector<double> oben;
    for (const QRectF &w : s.woerter)
        oben.push_back(w.top());
    std::sort(oben.begin(), oben.end());
    double abstand = 0;
    for (std::size_t i = 1; i < oben.size(); ++i) {
        const double d = oben[i] - oben[i - 1];
        if (d > 1 && (abstand == 0 || d < abstand))
            abstand = d;
    }
    return abstand;
}
