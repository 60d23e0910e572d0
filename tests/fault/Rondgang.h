#pragma once

// One whole run of the program through its real windows, the way a child goes through it: the
// intro, the name prompt, a series of 10 exercises (some right, some wrong) to "Nog eens ?",
// every photograph of the slideshow, a tune from the chooser, the music off and on, a help
// window that opens and closes, and the end screen to the program's end. The timers of the
// intro, the slideshow, the help window and the end screen are fired directly, so a run takes
// no waiting.
//
// A watchdog bounds every run: a run that takes longer than the bound ends the whole test
// program with a message naming the run, so that a hang fails instead of blocking.

#include "app/SysteemGeluid.h"
#include "app/Toepassing.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "audio/frmMuziek.h"
#include "game/frmTuvrik.h"
#include "help/HelpVensters.h"
#include "help/frmHelp.h"
#include "platform/Label.h"
#include "platform/Afbeelding.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <thread>

namespace rondgang {

// Ends the test program when it is not stopped within `seconden`.
class Waakhond
{
public:
    Waakhond(std::string wat, int seconden)
        : m_draad([this, wat = std::move(wat), seconden] {
            std::unique_lock<std::mutex> slot(m_m);
            if (!m_cv.wait_for(slot, std::chrono::seconds(seconden), [this] { return m_klaar; })) {
                std::fprintf(stderr, "\nHANG: %s did not finish within %d s\n", wat.c_str(), seconden);
                std::fflush(stderr);
                std::_Exit(3);
            }
        })
    {
    }
    ~Waakhond()
    {
        {
            std::lock_guard<std::mutex> slot(m_m);
            m_klaar = true;
        }
        m_cv.notify_all();
        m_draad.join();
    }

private:
    std::mutex m_m;
    std::condition_variable m_cv;
    bool m_klaar = false;
    std::thread m_draad;
};

struct Verslag
{
    bool gestart = false;          // the start-up sequence ended with the main screen shown
    int naamVragen = 0;
    int beoordeeld = 0;            // exercises judged
    bool nogEens = false;          // "Nog eens ?" stood there after the series
    int reeksMeldingen = 0;        // the series-complete message
    QStringList andereMeldingen;   // any other message: none may come
    std::set<int> fotos;           // photographs drawn by the slideshow
    bool helpOpenDicht = false;
    int helpRegels = -1;
    bool eindScherm = false;
    QString eindNaam;
    bool eindNaamOpEenRegel = false;
    bool beeindigd = false;
    int uitkomst = -1;
    QString naam;
};

inline bool isReeksMelding(const QString& tekst)
{
    return tekst.startsWith(QStringLiteral("Deze reeks oefeningen is ten einde"));
}

// Answers the modal dialogs while a run goes on: the name prompt with `naam`, a message with OK.
class Beantwoorder : public QObject
{
public:
    Beantwoorder(QString naam, Verslag& verslag)
        : m_naam(std::move(naam))
        , m_verslag(verslag)
    {
        m_kijker.setInterval(5);
        connect(&m_kijker, &QTimer::timeout, this, &Beantwoorder::kijk);
        m_kijker.start();
    }

private:
    void kijk()
    {
        QWidget* modaal = QApplication::activeModalWidget();
        if (!modaal || modaal->property("beantwoord").toBool())
            return;
        if (auto* vraag = qobject_cast<QInputDialog*>(modaal)) {
            vraag->setProperty("beantwoord", true);
            ++m_verslag.naamVragen;
            vraag->setTextValue(m_naam);
            vraag->accept();
        } else if (auto* melding = qobject_cast<QMessageBox*>(modaal)) {
            melding->setProperty("beantwoord", true);
            if (isReeksMelding(melding->text()))
                ++m_verslag.reeksMeldingen;
            else
                m_verslag.andereMeldingen.append(melding->text());
            melding->accept();
        } else {
            modaal->setProperty("beantwoord", true);
            m_verslag.andereMeldingen.append(modaal->windowTitle());
            modaal->close();
        }
    }

    QString m_naam;
    Verslag& m_verslag;
    QTimer m_kijker;
};

inline void vuur(QTimer* timer)
{
    QMetaObject::invokeMethod(timer, "timeout");
}

// Sets the counter to the right answer with the arrows, as far as they reach it.
inline void zoekJuisteAntwoord(frmTuvrik& hoofd)
{
    for (platform::Afbeelding* pijl : { hoofd.imgPijl1, hoofd.imgPijl2 }) {
        for (int i = 0; i < 40 && hoofd.lblAntwoord->text() != QString::fromStdString(hoofd.spel().scherm().txtAntwoord); ++i)
            QTest::mouseClick(pijl, Qt::LeftButton);
    }
}

// One whole run. `deuntje` is the tune number picked in the chooser (0: none picked, the start
// tune plays on); the slideshow runs until every one of the ten photographs has been drawn.
inline Verslag speel(const QString& naam, int deuntje = 0)
{
    Verslag v;
    Beantwoorder beantwoorder(naam, v);
    SysteemGeluid geluid;
    Toepassing t(geluid);
    QSignalSpy opgestart(&t, &Toepassing::opgestart);
    QSignalSpy beeindigd(&t, &Toepassing::beeindigd);

    t.start();
    vuur(t.intro()->Timer1);   // the intro's three seconds are over: start-up, name prompt
    frmTuvrik* hoofd = t.hoofdscherm();
    v.gestart = opgestart.count() == 1 && hoofd && hoofd->isVisible();
    v.naam = t.naam();
    if (!v.gestart)
        return v;

    // Every photograph of the slideshow at least once.
    for (int tik = 0; tik < 400 && v.fotos.size() < 10; ++tik) {
        vuur(hoofd->Timer1);
        v.fotos.insert(hoofd->spel().scherm().foto);
    }

    // A tune from the chooser.
    if (deuntje > 0) {
        QTest::mouseClick(hoofd->imgMuziek2, Qt::LeftButton);
        for (int i = 0; i < 7; ++i)
            if (frmTuvrik::muziekTag(i).toInt() == deuntje)
                hoofd->optMuziek[static_cast<std::size_t>(i)]->click();
        hoofd->cmdMuziekKeuze->click();
    }
    // The music goes off for the series (the sounds are mixed faster without it) and on again.
    QTest::mouseClick(hoofd->imgMuziek, Qt::LeftButton);

    // A series of 10: the odd ones answered right, the even ones wrong.
    for (int oefening = 1; oefening <= 10; ++oefening) {
        if (oefening % 2 == 1)
            zoekJuisteAntwoord(*hoofd);
        if (!hoofd->cmdJuist->isVisible())
            break;
        hoofd->cmdJuist->click();   // the sound plays to its end here
        ++v.beoordeeld;
        if (!hoofd->cmdVolgende->isVisible())
            break;
        hoofd->cmdVolgende->click();   // after the tenth: the series-complete message
    }
    // The series-complete message is modal but does not block: it is answered once events flow.
    for (int i = 0; i < 2000 && !(hoofd->cmdNogEens->isVisible() && hoofd->cmdNogEens->isEnabled()); ++i)
        QTest::qWait(5);
    v.nogEens = hoofd->cmdNogEens->isVisible() && hoofd->cmdNogEens->isEnabled();
    QTest::mouseClick(hoofd->imgMuziek, Qt::LeftButton);

    // A help window opens, scrolls a while and closes.
    QTest::mouseClick(hoofd->imgHelp, Qt::LeftButton);
    if (t.helpVensters().aantal() == 1) {
        QPointer<frmHelp> help = t.helpVensters().vensters().at(0);
        for (int tik = 0; tik < 30; ++tik)
            vuur(help->tmrVeld);
        help->sluit();
        QApplication::processEvents();
        v.helpOpenDicht = (help.isNull() || !help->isVisible()) && t.helpVensters().aantal() == 0;
    }

    // The close icon, the end screen and its 3.5 seconds.
    QTest::mouseClick(hoofd->imgSluiten, Qt::LeftButton);
    for (int i = 0; i < 100 && !t.einde(); ++i)
        QApplication::processEvents();
    if (frmEinde* einde = t.einde()) {
        v.eindScherm = einde->isVisible();
        v.eindNaam = einde->lblNaam->text();
        v.eindNaamOpEenRegel = einde->lblNaam->geometry().bottom() < einde->Label1->geometry().top();
        einde->grab();   // it paints
        // Its timer ends the program's event loop, as in the real program.
        QTimer::singleShot(0, einde, [einde] { vuur(einde->Timer1); });
        v.uitkomst = QApplication::exec();
    }
    v.beeindigd = beeindigd.count() == 1 && v.uitkomst == 0;
    return v;
}

} // namespace rondgang
