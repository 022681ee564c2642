#pragma once

#include <SDL.h>

#include <string>

// The SDL functions the clip player calls, taken from the shared library at run time rather than
// linked: SDL and the thirty libraries it pulls in (X11, Wayland, PulseAudio, codecs) then load on
// the thread that opens the sound device instead of before the program's first frame.
struct SdlAudio
{
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_GetError) GetError;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_RWFromConstMem) RWFromConstMem;
    decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
    decltype(&SDL_FreeWAV) FreeWAV;
    decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
    decltype(&SDL_ConvertAudio) ConvertAudio;
    decltype(&SDL_TLSCleanup) TLSCleanup;

    // Loads the library on the first call; null when it, or one of the functions, is missing,
    // and then loadError() says why.
    static const SdlAudio* load();
    static std::string loadError();
};
