#pragma once
// The SDL_mixer forms of a clip. Only the mixer backend includes this.
#include <filesystem>

#include <SDL_mixer.h>

namespace tt {

struct MixerClip {
  MixerClip(std::filesystem::path file, Mix_Music* music) : file(std::move(file)), music(music) {}
  ~MixerClip();
  MixerClip(const MixerClip&) = delete;
  MixerClip& operator=(const MixerClip&) = delete;

  // Decoded in full on first use by an effects channel; null when that fails (logged once).
  Mix_Chunk* Chunk();

  std::filesystem::path file;
  // Opened when the clip is loaded: it streams from the file, and opening it proves the
  // file is audio the mixer can decode.
  Mix_Music* music = nullptr;
  Mix_Chunk* chunk = nullptr;
  bool chunkFailed = false;
};

}  // namespace tt
