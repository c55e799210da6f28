#pragma once
// The most recently constructed listener of a class, for the static `instance` field of
// the listeners that a native host calls back without an object. The host's calls go
// through the main-thread queue and name the listener only there, on the thread that
// builds listeners (shared ownership is hooked up after the constructor ran, unlocked, so
// another thread must not ask for it); the field stays locked because the SDK may drop
// its last reference to a listener on a thread of its own.
#include <memory>
#include <mutex>

#include "sdk/JavaProxy.h"

namespace QuorvaSDK {

template <class T>
class LatestInstance {
 public:
  void Set(T* listener) {
    std::lock_guard lock(mutex);
    latest = listener;
  }
  // A listener going away forgets itself, unless a newer one took its place already.
  void Forget(T* listener) {
    std::lock_guard lock(mutex);
    if (latest == listener) latest = nullptr;
  }
  // Main thread: the latest listener, or null when there is none or it is being
  // destroyed, or when it is not held by a shared_ptr (only shared listeners can wait on
  // the main-thread queue).
  std::shared_ptr<T> Lock() const {
    std::lock_guard lock(mutex);
    if (latest == nullptr) return nullptr;
    // A listener whose last owner let go waits in its destructor for this lock, so the
    // object is still there to ask, and its weak reference is already expired.
    std::shared_ptr<JavaProxy> alive = latest->weak_from_this().lock();
    return alive ? std::shared_ptr<T>(alive, latest) : nullptr;
  }

 private:
  mutable std::mutex mutex;
  T* latest = nullptr;
};

}  // namespace QuorvaSDK
