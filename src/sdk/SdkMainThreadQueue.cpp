#include "sdk/SdkMainThreadQueue.h"

#include <exception>
#include <utility>

#include "platform/log/Log.h"

namespace QuorvaSDK {

SdkMainThreadQueue& SdkMainThreadQueue::Main() {
  static SdkMainThreadQueue queue;
  return queue;
}

void SdkMainThreadQueue::Post(std::shared_ptr<JavaProxy> listener, std::string method, JavaArgs args) {
  if (!listener) return;
  std::lock_guard lock(mutex);
  // Tested under the lock, so that no call slips in after BeginQuit emptied the queue.
  if (Quitting()) return;
  calls.push_back(Call{std::move(listener), nullptr, std::move(method), std::move(args)});
}

void SdkMainThreadQueue::PostToLatest(std::function<std::shared_ptr<JavaProxy>()> resolve, std::string method,
                                      JavaArgs args) {
  if (!resolve) return;
  std::lock_guard lock(mutex);
  if (Quitting()) return;
  calls.push_back(Call{nullptr, std::move(resolve), std::move(method), std::move(args)});
}

int SdkMainThreadQueue::Drain() {
  // Most frames have no call waiting: they take nothing from the heap (a deque allocates
  // as it is made).
  {
    std::lock_guard lock(mutex);
    if (calls.empty()) return 0;
  }
  std::deque<Call> batch;
  {
    std::lock_guard lock(mutex);
    batch.swap(calls);
  }
  int ran = 0;
  for (Call& call : batch) {
    if (Quitting()) break;
    try {
      if (!call.listener) call.listener = call.resolve();
      if (!call.listener) {
        tt::log::Debug("SDK call {} for the latest listener: there is none", call.method);
        continue;
      }
      // Taken before the step runs, so that a step that throws is not run again either.
      if (!call.listener->AnswerRequest()) {
        tt::log::Warn(
            "SDK call {}.{} answers no request the game is waiting on (it came again, or late); "
            "nothing runs",
            call.listener->javaInterface, call.method);
        continue;
      }
      if (call.listener->Invoke(call.method, call.args)) {
        ++ran;
      } else {
        call.listener->ReopenRequest();
        tt::log::Warn("SDK call {}.{} with {} arguments does not fit the listener; dropped",
                      call.listener->javaInterface, call.method, call.args.size());
      }
    } catch (const std::exception& e) {
      tt::log::Error("SDK call {}.{} failed in its handler: {}", call.listener->javaInterface, call.method, e.what());
    } catch (...) {
      tt::log::Error("SDK call {}.{} failed in its handler", call.listener->javaInterface, call.method);
    }
  }
  return ran;
}

void SdkMainThreadQueue::BeginQuit() {
  std::lock_guard lock(mutex);
  quitting.store(true, std::memory_order_release);
  calls.clear();
}

std::size_t SdkMainThreadQueue::Pending() const {
  std::lock_guard lock(mutex);
  return calls.size();
}

void SdkMainThreadQueue::Reset() {
  std::lock_guard lock(mutex);
  calls.clear();
  quitting.store(false, std::memory_order_release);
}

}  // namespace QuorvaSDK
