/*
 * Finds clips in two steps: a resource path leads to a file, and the file to its one decoded clip.
 * Clips live on the heap and are not removed before the cache goes, so the returned references
 * last as long as it does.
 */
#include "platform/audio/AudioClipCache.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

namespace tt {

AudioClipCache::AudioClipCache(Decoder decoder) : decoder(std::move(decoder)) {}

AudioClipCache::~AudioClipCache() = default;

const AudioClip& AudioClipCache::Load(std::string_view resourcePath) {
  std::string key(resourcePath);
  if (auto it = byResource.find(key); it != byResource.end()) return *it->second;
  const AudioClip* clip = nullptr;
  if (auto file = res::Find(resourcePath, {".ogg", ".wav"})) {
    clip = &LoadFile(*file);
  } else {
    log::Warn("audio: no sound resource {} (.ogg or .wav under {}); it plays as silence", key, res::Root().string());
    missing.push_back(std::make_unique<AudioClip>(std::filesystem::path(key)));
    clip = missing.back().get();
  }
  byResource.emplace(std::move(key), clip);
  return *clip;
}

const AudioClip& AudioClipCache::LoadFile(const std::filesystem::path& file) {
  // Normalised so that spellings such as a/../b.ogg and b.ogg share one clip.
  auto key = file.lexically_normal().string();
  auto it = byFile.find(key);
  if (it == byFile.end()) {
    auto clip = decoder(file);
    // A null from the decoder is stored as an empty clip, so the file is not decoded again.
    if (!clip) clip = std::make_unique<AudioClip>(file);
    it = byFile.emplace(std::move(key), std::move(clip)).first;
  }
  return *it->second;
}

}  // namespace tt
