#include "SdlClipPlayer.h"

#include "SdlAudio.h"
#include "Version.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace {

// 512 frames at 44.1 kHz make an 11.6 ms buffer: a play reaches the callback within one
// buffer, well under the 20 ms at which a sound starts to lag the reels it goes with.
constexpr int kFrequency = 44100;
constexpr Uint8 kChannels = 2;
constexpr Uint16 kBufferFrames = 512;

// The rates a real clip is recorded at. A damaged header can claim a rate of a few hertz, which
// the conversion to the device's rate would blow up a thousandfold, to gigabytes: a clip whose
// header claims a rate or a channel count outside these plays nothing. Within them a clip grows
// at most 12 times in rate (for a 48 kHz device), 8 in channels and 4 in sample size (8-bit to
// float), and a long clip plays whole, whatever its length. SDL itself refuses any sample size
// but 8, 16, 24 and 32 bits.
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 384000;
constexpr Uint8 kMostChannels = 8;

// A waiting play made while the device is being opened waits for the opening to end, but never
// past this long after the opening began: a sound server that does not answer holds the user
// once, this long at most, and the plays go on silently until it does. Opening takes 40 to
// 200 ms (SDL loaded, the sound server reached), and as long to fail where there is no sound
// device.
constexpr auto kOpeningAllowance = std::chrono::seconds(1);

// A device that is lost stops calling back; a waiting play then gives up this long after
// its sound should have ended, rather than hold the user for ever.
constexpr auto kStallAllowance = std::chrono::seconds(1);

bool isSaneFormat(const SDL_AudioSpec& spec)
{
    return spec.freq >= kLowestRate && spec.freq <= kHighestRate && spec.channels >= 1
        && spec.channels <= kMostChannels;
}

// A property libpulse gives the client, as it connects, from a PULSE_PROP_ variable of the
// environment, unless the player set one: for what SDL 2.26 has no hint for on PulseAudio (the
// icon, the role). Set only while SDL connects, so that nothing the game starts later (a browser
// for a link) shows as the game in the volume control. Through Qt's environment calls, which
// take the lock the user-interface thread's readings of the environment take too: this runs on
// the opening thread.
class SoundServerProperty
{
public:
    SoundServerProperty(const std::string& property, const char* value)
        : variable_("PULSE_PROP_" + property), ours_(!qEnvironmentVariableIsSet(variable_.c_str()))
    {
        if (ours_)
            qputenv(variable_.c_str(), QByteArray(value));
    }
    ~SoundServerProperty()
    {
        if (ours_)
            qunsetenv(variable_.c_str());
    }
    SoundServerProperty(const SoundServerProperty&) = delete;
    SoundServerProperty& operator=(const SoundServerProperty&) = delete;

private:
    std::string variable_;
    bool ours_;
};

void reportSilence(const std::string& reason)
{
    const QString line = QCoreApplication::translate("SdlClipPlayer", "orvane : pas de son : %1\n")
                             .arg(QString::fromStdString(reason));
    std::fputs(line.toUtf8().constData(), stderr);
}

// SDL reserves the length a chunk's header claims before it reads what is there: up to 4 GiB for
// a clip of a few damaged bytes. Handed a copy whose chunks all end with the clip, it reads the
// same samples without that reservation.
Clip withChunksInsideClip(Clip clip)
{
    constexpr std::size_t kRiffHeader = 12; // "RIFF", the RIFF length, "WAVE"
    constexpr std::size_t kChunkHeader = 8; // the chunk's name, then its length
    for (std::size_t at = kRiffHeader; at + kChunkHeader <= clip.size();) {
        const std::size_t left = clip.size() - at - kChunkHeader;
        std::size_t length = 0;
        for (int i = 3; i >= 0; --i)
            length = length << 8 | static_cast<unsigned char>(clip[at + 4 + i]);
        if (length > left) {
            length = left;
            for (int i = 0; i < 4; ++i)
                clip[at + 4 + i] = static_cast<char>(length >> (8 * i) & 0xff);
        }
        at += kChunkHeader + length + (length & 1); // a chunk of odd length has a pad byte
    }
    return clip;
}

} // namespace

SdlClipPlayer::~SdlClipPlayer()
{
    if (opener_.joinable())
        opener_.join();
    if (device_ == 0)
        return;
    {
        // SDL closes the device only once the callback returns.
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    playRequested_.notify_one();
    sdl_->CloseAudioDevice(device_);
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlClipPlayer::open()
{
    if (device_ != 0)
        return true;
    {
        // Under the lock, so that clips loaded meanwhile replace these rather than the reverse.
        std::lock_guard lock(mutex_);
        openingBegun_ = true;
        if (const ClipReader read = std::exchange(clipsToRead_, nullptr))
            clips_ = readClips(read);
    }
    sdl_ = SdlAudio::load();
    if (sdl_ == nullptr) {
        reportSilence(SdlAudio::loadError());
        return false;
    }
    // SDL would otherwise take over SIGINT and SIGTERM for an event loop the game does not run,
    // and the game would no longer end when the desktop or the user asks it to.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // What a desktop's volume control shows: the game by its name and icon, and its one stream by
    // what it plays, with the role that lets the sound server treat it as a game's.
    sdl_->SetHint(SDL_HINT_APP_NAME, "Orvane");
    const QByteArray streamName = QCoreApplication::translate("SdlClipPlayer", "Effets sonores").toUtf8();
    sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, streamName.constData());
    sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    // SDL 3, which serves SDL 2's interface on some systems, names the icon itself from its own
    // hint, over what the environment tells libpulse; SDL 2 has no such hint and takes the
    // environment's.
    sdl_->SetHint("SDL_AUDIO_DEVICE_APP_ICON_NAME", orvane::kApplicationId);
    const SoundServerProperty icon("application.icon_name", orvane::kApplicationId);
    const SoundServerProperty role("media.role", "game");
    if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSilence(sdl_->GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlClipPlayer::fillBuffer;
    wanted.userdata = this;
    // The buffer size stays ours, so that the latency does too; the clips are converted to
    // whatever rate and sample format the device prefers.
    const SDL_AudioDeviceID device = sdl_->OpenAudioDevice(
        nullptr, 0, &wanted, &deviceSpec_,
        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device == 0) {
        reportSilence(sdl_->GetError());
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    bufferLength_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(deviceSpec_.samples) / deviceSpec_.freq));
    sdl_->PauseAudioDevice(device, 0);
    device_ = device;
    return true;
}

void SdlClipPlayer::openInBackground()
{
    {
        std::lock_guard lock(mutex_);
        opening_ = true;
        openingDeadline_ = Clock::now() + kOpeningAllowance;
    }
    opener_ = std::thread([this] {
        open();
        // SDL keeps its error text per thread and frees it only for threads of its own.
        if (sdl_ != nullptr)
            sdl_->TLSCleanup();
        {
            std::lock_guard lock(mutex_);
            opening_ = false;
        }
        openingEnded_.notify_all();
    });
}

bool SdlClipPlayer::awaitDevice()
{
    std::unique_lock lock(mutex_);
    openingEnded_.wait_until(lock, openingDeadline_, [this] { return !opening_; });
    return device_ != 0;
}

void SdlClipPlayer::loadClips(const ClipReader& read)
{
    {
        std::lock_guard lock(mutex_);
        if (!openingBegun_) {
            clipsToRead_ = read;
            return;
        }
    }
    std::array<Clip, kSoundCount> clips = readClips(read);
    // The callback may still be taking the samples of a sound decoded from the clips held.
    std::lock_guard lock(mutex_);
    playing_ = nullptr;
    clips_ = std::move(clips);
    samples_ = {};
}

void SdlClipPlayer::play(Sound sound, PlayMode mode)
{
    if (!awaitDevice())
        return;
    const Samples& samples = decoded(sound);
    std::unique_lock lock(mutex_);
    playing_ = samples.empty() ? nullptr : &samples;
    position_ = 0;
    if (playing_ == nullptr)
        return;
    playRequested_.notify_one();
    if (mode == PlayMode::Async)
        return;
    const auto deadline = Clock::now() + length(samples) + kStallAllowance;
    if (!lastSampleTaken_.wait_until(lock, deadline, [this] { return playing_ == nullptr; }))
        return;
    // The last sample has only reached the device's buffer: it is heard one buffer later. A sound
    // server takes samples ahead of time, though, so the sound is also reckoned from its first
    // sample on, heard a buffer after it was taken and for its whole length; the later end holds.
    const auto heard = std::max(lastSampleTime_, firstSampleTime_ + length(samples)) + bufferLength_;
    lock.unlock();
    std::this_thread::sleep_until(heard);
}

SdlClipPlayer::Clock::time_point SdlClipPlayer::firstSampleTime() const
{
    std::lock_guard lock(mutex_);
    return firstSampleTime_;
}

const SdlClipPlayer::Samples& SdlClipPlayer::decoded(Sound sound)
{
    const auto index = static_cast<std::size_t>(sound);
    std::optional<Samples>& samples = samples_[index];
    if (!samples)
        samples = decode(clips_[index]);
    return *samples;
}

SdlClipPlayer::Samples SdlClipPlayer::decode(const Clip& clip) const
{
    if (clip.empty() || clip.size() > INT_MAX)
        return {};
    // The memory stream ends with the clip, so SDL's reader cannot go past it whatever the
    // header claims, and it stops at the end of the RIFF chunk, before anything behind it.
    const Clip image = withChunksInsideClip(clip);
    SDL_RWops* stream = sdl_->RWFromConstMem(image.data(), static_cast<int>(image.size()));
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (stream == nullptr || sdl_->LoadWAV_RW(stream, 1, &spec, &samples, &length) == nullptr)
        return {};
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(samples, sdl_->FreeWAV);
    // SDL_AudioCVT rather than SDL_AudioStream: a flushed stream drops the last 23 ms of a
    // resampled sound, and a waiting play would end before the sound does.
    SDL_AudioCVT converter;
    // A WAV image without samples plays nothing, as one without a data chunk does, and so does
    // one too long for SDL's conversion, which counts in int.
    if (length == 0 || !isSaneFormat(spec)
        || sdl_->BuildAudioCVT(&converter, spec.format, spec.channels, spec.freq,
                               deviceSpec_.format, deviceSpec_.channels, deviceSpec_.freq) < 0
        || std::size_t{length} * static_cast<std::size_t>(converter.len_mult) > INT_MAX)
        return {};
    Samples converted(std::size_t{length} * static_cast<std::size_t>(converter.len_mult));
    std::memcpy(converted.data(), samples, length);
    converter.buf = converted.data();
    converter.len = static_cast<int>(length);
    if (sdl_->ConvertAudio(&converter) != 0)
        return {};
    converted.resize(static_cast<std::size_t>(converter.len_cvt));
    return converted;
}

SdlClipPlayer::Clock::duration SdlClipPlayer::length(const Samples& samples) const
{
    const double frameBytes = SDL_AUDIO_BITSIZE(deviceSpec_.format) / 8.0 * deviceSpec_.channels;
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(samples.size()) / frameBytes / deviceSpec_.freq));
}

void SdlClipPlayer::fillBuffer(void* player, Uint8* buffer, int length)
{
    auto& self = *static_cast<SdlClipPlayer*>(player);
    const auto bytes = static_cast<std::size_t>(length);
    std::size_t taken = 0;
    {
        std::unique_lock lock(self.mutex_);
        // Once the device has had a buffer of silence behind the last sound, the audio thread
        // sleeps here until the next play rather than wake for every buffer while nothing plays.
        if (self.silentBuffers_ > 0)
            self.playRequested_.wait(lock, [&self] { return self.playing_ != nullptr || self.closing_; });
        self.silentBuffers_ = self.playing_ == nullptr ? self.silentBuffers_ + 1 : 0;
        if (self.playing_ != nullptr) {
            const Samples& samples = *self.playing_;
            taken = std::min(bytes, samples.size() - self.position_);
            std::memcpy(buffer, samples.data() + self.position_, taken);
            const auto now = Clock::now();
            if (self.position_ == 0)
                self.firstSampleTime_ = now;
            self.position_ += taken;
            if (self.position_ == samples.size()) {
                self.playing_ = nullptr;
                self.lastSampleTime_ = now;
                self.lastSampleTaken_.notify_one();
            }
        }
    }
    std::memset(buffer + taken, self.deviceSpec_.silence, bytes - taken);
}
