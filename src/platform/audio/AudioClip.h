#pragma once
// A sound loaded from a file. A clip that could not be loaded (missing, unreadable, not
// audio) is empty and plays as silence; channels treat it as no clip at all.
#include <filesystem>
#include <memory>

namespace tt {

// What the SDL_mixer backend decodes a clip into; defined by that backend only.
struct MixerClip;

class AudioClip {
 public:
  // An empty clip standing for a file that cannot be played.
  explicit AudioClip(std::filesystem::path file);
  // A clip with nothing decoded: playable or not (the silent backend only checks files).
  AudioClip(std::filesystem::path file, bool playable);
  // A playable clip with the mixer's forms.
  AudioClip(std::filesystem::path file, std::unique_ptr<MixerClip> mixer);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::filesystem::path& path() const { return file; }
  bool empty() const { return !playable; }
  MixerClip* mixer() const { return mixerClip.get(); }

 private:
  std::filesystem::path file;
  bool playable = false;
  std::unique_ptr<MixerClip> mixerClip;
};

}  // namespace tt
