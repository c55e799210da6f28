#pragma once
// Pictures decoded before they are first drawn. A screen's pictures are known ahead (the
// loading screen lasts five seconds; a panel's template names what it shows), so they are
// decoded on a worker thread and handed to the frame thread, which only makes textures
// of them. A picture can also be decoded at the size it is drawn at on a small output.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace tt::res {

// A decoded picture: its pixels as decoded, or reduced (then ARGB8888, unless the file keys
// a colour).
class DecodedPicture {
 public:
  DecodedPicture() = default;
  DecodedPicture(DecodedPicture&& o) noexcept { *this = std::move(o); }
  DecodedPicture& operator=(DecodedPicture&& o) noexcept;
  ~DecodedPicture();

  SDL_Surface* pixels = nullptr;  // owned; nullptr when the file is missing or unreadable
  int width = 0, height = 0;      // the picture's own size, whatever the pixels' size
  // The scale it was decoded at: its pixels are the picture's size times it, rounded, and
  // never larger than the picture's own.
  float scale = 1;
  bool opaque = false;  // no pixel that is not fully opaque
  bool solid = false;   // a small picture all of the one colour `pixel` (ARGB)
  uint32_t pixel = 0;
  double decodeMs = 0;
  std::string error;  // why there are no pixels
};

// Reads the picture (a resource path: "Image/UI/btn_green", a .png or .jpg) and decodes it.
// At a scale below 1 its pixels are reduced to that share of its size, smoothly, as a
// linear filter would draw the whole picture at that size. Safe on any thread.
DecodedPicture DecodePicture(std::string_view path, float scale = 1);

// The pictures a template's images show, those of the pieces it includes too, each once,
// in the order met. A template that cannot be read names none (and says so in the log).
// Reads the template files (not the frame thread's template cache): safe on any thread.
std::vector<std::string> TemplatePictures(std::string_view templatePath);

// The picture files in a resource folder ("Image/Skins/0" → "Image/Skins/0/bg", ...), by name.
std::vector<std::string> FolderPictures(std::string_view folder);

// The worker that decodes wanted pictures in the order wanted. Off until enabled: where
// frames are not drawn one after another there is nothing to win.
class DecodeAhead {
 public:
  static DecodeAhead& Instance();
  DecodeAhead() = default;
  ~DecodeAhead();
  DecodeAhead(const DecodeAhead&) = delete;
  DecodeAhead& operator=(const DecodeAhead&) = delete;

  void SetEnabled(bool on);
  bool enabled() const { return on; }
  // The scale pictures are decoded at from now on; one wanted, taken or decoded at a smaller
  // scale is wanted again.
  void SetScale(float s);
  float scale() const { return decodeScale; }

  // Queues a picture unless it is queued, decoded, or taken already (at the scale).
  void Want(std::string_view picture);
  void WantAll(const std::vector<std::string>& pictures);
  // The template's pictures, queued in its place in the queue: the worker reads the template
  // (its file: not one registered in code) and its pieces, so the frame thread does not.
  void WantTemplate(std::string_view templatePath);

  // For the frame thread when it needs a picture now. A decoded one is handed over; one
  // being decoded is waited for; one still queued leaves the queue and nullopt says the
  // caller decodes it (as it does one never wanted). The picture counts as taken.
  std::optional<DecodedPicture> Take(std::string_view picture);
  // The decoded pictures in the order they were finished, one a call; nullopt when none.
  std::optional<std::pair<std::string, DecodedPicture>> Next();

  // Nothing queued, being decoded or waiting to be handed over.
  bool Idle();
  // Until the worker has nothing queued or being decoded, or `ms` pass; the time a window
  // leaves between frames for it.
  void WaitWorker(double ms);
  // Drops the queue and the pictures not yet handed over, and forgets what was wanted.
  void Clear();

 private:
  void Run();
  struct Job {
    std::string path;
    float scale;
    bool isTemplate = false;
  };
  // Queues the picture at the back, or in front of `at` (an index into the queue).
  bool Queue(std::string path, size_t at);
  bool on = false;
  float decodeScale = 1;
  std::mutex m;
  std::condition_variable work, done;
  std::deque<Job> queue;
  std::string busy;  // the path being decoded, empty when none
  std::deque<std::pair<std::string, DecodedPicture>> finished;
  std::unordered_map<std::string, float> known;      // path → the scale it was wanted or taken at
  std::unordered_map<std::string, float> templates;  // the same for templates
  bool stopping = false;
  std::thread worker;
  long workerTid = 0;  // the worker's thread id, once it runs
};

}  // namespace tt::res
