// Sound in the browser: Web Audio plays the game's MP3 files from the fetched content. A
// sound is decoded once, the first time it is asked for, and plays as soon as it is ready.
// Music asked for before its package came starts when it comes (retryWaitingMusic).
#pragma once
#include <memory>

#include "engine/audio.h"

namespace eng::web {

std::unique_ptr<AudioEngine> createWebAudio();

// Starts the music the game asked for before its file was there, if it is there now.
void retryWaitingMusic();

}  // namespace eng::web
