#include "platform/audio/MixerBackend.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>

#include "platform/audio/MixerClip.h"
#include "platform/log/Log.h"

namespace tt {

MixerClip::~MixerClip() {
  if (chunk) Mix_FreeChunk(chunk);
  if (music) Mix_FreeMusic(music);
}

Mix_Chunk* MixerClip::Chunk() {
  if (!chunk && !chunkFailed) {
    chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
      chunkFailed = true;
      log::Warn("audio: cannot decode {} as an effect ({}); it plays as silence", file.string(), Mix_GetError());
    }
  }
  return chunk;
}

namespace mixer {
namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class Music final : public ChannelOutput {
 public:
  void Start(const AudioClip& clip, bool loop, float volume) override {
    Mix_HaltMusic();
    if (!clip.mixer() || !clip.mixer()->music) return;
    Mix_VolumeMusic(MixVolume(volume));
    if (Mix_PlayMusic(clip.mixer()->music, loop ? -1 : 1) != 0 && !warned) {
      warned = true;
      log::Warn("audio: the music stream would not start ({}); music stays silent", Mix_GetError());
    }
    Mix_VolumeMusic(MixVolume(volume));
  }
  void Halt() override { Mix_HaltMusic(); }
  void Pause() override { Mix_PauseMusic(); }
  void Resume() override { Mix_ResumeMusic(); }
  void SetVolume(float volume) override { Mix_VolumeMusic(MixVolume(volume)); }
  bool Active() const override { return Mix_PlayingMusic() != 0; }

 private:
  bool warned = false;
};

class Channel final : public ChannelOutput {
 public:
  explicit Channel(int channel) : channel(channel) {}
  void Start(const AudioClip& clip, bool loop, float volume) override {
    Mix_HaltChannel(channel);
    Mix_Chunk* chunk = clip.mixer() ? clip.mixer()->Chunk() : nullptr;
    if (!chunk) return;
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0 && !warned) {
      warned = true;
      log::Warn("audio: mixer channel {} would not start ({}); its effects stay silent", channel, Mix_GetError());
    }
  }
  void Halt() override { Mix_HaltChannel(channel); }
  void Pause() override { Mix_Pause(channel); }
  void Resume() override { Mix_Resume(channel); }
  void SetVolume(float volume) override { Mix_Volume(channel, MixVolume(volume)); }
  bool Active() const override { return Mix_Playing(channel) != 0; }

 private:
  int channel;
  bool warned = false;
};

// Drivers that accept sound but never play it: the game treats them as no device, so a
// headless run takes the silent backend whatever the environment says.
bool IsMuteDriver(std::string_view driver) { return driver == "dummy" || driver == "disk"; }

}  // namespace

std::unique_ptr<Device> Device::Open(std::string& why, bool acceptMuteDriver) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = std::string("no audio driver: ") + SDL_GetError();
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || (IsMuteDriver(driver) && !acceptMuteDriver)) {
    why = std::string("audio driver ") + (driver ? driver : "none") + " has no speakers";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    log::Warn("audio: the mixer has no OGG decoder ({}); only WAV sounds will play", Mix_GetError());
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    why = std::string("cannot open the sound device: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(8);
  Mix_ReserveChannels(kEffectChannel + 1);
  log::Info("audio: playing through {}", driver);
  return std::unique_ptr<Device>(new Device());
}

Device::~Device() {
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<ChannelOutput> MusicOutput() { return std::make_unique<Music>(); }

std::unique_ptr<ChannelOutput> ChannelOutputOn(int channel) { return std::make_unique<Channel>(channel); }

std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file) {
  Mix_Music* music = Mix_LoadMUS(file.string().c_str());
  if (!music) {
    log::Warn("audio: {} is not a sound the mixer can play ({}); it plays as silence", file.string(), Mix_GetError());
    return std::make_unique<AudioClip>(file);
  }
  return std::make_unique<AudioClip>(file, std::make_unique<MixerClip>(file, music));
}

}  // namespace mixer
}  // namespace tt
