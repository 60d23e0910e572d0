#include "frmTuvrik.h"

#include "platform/Kleuren.h"
#include "platform/Afbeelding.h"
#include "platform/AfbeeldingBron.h"
#include "platform/Controls.h"
#include "platform/Label.h"
#include "platform/ProgrammaMap.h"
#include "platform/Twips.h"
#include "platform/Venster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleHints>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>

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

// The labels of the main screen: name, text at load, place in twips, font, colour, alignment.
struct LabelRegel
{
    platform::Label* frmTuvrik::*veld;
    const char* naam;
    const char* tekst;
    int links, boven, breed, hoog;
    double punten;
    bool vet, onderlijnd;
    QColor kleur;
    Qt::Alignment uitlijning;
    bool autoSize;
};
const LabelRegel kLabels[] = {
    { &frmTuvrik::lblOpgave, "lblOpgave", "Maak het getal :", 720, 120, 2385, 360, 15.75, true, true, kleur::navy,
      Qt::AlignLeft, true },
    { &frmTuvrik::lblVraag, "lblVraag", "00", 3240, 0, 540, 555, 24, true, false, kleur::blauw, Qt::AlignLeft, true },
    { &frmTuvrik::lblVraag2, "lblVraag2", "00", 720, 720, 450, 480, 20.25, true, false, kleur::blauw, Qt::AlignRight,
      true },
    { &frmTuvrik::Label2, "Label2", "keer", 1320, 720, 840, 480, 20.25, true, false, kleur::blauw, Qt::AlignLeft,
      true },
    { &frmTuvrik::lblVraag3, "lblVraag3", "grootste", 2280, 720, 1650, 480, 20.25, true, false, kleur::blauw,
      Qt::AlignLeft, true },
    { &frmTuvrik::Label5, "Label5", "Gebruik de pijltjes", 720, 1560, 2700, 360, 15.75, true, true, kleur::navy,
      Qt::AlignLeft, true },
    { &frmTuvrik::lblAntwoord, "lblAntwoord", "00000", 1440, 2280, 1335, 540, 20.25, true, false, kleur::donkerRood,
      Qt::AlignHCenter, false },
    { &frmTuvrik::lblOplossing2, "lblOplossing2", "Het juiste antwoord is :", 600, 6360, 3435, 360, 15.75, true, true,
      kleur::donkerBlauw, Qt::AlignLeft, true },
    { &frmTuvrik::lblOplossing, "lblOplossing", "00", 2040, 6840, 480, 510, 21.75, true, false, kleur::donkerRood,
      Qt::AlignHCenter, true },
    { &frmTuvrik::lbl1, "lbl1", "JE SCORE IS", 960, 5040, 2295, 375, 15.75, true, false, kleur::blauw,
      Qt::AlignHCenter, false },
    { &frmTuvrik::lblScore, "lblScore", "0", 1440, 5400, 315, 660, 27.75, true, false, kleur::donkerRood,
      Qt::AlignRight, true },
    { &frmTuvrik::lbl2, "lbl2", "op", 1920, 5400, 570, 555, 24, true, false, kleur::blauw, Qt::AlignLeft, true },
    { &frmTuvrik::lblMaxScore, "lblMaxScore", "0", 2640, 5400, 315, 660, 27.75, true, false, kleur::donkerRood,
      Qt::AlignLeft, true },
};

platform::Afbeelding* maakAfbeelding(QWidget* parent, const char* naam, const QRect& plaats)
{
    auto* afbeelding = new platform::Afbeelding(parent);
    afbeelding->setObjectName(QString::fromLatin1(naam));
    afbeelding->setGeometry(plaats);
    return afbeelding;
}

platform::Afbeelding* maakIcoon(QWidget* parent, const char* naam, const QString& prent, int left,
                                const QString& tip)
{
    auto* icoon = new platform::Afbeelding(parent);
    icoon->setObjectName(QString::fromLatin1(naam));
    icoon->setGeometry(twRect(left, 7560, 630, 630));
    icoon->setPicture(platform::prent(prent));
    icoon->setToolTipText(tip);
    icoon->setToetsbaar(true);
    return icoon;
}
} // namespace

frmTuvrik::frmTuvrik(spel::Toeval& toeval, spel::GeluidSpeler& geluid, QWidget* parent)
    : QWidget(parent)
    , m_geluid(geluid)
    , m_spel(std::make_unique<spel::Spel>(toeval, geluid))
{
    setObjectName(QStringLiteral("frmTuvrik"));
    platform::zonderControlBox(this);
    setWindowTitle(QStringLiteral("  TUVRIK"));
    setWindowIcon(platform::prent(QStringLiteral("tuvrik_icon.png")));
    platform::zetKleuren(this, QColor(), kleur::achtergrond);
    resize(platform::tw(19080), platform::tw(12630));

    bouwScherm();
    bouwToetsenbord();   // before verbind(): a panel closed by key hands its focus back first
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
    img01 = maakAfbeelding(this, "img01", twRect(4680, 0, 7335, 8415));
    img01->setSingleBorder(true);

    // Exercise panel.
    for (const char* naam : { "lblOpgave", "lblVraag", "lblVraag2", "Label2", "lblVraag3", "Label5" })
        maakLabel(naam);
    imgPijl1 = maakAfbeelding(this, "imgPijl1", twRect(720, 2160, 615, 735));
    imgPijl1->setPicture(platform::prent(QStringLiteral("pijl_omhoog.png")));
    imgPijl1->setAccessibleName(QStringLiteral("pijl omhoog"));
    maakLabel("lblAntwoord");
    lblAntwoord->setBackColor(kleur::lichtGeel);
    lblAntwoord->setSingleBorder(true);
    lblAntwoord->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    imgPijl2 = maakAfbeelding(this, "imgPijl2", twRect(2880, 2160, 615, 735));
    imgPijl2->setPicture(platform::prent(QStringLiteral("pijl_omlaag.png")));
    imgPijl2->setAccessibleName(QStringLiteral("pijl omlaag"));

    curHand = maakAfbeelding(this, "curHand", twRect(1800, 8880, 465, 480));
    curHand->setPicture(platform::prent(QStringLiteral("hand.png")));
    curHand->hide();

    // The three buttons share one spot.
    cmdJuist = platform::maakKnop(this, QStringLiteral("Juist ?"), twRect(1200, 3120, 1815, 855), arial(18, true),
                                  kleur::geel);
    cmdVolgende = platform::maakKnop(this, QStringLiteral("Volgende"), twRect(1080, 3120, 2055, 855),
                                     arial(18, true), kleur::groen);
    cmdNogEens = platform::maakKnop(this, QStringLiteral("Nog eens ?"), twRect(960, 3120, 2295, 855),
                                    arial(18, true), kleur::groen);
    cmdJuist->setObjectName(QStringLiteral("cmdJuist"));
    cmdVolgende->setObjectName(QStringLiteral("cmdVolgende"));
    cmdNogEens->setObjectName(QStringLiteral("cmdNogEens"));
    cmdVolgende->setEnabled(false);
    cmdVolgende->hide();
    cmdNogEens->setEnabled(false);
    cmdNogEens->hide();

    // Answer and feedback.
    imgControle = maakAfbeelding(this, "imgControle", twRect(1800, 4200, 735, 735));
    imgControle->hide();
    imgGoed = maakAfbeelding(this, "imgGoed", twRect(3120, 8880, 480, 480));
    imgGoed->setPicture(platform::prent(QStringLiteral("goed.png")));
    imgGoed->hide();
    imgFout = maakAfbeelding(this, "imgFout", twRect(2520, 8880, 480, 480));
    imgFout->setPicture(platform::prent(QStringLiteral("fout.png")));
    imgFout->hide();
    maakLabel("lblOplossing2")->hide();
    maakLabel("lblOplossing")->hide();

    // Score line.
    for (const char* naam : { "lbl1", "lblScore", "lbl2", "lblMaxScore" })
        maakLabel(naam);

    // Icon bar.
    shp1 = new platform::Vorm(kleur::lichtGeel, this);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setGeometry(twRect(120, 7440, 4455, 855));
    imgInfo = maakIcoon(this, "imgInfo", QStringLiteral("icoon_info.png"), 240, QStringLiteral("Over MIRAVO"));
    imgMuziek = maakIcoon(this, "imgMuziek", QStringLiteral("icoon_muziek.png"), 960,
                          QStringLiteral("MUZIEK : aan / uit"));
    imgMuziek2 = maakIcoon(this, "imgMuziek2", QStringLiteral("icoon_muziek2.png"), 1680,
                           QStringLiteral("ACHTERGRONDMUZIEK : maak je keuze"));
    imgHelp = maakIcoon(this, "imgHelp", QStringLiteral("icoon_help.png"), 2400, QStringLiteral("HELP : Uitleg"));
    imgInstellen = maakIcoon(this, "imgInstellen", QStringLiteral("icoon_instellen.png"), 3120,
                             QStringLiteral("INSTELLINGEN"));
    imgSluiten = maakIcoon(this, "imgSluiten", QStringLiteral("icoon_sluiten.png"), 3840,
                           QStringLiteral("AFSLUITEN"));

    // Settings panel: two frames that read as one.
    const QFont optieFont = arial(15.75, true);
    fraInstellen2 = platform::maakKader(this, QStringLiteral("hoeveel oefeningen ? "), twRect(1440, 5040, 3135, 855),
                                        arial(14.25), kleur::donkerBlauw, kleur::lichtGeel);
    fraInstellen2->setObjectName(QStringLiteral("fraInstellen2"));
    grpAantal = new QButtonGroup(this);
    grpAantal->setObjectName(QStringLiteral("grpAantal"));
    const char* aantallen[3] = { "10", "30", "50" };
    const int optieLinks[3] = { 120, 1080, 2160 };
    QRadioButton** opties[3] = { &opt1, &opt2, &opt3 };
    for (int i = 0; i < 3; ++i) {
        auto* optie = new QRadioButton(QString::fromLatin1(aantallen[i]), fraInstellen2);
        optie->setObjectName(QStringLiteral("opt%1").arg(i + 1));
        optie->setGeometry(twRect(optieLinks[i], 360, 735, 390));
        optie->setFont(optieFont);
        platform::zetKleuren(optie, kleur::rood, kleur::lichtGeel);
        grpAantal->addButton(optie, i + 1);   // the id is the option's number
        *opties[i] = optie;
    }
    opt1->setChecked(true);
    fraInstellen2->hide();

    fraInstellen3 = platform::maakKader(this, QStringLiteral("geluiden ?"), twRect(1440, 5880, 3135, 1455),
                                        arial(14.25), kleur::donkerBlauw, kleur::lichtGeel);
    fraInstellen3->setObjectName(QStringLiteral("fraInstellen3"));
    chkGeluid = new QCheckBox(QStringLiteral("aan / uit"), fraInstellen3);
    chkGeluid->setObjectName(QStringLiteral("chkGeluid"));
    chkGeluid->setGeometry(twRect(240, 480, 2535, 255));
    chkGeluid->setFont(optieFont);
    platform::zetKleuren(chkGeluid, kleur::rood, kleur::lichtGeel);
    chkGeluid->setChecked(true);
    cmdInstellen = platform::maakKnop(fraInstellen3, QStringLiteral("Sluiten"), twRect(1080, 840, 1095, 495),
                                      arial(15.75), kleur::cyaan);
    cmdInstellen->setObjectName(QStringLiteral("cmdInstellen"));
    fraInstellen3->hide();

    // Music chooser: none of its options is selected until the child clicks one.
    fraMuziek = platform::maakKader(this, QStringLiteral(" Kies de muziek :"), twRect(840, 3840, 2295, 3495),
                                    arial(12, true), kleur::navy, kleur::lichtGeel);
    fraMuziek->setObjectName(QStringLiteral("fraMuziek"));
    grpMuziek = new QButtonGroup(this);
    grpMuziek->setObjectName(QStringLiteral("grpMuziek"));
    for (int i = 0; i < 7; ++i) {
        const MuziekOptie& o = kMuziekOpties[i];
        auto* optie = new QRadioButton(QString::fromUtf8(o.caption), fraMuziek);
        optie->setObjectName(QStringLiteral("optMuziek%1").arg(i));
        optie->setGeometry(twRect(120, o.top, o.width, 345));
        optie->setFont(platform::sansSerif(12));
        platform::zetKleuren(optie, Qt::black, kleur::lichtGeel);
        grpMuziek->addButton(optie, i);
        optMuziek[static_cast<std::size_t>(i)] = optie;
    }
    cmdMuziekKeuze = platform::maakKnop(fraMuziek, QStringLiteral("O.K."), twRect(720, 3000, 855, 375),
                                        platform::sansSerif(12));
    cmdMuziekKeuze->setObjectName(QStringLiteral("cmdMuziekKeuze"));
    fraMuziek->hide();

    // Edges of the playing area.
    const QColor lijnKleur = palette().color(QPalette::Active, QPalette::WindowText);
    Line4 = new platform::Lijn(QPoint(0, platform::tw(8400)), QPoint(platform::tw(12000), platform::tw(8400)), 2,
                               lijnKleur, this);
    Line4->setObjectName(QStringLiteral("Line4"));
    Line5 = new platform::Lijn(QPoint(platform::tw(12000), platform::tw(8400)), QPoint(platform::tw(12000), 0), 2,
                               lijnKleur, this);
    Line5->setObjectName(QStringLiteral("Line5"));

    Timer1 = platform::maakTimer(this, 12000);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    tmrTitel = platform::maakTimer(this, 600);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    m_fotoLezer = new QFutureWatcher<QImage>(this);
    // One thread of its own decodes the photographs: its memory is reused from one to the next.
    m_fotoDraad = new QThreadPool(this);
    m_fotoDraad->setMaxThreadCount(1);
}

platform::Label* frmTuvrik::maakLabel(const char* naam)
{
    for (const LabelRegel& r : kLabels) {
        if (std::strcmp(r.naam, naam) != 0)
            continue;
        auto* label = platform::Label::maak(this, QString::fromUtf8(r.tekst), twRect(r.links, r.boven, r.breed, r.hoog),
                                            arial(r.punten, r.vet, r.onderlijnd), r.kleur, r.uitlijning);
        label->setObjectName(QString::fromLatin1(r.naam));
        label->setAutoSize(r.autoSize);
        this->*r.veld = label;
        return label;
    }
    qFatal("frmTuvrik: no label %s", naam);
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

    // The three buttons at one spot: the second half of a double click is not a click of the
    // button that the first half made appear.
    for (QPushButton* knop : { cmdJuist, cmdVolgende, cmdNogEens })
        knop->installEventFilter(this);
    connect(cmdJuist, &QPushButton::clicked, this, [this] { voerUit(m_spel->juist()); });
    connect(cmdVolgende, &QPushButton::clicked, this, [this] { voerUit(m_spel->volgende()); });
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
    connect(grpAantal, &QButtonGroup::idToggled, this, [this](int id, bool aan) {
        if (aan)
            m_spel->kiesOptie(id);
    });
    connect(chkGeluid, &QCheckBox::toggled, this, [this](bool aan) { m_spel->zetGeluid(aan); });

    // Music: the chooser's show and hide are this screen's; the player is the music host's.
    connect(imgMuziek, &platform::Afbeelding::clicked, this, &frmTuvrik::muziekAanUitGeklikt);
    connect(imgMuziek2, &platform::Afbeelding::clicked, this, [this] {
        imgMuziek2->setEnabled(false);
        fraMuziek->show();
    });
    connect(grpMuziek, &QButtonGroup::idClicked, this, [this](int i) { emit muziekKeuzeGeklikt(muziekTag(i)); });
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
    connect(m_fotoLezer, &QFutureWatcher<QImage>::finished, this, [this] { zetFoto(m_fotoLezer->result()); });
}

void frmTuvrik::voerUit(const spel::Opdracht& opdracht)
{
    toon();
    switch (opdracht.soort) {
    case spel::Opdracht::Soort::Tekenen:
        return;
    case spel::Opdracht::Soort::SpeelGeluid:
        // The child sees the judged answer while the sound plays; the thread waits for its end.
        repaint();
        m_geluid.speel(opdracht.geluid);
        m_spel->klaar();
        toon();
        return;
    case spel::Opdracht::Soort::ToonMelding: {
        QMessageBox* box = platform::toonMelding(this, QString::fromStdString(opdracht.meldingTekst),
                                                 QString::fromStdString(opdracht.meldingTitel));
        connect(box, &QMessageBox::finished, this, [this] {
            m_spel->klaar();
            toon();
        });
        return;
    }
    }
}

bool frmTuvrik::drukTelt(quint64 tijd)
{
    if (tijd == 0)
        return true;   // an event without a time is never the second half of a double click
    const auto interval = static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (m_laatsteDruk != 0 && tijd >= m_laatsteDruk && tijd - m_laatsteDruk < interval)
        return false;
    m_laatsteDruk = tijd;
    return true;
}

bool frmTuvrik::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && object->isWidgetType()
        && toets(static_cast<QWidget*>(object), static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        const auto* muis = static_cast<QMouseEvent*>(event);
        if (muis->button() == Qt::LeftButton && !drukTelt(muis->timestamp()))
            return true;
    }
    return QWidget::eventFilter(object, event);
}

void frmTuvrik::toon()
{
    const spel::Scherm& s = m_spel->scherm();
    const bool knopFocus = knopPlekHadFocus();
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

    // The arrows' hints follow the exercise; they are set here, where it changes, not on every
    // move of the mouse. Screen readers take them as the arrows' names.
    imgPijl1->setToolTip(QString::fromStdString(m_spel->hintOp()));
    imgPijl2->setToolTip(QString::fromStdString(m_spel->hintNeer()));
    houdKnopFocus(knopFocus);
}

void frmTuvrik::toonFoto()
{
    const spel::Scherm& s = m_spel->scherm();
    if (s.fotoKeer == m_getoondeFoto)
        return;
    m_getoondeFoto = s.fotoKeer;
    const QString pad = platform::programmaPad(QStringLiteral("Beeld"), QStringLiteral("park%1.jpg").arg(s.foto));
    const QSize maat = img01->size();
    if (img01->picture().isNull()) {
        zetFoto(platform::leesFoto(pad, maat));   // the screen shows with its first photograph
        return;
    }
    // A later one is decoded on a worker thread: a large photograph takes longer than a frame,
    // and the screen must go on moving meanwhile. Watching a new one drops the one before.
    m_fotoLezer->setFuture(QtConcurrent::run(m_fotoDraad, [pad, maat] { return platform::leesFoto(pad, maat); }));
}

void frmTuvrik::zetFoto(const QImage& foto)
{
    if (!foto.isNull())
        img01->setPicture(QPixmap::fromImage(foto));   // a missing photograph keeps the one on screen
    emit fotoGewisseld();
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

// ---- Keyboard ----

void frmTuvrik::bouwToetsenbord()
{
    img01->setAccessibleName(QStringLiteral("achtergrondfoto"));
    Label5->setBuddy(lblAntwoord);   // "Gebruik de pijltjes" labels the counter

    // Tab: the button at the spot, the six icons in their order, then the panels when open.
    QList<QWidget*> volgorde { cmdJuist, cmdVolgende, cmdNogEens, imgInfo, imgMuziek, imgMuziek2, imgHelp,
                               imgInstellen, imgSluiten, opt1, opt2, opt3, chkGeluid, cmdInstellen };
    for (QRadioButton* optie : optMuziek)
        volgorde << optie;
    volgorde << cmdMuziekKeuze;
    for (int i = 0; i + 1 < volgorde.size(); ++i)
        setTabOrder(volgorde[i], volgorde[i + 1]);
    for (QWidget* w : volgorde)
        if (w != cmdJuist && w != cmdVolgende && w != cmdNogEens)   // those three are watched already
            w->installEventFilter(this);

    // A panel opened from the keyboard takes the focus once it shows; closed from inside, it
    // hands the focus back to its icon before it hides. These run before the clicks' own work
    // (connected first): whether the icon had the focus is seen before the chooser's icon is
    // disabled, which hands the focus on to the next icon.
    connect(imgInstellen, &platform::Afbeelding::clicked, this, [this] {
        if (!imgInstellen->hasFocus())
            return;
        QMetaObject::invokeMethod(this, [this] {
            if (fraInstellen2->isVisible())
                (opt1->isChecked() ? opt1 : opt2->isChecked() ? opt2 : opt3)->setFocus(Qt::TabFocusReason);
        }, Qt::QueuedConnection);
    });
    connect(imgMuziek2, &platform::Afbeelding::clicked, this, [this] {
        if (!imgMuziek2->hasFocus())
            return;
        QMetaObject::invokeMethod(this, [this] {
            if (fraMuziek->isVisible()) {
                QAbstractButton* gekozen = grpMuziek->checkedButton();
                (gekozen ? gekozen : optMuziek[0])->setFocus(Qt::TabFocusReason);
            }
        }, Qt::QueuedConnection);
    });
    connect(cmdInstellen, &QPushButton::clicked, this, [this] {
        if (fraInstellen2->isAncestorOf(focusWidget()) || fraInstellen3->isAncestorOf(focusWidget()))
            imgInstellen->setFocus(Qt::TabFocusReason);
    });
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, [this] {
        if (fraMuziek->isAncestorOf(focusWidget())) {
            imgMuziek2->setEnabled(true);   // a disabled widget takes no focus
            imgMuziek2->setFocus(Qt::TabFocusReason);
        }
    });
}

QPushButton* frmTuvrik::zichtbareKnop() const
{
    for (QPushButton* knop : { cmdJuist, cmdVolgende, cmdNogEens })
        if (knop->isVisibleTo(this) && knop->isEnabled())
            return knop;
    return nullptr;
}

bool frmTuvrik::knopPlekHadFocus() const
{
    const QWidget* f = focusWidget();
    return f == nullptr || f == this || f == cmdJuist || f == cmdVolgende || f == cmdNogEens;
}

void frmTuvrik::houdKnopFocus(bool hadFocus)
{
    // A button that hides would hand the focus on to the icons; it stays at the buttons' spot.
    if (!hadFocus || !isVisible())
        return;
    if (QPushButton* knop = zichtbareKnop()) {
        if (focusWidget() != knop)
            knop->setFocus(Qt::OtherFocusReason);
    } else if (focusWidget() != this) {
        setFocus(Qt::OtherFocusReason);   // none stands there now; the next one takes it
    }
}

void frmTuvrik::drukKnop(const QKeyEvent& event)
{
    if (event.isAutoRepeat())
        return;   // a held key presses once, and never the button that its first press made appear
    QPushButton* knop = zichtbareKnop();
    if (knop && drukTelt(event.timestamp()))
        knop->click();
}

bool frmTuvrik::toets(QWidget* doel, QKeyEvent* event)
{
    const Qt::KeyboardModifiers andere = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (andere != Qt::NoModifier)
        return false;
    const int toets = event->key();
    const bool keuzeRondje = qobject_cast<QRadioButton*>(doel) != nullptr;
    const bool knopPlek = doel == this || doel == cmdJuist || doel == cmdVolgende || doel == cmdNogEens;
    const bool paneelKnop = doel == cmdInstellen || doel == cmdMuziekKeuze;

    switch (toets) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (keuzeRondje)
            return false;   // in a panel the arrow keys go from option to option
        [[fallthrough]];
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        setAttribute(Qt::WA_KeyboardFocusChange);   // from now on the focus is marked
        (toets == Qt::Key_Up || toets == Qt::Key_Plus ? imgPijl1 : imgPijl2)->druk();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (knopPlek) {
            setAttribute(Qt::WA_KeyboardFocusChange);
            drukKnop(*event);
            return true;
        }
        if (paneelKnop && toets != Qt::Key_Space) {
            if (!event->isAutoRepeat())
                static_cast<QPushButton*>(doel)->click();
            return true;
        }
        return false;   // the icons, options and check box take these themselves
    case Qt::Key_Escape: {
        // Closes the panel that holds the focus, else the chooser, else the settings, each
        // through its own button as a click would.
        const bool inInstellen = fraInstellen2->isAncestorOf(doel) || fraInstellen3->isAncestorOf(doel);
        if (fraMuziek->isVisible() && !inInstellen) {
            cmdMuziekKeuze->click();
            return true;
        }
        if (fraInstellen3->isVisible()) {
            cmdInstellen->click();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void frmTuvrik::keyPressEvent(QKeyEvent* event)
{
    if (!toets(this, event))
        QWidget::keyPressEvent(event);
}
