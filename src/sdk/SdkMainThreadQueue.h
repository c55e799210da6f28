#pragma once
// Hands the SDK's listener calls to the main thread. The SDK calls back on threads of
// its own; each call is put on this locked queue and run at the start of the next frame,
// so the game's handlers, the player record and the catalogues are touched by the main
// thread alone. Once the game began quitting, calls are dropped quietly.
#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "sdk/JavaProxy.h"

namespace QuorvaSDK {

class SdkMainThreadQueue {
 public:
  // The queue the frame loop drains.
  static SdkMainThreadQueue& Main();

  // Any thread: the SDK calls `method` of `listener` with `args`.
  void Post(std::shared_ptr<JavaProxy> listener, std::string method, JavaArgs args);
  // Any thread: a call to whichever listener `resolve` names on the main thread when the
  // call runs (a native host calling back the latest listener of a class); none, none run.
  void PostToLatest(std::function<std::shared_ptr<JavaProxy>()> resolve, std::string method, JavaArgs args);

  // Main thread: runs every call posted before this drain began, oldest first; calls
  // posted while it runs wait for the next frame. A call runs only when it answers a
  // request of its listener (JavaProxy::AnswerRequest: one report per request). A call
  // that answers none, does not fit its listener, or whose handler throws, is logged and
  // the drain goes on with the next. Returns how many calls ran.
  int Drain();

  // From now on posted calls are dropped, and so are those still waiting.
  void BeginQuit();
  bool Quitting() const { return quitting.load(std::memory_order_acquire); }

  std::size_t Pending() const;
  // Forgets waiting calls and the quitting state (tests, and a new run in one process).
  void Reset();

 private:
  struct Call {
    std::shared_ptr<JavaProxy> listener;
    std::function<std::shared_ptr<JavaProxy>()> resolve;  // when the listener is named late
    std::string method;
    JavaArgs args;
  };

  mutable std::mutex mutex;
  std::deque<Call> calls;
  std::atomic<bool> quitting{false};
};

}  // namespace QuorvaSDK
