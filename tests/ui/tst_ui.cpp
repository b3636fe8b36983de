// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
#include "tests/support/modal_box.h"
#include "tests/support/scripted_random.h"
#include "ui/colours.h"
#include "ui/description.h"
#include "ui/fonts.h"
#include "ui/label.h"
#include "ui/light_look.h"
#include "ui/message_boxes.h"
#include "ui/picture_area.h"
#include "ui/random_source.h"
#include "ui/scroll_bar.h"
#include "ui/text.h"
#include "ui/text_surface.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <limits>

class TestUi : public QObject {
    Q_OBJECT
private slots:
    // Guards against memory cards showing one line instead of hour and "Uhr" below each other.
    void labelBrichtBeiZeichen13Um();
    // Guards against message texts with an empty line where one break was meant.
    void zeilenumbruchInMeldungenIstEinUmbruch();

    // Guards against swapped red and blue (0x00BBGGRR has blue in the high byte).
    void farbenHabenBlauImHohenByte_data();
    void farbenHabenBlauImHohenByte();

    // Guards against a desktop's dark scheme reaching the program: light text on the
    // layouts' light grounds, dark buttons and sliders among them; and against a look that
    // differs from Qt's own where the desktop has no scheme of its own.
    void hellesAussehenUnterJedemSchema();

    // Guards against text cut at the surface's right edge or bottom where the font at hand
    // is wider or taller than the layout's, and against a scale that changes its shape.
    void textflaechePasstIhrenTextEin_data();
    void textflaechePasstIhrenTextEin();

    // Guards against tasks drawn outside their range.
    void ganzzahlUnterNIstAbgerundet_data();
    void ganzzahlUnterNIstAbgerundet();
    // Guards against a draw of 1.0, which would give N from "below N".
    void zufallszahlErreichtNie1();

    // Guards against a scroll bar that reports a change twice, or when nothing changed.
    void schiebermeldetJedeAenderungEinmal();

    // Guards against English buttons, a wrong default, or a box that does not block.
    void jaNeinFrageHatDeutscheKnoepfe();
    void okMeldungHatEinenKnopf();
    // Guards against an offer to save that Enter, Escape or the frame would accept.
    void pdfAngebotIstNurMitSeinemKnopfAngenommen_data();
    void pdfAngebotIstNurMitSeinemKnopfAngenommen();

    // Guards against a clock that speaks on a right click, or when the button is let go
    // beside it.
    void bildMeldetNurDenLinkenKlickDarauf();

    // Guards against a tooltip or description that a screen reader never gets, or a tooltip
    // set anew on every step of the hands although the time read is the same.
    void beschreibungErreichtDenScreenreaderNurBeiAenderung();
    // Guards against an open tooltip that goes on showing a time the running clock has left.
    void offenerTooltipFolgtDerBeschreibung();
};

void TestUi::labelBrichtBeiZeichen13Um()
{
    Label karte(nullptr, "", 0, 0, 975, 1455,
                {msSansSerif(13.5), 0xFF0000, 0xFFFFC0, Label::Align::Centre, true});
    karte.setText("\r15\rUhr");
    QCOMPARE(karte.text(), QStringLiteral("\n15\nUhr"));
}

void TestUi::zeilenumbruchInMeldungenIstEinUmbruch()
{
    QCOMPARE(withLineBreaks("  Es wurden\n\rDie Reihenfolge"),
             QStringLiteral("  Es wurden\nDie Reihenfolge"));
    QCOMPARE(withLineBreaks("a\n\r\n\rb"), QStringLiteral("a\n\nb"));
    QCOMPARE(withLineBreaks("gelöst"), QStringLiteral("gelöst"));
}

void TestUi::farbenHabenBlauImHohenByte_data()
{
    QTest::addColumn<quint32>("bgr");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0xC00000 dunkelblau") << quint32(0xC00000) << QColor(0, 0, 0xC0);
    QTest::newRow("0x0000C0 dunkelrot") << quint32(0x0000C0) << QColor(0xC0, 0, 0);
    QTest::newRow("0xFFFFC0 hellcyan") << quint32(0xFFFFC0) << QColor(0xC0, 0xFF, 0xFF);
    QTest::newRow("0xE0E0E0 hellgrau") << quint32(0xE0E0E0) << QColor(0xE0, 0xE0, 0xE0);
    QTest::newRow("Palette 1 dunkelblau") << quint32(paletteColour(1)) << QColor(0, 0, 0x80);
    QTest::newRow("Palette 15 weiß") << quint32(paletteColour(15)) << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("Palette 0 schwarz") << quint32(paletteColour(0)) << QColor(0, 0, 0);
    QTest::newRow("Fenstertext des Systems") << quint32(systemWindowText) << QColor(Qt::black);
    QTest::newRow("Fensterhintergrund des Systems") << quint32(systemWindowBackground) << QColor(Qt::white);
}

void TestUi::farbenHabenBlauImHohenByte()
{
    QFETCH(quint32, bgr);
    QFETCH(QColor, colour);
    QCOMPARE(toQColor(bgr), colour);
}

void TestUi::hellesAussehenUnterJedemSchema()
{
    // Offscreen there is no desktop scheme: this is Qt's own light palette.
    const QPalette qtEigene = QApplication::palette();
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    const QColor hell(239, 240, 241), dunkel(49, 54, 59);
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setPalette(QPalette(hell, dunkel, dunkel.lighter(), dunkel.darker(), dunkel, hell,
                                      Qt::white, dunkel.darker(), dunkel));
    QCOMPARE(toQColor(systemWindowText), QColor(Qt::black));

    applyLightLook();
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    const QPalette p = QApplication::palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto gruppe = QPalette::ColorGroup(g);
            const auto rolle = QPalette::ColorRole(r);
            QCOMPARE(p.color(gruppe, rolle).rgba(), qtEigene.color(gruppe, rolle).rgba());
            // Set, not inherited: a later change of the desktop's scheme leaves it.
            QVERIFY(rolle == QPalette::NoRole || p.isBrushSet(gruppe, rolle));
        }
    QCOMPARE(p.color(QPalette::WindowText), toQColor(systemWindowText));
    QCOMPARE(p.color(QPalette::Base), toQColor(systemWindowBackground));
    QVERIFY(p.color(QPalette::Button).lightness() > 200);
    QCOMPARE(p.color(QPalette::ButtonText), QColor(Qt::black));
    QCOMPARE(lightPalette(), p);
}

void TestUi::textflaechePasstIhrenTextEin_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("zeilen");
    QTest::addColumn<int>("zeichen");  // per line
    QTest::addColumn<bool>("zuBreit");
    QTest::addColumn<bool>("zuHoch");
    QTest::newRow("passt") << QSize(400, 300) << 5 << 20 << false << false;
    QTest::newRow("zu breit") << QSize(200, 300) << 5 << 60 << true << false;
    QTest::newRow("zu hoch") << QSize(400, 200) << 30 << 20 << false << true;
    QTest::newRow("zu breit und viel zu hoch") << QSize(200, 100) << 30 << 40 << true << true;
    QTest::newRow("zu hoch und viel zu breit") << QSize(100, 300) << 25 << 60 << true << true;
}

void TestUi::textflaechePasstIhrenTextEin()
{
    QFETCH(QSize, groesse);
    QFETCH(int, zeilen);
    QFETCH(int, zeichen);
    QFETCH(bool, zuBreit);
    QFETCH(bool, zuHoch);
    QWidget fenster;
    fenster.resize(groesse);
    TextSurface flaeche(&fenster, arial(8.25), 0xC00000);
    std::vector<TextLine> text{TextLine::empty()};
    for (int i = 1; i < zeilen; ++i)
        text.push_back(TextLine::at(3, std::string(std::size_t(zeichen), 'x')));
    flaeche.write(text);

    const QFontMetricsF fm(flaeche.font(), &flaeche);
    const double breitest = lineEnd(fm, QFontMetricsF(overlayFont(flaeche.font()), &flaeche), text.back());
    const double unten = (zeilen - 1) * fm.lineSpacing() + fm.height();
    const QRectF bereich = flaeche.fitArea();
    // The layouts' margin stays free at the right and the bottom.
    QCOMPARE(bereich, QRectF(0, 0, groesse.width() - 16, groesse.height() - 16));
    QCOMPARE(breitest > bereich.width(), zuBreit);
    QCOMPARE(unten > bereich.height(), zuHoch);
    // As far as the tighter of the two needs, no further.
    double soll = 1;
    if (zuBreit)
        soll = std::min(soll, bereich.width() / breitest);
    if (zuHoch)
        soll = std::min(soll, bereich.height() / unten);
    const double s = flaeche.scale();
    QCOMPARE(s, soll);
    QVERIFY(s * breitest <= bereich.right() + 1e-9);
    QVERIFY(s * unten <= bereich.bottom() + 1e-9);
    for (std::size_t i = 1; i < text.size(); ++i) {
        QCOMPARE(flaeche.sheetPosition(i), QPointF(columnStart(fm, 3), double(i) * fm.lineSpacing()));
        QCOMPARE(flaeche.textPosition(i), flaeche.sheetPosition(i) * s);
    }
    // A new sheet starts at its own size again.
    flaeche.clear();
    flaeche.textLine(3, "x");
    QCOMPARE(flaeche.scale(), 1.0);
}

void TestUi::ganzzahlUnterNIstAbgerundet_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::newRow("0 gibt 0") << 0.0 << 24 << 0;
    QTest::newRow("knapp unter 1 gibt n-1") << 0.999999999 << 24 << 23;
    QTest::newRow("0.5 von 60 gibt 30") << 0.5 << 60 << 30;
    QTest::newRow("knapp unter einer Stufe bleibt darunter") << (7.0 / 24 - 1e-12) << 24 << 6;
    QTest::newRow("größte double unter 1 von 900") << std::nextafter(1.0, 0.0) << 900 << 899;
}

void TestUi::ganzzahlUnterNIstAbgerundet()
{
    QFETCH(double, r);
    QFETCH(int, n);
    QFETCH(int, k);
    ScriptedRandom zufall{r};
    QCOMPARE(zufall.below(n), k);
}

void TestUi::zufallszahlErreichtNie1()
{
    QVERIFY(toUnitInterval(std::numeric_limits<std::uint64_t>::max()) < 1.0);
    QCOMPARE(toUnitInterval(0), 0.0);
    SystemRandom zufall;
    zufall.seed(12345);
    double kleinste = 1, groesste = 0;
    for (int i = 0; i < 200000; ++i) {
        const double r = zufall.next();
        QVERIFY(r >= 0.0 && r < 1.0);
        kleinste = std::min(kleinste, r);
        groesste = std::max(groesste, r);
        const int k = zufall.below(24);
        QVERIFY(k >= 0 && k < 24);
    }
    QVERIFY(kleinste < 0.001 && groesste > 0.999);
}

void TestUi::schiebermeldetJedeAenderungEinmal()
{
    HScrollBar schieber(nullptr, 11, 1320, 7440, 1695, 255);
    QCOMPARE(schieber.minimum(), 0);
    QCOMPARE(schieber.maximum(), 11);
    QCOMPARE(schieber.singleStep(), 1);
    QCOMPARE(schieber.pageStep(), 1);
    QCOMPARE(schieber.contextMenuPolicy(), Qt::NoContextMenu);
    QSignalSpy aenderungen(&schieber, &QScrollBar::valueChanged);
    schieber.setValue(5);
    schieber.setValue(5);
    QCOMPARE(aenderungen.count(), 1);
    schieber.triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(schieber.value(), 6);
    QCOMPARE(aenderungen.count(), 2);
}

namespace {
struct OffeneBox {
    QString titel, text, standard;
    QStringList knoepfe;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
};

void ansehen(OffeneBox &gesehen, const QMessageBox &box)
{
    gesehen.titel = box.windowTitle();
    gesehen.text = box.text();
    gesehen.icon = box.icon();
    gesehen.modal = box.isModal();
    gesehen.standard = box.defaultButton() ? box.defaultButton()->text() : QString();
    for (QAbstractButton *b : box.buttons())
        gesehen.knoepfe << b->text();
}

// Reads the open modal box and presses the button with the given text.
void beantworte(OffeneBox &gesehen, const QString &knopf)
{
    answerModalBox([&gesehen, knopf](QMessageBox &box) {
        ansehen(gesehen, box);
        for (QAbstractButton *b : box.buttons())
            if (b->text() == knopf)
                b->click();
    });
}
}  // namespace

void TestUi::jaNeinFrageHatDeutscheKnoepfe()
{
    QWidget fenster;
    fenster.show();
    QtMessageBoxes meldungen;
    OffeneBox gesehen;
    beantworte(gesehen, QStringLiteral("Ja"));
    const auto antwort =
        meldungen.show(MessageBox::question("V E K - U h r", "Dieses Programm jetzt beenden?\n\r\n\rZeile",
                                            MessageBox::Icon::Stop, MessageBox::Answer::No));
    QCOMPARE(antwort, MessageBox::Answer::Yes);
    QCOMPARE(gesehen.titel, QStringLiteral("V E K - U h r"));
    QCOMPARE(gesehen.text, QStringLiteral("Dieses Programm jetzt beenden?\n\nZeile"));
    QCOMPARE(gesehen.icon, QMessageBox::Critical);
    QVERIFY(gesehen.modal);
    QCOMPARE(gesehen.standard, QStringLiteral("Nein"));
    gesehen.knoepfe.sort();
    QCOMPARE(gesehen.knoepfe, QStringList({QStringLiteral("Ja"), QStringLiteral("Nein")}));

    beantworte(gesehen, QStringLiteral("Nein"));
    QCOMPARE(meldungen.show(MessageBox::question("t", "x", MessageBox::Icon::None, MessageBox::Answer::Yes)),
             MessageBox::Answer::No);
}

void TestUi::okMeldungHatEinenKnopf()
{
    QWidget fenster;
    fenster.show();
    QtMessageBoxes meldungen;
    OffeneBox gesehen;
    beantworte(gesehen, QStringLiteral("OK"));
    meldungen.show(MessageBox::info("V E K - U H R", "Die Aufgabe ist richtig gelöst!"));
    QCOMPARE(gesehen.knoepfe, QStringList({QStringLiteral("OK")}));
    QCOMPARE(gesehen.icon, QMessageBox::Information);
    QCOMPARE(gesehen.text, QStringLiteral("Die Aufgabe ist richtig gelöst!"));
}

void TestUi::pdfAngebotIstNurMitSeinemKnopfAngenommen_data()
{
    QTest::addColumn<QString>("wie");  // a button's text, or a key, or the frame
    QTest::addColumn<bool>("speichern");
    QTest::newRow("Als PDF speichern") << "Als PDF speichern" << true;
    QTest::newRow("OK") << "OK" << false;
    QTest::newRow("Eingabetaste") << "Enter" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("am Rahmen geschlossen") << "Rahmen" << false;
}

void TestUi::pdfAngebotIstNurMitSeinemKnopfAngenommen()
{
    QFETCH(QString, wie);
    QFETCH(bool, speichern);
    QWidget fenster;
    fenster.show();
    QtMessageBoxes meldungen;
    OffeneBox gesehen;
    if (wie == QLatin1String("Enter") || wie == QLatin1String("Escape") || wie == QLatin1String("Rahmen")) {
        answerModalBox([&gesehen, wie](QMessageBox &box) {
            ansehen(gesehen, box);
            if (wie == QLatin1String("Rahmen"))
                box.close();
            else
                QTest::keyClick(&box, wie == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        });
    } else {
        beantworte(gesehen, wie);
    }
    const MessageBox::Answer antwort = meldungen.show(MessageBox::infoOfferingPdf(
        "VEK-Uhr: Arbeitsblatt",
        "Das Arbeitsblatt wurde nicht gedruckt.\n\rEs ist kein Drucker eingerichtet."));
    QCOMPARE(antwort, speichern ? MessageBox::Answer::SaveAsPdf : MessageBox::Answer::Ok);
    QCOMPARE(gesehen.titel, QStringLiteral("VEK-Uhr: Arbeitsblatt"));
    QCOMPARE(gesehen.text,
             QStringLiteral("Das Arbeitsblatt wurde nicht gedruckt.\nEs ist kein Drucker eingerichtet."));
    QCOMPARE(gesehen.icon, QMessageBox::Information);
    QVERIFY(gesehen.modal);
    QCOMPARE(gesehen.standard, QStringLiteral("OK"));
    gesehen.knoepfe.sort();
    QCOMPARE(gesehen.knoepfe, QStringList({QStringLiteral("Als PDF speichern"), QStringLiteral("OK")}));
}

void TestUi::bildMeldetNurDenLinkenKlickDarauf()
{
    QWidget fenster;
    fenster.resize(400, 400);
    auto *bild = new PictureArea(&fenster, 240, 240, 4455, 4455);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QSignalSpy klicks(bild, &PictureArea::clicked);
    const QPoint mitte = bild->rect().center();
    QTest::mouseClick(bild, Qt::LeftButton, {}, mitte);
    QCOMPARE(klicks.count(), 1);
    QTest::mouseClick(bild, Qt::RightButton, {}, mitte);
    QCOMPARE(klicks.count(), 1);
    QTest::mousePress(bild, Qt::LeftButton, {}, mitte);
    QTest::mouseRelease(bild, Qt::LeftButton, {}, bild->rect().bottomRight() + QPoint(20, 20));
    QCOMPARE(klicks.count(), 1);
}

namespace {
class TooltipZaehler : public QObject {
public:
    int anzahl = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange)
            ++anzahl;
        return false;
    }
};
}  // namespace

void TestUi::beschreibungErreichtDenScreenreaderNurBeiAenderung()
{
    QWidget bild;
    TooltipZaehler tooltips;
    bild.installEventFilter(&tooltips);
    const std::string halbAcht = "Es ist halb acht. Das ist sieben Uhr dreißig oder neunzehn Uhr dreißig.";

    setDescription(bild, halbAcht);
    setDescription(bild, halbAcht);
    const QString erwartet = QString::fromUtf8(halbAcht.c_str());
    QCOMPARE(bild.toolTip(), erwartet);
    QCOMPARE(QAccessible::queryAccessibleInterface(&bild)->text(QAccessible::Description), erwartet);
    QCOMPARE(tooltips.anzahl, 1);

    setDescription(bild, "Es ist halb neun.");
    QCOMPARE(bild.toolTip(), QStringLiteral("Es ist halb neun."));
    QCOMPARE(QAccessible::queryAccessibleInterface(&bild)->text(QAccessible::Description),
             QStringLiteral("Es ist halb neun."));
    QCOMPARE(tooltips.anzahl, 2);
}

void TestUi::offenerTooltipFolgtDerBeschreibung()
{
    QWidget fenster;
    fenster.resize(400, 400);
    auto *bild = new PictureArea(&fenster, 240, 240, 4455, 4455);
    auto *anderes = new QWidget(&fenster);
    anderes->setGeometry(320, 320, 60, 60);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    setDescription(*bild, "Es ist halb acht.");
    anderes->setToolTip(QStringLiteral("anderes"));

    const QPoint mitte = bild->rect().center();
    QTest::mouseMove(bild, mitte);
    QTRY_VERIFY(bild->underMouse());
    QToolTip::showText(bild->mapToGlobal(mitte), bild->toolTip(), bild);
    QTRY_VERIFY(QToolTip::isVisible());
    setDescription(*bild, "Es ist eine Minute nach halb acht.");
    QCOMPARE(QToolTip::text(), QStringLiteral("Es ist eine Minute nach halb acht."));

    // Another widget's tooltip stays its own.
    QTest::mouseMove(anderes, anderes->rect().center());
    QTRY_VERIFY(anderes->underMouse());
    QToolTip::showText(anderes->mapToGlobal(anderes->rect().center()), anderes->toolTip(), anderes);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("anderes"));
    setDescription(*bild, "Es ist zwei Minuten nach halb acht.");
    QCOMPARE(QToolTip::text(), QStringLiteral("anderes"));
    QCOMPARE(bild->toolTip(), QStringLiteral("Es ist zwei Minuten nach halb acht."));
    QToolTip::hideText();
}

QTEST_MAIN(TestUi)
#include "tst_ui.moc"
