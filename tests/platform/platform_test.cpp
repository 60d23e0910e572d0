/*
 * Checks the platform layer's helpers: the twips-to-pixel conversion, the joining of
 * program-folder paths, the label and image controls, photo loading, the input and message
 * dialogs, and the Windows-1252 decoder. Most tests walk a table of cases through one function.
 * The program folder is global state, so its test puts the default back at the end. The input
 * dialog is answered through nep::ModaalAntwoord. The message box is answered by clicking its
 * button, because toonMelding returns without waiting.
 */
#include "platform/Afbeelding.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Tekst.h"
#include "platform/Twips.h"
#include "platform/Venster.h"
#include "support/Modaal.h"
#include "support/Wacht.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(Twips, VijftienPerPixelOpNegenEnNegentigDpi)
{
    // The later checks rely on 15 twips per pixel, so an assert stops the test here rather than
    // letting a cascade of misleading failures follow.
    ASSERT_DOUBLE_EQ(platform::twipsPerPixel(), 15.0);
    EXPECT_EQ(platform::tw(15), 1);
    EXPECT_EQ(platform::tw(12015), 801);
    // Each value is divided by 15 on its own: 720 → 48, 2160 → 144, 615 → 41, 735 → 49.
    EXPECT_EQ(platform::twRect(720, 2160, 615, 735), QRect(48, 144, 41, 49));
    // Neighbours share their edge: 1440 + 1335 = 2775 twips is 185 px either way.
    EXPECT_EQ(platform::twRect(1440, 2280, 1335, 540).right() + 1, platform::tw(2775));
}

TEST(ProgrammaMap, PadenWordenNetjesSamengevoegd)
{
    const struct
    {
        const char* map;
        const char* verwacht;
    } gevallen[] = {
        { "/opt/tuvrik", "/opt/tuvrik/Beeld/park3.jpg" },
        { "/opt/tuvrik/", "/opt/tuvrik/Beeld/park3.jpg" },   // no doubled separator
        { "/", "/Beeld/park3.jpg" },
    };
    // Each case sets the global folder and then joins "Beeld" and "park3.jpg" onto it.
    for (const auto& g : gevallen) {
        platform::zetProgrammaMap(QString::fromUtf8(g.map));
        EXPECT_EQ(platform::programmaPad(QStringLiteral("Beeld"), QStringLiteral("park3.jpg")), g.verwacht);
    }
    // An empty folder restores the default, the application's own directory, so later tests are
    // not left pointing at a case folder.
    platform::zetProgrammaMap(QString());
    EXPECT_EQ(platform::programmaMap(), QCoreApplication::applicationDirPath());
}

TEST(Label, ToontTekstVanBuitenAlsGewoneTekstEnGroeitNaarRechts)
{
    QWidget venster;
    platform::Label label(&venster);
    label.setGeometry(100, 50, 10, 10);
    label.setAutoSize(true);
    // Text that looks like markup must be shown literally, so the label is expected to stay in
    // plain-text format and return the string unchanged.
    const QString naam = QStringLiteral("<img src=/etc/passwd><b>Anna</b>");
    label.setText(naam);
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(label.text(), naam);
    EXPECT_EQ(label.pos(), QPoint(100, 50));
    // With autosize on, the width grows at least to the text's advance while the top-left corner
    // stays at (100, 50); a shorter text shrinks it again.
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(naam));
    const int breed = label.width();
    label.setText(QStringLiteral("Jo"));
    EXPECT_LT(label.width(), breed);
    EXPECT_EQ(label.pos(), QPoint(100, 50));
    EXPECT_EQ(label.accessibleName(), "Jo");
}

TEST(Afbeelding, KlikAlleenAlsIngeschakeldEnTooltipIsDeNaam)
{
    QWidget venster;
    platform::Afbeelding beeld(&venster);
    beeld.setGeometry(0, 0, 40, 40);
    venster.show();
    QSignalSpy klik(&beeld, &platform::Afbeelding::clicked);
    beeld.setToolTipText(QStringLiteral("AFSLUITEN"));
    EXPECT_EQ(beeld.accessibleName(), "AFSLUITEN");
    QTest::mouseClick(&beeld, Qt::LeftButton);
    EXPECT_EQ(klik.count(), 1);
    // A disabled control must not emit clicked, so the count stays at 1.
    beeld.setEnabled(false);
    QTest::mouseClick(&beeld, Qt::LeftButton);
    EXPECT_EQ(klik.count(), 1);
}

TEST(Foto, GroteJpegWordtOpDeGetoondeMaatGelezenEnOntbrekendGeeftNiets)
{
    QTemporaryDir map;
    QImage groot(4000, 3000, QImage::Format_RGB32);
    groot.fill(Qt::blue);
    const QString pad = map.filePath(QStringLiteral("groot.jpg"));
    ASSERT_TRUE(groot.save(pad, "JPG"));
    // The 4000 x 3000 source comes back at exactly the requested 489 x 561, so the aspect ratio is
    // not kept.
    const QPixmap foto = platform::laadFoto(pad, QSize(489, 561));
    EXPECT_EQ(foto.size(), QSize(489, 561));
    EXPECT_TRUE(platform::laadFoto(map.filePath(QStringLiteral("weg.jpg")), QSize(10, 10)).isNull());

    QFile kapot(map.filePath(QStringLiteral("kapot.jpg")));
    ASSERT_TRUE(kapot.open(QIODevice::WriteOnly));
    // A short file that does not decode as an image must give a null pixmap, just like a missing
    // one.
    kapot.write("\xFF\xD8\xFF garbage");
    kapot.close();
    EXPECT_TRUE(platform::laadFoto(kapot.fileName(), QSize(10, 10)).isNull());
}

TEST(Dialogen, InvoervakSpreektNederlandsEnGeeftLeegBijAnnuleren)
{
    struct Geval
    {
        const char* typ;
        bool ok;
        const char* verwacht;
    };
    // Whitespace-only input is returned as typed, not trimmed; a cancelled dialog gives the empty
    // text.
    const Geval gevallen[] = { { "Anna", true, "Anna" }, { "   ", true, "   " }, { "Anna", false, "" } };
    for (const Geval& g : gevallen) {
        QString titel, knopOk, knopAnnuleren;
        // The callback gets the dialog that invoerVak opens. It records the title and button
        // texts, types the case's text and closes the dialog, so that invoerVak returns.
        nep::ModaalAntwoord<QInputDialog> antwoord([&](QInputDialog* box) {
            titel = box->windowTitle();
            const auto knoppen = box->findChild<QDialogButtonBox*>();
            knopOk = knoppen->button(QDialogButtonBox::Ok)->text();
            knopAnnuleren = knoppen->button(QDialogButtonBox::Cancel)->text();
            box->findChild<QLineEdit*>()->setText(QString::fromUtf8(g.typ));
            g.ok ? box->accept() : box->reject();
        });
        EXPECT_EQ(platform::invoerVak(nullptr, QStringLiteral("vraag"), QStringLiteral("JE NAAM IS ...")), g.verwacht);
        EXPECT_EQ(titel, "JE NAAM IS ...");
        EXPECT_EQ(knopOk, "OK");
        EXPECT_EQ(knopAnnuleren, "Annuleren");
    }
}

TEST(Dialogen, MeldingHeeftInformatieIcoonEnEenOkKnopEnWachtNiet)
{
    // QPointer turns null once the box deletes itself, which the last check waits for.
    QPointer<QMessageBox> box = platform::toonMelding(nullptr, QStringLiteral("tekst"), QStringLiteral("titel"));
    ASSERT_TRUE(box);
    EXPECT_EQ(QApplication::activeModalWidget(), box.data());
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    EXPECT_EQ(box->windowTitle(), "titel");
    EXPECT_EQ(box->text(), "tekst");
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    QStringList knoppen;
    for (QAbstractButton* knop : box->buttons())
        knoppen << knop->text();
    EXPECT_EQ(knoppen, QStringList { QStringLiteral("OK") });
    QSignalSpy klaar(box.data(), &QMessageBox::finished);
    QTest::mouseClick(box->buttons().at(0), Qt::LeftButton);
    EXPECT_EQ(klaar.count(), 1);
    EXPECT_TRUE(nep::wachtTot([&] { return box.isNull(); }, "the box to delete itself once closed"));
}

TEST(Windows1252, NederlandseLettersEnHetBijzondereGebied)
{
    const struct
    {
        QByteArray in;
        QString uit;
    } gevallen[] = {
        { "abc", QStringLiteral("abc") },
        { "caf\xE9 idee\xEBn na\xEF" "ef", QStringLiteral(u"café ideeën naïef") },
        { "\x80 \x93" "a\x94 \x85", QStringLiteral(u"€ “a” …") },
        { "\x8A\x9A\x9F", QStringLiteral(u"ŠšŸ") },
        { "\x81\x8D\x8F\x90\x9D", QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D") },
        { "\xA0\xFF", QStringLiteral(u"\u00A0ÿ") },
        { "", QString() },
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(platform::vanWindows1252(g.in), g.uit) << g.in.toHex().constData();
}

TEST(Windows1252, TabelKomtOvereenMetDeSysteemomzetterVoorElkeByte)
{
    QStringDecoder systeem("Windows-1252");
    // Without a system converter there is nothing to compare against, so the test is skipped
    // rather than failed.
    if (!systeem.isValid())
        GTEST_SKIP() << "this system's converters do not know Windows-1252";
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(static_cast<char>(b));
    EXPECT_EQ(platform::vanWindows1252(alle), systeem.decode(alle));
}
