/*
 * Constructs clips in their three forms: empty, checked only, or decoded.
 */
#include "platform/audio/AudioClip.h"

#include <utility>

#include "platform/audio/MixerClip.h"

namespace tt {

AudioClip::AudioClip(std::filesystem::path file) : file(std::move(file)) {}

AudioClip::AudioClip(std::filesystem::path file, bool playable) : file(std::move(file)), playable(playable) {}

AudioClip::AudioClip(std::filesystem::path file, std::unique_ptr<MixerClip> mixer)
    : file(std::move(file)), playable(true), mixerClip(std::move(mixer)) {}

// Defined here because the header leaves MixerClip incomplete, and its unique_ptr needs the full
// type.
AudioClip::~AudioClip() = default;

}  // namespace tt
