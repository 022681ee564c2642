/*
 * Opens the SDL shared library at run time and fills an SdlAudio table with the addresses of its
 * functions, once, on the first load(). If the library or any one function is missing, there is no
 * table, and the dynamic loader's error text is kept for loadError().
 */
#include "SdlAudio.h"

#include <dlfcn.h>

#include <optional>

namespace {

std::string& lastLoadError()
{
    static std::string error;
    return error;
}

template<typename Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<SdlAudio> resolved()
{
    // The library stays loaded for the rest of the program: SDL keeps threads running in it.
    void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    SdlAudio audio{};
#define ORVANE_RESOLVE(name) resolve(library, "SDL_" #name, audio.name)
    // The chain stops at the first function not found, so the error text read after it names that
    // one.
    if (library && ORVANE_RESOLVE(SetHint) && ORVANE_RESOLVE(InitSubSystem)
        && ORVANE_RESOLVE(QuitSubSystem) && ORVANE_RESOLVE(GetError)
        && ORVANE_RESOLVE(OpenAudioDevice) && ORVANE_RESOLVE(CloseAudioDevice)
        && ORVANE_RESOLVE(PauseAudioDevice) && ORVANE_RESOLVE(RWFromConstMem)
        && ORVANE_RESOLVE(LoadWAV_RW) && ORVANE_RESOLVE(FreeWAV) && ORVANE_RESOLVE(BuildAudioCVT)
        && ORVANE_RESOLVE(ConvertAudio) && ORVANE_RESOLVE(TLSCleanup))
        return audio;
#undef ORVANE_RESOLVE
    lastLoadError() = dlerror();
    return std::nullopt;
}

} // namespace

const SdlAudio* SdlAudio::load()
{
    // A static local is set up only once, and safely across threads, so the library is opened at
    // most once.
    static const std::optional<SdlAudio> audio = resolved();
    return audio ? &*audio : nullptr;
}

std::string SdlAudio::loadError()
{
    // Makes sure the load has been tried, and its error text kept, before the text is read.
    load();
    return lastLoadError();
}
