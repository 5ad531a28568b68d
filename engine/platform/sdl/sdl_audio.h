// Audio for the desktop: SDL2_mixer when a device is there, else a silent engine.
#pragma once
#include <memory>

#include "engine/audio.h"

namespace eng::sdl {

// Never fails: without an audio device (or without SDL_mixer's output) it logs once and
// returns an engine that keeps the bookkeeping but plays nothing.
std::unique_ptr<AudioEngine> createAudio();

}  // namespace eng::sdl
