#pragma once
// A named pipe where the game expects a file, and a way to run code against it that
// fails instead of hanging: opening a pipe blocks until the other end opens too.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

inline void MakeFifo(const std::filesystem::path& path) {
  if (::mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make a pipe at " + path.string());
}

// Runs `f` on a thread of its own. true: it ended within five seconds. false: it is
// stuck on the pipe, which is then opened both ways so that `f` can end before we return.
inline bool EndsWithoutBlockingOn(const std::filesystem::path& pipe, const std::function<void()>& f) {
  std::future<void> done = std::async(std::launch::async, f);
  if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
    done.get();
    return true;
  }
  // Opened both ways, the pipe lets a stuck open end; closed again, a reader then sees
  // the end of the data and a writer's small write has long fitted in the pipe.
  const int fd = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  if (fd >= 0) ::close(fd);
  done.wait();
  return false;
}
