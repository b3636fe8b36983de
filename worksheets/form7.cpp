// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "worksheets/form7.h"

#include "core/modul1.h"
#include "core/modus.h"
#include "ui/class_set_dialog.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/pdf_maker.h"
#include "ui/printer.h"
#include "ui/random_source.h"
#include "ui/save_dialogs.h"
#include "ui/text_surface.h"
#include "ui/units.h"
#include "worksheets/klassensatz.h"

#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <utility>

namespace {
const char *const titel = "VEK-Uhr: Arbeitsblatt";
const char *const satztitel = "VEK-Uhr: Klassensatz";
// A set made sooner than this shows no progress: it would only flicker.
constexpr int satzAnzeigeNachMs = 500;

// Where the font at hand is too wide for a caption on a button of the column (DejaVu Sans
// standing in for MS Sans Serif is), the caption is drawn condensed just enough, in the
// same face and size, instead of being cut off: with a gutter of 4 pixels on either side,
// as the other captions keep.
void schmalGenug(QPushButton *knopf)
{
    QStyleOptionButton o;
    o.initFrom(knopf);
    o.rect = knopf->rect();
    const int platz = knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &o, knopf).width() - 8;
    QFont schrift = knopf->font();
    for (int breite = 100; breite > QFont::Condensed; --breite) {
        schrift.setStretch(breite);
        if (QFontMetrics(schrift).horizontalAdvance(knopf->text()) <= platz)
            break;
    }
    if (schrift.stretch() != 100)
        knopf->setFont(schrift);
}
}  // namespace

Form7::Form7(Kontext k, Printer &drucker, SaveDialogs &dialoge, FileWriter schreiben,
             ClassSetDialogs *satzdialoge, RandomSource *satznummern)
    : Bildschirm(k, "Arbeitsblatt", clientBreite, clientHoehe, colour::lightCyan)
    , m_drucker(drucker)
    , m_dialoge(dialoge)
    , m_schreiben(std::move(schreiben))
    , m_satzdialoge(satzdialoge)
    , m_satznummern(satznummern)
    , m_satzPdf(std::make_unique<PdfMaker>())
{
    flaeche = new TextSurface(this, arial(8.25), colour::darkBlue);
    flaeche->setObjectName(QStringLiteral("flaeche"));
    const QFont schrift = msSansSerif(9.75);
    Befehl1 = rueckknopf("Abbruch", 240, 240, 1215, 375, schrift, "Befehl1");
    Befehl2 = addButton("Blatt 1", 240, 840, 1215, 375, schrift, "Befehl2");
    Befehl3 = addButton("Drucken", 240, 2040, 1215, 375, schrift, "Befehl3");
    Befehl4 = addButton("Blatt 2", 240, 1440, 1215, 375, schrift, "Befehl4");
    // Below "Drucken", one step of the column further down each.
    Befehl5 = addButton("Lösungen", 240, 2640, 1215, 375, schrift, "Befehl5");
    Befehl6 = addButton("Als PDF", 240, 3240, 1215, 375, schrift, "Befehl6");
    Befehl7 = addButton("Klassensatz", 240, 3840, 1215, 375, schrift, "Befehl7");
    schmalGenug(Befehl7);
    setTabOrder(Befehl1, Befehl2);
    setTabOrder(Befehl2, Befehl3);
    setTabOrder(Befehl3, Befehl4);
    setTabOrder(Befehl4, Befehl5);
    setTabOrder(Befehl5, Befehl6);
    setTabOrder(Befehl6, Befehl7);
    // Under the button column, left of the sheet's text, so nothing moves when it shows.
    wartehinweis = new Label(this, "Bitte warten …", 240, 4320, 1695, 255,
                             {.font = arial(8.25), .textColour = colour::darkBlue}, "wartehinweis");
    wartehinweis->hide();
    fortschritt = new QProgressBar(this);
    fortschritt->setObjectName(QStringLiteral("fortschritt"));
    fortschritt->setGeometry(px(240), px(4680), px(1215), px(255));
    fortschritt->setFormat(QStringLiteral("%p %"));
    fortschritt->setAccessibleName(QStringLiteral("Klassensatz"));
    fortschritt->hide();
    Befehl8 = addButton("Abbrechen", 240, 5040, 1215, 375, schrift, "Befehl8");
    schmalGenug(Befehl8);
    Befehl8->hide();
    setTabOrder(Befehl7, Befehl8);
    m_satzAnzeige.setSingleShot(true);
    m_satzAnzeige.setInterval(satzAnzeigeNachMs);
    connect(&m_satzAnzeige, &QTimer::timeout, this, [this] {
        fortschritt->show();
        Befehl8->show();
    });
    // Nothing to print, show or save before the first sheet.
    for (QPushButton *knopf : {Befehl3, Befehl5, Befehl6})
        knopf->setEnabled(false);

    connect(Befehl2, &QPushButton::clicked, this, &Form7::Befehl2_Click);
    connect(Befehl3, &QPushButton::clicked, this, &Form7::Befehl3_Click);
    connect(Befehl4, &QPushButton::clicked, this, &Form7::Befehl4_Click);
    connect(Befehl5, &QPushButton::clicked, this, &Form7::Befehl5_Click);
    connect(Befehl6, &QPushButton::clicked, this, &Form7::Befehl6_Click);
    connect(Befehl7, &QPushButton::clicked, this, &Form7::Befehl7_Click);
    connect(Befehl8, &QPushButton::clicked, this, &Form7::Befehl8_Click);
    connect(&m_drucker, &Printer::finished, this, &Form7::gedruckt);
    connect(&m_drucker, &Printer::making, this, &Form7::seitenGemacht);
    connect(m_satzPdf.get(), &PdfMaker::progress, this, &Form7::satzFortschritt);
    connect(m_satzPdf.get(), &PdfMaker::finished, this, &Form7::satzGemacht);
}

Form7::~Form7() = default;

void Form7::vomHauptfenster()
{
    show();
    blattzeigen(Blatt::Blatt1);
}

void Form7::blattzeigen(Blatt blatt)
{
    m_k.m.modus = blatt == Blatt::Blatt2 ? modus::blatt2 : modus::blatt1;
    m_gezeigt = {blatt, ::blattzeigen(blatt, m_k.zufall, *flaeche), Ansicht::Aufgaben};
    // zahl, shared with the memory game, holds them until the next sheet.
    m_k.m.zahl = m_gezeigt.zahlen;
    Befehl5->setText(QStringLiteral("Lösungen"));
    Befehl5->setEnabled(true);
    Befehl6->setEnabled(true);
    if (!m_imDruck && !m_satzImDruck)
        Befehl3->setEnabled(true);
}

void Form7::ansichtZeigen(Ansicht ansicht)
{
    m_gezeigt.ansicht = ansicht;
    blattanzeigen(m_gezeigt.blatt, m_gezeigt.zahlen, ansicht, *flaeche);
    Befehl5->setText(ansicht == Ansicht::Loesungen ? QStringLiteral("Aufgaben") : QStringLiteral("Lösungen"));
}

void Form7::Befehl2_Click()
{
    blattzeigen(Blatt::Blatt1);
}

void Form7::Befehl4_Click()
{
    blattzeigen(Blatt::Blatt2);
}

void Form7::Befehl5_Click()
{
    ansichtZeigen(m_gezeigt.ansicht == Ansicht::Loesungen ? Ansicht::Aufgaben : Ansicht::Loesungen);
}

void Form7::Befehl6_Click()
{
    speichern(m_gezeigt);
}

void Form7::Befehl3_Click()
{
    const MessageBox frage = MessageBox::question(titel, druckfrage(m_gezeigt.ansicht),
                                                  MessageBox::Icon::None, MessageBox::Answer::Yes);
    if (m_k.meldungen.show(frage) != MessageBox::Answer::Yes)
        return;

    // One print at a time; the window goes on answering while the printer is asked.
    m_druckfokus = focusWidget() == Befehl3;
    Befehl3->setEnabled(false);
    wartehinweis->show();
    m_imDruck = m_gezeigt;
    knoepfeFreigeben();
    blattdrucken(m_imDruck->blatt, m_imDruck->zahlen, m_drucker, m_imDruck->ansicht);
}

void Form7::gedruckt(PrintResult ergebnis)
{
    wartehinweis->hide();
    Befehl3->setEnabled(true);
    if (m_druckfokus)
        Befehl3->setFocus();
    // What did not reach the printer is the sheet or the set of the click, whatever shows
    // by now.
    const std::optional<Gezeigt> blatt = std::exchange(m_imDruck, std::nullopt);
    const std::optional<Klassensatz> satz = std::exchange(m_satzImDruck, std::nullopt);
    satzVorbei();
    const std::optional<std::string> text =
        satz ? satzdruckmeldung(ergebnis)
             : druckmeldung(ergebnis, blatt ? blatt->ansicht : m_gezeigt.ansicht);
    if (!text)
        return;
    const char *const ueber = satz ? satztitel : titel;
    if (!pdfStattDruck(ergebnis) || (!blatt && !satz)) {
        m_k.meldungen.show(MessageBox::info(ueber, *text));
        return;
    }
    if (m_k.meldungen.show(MessageBox::infoOfferingPdf(ueber, *text)) != MessageBox::Answer::SaveAsPdf)
        return;
    if (satz)
        satzSpeichern(*satz);
    else
        speichern(*blatt);
}

void Form7::speichern(const Gezeigt &blatt)
{
    const PdfGespeichert ergebnis =
        alsPdfSpeichern(blatt.blatt, blatt.zahlen, blatt.ansicht, m_dialoge, documentsFolder(), m_schreiben);
    // Saved is what the teacher chose in the dialog: no word more.
    if (ergebnis.ausgang == PdfGespeichert::Ausgang::Fehlgeschlagen)
        m_k.meldungen.show(MessageBox::stop(titel, ergebnis.meldung));
}

void Form7::Befehl7_Click()
{
    if (!m_satzdialoge || !m_satznummern || m_satzPdf->busy())
        return;
    // A new number each time: the teacher types an earlier one to make that set again.
    const std::optional<ClassSetAnswer> antwort =
        m_satzdialoge->ask(satzfrage(m_gezeigt.blatt, neueSatznummer(*m_satznummern)));
    if (!antwort)
        return;
    const Klassensatz satz = satzAus(*antwort);
    if (antwort->action == ClassSetAnswer::Action::Save)
        satzSpeichern(satz);
    else
        satzDrucken(satz);
}

void Form7::satzDrucken(const Klassensatz &satz)
{
    // One print at a time: "Drucken" waits for the set as for a sheet.
    m_satzfokus = focusWidget() == Befehl7;
    m_druckfokus = false;
    Befehl3->setEnabled(false);
    wartehinweis->show();
    m_satzImDruck = satz;
    knoepfeFreigeben();
    m_drucker.print(satzseiten(satz));
}

void Form7::satzSpeichern(const Klassensatz &satz)
{
    const std::optional<std::string> pfad = m_dialoge.ask(pdfFrage(satzPdfName(satz), documentsFolder()));
    if (!pfad)
        return;
    m_satzPfad = *pfad;
    m_satzPdf->start(satzseiten(satz), {QPageSize(QPageSize::A4), {}});
    satzBegonnen();
}

void Form7::satzGemacht(const QByteArray &pdf)
{
    satzVorbei();
    const std::optional<std::string> grund = pdf.isEmpty() ? pageNotMade : m_schreiben(m_satzPfad, pdf);
    if (grund)
        m_k.meldungen.show(MessageBox::stop(satztitel, speichermeldung(m_satzPfad, *grund)));
}

void Form7::Befehl8_Click()
{
    // Nothing of the set is written or printed.
    if (m_satzPdf->busy()) {
        m_satzPdf->cancel();
        satzVorbei();
    } else {
        m_drucker.cancel();
    }
}

void Form7::satzBegonnen()
{
    m_satzfokus = m_satzfokus || focusWidget() == Befehl7;
    fortschritt->reset();
    m_satzAnzeige.start();
    knoepfeFreigeben();
}

void Form7::seitenGemacht(int fertig, int gesamt)
{
    // A single sheet is made too soon to show; a set's pages made can no longer be dropped.
    if (!m_satzImDruck)
        return;
    if (fertig == 0)
        satzBegonnen();
    satzFortschritt(fertig, gesamt);
    if (fertig == gesamt)
        satzVorbei();
}

void Form7::satzFortschritt(int fertig, int gesamt)
{
    fortschritt->setRange(0, gesamt);
    fortschritt->setValue(fertig);
}

void Form7::satzVorbei()
{
    m_satzAnzeige.stop();
    m_satzfokus = m_satzfokus || focusWidget() == Befehl8;
    fortschritt->hide();
    Befehl8->hide();
    knoepfeFreigeben();
    if (m_satzfokus && Befehl7->isEnabled()) {
        Befehl7->setFocus();
        m_satzfokus = false;
    }
}

void Form7::knoepfeFreigeben()
{
    // A set waits for the print before it, and the print for the set.
    Befehl7->setEnabled(!m_satzPdf->busy() && !m_satzImDruck && !m_imDruck);
}
