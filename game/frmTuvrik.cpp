#include "frmTuvrik.h"

#include "platform/Kleuren.h"
#include "platform/Afbeelding.h"
#include "platform/Controls.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "platform/Venster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using platform::arial;
using platform::twRect;

namespace {

struct MuziekOptie
{
    const char* caption;
    const char* tag;
    int top;
    int width;
};
const MuziekOptie kMuziekOpties[7] = {
    { "even dansen ?", "5", 360, 1935 },   { "Iers deuntje 1", "1", 720, 1815 },
    { "kleine symfonie", "2", 1080, 1935 }, { "Iers deuntje 2", "7", 1440, 1815 },
    { "piano-muziek", "4", 1800, 1815 },    { "Iers deuntje 3", "3", 2160, 1815 },
    { "regendansje", "6", 2520, 1815 },
};

platform::Label* maakLabel(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
                           const QColor& color, Qt::Alignment align, bool autoSize)
{
    auto* label = platform::Label::maak(parent, text, place, font, color, align);
    label->setAutoSize(autoSize);
    return label;
}

platform::Afbeelding* maakIcoon(QWidget* parent, const QString& prent, int left, const QString& tip)
{
    auto* icoon = new platform::Afbeelding(parent);
    icoon->setGeometry(twRect(left, 7560, 630, 630));
    icoon->setPicture(platform::prent(prent));
    icoon->setToolTipText(tip);
    return icoon;
}
} // namespace

// Plays the sounds of the rules; the screen is brought up to date first, so the child already
// sees the correct answer while the sound plays.
class frmTuvrik::SchermGeluid : public spel::GeluidSpeler
{
public:
    SchermGeluid(frmTuvrik& scherm, spel::GeluidSpeler& echt)
        : m_scherm(scherm)
        , m_echt(echt)
    {
    }
    std::string laad(const std::string& naam) override { return m_echt.laad(naam); }
    void speel(const std::string& beeld) override
    {
        if (m_scherm.m_spel) {
            m_scherm.toon();
            m_scherm.repaint();
        }
        m_echt.speel(beeld);
    }

private:
    frmTuvrik& m_scherm;
    spel::GeluidSpeler& m_echt;
};

class frmTuvrik::SchermMelder : public spel::Melder
{
public:
    explicit SchermMelder(frmTuvrik& scherm)
        : m_scherm(scherm)
    {
    }
    void reeksKlaar() override
    {
        m_scherm.toon();   // none of the three buttons stands there while the box is open
        platform::meldingVak(&m_scherm,
                             QStringLiteral("Deze reeks oefeningen is ten einde\r\n\r\n"
                                            "Klik op de knop 'Nog eens' OF\r\n"
                                            "keer terug naar het hoofdmenu."),
                             QStringLiteral("ALLE OEFENINGEN GEMAAKT !"));
    }

private:
    frmTuvrik& m_scherm;
};

frmTuvrik::frmTuvrik(spel::Toeval& toeval, spel::GeluidSpeler& geluid, QWidget* parent)
    : QWidget(parent)
    , m_geluid(std::make_unique<SchermGeluid>(*this, geluid))
    , m_melder(std::make_unique<SchermMelder>(*this))
    , m_spel(std::make_unique<spel::Spel>(toeval, *m_geluid, *m_melder))
{
    setObjectName(QStringLiteral("frmTuvrik"));
    platform::zonderControlBox(this);
    setWindowTitle(QStringLiteral("  TUVRIK"));
    setWindowIcon(platform::prent(QStringLiteral("tuvrik_icon.png")));
    platform::zetKleuren(this, QColor(), kleur::achtergrond);
    resize(platform::tw(19080), platform::tw(12630));

    bouwScherm();
    verbind();

    // Load: the series start runs before the window is first shown; the timers run from now on.
    m_spel->reeksStart();
    toon();
    Timer1->start();
    tmrTitel->start();
}

frmTuvrik::~frmTuvrik() = default;

QString frmTuvrik::muziekTag(int index)
{
    if (index < 0 || index >= 7)
        return QString();
    return QString::fromLatin1(kMuziekOpties[index].tag);
}

void frmTuvrik::bouwScherm()
{
    // Background photograph and the edges of the playing area, behind everything else.
    img01 = new platform::Afbeelding(this);
    img01->setGeometry(twRect(4680, 0, 7335, 8415));
    img01->setSingleBorder(true);

    // Exercise panel.
    lblOpgave = maakLabel(this, QStringLiteral("Maak het getal :"), twRect(720, 120, 2385, 360),
                          arial(15.75, true, true), kleur::navy, Qt::AlignLeft, true);
    lblVraag = maakLabel(this, QStringLiteral("00"), twRect(3240, 0, 540, 555), arial(24, true), kleur::blauw,
                         Qt::AlignLeft, true);
    lblVraag2 = maakLabel(this, QStringLiteral("00"), twRect(720, 720, 450, 480), arial(20.25, true), kleur::blauw,
                          Qt::AlignRight, true);
    Label2 = maakLabel(this, QStringLiteral("keer"), twRect(1320, 720, 840, 480), arial(20.25, true), kleur::blauw,
                       Qt::AlignLeft, true);
    lblVraag3 = maakLabel(this, QStringLiteral("grootste"), twRect(2280, 720, 1650, 480), arial(20.25, true),
                          kleur::blauw, Qt::AlignLeft, true);
    Label5 = maakLabel(this, QStringLiteral("Gebruik de pijltjes"), twRect(720, 1560, 2700, 360),
                       arial(15.75, true, true), kleur::navy, Qt::AlignLeft, true);

    imgPijl1 = new platform::Afbeelding(this);
    imgPijl1->setGeometry(twRect(720, 2160, 615, 735));
    imgPijl1->setPicture(platform::prent(QStringLiteral("pijl_omhoog.png")));
    imgPijl1->setAccessibleName(QStringLiteral("pijl omhoog"));

    lblAntwoord = maakLabel(this, QStringLiteral("00000"), twRect(1440, 2280, 1335, 540), arial(20.25, true),
                            kleur::donkerRood, Qt::AlignHCenter, false);
    lblAntwoord->setBackColor(kleur::lichtGeel);
    lblAntwoord->setSingleBorder(true);
    lblAntwoord->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    imgPijl2 = new platform::Afbeelding(this);
    imgPijl2->setGeometry(twRect(2880, 2160, 615, 735));
    imgPijl2->setPicture(platform::prent(QStringLiteral("pijl_omlaag.png")));
    imgPijl2->setAccessibleName(QStringLiteral("pijl omlaag"));

    curHand = new platform::Afbeelding(this);
    curHand->setGeometry(twRect(1800, 8880, 465, 480));
    curHand->setPicture(platform::prent(QStringLiteral("hand.png")));
    curHand->hide();

    // The three buttons share one spot.
    cmdJuist = platform::maakKnop(this, QStringLiteral("Juist ?"), twRect(1200, 3120, 1815, 855), arial(18, true),
                                  kleur::geel);
    cmdVolgende = platform::maakKnop(this, QStringLiteral("Volgende"), twRect(1080, 3120, 2055, 855),
                                     arial(18, true), kleur::groen);
    cmdNogEens = platform::maakKnop(this, QStringLiteral("Nog eens ?"), twRect(960, 3120, 2295, 855),
                                    arial(18, true), kleur::groen);
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    cmdNogEens->setEnabled(false);
    cmdNogEens->hide();

    // Answer and feedback.
    imgControle = new platform::Afbeelding(this);
    imgControle->setGeometry(twRect(1800, 4200, 735, 735));
    imgControle->hide();
    imgGoed = new platform::Afbeelding(this);
    imgGoed->setGeometry(twRect(3120, 8880, 480, 480));
    imgGoed->setPicture(platform::prent(QStringLiteral("goed.png")));
    imgGoed->hide();
    imgFout = new platform::Afbeelding(this);
    imgFout->setGeometry(twRect(2520, 8880, 480, 480));
    imgFout->setPicture(platform::prent(QStringLiteral("fout.png")));
    imgFout->hide();
    lblOplossing2 = maakLabel(this, QStringLiteral("Het juiste antwoord is :"), twRect(600, 6360, 3435, 360),
                              arial(15.75, true, true), kleur::donkerBlauw, Qt::AlignLeft, true);
    lblOplossing2->hide();
    lblOplossing = maakLabel(this, QStringLiteral("00"), twRect(2040, 6840, 480, 510), arial(21.75, true),
                             kleur::donkerRood, Qt::AlignHCenter, true);
    lblOplossing->hide();

    // Score line.
    lbl1 = maakLabel(this, QStringLiteral("JE SCORE IS"), twRect(960, 5040, 2295, 375), arial(15.75, true), kleur::blauw,
                     Qt::AlignHCenter, false);
    lblScore = maakLabel(this, QStringLiteral("0"), twRect(1440, 5400, 315, 660), arial(27.75, true), kleur::donkerRood,
                         Qt::AlignRight, true);
    lbl2 = maakLabel(this, QStringLiteral("op"), twRect(1920, 5400, 570, 555), arial(24, true), kleur::blauw,
                     Qt::AlignLeft, true);
    lblMaxScore = maakLabel(this, QStringLiteral("0"), twRect(2640, 5400, 315, 660), arial(27.75, true),
                            kleur::donkerRood, Qt::AlignLeft, true);

    // Icon bar.
    shp1 = new platform::Vorm(kleur::lichtGeel, this);
    shp1->setGeometry(twRect(120, 7440, 4455, 855));
    imgInfo = maakIcoon(this, QStringLiteral("icoon_info.png"), 240, QStringLiteral("Over MIRAVO"));
    imgMuziek = maakIcoon(this, QStringLiteral("icoon_muziek.png"), 960, QStringLiteral("MUZIEK : aan / uit"));
    imgMuziek2 = maakIcoon(this, QStringLiteral("icoon_muziek2.png"), 1680,
                           QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    imgHelp = maakIcoon(this, QStringLiteral("icoon_help.png"), 2400, QStringLiteral("HELP : Uitleg"));
    imgInstellen = maakIcoon(this, QStringLiteral("icoon_instellen.png"), 3120, QStringLiteral("INSTELLINGEN"));
    imgSluiten = maakIcoon(this, QStringLiteral("icoon_sluiten.png"), 3840, QStringLiteral("AFSLUITEN"));

    // Settings panel: two frames that read as one.
    const QFont optieFont = arial(15.75, true);
    fraInstellen2 = platform::maakKader(this, QStringLiteral("hoeveel oefeningen ? "), twRect(1440, 5040, 3135, 855),
                                        arial(14.25), kleur::donkerBlauw, kleur::lichtGeel);
    const char* aantallen[3] = { "10", "30", "50" };
    const int optieLinks[3] = { 120, 1080, 2160 };
    QRadioButton* opties[3] = {};
    for (int i = 0; i < 3; ++i) {
        opties[i] = new QRadioButton(QString::fromLatin1(aantallen[i]), fraInstellen2);
        opties[i]->setGeometry(twRect(optieLinks[i], 360, 735, 390));
        opties[i]->setFont(optieFont);
        platform::zetKleuren(opties[i], kleur::rood, kleur::lichtGeel);
    }
    opt1 = opties[0];
    opt2 = opties[1];
    opt3 = opties[2];
    opt1->setChecked(true);
    fraInstellen2->hide();

    fraInstellen3 = platform::maakKader(this, QStringLiteral("geluiden ?"), twRect(1440, 5880, 3135, 1455),
                                        arial(14.25), kleur::donkerBlauw, kleur::lichtGeel);
    chkGeluid = new QCheckBox(QStringLiteral("aan / uit"), fraInstellen3);
    chkGeluid->setGeometry(twRect(240, 480, 2535, 255));
    chkGeluid->setFont(optieFont);
    platform::zetKleuren(chkGeluid, kleur::rood, kleur::lichtGeel);
    chkGeluid->setChecked(true);
    cmdInstellen = platform::maakKnop(fraInstellen3, QStringLiteral("Sluiten"), twRect(1080, 840, 1095, 495),
                                      arial(15.75), kleur::cyaan);
    fraInstellen3->hide();

    // Music chooser.
    fraMuziek = platform::maakKader(this, QStringLiteral(" Kies de muziek :"), twRect(840, 3840, 2295, 3495),
                                    arial(12, true), kleur::navy, kleur::lichtGeel);
    for (int i = 0; i < 7; ++i) {
        const MuziekOptie& o = kMuziekOpties[i];
        auto* optie = new QRadioButton(QString::fromUtf8(o.caption), fraMuziek);
        optie->setGeometry(twRect(120, o.top, o.width, 345));
        optie->setFont(platform::sansSerif(12));
        optie->setAutoExclusive(false);   // none is selected until the child clicks one
        platform::zetKleuren(optie, Qt::black, kleur::lichtGeel);
        optMuziek[static_cast<std::size_t>(i)] = optie;
    }
    cmdMuziekKeuze = platform::maakKnop(fraMuziek, QStringLiteral("O.K."), twRect(720, 3000, 855, 375),
                                        platform::sansSerif(12));
    fraMuziek->hide();

    // Edges of the playing area.
    const QColor lijnKleur = palette().color(QPalette::Active, QPalette::WindowText);
    Line4 = new platform::Lijn(QPoint(0, platform::tw(8400)), QPoint(platform::tw(12000), platform::tw(8400)), 2,
                               lijnKleur, this);
    Line5 = new platform::Lijn(QPoint(platform::tw(12000), platform::tw(8400)), QPoint(platform::tw(12000), 0), 2,
                               lijnKleur, this);

    Timer1 = platform::maakTimer(this, 12000);
    tmrTitel = platform::maakTimer(this, 600);
}

void frmTuvrik::verbind()
{
    const QCursor hand = platform::handCursor();
    imgPijl1->setCursor(hand);
    imgPijl2->setCursor(hand);

    connect(imgPijl1, &platform::Afbeelding::clicked, this, [this] {
        m_spel->pijlOp();
        toon();
    });
    connect(imgPijl2, &platform::Afbeelding::clicked, this, [this] {
        m_spel->pijlNeer();
        toon();
    });
    connect(imgPijl1, &platform::Afbeelding::mouseMoved, this,
            [this] { imgPijl1->setToolTip(QString::fromStdString(m_spel->hintOp())); });
    connect(imgPijl2, &platform::Afbeelding::mouseMoved, this,
            [this] { imgPijl2->setToolTip(QString::fromStdString(m_spel->hintNeer())); });

    connect(cmdJuist, &QPushButton::clicked, this, [this] {
        m_spel->juist();
        toon();
    });
    connect(cmdVolgende, &QPushButton::clicked, this, [this] {
        m_spel->volgende();
        toon();
    });
    connect(cmdNogEens, &QPushButton::clicked, this, [this] {
        m_spel->nogEens();
        toon();
    });
    connect(imgInstellen, &platform::Afbeelding::clicked, this, [this] {
        m_spel->instellenOpenen();
        toon();
    });
    connect(cmdInstellen, &QPushButton::clicked, this, [this] {
        m_spel->instellenSluiten();
        toon();
    });
    QRadioButton* opties[3] = { opt1, opt2, opt3 };
    for (int i = 0; i < 3; ++i) {
        connect(opties[i], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (aan)
                m_spel->kiesOptie(i + 1);
        });
    }
    connect(chkGeluid, &QCheckBox::toggled, this, [this](bool aan) { m_spel->zetGeluid(aan); });

    // Music: the chooser's show and hide are this screen's; the player is the music host's.
    connect(imgMuziek, &platform::Afbeelding::clicked, this, &frmTuvrik::muziekAanUitGeklikt);
    connect(imgMuziek2, &platform::Afbeelding::clicked, this, [this] {
        imgMuziek2->setEnabled(false);
        fraMuziek->show();
    });
    for (int i = 0; i < 7; ++i) {
        QRadioButton* optie = optMuziek[static_cast<std::size_t>(i)];
        connect(optie, &QRadioButton::clicked, this, [this, i] {
            for (int j = 0; j < 7; ++j)
                optMuziek[static_cast<std::size_t>(j)]->setChecked(j == i);
            emit muziekKeuzeGeklikt(muziekTag(i));
        });
    }
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, [this] {
        fraMuziek->hide();
        imgMuziek2->setEnabled(true);
        emit muziekKiezen();
    });

    connect(imgHelp, &platform::Afbeelding::clicked, this, &frmTuvrik::helpGevraagd);
    connect(imgInfo, &platform::Afbeelding::clicked, this, &frmTuvrik::infoGevraagd);
    connect(imgSluiten, &platform::Afbeelding::clicked, this, &frmTuvrik::sluitenGevraagd);

    connect(tmrTitel, &QTimer::timeout, this, [this] {
        m_spel->titelTik();
        setWindowTitle(QString::fromStdString(m_spel->scherm().caption));
    });
    connect(Timer1, &QTimer::timeout, this, [this] {
        m_spel->fotoTik();
        toonFoto();
    });
}

void frmTuvrik::toon()
{
    const spel::Scherm& s = m_spel->scherm();
    auto zet = [](platform::Label* label, const std::string& tekst) {
        const QString nieuw = QString::fromStdString(tekst);
        if (label->text() != nieuw)
            label->setText(nieuw);
    };
    zet(lblVraag, s.vraag);
    zet(lblVraag2, s.vraag2);
    zet(lblVraag3, s.vraag3);
    zet(lblAntwoord, s.antwoord);
    zet(lblOplossing, s.oplossing);
    zet(lblScore, spel::alsTekst(m_spel->score()));
    zet(lblMaxScore, spel::alsTekst(m_spel->gemaakt()));
    lblOplossing->setVisible(s.oplossingZichtbaar);
    lblOplossing2->setVisible(s.oplossing2Zichtbaar);

    if (s.controle == spel::Gezicht::Goed)
        imgControle->setPicture(imgGoed->picture());
    else if (s.controle == spel::Gezicht::Fout)
        imgControle->setPicture(imgFout->picture());
    imgControle->setVisible(s.controleZichtbaar);

    cmdJuist->setEnabled(s.juistActief);
    cmdJuist->setVisible(s.juistZichtbaar);
    cmdVolgende->setEnabled(s.volgendeActief);
    cmdVolgende->setVisible(s.volgendeZichtbaar);
    cmdNogEens->setEnabled(s.nogEensActief);
    cmdNogEens->setVisible(s.nogEensZichtbaar);

    fraInstellen2->setVisible(s.instellenZichtbaar);
    fraInstellen3->setVisible(s.instellenZichtbaar);
    toonFoto();
}

void frmTuvrik::toonFoto()
{
    const spel::Scherm& s = m_spel->scherm();
    if (s.fotoKeer == m_getoondeFoto)
        return;
    m_getoondeFoto = s.fotoKeer;
    const QString naam = QStringLiteral("park%1.jpg").arg(s.foto);
    const QPixmap foto = platform::laadFoto(platform::programmaPad(QStringLiteral("Beeld"), naam), img01->size());
    if (!foto.isNull())
        img01->setPicture(foto);   // a missing photograph keeps the one on screen
}

void frmTuvrik::sluit()
{
    // Its timers end with it: the ticker and the slideshow stop.
    Timer1->stop();
    tmrTitel->stop();
    m_sluitenToegestaan = true;
    close();
}

void frmTuvrik::closeEvent(QCloseEvent* event)
{
    if (m_sluitenToegestaan) {
        event->accept();
        return;
    }
    // A close request from the window manager does what the close icon does.
    event->ignore();
    emit sluitenGevraagd();
}
