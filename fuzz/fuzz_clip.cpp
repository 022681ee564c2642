// Any bytes as a clip file: loaded as the game loads its clips, then decoded and played on SDL's
// silent dummy driver.

#include "FuzzCheck.h"
#include "services/SdlClipPlayer.h"
#include "services/WaveLoader.h"

#include <QTemporaryDir>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr std::size_t kBlock = 1024;
constexpr char kFiller = ' ';

// The clip loadWave promises for a file, worked out byte by byte: the file up to a whole number
// of blocks, each byte behind its end taken from the block before (a space in the first block),
// less the spaces at either end.
Clip expectedClip(std::string file)
{
    const std::size_t whole = (file.size() + kBlock - 1) / kBlock * kBlock;
    for (std::size_t i = file.size(); i < whole; ++i)
        file.push_back(i < kBlock ? kFiller : file[i - kBlock]);
    const std::size_t first = file.find_first_not_of(kFiller);
    if (first == std::string::npos)
        return {};
    return file.substr(first, file.find_last_not_of(kFiller) - first + 1);
}

const std::filesystem::path& findProgramFolder()
{
    static const QTemporaryDir folder;
    static const std::filesystem::path path = folder.path().toStdString();
    fuzzCheck(folder.isValid(), "a temporary program folder can be made");
    return path;
}

// Opening a player starts SDL's audio subsystem unless it is already up; kept up for the whole
// run, it makes a player per input cheap.
void keepAudioUp()
{
    static const bool up = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }();
    fuzzCheck(up, "SDL's audio subsystem starts");
}

// Opening a player takes tens of milliseconds: each serves a few inputs, and the opening and the
// closing of the next are tried along with the plays.
SdlClipPlayer& sharedPlayer()
{
    constexpr int kInputsPerPlayer = 32;
    static std::unique_ptr<SdlClipPlayer> player;
    static int inputs = 0;
    if (inputs++ % kInputsPerPlayer == 0) {
        player.reset(); // one device at a time
        player = std::make_unique<SdlClipPlayer>();
        fuzzCheck(player->open(), "the dummy sound device opens");
    }
    return *player;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    keepAudioUp();
    const std::string file(reinterpret_cast<const char*>(data), size);
    std::ofstream(findProgramFolder() / "clip.wav", std::ios::binary | std::ios::trunc)
        .write(file.data(), static_cast<std::streamsize>(file.size()));

    const Clip clip = loadWave(findProgramFolder(), "clip.wav");
    fuzzCheck(clip == expectedClip(file),
              "the clip holds the file's whole blocks less the spaces around them");

    SdlClipPlayer& player = sharedPlayer();
    // The input is the coin's clip; the reel noise has none.
    player.loadClips([&clip](const std::string& name) { return name == clipFile(Sound::Coin) ? clip : Clip(); });
    player.play(Sound::Coin, PlayMode::Async);
    player.play(Sound::Spin, PlayMode::Async); // a play of nothing stops the sound
    return 0;
}
