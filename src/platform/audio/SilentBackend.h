#pragma once
// Sound with no device: channels keep their state and nothing is heard. Clips are
// checked as far as can be without decoding, so a broken file is reported here too.
#include <filesystem>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/ChannelOutput.h"

namespace tt::silent {

// A started clip sounds until it is halted: with no device, no time passes in it.
std::unique_ptr<ChannelOutput> Output();

// Empty unless the file reads and begins like an Ogg stream or a RIFF WAVE file.
std::unique_ptr<AudioClip> Decode(const std::filesystem::path& file);

}  // namespace tt::silent
