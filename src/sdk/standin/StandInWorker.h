#pragma once
// The stand-in SDK's own thread. Answers are scheduled from the main thread with a delay
// range; the worker draws each delay from its own random source and runs the answer on
// its thread once the SDK clock has reached the request's time plus that delay.
//
// The SDK clock is the game's frame time, moved on by Advance at the start of every
// frame, and Advance returns only once every answer due by then has run: the answers of
// a headless run on a fixed step land on the same frames every time.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

#include "platform/core/Random.h"

namespace QuorvaSDK {

class StandInWorker {
 public:
  explicit StandInWorker(uint64_t seed);
  ~StandInWorker();
  StandInWorker(const StandInWorker&) = delete;
  StandInWorker& operator=(const StandInWorker&) = delete;

  // Any thread: run `answer` on the worker at `issuedAt` + a delay in [minDelay, maxDelay].
  void Schedule(double issuedAt, double minDelay, double maxDelay, std::function<void()> answer);

  // Main thread: the clock moves on by `seconds`; returns when nothing due is left.
  void Advance(double seconds);
  // The SDK clock, in seconds since the stand-in started.
  double Now() const;

 private:
  struct Request {
    double issuedAt;
    double minDelay;
    double maxDelay;
    std::function<void()> answer;
  };
  struct Timed {
    double due;
    uint64_t order;  // keeps answers due at the same time in the order they were drawn
    std::function<void()> answer;
    bool operator>(const Timed& other) const { return due != other.due ? due > other.due : order > other.order; }
  };

  void Run();
  bool HasWorkLocked() const;

  mutable std::mutex mutex;
  std::condition_variable changed;
  std::deque<Request> requests;
  std::priority_queue<Timed, std::vector<Timed>, std::greater<>> timed;
  double clock = 0;
  uint64_t nextOrder = 0;
  bool busy = false;
  bool stopping = false;
  tt::Random random;  // the worker's own: tt::Random::Global() belongs to the main thread
  std::thread thread;
};

}  // namespace QuorvaSDK
