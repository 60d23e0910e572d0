#include "AudioApparaat.h"

#include "Afsluiten.h"
#include "GeluidSpeler.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr int gewensteFrequentie = 44100;
constexpr int gewensteBuffer = 1024;
constexpr int aantalKanalen = 4;
// Seconds in which neither a tune nor an effect sounded, after which the device's thread rests.
constexpr int rustNaSeconden = 3;
// The music a little softer than the effects, so that "goed" and "fout" stand out above it.
constexpr int muziekVolume = MIX_MAX_VOLUME * 3 / 4;

// SDL and SDL_mixer, with the synthesiser and the many libraries behind it, are loaded on the
// opening thread when sound is first wanted, not when the program starts: loading them would
// hold up the first window. Every function of theirs we call is reached through this table.
#define TUVRIK_SDL_FUNCTIES(X)                                                                      \
    X(SDL_SetHint) X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_RWFromConstMem)                 \
    X(Mix_SetSoundFonts) X(Mix_OpenAudio) X(Mix_CloseAudio) X(Mix_QuerySpec) X(Mix_Init) X(Mix_Quit) \
    X(Mix_AllocateChannels) X(Mix_VolumeMusic) X(Mix_ChannelFinished) X(Mix_SetPostMix)           \
    X(Mix_HaltMusic) X(Mix_FreeMusic) X(Mix_LoadMUS_RW) X(Mix_PlayMusic) X(Mix_PlayingMusic)      \
    X(Mix_Playing)                                                                                 \
    X(Mix_HaltChannel) X(Mix_LoadWAV_RW) X(Mix_FreeChunk) X(Mix_PlayChannel) X(SDL_TLSCleanup)

struct SdlBibliotheek
{
// f names a declaration; parentheses around it would not compile.
#define TUVRIK_VELD(f) decltype(&::f) f = nullptr; // NOLINT(bugprone-macro-parentheses)
    TUVRIK_SDL_FUNCTIES(TUVRIK_VELD)
#undef TUVRIK_VELD
    bool geladen = false;
};

// Loads the libraries once; false when they or one of the functions are missing (then the
// program runs silently, as without a device).
const SdlBibliotheek& sdlBibliotheek()
{
    static const SdlBibliotheek bib = [] {
        SdlBibliotheek b;
        void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
        void* mixer = sdl ? dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW) : nullptr;
        if (!mixer)
            return b;
        bool alles = true;
#define TUVRIK_ZOEK(f)                                                                             \
    b.f = reinterpret_cast<decltype(b.f)>(dlsym(mixer, #f));                                       \
    if (!b.f)                                                                                      \
        b.f = reinterpret_cast<decltype(b.f)>(dlsym(sdl, #f));                                     \
    alles = alles && b.f;
        TUVRIK_SDL_FUNCTIES(TUVRIK_ZOEK)
#undef TUVRIK_ZOEK
        b.geladen = alles;
        return b;
    }();
    return bib;
}

// The calls below read as calls of the libraries themselves. They are used only once the device
// is open, so once the libraries are loaded. They are objects, not functions, so that a call
// never finds the library's own declaration through its arguments.
// f names a declaration and a member; parentheses around it would not compile.
#define TUVRIK_DOORGEEF(f)                                                                         \
    constexpr auto f = [](auto&&... a) { return sdlBibliotheek().f(std::forward<decltype(a)>(a)...); }; // NOLINT(bugprone-macro-parentheses)
TUVRIK_SDL_FUNCTIES(TUVRIK_DOORGEEF)
#undef TUVRIK_DOORGEEF

QString kiesSoundfont()
{
    const QByteArray gekozen = qgetenv("TUVRIK_SOUNDFONT");
    if (!gekozen.isEmpty()) {
        const QString pad = QString::fromLocal8Bit(gekozen);
        return QFileInfo(pad).isFile() ? pad : QString();
    }
    const QStringList voorkeur = {
        QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
        QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
    };
    for (const QString& pad : voorkeur) {
        if (QFileInfo(pad).isFile())
            return pad;
    }
    for (const QString& map : {QStringLiteral("/usr/share/sounds/sf2"), QStringLiteral("/usr/share/soundfonts")}) {
        const QFileInfoList gevonden = QDir(map).entryInfoList({QStringLiteral("*.sf2")}, QDir::Files, QDir::Name);
        if (!gevonden.isEmpty())
            return gevonden.first().absoluteFilePath();
    }
    return {};
}

} // namespace

struct AudioApparaat::Staat
{
    // Guards everything below except the atomics and the effect bookkeeping.
    std::mutex m;
    std::condition_variable openGedaan;
    bool pogingKlaar = false; // the helper thread has finished opening (with or without success)
    bool klaar = false;       // the device is open
    std::atomic<bool> afgesloten{false}; // sluit() has run; nothing opens or sounds any more
    QString soundfont;
    int frequentie = 0;
    int bytesPerFrame = 4;
    int bufferFrames = gewensteBuffer;

    // The clock: frames mixed since the device opened (written by the audio thread).
    std::atomic<std::int64_t> frames{0};

    // Music.
    Mix_Music* muziek = nullptr;
    QByteArray muziekBeeld; // the mixer may read from it for as long as the tune lives
    const void* eigenaar = nullptr;
    std::int64_t startFrame = 0;
    std::int64_t eindFrames = 0; // 0: length unknown, the mixer's own report counts
    // A tune asked for before the device opened.
    bool wachtend = false;
    QByteArray wachtendBeeld;
    int wachtendKeer = 1;
    double wachtendDuur = 0;

    // Effects: how often each channel has run out, and at which frame it last did.
    std::mutex effectM;
    std::condition_variable effectCv;
    std::vector<std::int64_t> kanaalTeller = std::vector<std::int64_t>(aantalKanalen, 0);
    std::vector<std::int64_t> kanaalEinde = std::vector<std::int64_t>(aantalKanalen, 0);
    AudioApparaat::EffectStand laatsteEffect;

    // Rest. With nothing to play, SDL's thread would go on mixing silence and handing it to the
    // device, dozens of times a second for as long as the program runs. After rustNaSeconden of
    // silence it waits instead, inside the mixer's callback, until someone wants the mixer again.
    // The callback holds the mixer's lock while it waits, so whoever calls the mixer says so first
    // (Wekker): that ends the rest, and keeps it off until the call is done.
    std::mutex rustM;
    std::condition_variable rustCv;
    int gebruikers = 0;         // calls into the mixer under way (guarded by rustM)
    bool rust = false;          // the callback waits (guarded by rustM)
    std::int64_t stilSinds = 0; // the frame since which nothing sounded (audio thread only)

    void startMuziek(const void* wie, const QByteArray& midi, int keer, double duur);
    void gooiMuziekWeg();
    void sluitApparaat();
};

namespace {

// The mixer's callbacks take no user data; the open engine is reached through this.
std::atomic<AudioApparaat::Staat*> actieveStaat{nullptr};

// Ends the device thread's rest for as long as it lives; made before every call into the mixer
// once the device is open.
class Wekker
{
public:
    explicit Wekker(AudioApparaat::Staat& staat)
        : staat_(staat)
    {
        std::lock_guard<std::mutex> slot(staat_.rustM);
        ++staat_.gebruikers;
        staat_.rustCv.notify_all();
    }
    ~Wekker()
    {
        std::lock_guard<std::mutex> slot(staat_.rustM);
        --staat_.gebruikers;
    }
    Wekker(const Wekker&) = delete;
    Wekker& operator=(const Wekker&) = delete;

private:
    AudioApparaat::Staat& staat_;
};

// Runs on SDL's audio thread after every buffer, with the mixer's lock held.
void naMengen(void* data, Uint8*, int lengte)
{
    auto* staat = static_cast<AudioApparaat::Staat*>(data);
    const std::int64_t n = lengte / staat->bytesPerFrame;
    const std::int64_t nu = staat->frames.fetch_add(n) + n;
    {
        std::lock_guard<std::mutex> slot(staat->effectM);
        staat->effectCv.notify_all();
    }
    // The mixer's lock is this thread's own here, and it may be taken again.
    if (Mix_PlayingMusic() != 0 || Mix_Playing(-1) > 0) {
        staat->stilSinds = nu;
        return;
    }
    if (nu - staat->stilSinds < std::int64_t{rustNaSeconden} * staat->frequentie)
        return;
    std::unique_lock<std::mutex> slot(staat->rustM);
    if (staat->gebruikers == 0) {
        staat->rust = true;
        staat->rustCv.wait(slot, [staat] { return staat->gebruikers > 0; });
        staat->rust = false;
    }
    staat->stilSinds = nu;
}

void kanaalKlaar(int kanaal)
{
    AudioApparaat::Staat* staat = actieveStaat.load();
    if (!staat || kanaal < 0 || kanaal >= aantalKanalen)
        return;
    std::lock_guard<std::mutex> slot(staat->effectM);
    ++staat->kanaalTeller[static_cast<std::size_t>(kanaal)];
    staat->kanaalEinde[static_cast<std::size_t>(kanaal)] = staat->frames.load();
    staat->effectCv.notify_all();
}

// Runs on a thread of its own; std::thread keeps the copy of the state alive while it runs.
void openApparaat(const std::shared_ptr<AudioApparaat::Staat>& staat)
{
    if (!sdlBibliotheek().geladen) {
        std::lock_guard<std::mutex> slot(staat->m);
        staat->pogingKlaar = true;
        staat->openGedaan.notify_all();
        return;
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const QString soundfont = kiesSoundfont();
    if (!soundfont.isEmpty())
        Mix_SetSoundFonts(soundfont.toLocal8Bit().constData());

    bool open = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(gewensteFrequentie, AUDIO_S16SYS, 2, gewensteBuffer) == 0) {
            open = true;
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    std::lock_guard<std::mutex> slot(staat->m);
    if (open && staat->afgesloten) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open = false;
    }
    if (open) {
        Wekker wek(*staat);
        int frequentie = 0;
        Uint16 formaat = 0;
        int kanalen = 0;
        Mix_QuerySpec(&frequentie, &formaat, &kanalen);
        staat->frequentie = frequentie;
        staat->bytesPerFrame = std::max(1, kanalen * static_cast<int>(SDL_AUDIO_BITSIZE(formaat) / 8));
        staat->soundfont = soundfont;
        if (!soundfont.isEmpty())
            Mix_Init(MIX_INIT_MID);
        Mix_AllocateChannels(aantalKanalen);
        Mix_VolumeMusic(muziekVolume);
        actieveStaat = staat.get();
        Mix_ChannelFinished(kanaalKlaar);
        Mix_SetPostMix(naMengen, staat.get());
        staat->klaar = true;
        if (staat->wachtend) {
            staat->wachtend = false;
            staat->startMuziek(staat->eigenaar, staat->wachtendBeeld, staat->wachtendKeer, staat->wachtendDuur);
            staat->wachtendBeeld.clear();
        }
    }
    staat->pogingKlaar = true;
    staat->openGedaan.notify_all();
    // SDL keeps data per thread (its error text) and frees it by itself only for threads it
    // started; this one ends here.
    SDL_TLSCleanup();
}

} // namespace

void AudioApparaat::Staat::gooiMuziekWeg()
{
    if (muziek) {
        Wekker wek(*this);
        Mix_HaltMusic();
        Mix_FreeMusic(muziek);
        muziek = nullptr;
    }
    muziekBeeld.clear();
    eindFrames = 0;
}

void AudioApparaat::Staat::startMuziek(const void* wie, const QByteArray& midi, int keer, double duur)
{
    gooiMuziekWeg();
    eigenaar = wie;
    if (soundfont.isEmpty() || midi.isEmpty())
        return;
    muziekBeeld = midi;
    Wekker wek(*this);
    SDL_RWops* bron = SDL_RWFromConstMem(muziekBeeld.constData(), static_cast<int>(muziekBeeld.size()));
    if (!bron)
        return;
    muziek = Mix_LoadMUS_RW(bron, 1);
    if (!muziek) {
        muziekBeeld.clear();
        return;
    }
    keer = std::max(1, keer);
    startFrame = frames.load();
    eindFrames = duur > 0 ? std::llround(duur * frequentie * keer) : 0;
    if (Mix_PlayMusic(muziek, keer) != 0)
        gooiMuziekWeg();
}

void AudioApparaat::Staat::sluitApparaat()
{
    if (!klaar)
        return;
    Wekker wek(*this);
    Mix_HaltChannel(-1);
    gooiMuziekWeg();
    Mix_ChannelFinished(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    actieveStaat = nullptr;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    klaar = false;
}

AudioApparaat& AudioApparaat::instantie()
{
    static AudioApparaat apparaat;
    return apparaat;
}

void AudioApparaat::laadVooraf()
{
    std::thread([] { sdlBibliotheek(); }).detach();
}

AudioApparaat::AudioApparaat()
    : staat_(std::make_shared<Staat>())
{
    // Opening can hang on a sound server that never answers: it runs on its own thread, which
    // shares the state and finishes by itself, and we wait for it only briefly.
    std::thread(openApparaat, staat_).detach();
    std::unique_lock<std::mutex> slot(staat_->m);
    staat_->openGedaan.wait_for(slot, std::chrono::milliseconds(wachtBijOpenenMs),
                                [this] { return staat_->pogingKlaar; });
}

AudioApparaat::~AudioApparaat()
{
    sluit();
}

void AudioApparaat::sluit()
{
    std::lock_guard<std::mutex> slot(staat_->m);
    staat_->afgesloten = true;
    staat_->wachtend = false;
    staat_->sluitApparaat();
    std::lock_guard<std::mutex> effectSlot(staat_->effectM);
    staat_->effectCv.notify_all();
}

bool AudioApparaat::klaar() const
{
    std::lock_guard<std::mutex> slot(staat_->m);
    return staat_->klaar;
}

bool AudioApparaat::bezigMetOpenen() const
{
    std::lock_guard<std::mutex> slot(staat_->m);
    return !staat_->pogingKlaar;
}

QString AudioApparaat::soundfont() const
{
    std::lock_guard<std::mutex> slot(staat_->m);
    return staat_->soundfont;
}

int AudioApparaat::frequentie() const
{
    std::lock_guard<std::mutex> slot(staat_->m);
    return staat_->klaar ? staat_->frequentie : 0;
}

std::int64_t AudioApparaat::gemengdeFrames() const
{
    return staat_->frames.load();
}

int AudioApparaat::bufferFrames() const
{
    return staat_->bufferFrames;
}

void AudioApparaat::speelMuziek(const void* eigenaar, const QByteArray& midi, int keer, double duurSeconden)
{
    std::lock_guard<std::mutex> slot(staat_->m);
    if (staat_->afgesloten)
        return;
    if (!staat_->klaar) {
        staat_->eigenaar = eigenaar;
        staat_->wachtend = !staat_->pogingKlaar && !midi.isEmpty();
        staat_->wachtendBeeld = midi;
        staat_->wachtendKeer = keer;
        staat_->wachtendDuur = duurSeconden;
        return;
    }
    staat_->startMuziek(eigenaar, midi, keer, duurSeconden);
}

void AudioApparaat::stopMuziek(const void* eigenaar)
{
    std::lock_guard<std::mutex> slot(staat_->m);
    if (staat_->eigenaar != eigenaar)
        return;
    staat_->wachtend = false;
    staat_->wachtendBeeld.clear();
    if (staat_->klaar)
        staat_->gooiMuziekWeg();
}

bool AudioApparaat::muziekKlinkt(const void* eigenaar) const
{
    return muziekStand(eigenaar).klinkt;
}

AudioApparaat::MuziekStand AudioApparaat::muziekStand(const void* eigenaar) const
{
    std::lock_guard<std::mutex> slot(staat_->m);
    MuziekStand stand;
    stand.frame = staat_->frames.load();
    stand.beginFrame = staat_->startFrame;
    if (staat_->eigenaar != eigenaar)
        return stand;
    if (!staat_->klaar) {
        stand.klinkt = staat_->wachtend;
        return stand;
    }
    if (!staat_->muziek)
        return stand;
    Wekker wek(*staat_);
    if (!Mix_PlayingMusic())
        return stand;
    if (staat_->eindFrames > 0 && stand.frame - staat_->startFrame >= staat_->eindFrames)
        return stand;
    stand.klinkt = true;
    return stand;
}

AudioApparaat::EffectStand AudioApparaat::laatsteEffect() const
{
    std::lock_guard<std::mutex> slot(staat_->m);
    return staat_->laatsteEffect;
}

bool AudioApparaat::mixerSpeeltMuziek() const
{
    std::lock_guard<std::mutex> slot(staat_->m);
    if (!staat_->klaar)
        return false;
    Wekker wek(*staat_);
    return Mix_PlayingMusic() != 0;
}

bool AudioApparaat::rust() const
{
    std::lock_guard<std::mutex> slot(staat_->rustM);
    return staat_->rust;
}

bool AudioApparaat::speelEffectEnWacht(const QByteArray& wav)
{
    if (wav.isEmpty())
        return false;

    Staat& s = *staat_;
    // From loading the sound to freeing it, and all the waiting between.
    Wekker wek(s);
    Mix_Chunk* chunk = nullptr;
    int kanaal = -1;
    std::vector<std::int64_t> tellersVooraf;
    std::int64_t lengteFrames = 0;
    int frequentie = 0;
    {
        std::lock_guard<std::mutex> slot(s.m);
        if (!s.klaar || afsluitenGevraagd())
            return false;
        // Only an image whose chunks fit in it, and whose sound is of a sensible length once it
        // is converted to the device's rate: SDL would otherwise take the header at its word and
        // ask for gigabytes.
        const std::optional<WavKop> kop = leesWavKop(wav);
        if (!kop || kop->seconden() > kMaxBronSeconden)
            return false;
        // Mix_LoadWAV_RW checks the image against its own length; a damaged header loads nothing.
        SDL_RWops* bron = SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size()));
        if (!bron)
            return false;
        chunk = Mix_LoadWAV_RW(bron, 1);
        if (!chunk)
            return false;
        // An effect is short: a longer sound is cut off.
        const auto maxFrames = static_cast<std::int64_t>(kMaxEffectSeconden * s.frequentie);
        lengteFrames = std::min<std::int64_t>(chunk->alen / static_cast<Uint32>(s.bytesPerFrame), maxFrames);
        chunk->alen = static_cast<Uint32>(lengteFrames * s.bytesPerFrame);
        if (lengteFrames == 0) {
            Mix_FreeChunk(chunk);
            return false;
        }
        frequentie = s.frequentie;
        // The sound may run out before we learn its channel: remember how often every channel
        // had run out before it started. A free channel is chosen, so no older sound ends on it.
        {
            std::lock_guard<std::mutex> effectSlot(s.effectM);
            tellersVooraf = s.kanaalTeller;
        }
        s.laatsteEffect = { s.frames.load(), 0 };
        kanaal = Mix_PlayChannel(-1, chunk, 0);
        if (kanaal < 0) {
            Mix_FreeChunk(chunk);
            return false;
        }
    }

    // Wait until the mixer has run out of the sound and the buffer holding its last samples has
    // gone to the device. A device that stops mixing can't hold us: the wait ends once no buffer
    // has been mixed for two seconds, and at the latest after ten times the sound's length plus
    // two seconds, for a device that crawls. A busy machine that mixes late still plays the sound
    // whole. A request to end the program ends the wait too: we look at it a few times a second.
    using namespace std::chrono_literals;
    auto laatsteVoortgang = std::chrono::steady_clock::now();
    const auto uiterst = laatsteVoortgang + 2s
        + std::chrono::milliseconds(10 * lengteFrames * 1000 / std::max(1, frequentie));
    std::int64_t laatsteFrames = s.frames.load();
    bool opTijd = true;
    {
        std::unique_lock<std::mutex> effectSlot(s.effectM);
        const auto k = static_cast<std::size_t>(kanaal);
        const auto klaar = [&] {
            return s.afgesloten
                || (s.kanaalTeller[k] > tellersVooraf[k] && s.frames.load() >= s.kanaalEinde[k] + 2 * std::int64_t{s.bufferFrames});
        };
        while (!(opTijd = klaar())) {
            const auto nu = std::chrono::steady_clock::now();
            if (const std::int64_t frames = s.frames.load(); frames != laatsteFrames) {
                laatsteFrames = frames;
                laatsteVoortgang = nu;
            }
            if (afsluitenGevraagd() || nu >= uiterst || nu - laatsteVoortgang >= 2s)
                break;
            s.effectCv.wait_until(effectSlot, std::min(uiterst, nu + 20ms));
        }
    }

    std::lock_guard<std::mutex> slot(s.m);
    if (opTijd) {
        std::lock_guard<std::mutex> effectSlot(s.effectM);
        s.laatsteEffect.eindFrame = s.kanaalEinde[static_cast<std::size_t>(kanaal)];
    }
    if (s.klaar) {
        if (!opTijd)
            Mix_HaltChannel(kanaal);
        Mix_FreeChunk(chunk);
    }
    return true;
}

} // namespace platform
