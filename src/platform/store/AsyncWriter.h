#pragma once
// Moves the disk work of saves off the frame loop. The caller encodes on its own thread
// and hands the bytes over; one background thread writes them with WriteFileAtomic, in the
// order given. When a file is handed over again before its previous bytes were written,
// only the newest bytes are written (a save replaces the whole file anyway), in the place
// of that newest hand-over: files reach the disk in the order of their last hand-over.
//
// Flush() waits until everything handed over is on disk: call it before quitting, and
// before reading back a file that was just saved. The destructor flushes.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/store/Files.h"

namespace tt::store {

// Makes the calling thread yield its core to the frame loop: a background thread of saves
// runs when the frame's thread waits (for the display, or for a flush), not in the middle
// of its frame on a core the two share. Its work still goes on, only later.
void YieldToTheFrame();

class AsyncWriter {
 public:
  // Called on the writer thread after each write, with its outcome (log a failure).
  using Done = std::function<void(const fs::path& path, const Status& status)>;

  explicit AsyncWriter(Done done = {});
  ~AsyncWriter();
  AsyncWriter(const AsyncWriter&) = delete;
  AsyncWriter& operator=(const AsyncWriter&) = delete;

  void Write(fs::path path, std::vector<uint8_t> bytes);
  void Flush();
  // Writes waiting or in progress.
  std::size_t Pending() const;

 private:
  struct Job {
    fs::path path;
    std::vector<uint8_t> bytes;
  };
  void Run();

  Done done_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace tt::store
