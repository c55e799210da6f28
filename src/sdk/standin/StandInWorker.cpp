#include "sdk/standin/StandInWorker.h"

#include <chrono>

#include <exception>
#include <utility>

#include "platform/log/Log.h"

namespace QuorvaSDK {

StandInWorker::StandInWorker(uint64_t seed) : random(seed), thread([this] { Run(); }) {}

StandInWorker::~StandInWorker() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  changed.notify_all();
  thread.join();
}

void StandInWorker::Schedule(double issuedAt, double minDelay, double maxDelay, std::function<void()> answer) {
  {
    std::lock_guard lock(mutex);
    requests.push_back(Request{issuedAt, minDelay, maxDelay, std::move(answer)});
  }
  changed.notify_all();
}

void StandInWorker::Advance(double seconds) {
  std::unique_lock lock(mutex);
  clock += seconds;
  // The worker sleeps until a request comes or an answer falls due: most frames bring
  // neither, and waking it for nothing cost a thread switch a frame.
  if (!HasWorkLocked() && !busy) return;
  changed.notify_all();
  // Bounded: should the worker ever fall silent, the frame goes on (with a log line)
  // instead of the game freezing.
  if (!changed.wait_for(lock, std::chrono::seconds(5), [this] { return !HasWorkLocked() && !busy; }))
    tt::log::Error("stand-in SDK: its worker did not answer within 5 s; the frame goes on");
}

double StandInWorker::Now() const {
  std::lock_guard lock(mutex);
  return clock;
}

bool StandInWorker::HasWorkLocked() const { return !requests.empty() || (!timed.empty() && timed.top().due <= clock); }

void StandInWorker::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    changed.wait(lock, [this] { return stopping || HasWorkLocked(); });
    if (stopping) return;
    if (!requests.empty()) {
      // Drawn here, in the order the requests came, so one seed gives one timing.
      Request request = std::move(requests.front());
      requests.pop_front();
      const double delay = random.Value(static_cast<float>(request.minDelay), static_cast<float>(request.maxDelay));
      timed.push(Timed{request.issuedAt + delay, nextOrder++, std::move(request.answer)});
      changed.notify_all();  // Advance may be waiting for the requests to be drawn
      continue;
    }
    // priority_queue::top is const; the answer is moved out before the pop drops it.
    std::function<void()> answer = std::move(const_cast<Timed&>(timed.top()).answer);
    timed.pop();
    busy = true;
    lock.unlock();
    try {
      answer();
    } catch (const std::exception& e) {
      tt::log::Error("stand-in SDK answer failed: {}", e.what());
    }
    answer = nullptr;
    lock.lock();
    busy = false;
    changed.notify_all();
  }
}

}  // namespace QuorvaSDK
