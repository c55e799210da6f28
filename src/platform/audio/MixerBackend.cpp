/*
 * Plays sound through SDL_mixer, calling it by a table of function pointers filled at run time.
 * Device::Open brings up SDL audio, the library and the sound device in that order, and ~Device
 * closes the sound side in reverse. Decode wraps an opened music stream in a clip; a channel
 * output's Start then plays that stream as music, or has the clip decode itself into a chunk for
 * an effect. They all share the one table, so a Device must have been opened before them. A sound
 * that cannot be loaded or started costs at most a warning and stays silent.
 */
#include "platform/audio/MixerBackend.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>

#include "platform/audio/MixerClip.h"
#include "platform/log/Log.h"

namespace tt {
namespace {

// The mixer is opened at run time, when a device with speakers is opened, not linked: a
// headless or mute run never loads it and the decoder libraries it pulls in (about 3.6 ms
// of a start on one core). These are the mixer functions the backend calls.
#define TT_MIXER_FUNCTIONS(X) \
  X(AllocateChannels)         \
  X(CloseAudio)               \
  X(FreeChunk)                \
  X(FreeMusic)                \
  X(HaltChannel)              \
  X(HaltMusic)                \
  X(Init)                     \
  X(LoadMUS)                  \
  X(LoadWAV)                  \
  X(OpenAudio)                \
  X(Pause)                    \
  X(PauseMusic)               \
  X(PlayChannel)              \
  X(PlayMusic)                \
  X(Playing)                  \
  X(PlayingMusic)             \
  X(Quit)                     \
  X(ReserveChannels)          \
  X(Resume)                   \
  X(ResumeMusic)              \
  X(Volume)                   \
  X(VolumeMusic)

// Each list entry becomes a pointer member typed from the SDL_mixer header: HaltMusic has the
// signature of Mix_HaltMusic, so calls are type-checked although nothing is linked.
struct MixerApi {
#define TT_MIXER_POINTER(name) decltype(&::Mix_##name) name = nullptr;
  TT_MIXER_FUNCTIONS(TT_MIXER_POINTER)
#undef TT_MIXER_POINTER
  bool loaded = false;
};
MixerApi mix;

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

// Loads the mixer once; false with why filled when the library or one of its functions
// is missing. The library stays loaded for the process's life, as a linked one would.
bool LoadMixer(std::string& why) {
  if (mix.loaded) return true;
  // RTLD_NOW resolves symbols at once, so a broken install fails here and not at some first call
  // in mid-game.
  void* handle = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    // dlerror may return null, which std::string must not be given.
    const char* error = dlerror();
    why = std::string("no sound mixer library: ") + (error ? error : kMixerLibrary);
    return false;
  }
  // Filled as a local copy and assigned only when complete: a missing function leaves the shared
  // table unloaded, and a later call tries again.
  MixerApi api;
#define TT_MIXER_LOAD(name)                                                               \
  api.name = reinterpret_cast<decltype(api.name)>(dlsym(handle, "Mix_" #name));           \
  if (!api.name) {                                                                        \
    why = std::string("the sound mixer library ") + kMixerLibrary + " has no Mix_" #name; \
    dlclose(handle);                                                                      \
    return false;                                                                         \
  }
  TT_MIXER_FUNCTIONS(TT_MIXER_LOAD)
#undef TT_MIXER_LOAD
  api.loaded = true;
  mix = api;
  return true;
}

}  // namespace

// The clip owns both handles. The table stays filled after the Device is gone, so these calls
// still have their pointers.
MixerClip::~MixerClip() {
  if (chunk) mix.FreeChunk(chunk);
  if (music) mix.FreeMusic(music);
}

Mix_Chunk* MixerClip::Chunk() {
  // chunkFailed makes a failure final: an effect played often neither decodes the bad file again
  // nor repeats the warning.
  if (!chunk && !chunkFailed) {
    chunk = mix.LoadWAV(file.string().c_str());
    if (!chunk) {
      chunkFailed = true;
      log::Warn("audio: cannot decode {} as an effect ({}); it plays as silence", file.string(), Mix_GetError());
    }
  }
  return chunk;
}

namespace mixer {
namespace {

// Maps 0 to 1 onto the mixer's 0 to 128, rounding to nearest: 0.3 gives 38.4, so 38. The clamp
// matters at the low end because the mixer takes a volume of -1 as a query and sets nothing.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class Music final : public ChannelOutput {
 public:
  void Start(const AudioClip& clip, bool loop, float volume) override {
    // Halting comes before the check, so a clip without a stream still silences the one before it.
    mix.HaltMusic();
    if (!clip.mixer() || !clip.mixer()->music) return;
    mix.VolumeMusic(MixVolume(volume));
    // -1 loops until halted and 1 plays once. PlayChannel counts extra repeats instead, so there
    // playing once is 0.
    if (mix.PlayMusic(clip.mixer()->music, loop ? -1 : 1) != 0 && !warned) {
      warned = true;
      log::Warn("audio: the music stream would not start ({}); music stays silent", Mix_GetError());
    }
    mix.VolumeMusic(MixVolume(volume));
  }
  void Halt() override { mix.HaltMusic(); }
  void Pause() override { mix.PauseMusic(); }
  void Resume() override { mix.ResumeMusic(); }
  void SetVolume(float volume) override { mix.VolumeMusic(MixVolume(volume)); }
  // The mixer reports a paused stream as playing, which is what makes paused count as active.
  bool Active() const override { return mix.PlayingMusic() != 0; }

 private:
  bool warned = false;
};

class Channel final : public ChannelOutput {
 public:
  explicit Channel(int channel) : channel(channel) {}
  void Start(const AudioClip& clip, bool loop, float volume) override {
    mix.HaltChannel(channel);
    // The first Start of a clip decodes the whole file here, so it can take longer than later
    // ones, which reuse the chunk.
    Mix_Chunk* chunk = clip.mixer() ? clip.mixer()->Chunk() : nullptr;
    if (!chunk) return;
    mix.Volume(channel, MixVolume(volume));
    if (mix.PlayChannel(channel, chunk, loop ? -1 : 0) < 0 && !warned) {
      warned = true;
      log::Warn("audio: mixer channel {} would not start ({}); its effects stay silent", channel, Mix_GetError());
    }
  }
  void Halt() override { mix.HaltChannel(channel); }
  void Pause() override { mix.Pause(channel); }
  void Resume() override { mix.Resume(channel); }
  void SetVolume(float volume) override { mix.Volume(channel, MixVolume(volume)); }
  bool Active() const override { return mix.Playing(channel) != 0; }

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
  // The null test comes first because a string_view cannot be built from null.
  if (!driver || (IsMuteDriver(driver) && !acceptMuteDriver)) {
    why = std::string("audio driver ") + (driver ? driver : "none") + " has no speakers";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (!LoadMixer(why)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Init returns the available decoders as a bit mask, so the OGG bit is tested alone. Lacking it
  // is not fatal.
  if ((mix.Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
    log::Warn("audio: the mixer has no OGG decoder ({}); only WAV sounds will play", Mix_GetError());
  // Buffers of 1024 sample frames at 44100 Hz last about 23 ms each; a larger buffer would delay
  // the start of effects.
  if (mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The error text is copied before the cleanup calls, which could replace it.
    why = std::string("cannot open the sound device: ") + Mix_GetError();
    mix.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  mix.AllocateChannels(8);
  // The argument is a count from channel 0 up: 0 + 1 reserves channel 0 alone and leaves 1 to 7
  // for plays that ask for any free channel.
  mix.ReserveChannels(kEffectChannel + 1);
  log::Info("audio: playing through {}", driver);
  // The constructor is private, so make_unique cannot reach it.
  return std::unique_ptr<Device>(new Device());
}

Device::~Device() {
  // Playback stops before the device closes; -1 means every channel.
  mix.HaltMusic();
  mix.HaltChannel(-1);
  mix.CloseAudio();
  mix.Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<ChannelOutput> MusicOutput() { return std::make_unique<Music>(); }

std::unique_ptr<ChannelOutput> ChannelOutputOn(int channel) { return std::make_unique<Channel>(channel); }

std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file) {
  Mix_Music* music = mix.LoadMUS(file.string().c_str());
  if (!music) {
    log::Warn("audio: {} is not a sound the mixer can play ({}); it plays as silence", file.string(), Mix_GetError());
    // With no MixerClip the outputs have nothing to play, and their Start returns after halting.
    return std::make_unique<AudioClip>(file);
  }
  // The MixerClip takes over the stream and frees it in its destructor.
  return std::make_unique<AudioClip>(file, std::make_unique<MixerClip>(file, music));
}

}  // namespace mixer
}  // namespace tt
