#include "platform/res/DecodeAhead.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>
#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

namespace tt::res {
namespace {

// Whether a decoded picture has no pixel that is not fully opaque. A picture without an
// alpha channel says so itself (the title backdrop is a palette of opaque colours): only
// one with an alpha channel has its pixels looked at.
bool Opaque(SDL_Surface* surf) {
  if (SDL_HasColorKey(surf)) return false;
  const SDL_PixelFormat* format = surf->format;
  if (const SDL_Palette* palette = format->palette) {
    for (int i = 0; i < palette->ncolors; ++i)
      if (palette->colors[i].a != 0xFF) return false;
    return true;
  }
  if (format->Amask == 0) return true;
  SDL_Surface* pixels = format->BytesPerPixel == 4 ? surf : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!pixels) return false;
  const Uint32 alpha = pixels->format->Amask;
  bool opaque = true;
  SDL_LockSurface(pixels);
  for (int y = 0; y < pixels->h && opaque; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x)
      if ((row[x] & alpha) != alpha) {
        opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(pixels);
  if (pixels != surf) SDL_FreeSurface(pixels);
  return opaque;
}

// Whether a small picture is all one colour (the panels' dim is a white square tinted):
// then its every draw is a fill. Only small pictures are looked at.
bool OneColour(SDL_Surface* surf, uint32_t& pixel) {
  if (surf->w * surf->h > 64 * 64 || SDL_HasColorKey(surf)) return false;
  SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surf
                          : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool one = true;
  SDL_LockSurface(argb);
  const Uint32 first = *static_cast<const Uint32*>(argb->pixels);
  for (int y = 0; y < argb->h && one; ++y) {
    const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x)
      if (row[x] != first) {
        one = false;
        break;
      }
  }
  SDL_UnlockSurface(argb);
  if (argb != surf) SDL_FreeSurface(argb);
  pixel = first;
  return one;
}

nlohmann::json ReadTemplate(std::string_view path) {
  auto file = Find(path, {".json"});
  if (!file) {
    tt::log::Debug("pictures of template {} not known ahead: no such file", path);
    return nullptr;
  }
  std::ifstream in(*file, std::ios::binary);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) {
    tt::log::Debug("pictures of template {} not known ahead: it does not parse", path);
    return nullptr;
  }
  return j;
}

void CollectPictures(const nlohmann::json& node, int depth, std::set<std::string>& seen,
                     std::vector<std::string>& out) {
  if (depth > 64) return;
  if (node.is_array()) {
    for (const auto& item : node) CollectPictures(item, depth + 1, seen, out);
    return;
  }
  if (!node.is_object()) return;
  if (auto t = node.find("template"); t != node.end() && t->is_string()) {
    CollectPictures(ReadTemplate(t->get<std::string>()), depth + 1, seen, out);
  }
  if (auto s = node.find("sprite"); s != node.end() && s->is_string()) {
    const std::string& path = s->get_ref<const std::string&>();
    if (!path.empty() && seen.insert(path).second) out.push_back(path);
  }
  for (const char* key : {"components", "children"})
    if (auto c = node.find(key); c != node.end()) CollectPictures(*c, depth + 1, seen, out);
}

// The kernel's scheduling attributes of one thread (sched_setattr has no C library wrapper).
struct SchedAttr {
  uint32_t size;
  uint32_t policy;
  uint64_t flags;
  int32_t nice;
  uint32_t priority;
  uint64_t runtime, deadline, period;
};

// A worker of the lowest weight that runs in short turns: on one core, the frame thread
// loses at most a tenth of a millisecond to it at a time. Its weight comes back while
// the frame thread waits for it.
void SetWorkerTurns(long tid, bool low) {
  SchedAttr attr{};
  attr.size = sizeof attr;
  attr.policy = SCHED_OTHER;
  attr.nice = low ? 19 : 0;
  attr.runtime = 100'000;  // ns a turn
  if (syscall(SYS_sched_setattr, tid, &attr, 0u) != 0 &&
      setpriority(PRIO_PROCESS, static_cast<id_t>(tid), attr.nice) != 0)
    tt::log::Debug("the picture worker keeps the frame thread's priority");
}

}  // namespace

DecodedPicture& DecodedPicture::operator=(DecodedPicture&& o) noexcept {
  if (this == &o) return *this;
  if (pixels) SDL_FreeSurface(pixels);
  pixels = std::exchange(o.pixels, nullptr);
  width = o.width, height = o.height, scale = o.scale;
  opaque = o.opaque, solid = o.solid, pixel = o.pixel, decodeMs = o.decodeMs;
  error = std::move(o.error);
  return *this;
}

DecodedPicture::~DecodedPicture() {
  if (pixels) SDL_FreeSurface(pixels);
}

DecodedPicture DecodePicture(std::string_view path, float scale) {
  const auto started = std::chrono::steady_clock::now();
  DecodedPicture out;
  auto file = Find(path, {".png", ".jpg"});
  SDL_Surface* surf = file ? IMG_Load(file->c_str()) : nullptr;
  if (!surf) {
    out.error = file ? IMG_GetError() : "no such file";
    return out;
  }
  out.width = surf->w;
  out.height = surf->h;
  out.scale = std::clamp(scale, 0.05f, 1.0f);
  out.opaque = Opaque(surf);
  out.solid = OneColour(surf, out.pixel);
  // Reduced, the pixels are ARGB first. A full-size picture keeps its format: the frame
  // thread's one copy of it into the texture converts it as well as another copy here would.
  // A keyed colour is left for the renderer's own copy to turn transparent.
  if (out.scale < 1 && surf->format->format != SDL_PIXELFORMAT_ARGB8888 && !SDL_HasColorKey(surf)) {
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_FreeSurface(surf);
      surf = argb;
    }
  }
  const int w = std::max(1, static_cast<int>(std::lround(surf->w * out.scale)));
  const int h = std::max(1, static_cast<int>(std::lround(surf->h * out.scale)));
  if (out.scale < 1 && (w < surf->w || h < surf->h) && surf->format->format == SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Rect to{0, 0, w, h};
    if (small && SDL_SoftStretchLinear(surf, nullptr, small, &to) == 0) {
      SDL_FreeSurface(surf);
      surf = small;
    } else if (small) {
      SDL_FreeSurface(small);
    }
  }
  out.pixels = surf;
  out.decodeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return out;
}

std::vector<std::string> TemplatePictures(std::string_view templatePath) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  CollectPictures(ReadTemplate(templatePath), 0, seen, out);
  return out;
}

std::vector<std::string> FolderPictures(std::string_view folder) {
  std::vector<std::string> out;
  std::filesystem::path rel(folder);
  if (rel.is_absolute()) return out;
  for (const auto& part : rel)
    if (part == "..") return out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Root() / rel, ec)) {
    const auto ext = entry.path().extension();
    if (entry.is_regular_file(ec) && (ext == ".png" || ext == ".jpg"))
      out.push_back(std::string(folder) + "/" + entry.path().stem().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

DecodeAhead& DecodeAhead::Instance() {
  static DecodeAhead instance;
  return instance;
}

DecodeAhead::~DecodeAhead() {
  {
    std::lock_guard lock(m);
    stopping = true;
    queue.clear();
  }
  work.notify_all();
  if (worker.joinable()) worker.join();
}

void DecodeAhead::SetEnabled(bool enable) {
  on = enable;
  if (!on) Clear();
}

void DecodeAhead::SetScale(float s) {
  std::lock_guard lock(m);
  decodeScale = std::clamp(s, 0.05f, 1.0f);
}

bool DecodeAhead::Queue(std::string path, size_t at) {
  auto [it, fresh] = known.try_emplace(std::move(path), decodeScale);
  if (!fresh && it->second >= decodeScale) return false;
  it->second = decodeScale;
  queue.insert(queue.begin() + static_cast<std::ptrdiff_t>(std::min(at, queue.size())), Job{it->first, decodeScale});
  return true;
}

void DecodeAhead::Want(std::string_view picture) {
  if (!on || picture.empty()) return;
  {
    std::lock_guard lock(m);
    if (!Queue(std::string(picture), queue.size())) return;
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
  }
  work.notify_one();
}

void DecodeAhead::WantTemplate(std::string_view templatePath) {
  if (!on || templatePath.empty()) return;
  {
    std::lock_guard lock(m);
    auto [it, fresh] = templates.try_emplace(std::string(templatePath), decodeScale);
    if (!fresh && it->second >= decodeScale) return;
    it->second = decodeScale;
    queue.push_back({it->first, decodeScale, true});
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
  }
  work.notify_one();
}

void DecodeAhead::WantAll(const std::vector<std::string>& pictures) {
  for (const std::string& p : pictures) Want(p);
}

std::optional<DecodedPicture> DecodeAhead::Take(std::string_view picture) {
  if (!on) return std::nullopt;
  std::unique_lock lock(m);
  known.insert_or_assign(std::string(picture), decodeScale);
  if (busy == picture) {
    // Needed now: the worker works at the frame thread's weight until it is done.
    SetWorkerTurns(workerTid, false);
    done.wait(lock, [&] { return busy != picture; });
    SetWorkerTurns(workerTid, true);
  }
  for (auto it = finished.begin(); it != finished.end(); ++it)
    if (it->first == picture) {
      DecodedPicture out = std::move(it->second);
      finished.erase(it);
      return out;
    }
  std::erase_if(queue, [&](const Job& j) { return j.path == picture; });
  return std::nullopt;
}

std::optional<std::pair<std::string, DecodedPicture>> DecodeAhead::Next() {
  std::lock_guard lock(m);
  if (finished.empty()) return std::nullopt;
  auto out = std::move(finished.front());
  finished.pop_front();
  return out;
}

bool DecodeAhead::Idle() {
  std::lock_guard lock(m);
  return queue.empty() && busy.empty() && finished.empty();
}

void DecodeAhead::WaitWorker(double ms) {
  std::unique_lock lock(m);
  done.wait_for(lock, std::chrono::duration<double, std::milli>(ms), [&] { return queue.empty() && busy.empty(); });
}

void DecodeAhead::Clear() {
  std::unique_lock lock(m);
  queue.clear();
  done.wait(lock, [&] { return busy.empty(); });
  finished.clear();
  known.clear();
  templates.clear();
}

void DecodeAhead::Run() {
  // The worker takes the time the frame thread leaves.
  const long tid = syscall(SYS_gettid);
  SetWorkerTurns(tid, true);
  std::unique_lock lock(m);
  workerTid = tid;
  for (;;) {
    work.wait(lock, [&] { return stopping || !queue.empty(); });
    if (stopping) return;
    Job job = std::move(queue.front());
    queue.pop_front();
    if (job.isTemplate) {
      // Its pictures take its place in the queue, in the order the template names them.
      busy = job.path;
      lock.unlock();
      std::vector<std::string> pictures = TemplatePictures(job.path);
      lock.lock();
      busy.clear();
      if (stopping) return;
      if (!templates.count(job.path)) continue;  // forgotten meanwhile
      size_t at = 0;
      for (std::string& p : pictures)
        if (Queue(std::move(p), at)) ++at;
      done.notify_all();
      continue;
    }
    busy = job.path;
    lock.unlock();
    DecodedPicture picture = DecodePicture(job.path, job.scale);
    lock.lock();
    busy.clear();
    // One taken meanwhile (decoded by the frame thread) or forgotten is not handed over.
    if (!stopping && known.count(job.path)) finished.emplace_back(std::move(job.path), std::move(picture));
    done.notify_all();
  }
}

}  // namespace tt::res
