// Sound in the browser: Web Audio plays the game's MP3 files from the preloaded content. A
// sound is decoded once, the first time it is asked for, and plays as soon as it is ready.
#pragma once
#include <memory>

#include "engine/audio.h"

namespace eng::web {

std::unique_ptr<AudioEngine> createWebAudio();

}  // namespace eng::web
