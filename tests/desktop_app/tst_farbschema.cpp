// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Die Uhr-Autoren
// The program under a dark desktop colour scheme: every text readable on its light
// ground, buttons and sliders light, the clock's hub dark on the white face, and Qt's own
// message boxes and save dialog light too.
//
// Offscreen, the dark scheme is set as the application's palette before any window
// exists. On a real X server (UHR_DUNKLER_DESKTOP names a platform theme) it comes from
// the desktop itself, through each platform theme Debian ships for Qt 6: "kde" (Qt's own)
// and "xdgdesktopportal" on a KDE desktop read a Breeze Dark colour scheme written for the
// test, "gtk3" and "gnome" GTK's Adwaita:dark, "qt6ct" its own "darker" scheme.
#include "clock/uhr.h"
#include "core/modul1.h"
#include "memory/memo.h"
#include "tests/desktop_app/bildschirme.h"
#include "ui/label.h"
#include "ui/message_boxes.h"
#include "ui/picture_area.h"
#include "ui/save_dialogs.h"
#include "ui/units.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {
// Breeze Dark, as KDE's colour scheme gives it.
const QColor dunkelGrund(49, 54, 59);
const QColor dunkelText(239, 240, 241);
const QColor dunkelFeld(35, 38, 41);
const QColor dunkelAuswahl(61, 174, 233);

QPalette breezeDark()
{
    QPalette p(dunkelText, dunkelGrund, dunkelGrund.lighter(130), dunkelGrund.darker(130),
               dunkelGrund.darker(110), dunkelText, Qt::white, dunkelFeld, dunkelGrund);
    p.setColor(QPalette::ButtonText, dunkelText);
    p.setColor(QPalette::Highlight, dunkelAuswahl);
    p.setColor(QPalette::HighlightedText, dunkelText);
    p.setColor(QPalette::AlternateBase, dunkelGrund);
    return p;
}

// The same scheme as a desktop's kdeglobals.
const char *const kdeglobals = R"([General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=35,38,41
BackgroundAlternate=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=239,240,241
)";

double leuchtdichte(QRgb c)
{
    const auto kanal = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}

// The contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double kontrast(QRgb a, QRgb b)
{
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString farbe(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// A widget's ground (the most frequent colour where `grund` lies) and its ink (the colour
// that stands out from the ground most, anywhere in `r`), as the window shows them.
struct Farben {
    QRgb grund = 0;
    QRgb tinte = 0;
};

Farben farbenIn(const QImage &fenster, const QRect &r, const std::vector<QRect> &grund)
{
    std::map<QRgb, int> zahl;
    for (const QRect &g : grund)
        for (int y = g.top(); y <= g.bottom(); ++y)
            for (int x = g.left(); x <= g.right(); ++x)
                ++zahl[fenster.pixel(x, y)];
    Farben f;
    int meiste = 0;
    for (const auto &[c, n] : zahl)
        if (n > meiste) {
            meiste = n;
            f.grund = c;
        }
    double bester = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (kontrast(fenster.pixel(x, y), f.grund) > bester) {
                bester = kontrast(fenster.pixel(x, y), f.grund);
                f.tinte = fenster.pixel(x, y);
            }
    return f;
}

Farben farbenIn(const QImage &fenster, const QRect &r)
{
    return farbenIn(fenster, r, {r});
}

// Inside a button's or slider's frame, whose outline takes the window's colour; its ground
// (a gradient of rows) from narrow strips at the sides, where no caption reaches.
Farben knopffarben(const QImage &fenster, const QRect &r)
{
    const QRect innen = r.adjusted(2, 2, -2, -2);
    return farbenIn(fenster, innen,
                    {QRect(innen.left(), innen.top(), 3, innen.height()),
                     QRect(innen.right() - 2, innen.top(), 3, innen.height())});
}

QRect in(QWidget *w, QWidget *fenster)
{
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

// What a window shows, in device pixels, and a widget's place in it.
struct Bild {
    QImage bild;
    qreal s = 1;

    explicit Bild(QWidget *fenster)
        : bild(fenster->grab().toImage().convertToFormat(QImage::Format_RGB32))
        , s(fenster->devicePixelRatio())
    {
    }
    QRect geraet(const QRect &r) const
    {
        return QRect(QPoint(qRound(r.left() * s), qRound(r.top() * s)),
                     QPoint(qRound((r.right() + 1) * s) - 1, qRound((r.bottom() + 1) * s) - 1));
    }
};

// Every visible push button of `fenster` light, its caption dark on it.
void knoepfeHell(const Bild &b, QWidget *fenster)
{
    for (QPushButton *k : fenster->findChildren<QPushButton *>()) {
        if (!k->isVisible())
            continue;
        const Farben f = knopffarben(b.bild, b.geraet(in(k, fenster)));
        QVERIFY2(
            leuchtdichte(f.grund) > 0.5 && kontrast(f.tinte, f.grund) >= 4.5,
            qPrintable(
                QStringLiteral("button \"%1\": %2 on %3").arg(k->text(), farbe(f.tinte), farbe(f.grund))));
    }
}

// A text widget light, its text dark on it.
void textHell(const Bild &b, QWidget *w, QWidget *fenster)
{
    const Farben f = farbenIn(b.bild, b.geraet(in(w, fenster)));
    QVERIFY2(leuchtdichte(f.grund) > 0.5 && kontrast(f.tinte, f.grund) >= 4.5,
             qPrintable(QStringLiteral("%1: %2 on %3").arg(w->objectName(), farbe(f.tinte), farbe(f.grund))));
}

// Runs `ansehen` on the modal T once it is shown and has drawn itself, then closes it.
template<class T>
void ansehenUndSchliessen(std::function<void(T *)> ansehen)
{
    auto schritt = std::make_shared<std::function<void()>>();
    auto versuche = std::make_shared<int>(0);
    *schritt = [=] {
        auto *offen = qobject_cast<T *>(QApplication::activeModalWidget());
        if (offen && QTest::qWaitForWindowExposed(offen)) {
            ansehen(offen);
            offen->reject();
        } else if (++*versuche < 1000) {
            QTimer::singleShot(10, *schritt);
            return;
        } else if (QWidget *w = QApplication::activeModalWidget()) {
            w->close();
        }
        *schritt = nullptr;
    };
    QTimer::singleShot(0, *schritt);
}
}  // namespace

class TestFarbschema : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Guards against texts in the system's text colour turning light on the layouts' fixed
    // light grounds, and against dark buttons and sliders among them.
    void allesLesbarUnterDunklemSchema_data();
    void allesLesbarUnterDunklemSchema();

    // Guards against Qt's own boxes and dialogs taking the desktop's dark scheme: dark grey
    // buttons with light text in the exit question and in "Als PDF".
    void meldungUndSpeicherdialogHellUnterDunklemSchema();
};

void TestFarbschema::initTestCase()
{
    // The scheme the windows start under really is dark (a platform theme whose package is
    // missing leaves Qt's light one: scripts/install-deps test).
    QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 80,
             qPrintable(QStringLiteral("platform theme \"%1\": the desktop's scheme did not arrive")
                            .arg(qEnvironmentVariable("QT_QPA_PLATFORMTHEME"))));
    QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 200);
}

void TestFarbschema::allesLesbarUnterDunklemSchema_data()
{
    QTest::addColumn<QString>("bildschirm");
    for (const Programmfenster &b : alleBildschirme())
        QTest::newRow(qPrintable(b.name)) << b.name;
}

void TestFarbschema::allesLesbarUnterDunklemSchema()
{
    QFETCH(QString, bildschirm);
    TestAnwendung a;
    a.zufall.continueEndlessly();
    QWidget *fenster = oeffnen(a, ::bildschirm(bildschirm));
    QVERIFY(fenster->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    if (bildschirm == "Uhrmemory")
        QTest::mouseClick(a.app.memospiel().karte(1), Qt::LeftButton);
    const Bild b(fenster);
    const QImage &bild = b.bild;
    QCOMPARE(bild.size(), fenster->size() * fenster->devicePixelRatio());
    const auto geraet = [&b](const QRect &r) { return b.geraet(r); };

    int texte = 0;
    for (Label *l : fenster->findChildren<Label *>()) {
        if (!l->isVisible() || l->shownText().trimmed().isEmpty())
            continue;
        // Inside the border, where there is one.
        const QRect r =
            geraet(in(l, fenster).adjusted(l->hasBorder(), l->hasBorder(), -l->hasBorder(), -l->hasBorder()));
        const Farben f = farbenIn(bild, r);
        QVERIFY2(kontrast(f.tinte, f.grund) >= 4.5,
                 qPrintable(QStringLiteral("\"%1\": %2 on %3")
                                .arg(l->shownText().simplified(), farbe(f.tinte), farbe(f.grund))));
        ++texte;
    }
    knoepfeHell(b, fenster);
    if (QTest::currentTestFailed())
        return;
    for (QPushButton *k : fenster->findChildren<QPushButton *>())
        texte += k->isVisible();
    QVERIFY(texte >= 3);
    for (QScrollBar *sb : fenster->findChildren<QScrollBar *>()) {
        const Farben f = knopffarben(bild, geraet(in(sb, fenster)));
        QVERIFY2(
            leuchtdichte(f.grund) > 0.5,
            qPrintable(QStringLiteral("slider \"%1\": ground %2").arg(sb->accessibleName(), farbe(f.grund))));
    }
    // The hub: the middle of the face and a little toward the corners of its square,
    // drawn over both hands.
    for (PictureArea *p : fenster->findChildren<PictureArea *>()) {
        if (p->borderWidth() == 0)
            continue;
        const Uhrgeometrie uhr = uhrgeometrie(p->innerWidth(), p->innerHeight());
        const QPoint mitte = in(p, fenster).topLeft() + QPoint(p->borderWidth(), p->borderWidth())
                           + QPoint(qRound(pxF(uhr.cx)), qRound(pxF(uhr.cy)));
        const QRgb face =
            bild.pixel(geraet(QRect(in(p, fenster).topLeft() + QPoint(4, 4), QSize(1, 1))).topLeft());
        for (const QPoint d : {QPoint(0, 0), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) {
            const QRgb nabe = bild.pixel(geraet(QRect(mitte + d, QSize(1, 1))).center());
            QVERIFY2(kontrast(nabe, face) >= 4.5,
                     qPrintable(QStringLiteral("hub %1 on the face %2").arg(farbe(nabe), farbe(face))));
        }
    }
}

void TestFarbschema::meldungUndSpeicherdialogHellUnterDunklemSchema()
{
    TestAnwendung a;
    a.form1().show();
    QVERIFY(QTest::qWaitForWindowExposed(&a.form1()));
    bool meldungGesehen = false;
    ansehenUndSchliessen<QMessageBox>([&](QMessageBox *box) {
        const Bild b(box);
        knoepfeHell(b, box);
        textHell(b, box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")), box);
        meldungGesehen = true;
    });
    QtMessageBoxes meldungen;
    meldungen.show(MessageBox::question("V E K - U h r", "Dieses Programm jetzt beenden?",
                                        MessageBox::Icon::Stop, MessageBox::Answer::No));
    QVERIFY(meldungGesehen);

    // A folder with a sheet saved before: the list shows its name.
    QTemporaryDir ordner;
    QFile alt(ordner.filePath(QStringLiteral("Arbeitsblatt-1.pdf")));
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.close();
    bool dialogGesehen = false;
    ansehenUndSchliessen<QFileDialog>([&](QFileDialog *d) {
        // The folder's list is read on a thread of Qt's.
        auto *liste = d->findChild<QListView *>(QStringLiteral("listView"));
        QTRY_VERIFY_WITH_TIMEOUT(liste->model()->rowCount(liste->rootIndex()) > 0, 30000);
        const Bild b(d);
        QVERIFY2(leuchtdichte(farbenIn(b.bild, b.bild.rect()).grund) > 0.5, "the dialog's ground is dark");
        knoepfeHell(b, d);
        textHell(b, d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), d);
        textHell(b, liste, d);
        dialogGesehen = true;
    });
    QtSaveDialogs dialoge;
    dialoge.ask({"Als PDF speichern", QDir(ordner.path()).absolutePath().toStdString(), "Arbeitsblatt-2.pdf",
                 "PDF-Dokumente", "pdf"});
    QVERIFY(dialogGesehen);
}

namespace {
// The dark scheme as each platform theme reads it from the desktop; false where the
// variant is unknown or its settings cannot be written.
bool dunklerDesktop(const QByteArray &thema, const QTemporaryDir &einstellungen)
{
    const auto schreiben = [&](const QString &name, const char *inhalt) {
        const QString pfad = einstellungen.filePath(name);
        QDir().mkpath(QFileInfo(pfad).path());
        QFile datei(pfad);
        return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) >= 0;
    };
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
    qputenv("QT_QPA_PLATFORMTHEME", thema);
    if (thema == "kde" || thema == "xdgdesktopportal") {
        qputenv("KDE_SESSION_VERSION", "5");
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        return schreiben(QStringLiteral("kdeglobals"), kdeglobals);
    }
    if (thema == "gtk3" || thema == "gnome") {
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        qputenv("GTK_THEME", "Adwaita:dark");
        return true;
    }
    if (thema == "qt6ct")
        return schreiben(QStringLiteral("qt6ct/qt6ct.conf"),
                         "[Appearance]\n"
                         "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                         "custom_palette=true\n"
                         "style=Fusion\n");
    return false;
}
}  // namespace

int main(int argc, char *argv[])
{
    // Before the application exists: the platform theme is chosen when it starts.
    QTemporaryDir einstellungen;
    const QByteArray thema = qgetenv("UHR_DUNKLER_DESKTOP");
    const bool desktop = !thema.isEmpty();
    if (desktop && !dunklerDesktop(thema, einstellungen)) {
        std::fprintf(stderr, "UHR_DUNKLER_DESKTOP=%s: no such variant, or its settings cannot be written\n",
                     thema.constData());
        return 1;
    }
    QApplication app(argc, argv);
    if (!desktop)
        QApplication::setPalette(breezeDark());
    TestFarbschema test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_farbschema.moc"
