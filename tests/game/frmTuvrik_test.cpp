#include "game/frmTuvrik.h"
#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "support/Nepdiensten.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The build places Beeld, Geluid and Data beside the program; tests read them from there.
void gebruikProgrammaMapVanDeBouw()
{
    platform::zetProgrammaMap(qEnvironmentVariable("TUVRIK_TEST_DATA"));
}

struct Hoofdscherm
{
    explicit Hoofdscherm(const std::vector<double>& eersteOpgave)
        : toeval(eersteOpgave)
    {
        scherm = std::make_unique<frmTuvrik>(toeval, geluid);
        scherm->show();
    }
    nep::Reeks toeval;
    nep::Geluid geluid;
    std::unique_ptr<frmTuvrik> scherm;
};

void klik(QWidget* w)
{
    ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Answers the next modal message box with OK and records its title and text.
struct MeldingVanger
{
    QString titel, tekst;
    QMessageBox::Icon icoon = QMessageBox::NoIcon;
    int knoppen = 0;
    void wacht()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            titel = box->windowTitle();
            tekst = box->text();
            icoon = box->icon();
            knoppen = static_cast<int>(box->buttons().size());
            box->accept();
        });
    }
};

} // namespace

TEST(Hoofdscherm, PlaatsenLettersEnKleurenVolgenHetOntwerp)
{
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    ASSERT_DOUBLE_EQ(platform::twipsPerPixel(), 15.0);   // the offscreen screen is 96 DPI

    struct Geval
    {
        QWidget* w;
        QRect plaats;   // left, top, width, height in pixels; width/height -1 when the label sizes to its text
    };
    const Geval gevallen[] = {
        { f.lblOpgave, { 48, 8, -1, -1 } },      { f.lblVraag, { 216, 0, -1, -1 } },
        { f.imgPijl1, { 48, 144, 41, 49 } },     { f.lblAntwoord, { 96, 152, 89, 36 } },
        { f.imgPijl2, { 192, 144, 41, 49 } },    { f.cmdJuist, { 80, 208, 121, 57 } },
        { f.cmdVolgende, { 72, 208, 137, 57 } }, { f.cmdNogEens, { 64, 208, 153, 57 } },
        { f.imgControle, { 120, 280, 49, 49 } }, { f.lbl1, { 64, 336, 153, 25 } },
        { f.shp1, { 8, 496, 297, 57 } },         { f.imgInfo, { 16, 504, 42, 42 } },
        { f.imgSluiten, { 256, 504, 42, 42 } },  { f.img01, { 312, 0, 489, 561 } },
        { f.fraInstellen2, { 96, 336, 209, 57 } }, { f.fraInstellen3, { 96, 392, 209, 97 } },
        { f.fraMuziek, { 56, 256, 153, 233 } },
    };
    for (const Geval& g : gevallen) {
        const QRect r = g.w->geometry();
        EXPECT_EQ(r.topLeft(), g.plaats.topLeft()) << g.w->metaObject()->className();
        if (g.plaats.width() >= 0) {
            EXPECT_EQ(r.size(), g.plaats.size()) << g.w->metaObject()->className();
        }
    }

    struct Letter
    {
        QWidget* w;
        double punten;
        bool vet, onderlijnd;
        QColor kleur;
    };
    const Letter letters[] = {
        { f.lblOpgave, 15.75, true, true, QColor(0x00, 0x00, 0x80) },
        { f.lblVraag, 24, true, false, QColor(0x00, 0x00, 0xFF) },
        { f.lblAntwoord, 20.25, true, false, QColor(0xC0, 0x00, 0x00) },
        { f.lblOplossing2, 15.75, true, true, QColor(0x00, 0x00, 0xC0) },
        { f.lblScore, 27.75, true, false, QColor(0xC0, 0x00, 0x00) },
        { f.lbl2, 24, true, false, QColor(0x00, 0x00, 0xFF) },
    };
    for (const Letter& l : letters) {
        const QFont font = l.w->font();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), l.punten);
        EXPECT_EQ(font.bold(), l.vet);
        EXPECT_EQ(font.underline(), l.onderlijnd);
        EXPECT_EQ(l.w->palette().color(QPalette::WindowText), l.kleur);
    }
    EXPECT_EQ(f.lblAntwoord->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_EQ(f.cmdJuist->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(f.cmdNogEens->palette().color(QPalette::Button), QColor(0x00, 0xFF, 0x00));
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(f.windowTitle(), "  TUVRIK");
}

TEST(Hoofdscherm, NaHetLadenStaatAlleenJuistEnDeEersteOpgave)
{
    gebruikProgrammaMapVanDeBouw();
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_TRUE(f.cmdJuist->isEnabled());
    for (QWidget* verborgen : std::initializer_list<QWidget*> { f.cmdVolgende, f.cmdNogEens, f.imgControle,
                                                               f.lblOplossing, f.lblOplossing2, f.fraInstellen2,
                                                               f.fraInstellen3, f.fraMuziek, f.curHand, f.imgGoed,
                                                               f.imgFout })
        EXPECT_FALSE(verborgen->isVisible()) << verborgen->metaObject()->className();
    EXPECT_EQ(f.lblVraag->text(), "6");
    EXPECT_EQ(f.lblVraag2->text(), "3");
    EXPECT_EQ(f.lblVraag3->text(), "groter");
    EXPECT_EQ(f.lblAntwoord->text(), "30");
    EXPECT_EQ(f.lblScore->text(), "0");
    EXPECT_EQ(f.lblMaxScore->text(), "0");
    EXPECT_TRUE(f.opt1->isChecked());
    EXPECT_TRUE(f.chkGeluid->isChecked());
    for (QRadioButton* optie : f.optMuziek)
        EXPECT_FALSE(optie->isChecked());
    EXPECT_EQ(f.imgPijl1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.imgPijl2->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.imgPijl1->cursor().hotSpot(), QPoint(13, 5));
    EXPECT_EQ(f.imgPijl1->accessibleName(), "pijl omhoog");
    EXPECT_EQ(f.imgPijl2->accessibleName(), "pijl omlaag");
    EXPECT_EQ(f.imgInstellen->toolTip(), "INSTELLINGEN");
    EXPECT_EQ(f.imgMuziek2->toolTip(), "ACHTERGRONDMUZIEK : maak je keuze");
    EXPECT_FALSE(f.imgPijl1->picture().isNull());
    EXPECT_FALSE(f.img01->picture().isNull());   // park3.jpg from the program folder
}

TEST(Hoofdscherm, LabelsDieMeegroeienWordenNooitAfgeknipt)
{
    Hoofdscherm h(nep::opgave(2, 10, 10, 3));   // "100" is the widest number
    frmTuvrik& f = *h.scherm;
    for (platform::Label* l : { f.lblVraag, f.lblVraag2, f.lblVraag3, f.lblScore, f.lblOplossing }) {
        const QSize nodig = l->fontMetrics().size(0, l->text());
        EXPECT_GE(l->width(), nodig.width()) << l->text().toStdString();
        EXPECT_GE(l->height(), nodig.height()) << l->text().toStdString();
    }
    EXPECT_EQ(f.lblVraag->text(), "100");
}

TEST(Hoofdscherm, PijlenStappenDeTellerEnHintsVolgenDeOpgave)
{
    Hoofdscherm h(nep::opgave(1, 6, 3, 5));
    frmTuvrik& f = *h.scherm;
    klik(f.imgPijl2);
    EXPECT_EQ(f.lblAntwoord->text(), "24");
    klik(f.imgPijl1);
    klik(f.imgPijl1);
    EXPECT_EQ(f.lblAntwoord->text(), "36");

    QTest::mouseMove(f.imgPijl1, QPoint(5, 5));
    QTest::mouseMove(f.imgPijl1, QPoint(10, 10));
    EXPECT_EQ(f.imgPijl1->toolTip(), "Maak het getal 6 groter");
    QTest::mouseMove(f.imgPijl2, QPoint(10, 10));
    EXPECT_EQ(f.imgPijl2->toolTip(), "Maak het getal 6 kleiner");
}

TEST(Hoofdscherm, EenHeleReeksDoorklikkenTotNogEens)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    f.chkGeluid->setChecked(false);
    MeldingVanger melding;
    for (int i = 1; i <= 10; ++i) {
        if (i <= 7) {
            klik(f.imgPijl1);
            klik(f.imgPijl1);
        }
        klik(f.cmdJuist);
        EXPECT_FALSE(f.cmdJuist->isVisible());
        EXPECT_TRUE(f.lblOplossing->isVisible());
        EXPECT_TRUE(f.lblOplossing2->isVisible());
        EXPECT_TRUE(f.imgControle->isVisible());
        const QImage gezicht = f.imgControle->picture().toImage();
        const QImage verwacht = (i <= 7 ? f.imgGoed : f.imgFout)->picture().toImage();
        EXPECT_EQ(gezicht, verwacht) << "oefening " << i;
        EXPECT_EQ(f.lblMaxScore->text(), QString::number(i));
        h.toeval.voegToe(nep::opgave(2, 4, 7, 2));
        if (i == 10)
            melding.wacht();
        klik(f.cmdVolgende);
    }
    EXPECT_EQ(melding.titel, "ALLE OEFENINGEN GEMAAKT !");
    EXPECT_EQ(melding.tekst, "Deze reeks oefeningen is ten einde\r\n\r\nKlik op de knop 'Nog eens' OF\r\n"
                             "keer terug naar het hoofdmenu.");
    EXPECT_EQ(melding.icoon, QMessageBox::Information);
    EXPECT_EQ(melding.knoppen, 1);
    EXPECT_EQ(f.lblScore->text(), "7");
    EXPECT_EQ(f.lblMaxScore->text(), "10");
    EXPECT_TRUE(f.cmdNogEens->isVisible());
    EXPECT_FALSE(f.cmdVolgende->isVisible());
    EXPECT_FALSE(f.imgControle->isVisible());
    EXPECT_TRUE(h.geluid.gespeeld.empty());

    klik(f.cmdNogEens);
    EXPECT_TRUE(f.cmdJuist->isVisible());
    EXPECT_FALSE(f.cmdNogEens->isVisible());
    EXPECT_EQ(f.lblScore->text(), "0");
    EXPECT_EQ(f.lblMaxScore->text(), "0");
}

TEST(Hoofdscherm, GeluidSpeeltMetHetJuisteAntwoordAlOpHetScherm)
{
    // The sound plays while the screen already shows the judged state.
    struct KijkendGeluid : nep::Geluid
    {
        frmTuvrik* scherm = nullptr;
        bool juistWasWeg = false, oplossingStond = false;
        void speel(const std::string& beeld) override
        {
            juistWasWeg = !scherm->cmdJuist->isVisible();
            oplossingStond = scherm->lblOplossing->isVisible();
            nep::Geluid::speel(beeld);
        }
    };
    nep::Reeks toeval(nep::opgave(1, 6, 3, 5));
    KijkendGeluid geluid;
    frmTuvrik f(toeval, geluid);
    geluid.scherm = &f;
    f.show();
    klik(f.cmdJuist);
    EXPECT_EQ(geluid.gespeeld, std::vector<std::string> { "beeld:fout.wav" });
    EXPECT_TRUE(geluid.juistWasWeg);
    EXPECT_TRUE(geluid.oplossingStond);
}

TEST(Hoofdscherm, InstellingenOpenenEnSluitenStartEenNieuweReeks)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    klik(f.imgInstellen);
    EXPECT_TRUE(f.fraInstellen2->isVisible());
    EXPECT_TRUE(f.fraInstellen3->isVisible());
    klik(f.opt3);
    EXPECT_TRUE(f.opt3->isChecked());
    EXPECT_FALSE(f.opt1->isChecked());
    EXPECT_EQ(f.spel().aantalOefeningen(), 10);
    h.toeval.voegToe(nep::opgave(1, 6, 3, 5));
    klik(f.cmdInstellen);
    EXPECT_FALSE(f.fraInstellen2->isVisible());
    EXPECT_FALSE(f.fraInstellen3->isVisible());
    EXPECT_EQ(f.spel().aantalOefeningen(), 50);
    EXPECT_EQ(f.lblVraag->text(), "6");
    EXPECT_EQ(h.geluid.geladen.size(), 4u);
}

TEST(Hoofdscherm, MuziekkiezerToontVerbergtEnMeldtDeKeuze)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    QSignalSpy aanUit(&f, &frmTuvrik::muziekAanUitGeklikt);
    QSignalSpy keuze(&f, &frmTuvrik::muziekKeuzeGeklikt);
    QSignalSpy kiezen(&f, &frmTuvrik::muziekKiezen);

    klik(f.imgMuziek);
    EXPECT_EQ(aanUit.count(), 1);

    klik(f.imgMuziek2);
    EXPECT_TRUE(f.fraMuziek->isVisible());
    EXPECT_FALSE(f.imgMuziek2->isEnabled());
    QTest::mouseClick(f.imgMuziek2, Qt::LeftButton);   // disabled: can't open it twice
    klik(f.optMuziek[4]);
    klik(f.optMuziek[1]);
    ASSERT_EQ(keuze.count(), 2);
    EXPECT_EQ(keuze.at(0).at(0).toString(), "4");
    EXPECT_EQ(keuze.at(1).at(0).toString(), "1");
    int gekozen = 0;
    for (QRadioButton* optie : f.optMuziek)
        gekozen += optie->isChecked() ? 1 : 0;
    EXPECT_EQ(gekozen, 1);
    EXPECT_TRUE(f.optMuziek[1]->isChecked());
    EXPECT_EQ(kiezen.count(), 0);

    klik(f.cmdMuziekKeuze);
    EXPECT_FALSE(f.fraMuziek->isVisible());
    EXPECT_TRUE(f.imgMuziek2->isEnabled());
    EXPECT_EQ(kiezen.count(), 1);

    const char* tags[7] = { "5", "1", "2", "7", "4", "3", "6" };
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(frmTuvrik::muziekTag(i), tags[i]);
}

TEST(Hoofdscherm, SluitverzoekVanDeVensterbeheerderGaatNaarHetEindscherm)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    QSignalSpy sluiten(h.scherm.get(), &frmTuvrik::sluitenGevraagd);
    h.scherm->close();
    EXPECT_EQ(sluiten.count(), 1);
    EXPECT_TRUE(h.scherm->isVisible());
    h.scherm->sluit();
    EXPECT_FALSE(h.scherm->isVisible());
    EXPECT_FALSE(h.scherm->tmrTitel->isActive());
    EXPECT_FALSE(h.scherm->Timer1->isActive());
}

TEST(Hoofdscherm, TitelDraaitBijElkeTikVanDeTitelklok)
{
    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    EXPECT_TRUE(f.tmrTitel->isActive());
    EXPECT_EQ(f.tmrTitel->interval(), 600);
    EXPECT_EQ(f.Timer1->interval(), 12000);
    const QString begin = QString(30, QLatin1Char(' ')) + QStringLiteral("  TUVRIK");
    for (int i = 1; i <= 38; ++i) {
        QMetaObject::invokeMethod(f.tmrTitel, "timeout");
        const QString verwacht = begin.mid(i % 38) + begin.left(i % 38);
        ASSERT_EQ(f.windowTitle(), verwacht) << i;
    }
}

TEST(Hoofdscherm, DiavoorstellingLaadtDeGetrokkenFotoEnHoudtDeOudeBijEenOntbrekende)
{
    QTemporaryDir map;
    ASSERT_TRUE(map.isValid());
    QDir(map.path()).mkpath(QStringLiteral("Beeld"));
    const auto maakFoto = [&](int n, QColor kleur) {
        QImage beeld(4000, 3000, QImage::Format_RGB32);
        beeld.fill(kleur);
        ASSERT_TRUE(beeld.save(map.filePath(QStringLiteral("Beeld/park%1.jpg").arg(n)), "JPG"));
    };
    maakFoto(3, Qt::red);
    maakFoto(5, Qt::green);
    platform::zetProgrammaMap(map.path());

    Hoofdscherm h(nep::opgave(2, 4, 7, 2));
    frmTuvrik& f = *h.scherm;
    auto kleurVan = [&] { return f.img01->picture().toImage().pixelColor(10, 10); };
    EXPECT_EQ(f.img01->picture().size(), f.img01->size());   // decoded at the shown size
    EXPECT_GT(kleurVan().red(), 200);

    const int voor = h.toeval.getrokken;
    h.toeval.voegToe({ nep::trek(5) });
    QMetaObject::invokeMethod(f.Timer1, "timeout");
    EXPECT_GT(kleurVan().green(), 200);
    h.toeval.voegToe({ nep::trek(7) });   // park7.jpg is missing
    QMetaObject::invokeMethod(f.Timer1, "timeout");
    EXPECT_GT(kleurVan().green(), 200);
    EXPECT_EQ(h.toeval.getrokken, voor + 2);
    gebruikProgrammaMapVanDeBouw();
}
