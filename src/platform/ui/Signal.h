#pragma once
// A list of listeners called in order (a button's click, a toggle's change).
#include <functional>
#include <vector>

namespace tt {

template <typename... Args>
class Signal {
 public:
  void AddListener(std::function<void(Args...)> f) { listeners.push_back(std::move(f)); }
  void RemoveAllListeners() { listeners.clear(); }
  size_t listenerCount() const { return listeners.size(); }
  void Invoke(Args... args) {
    // A listener may add or clear listeners; the walk runs over this call's list.
    auto snapshot = listeners;
    for (auto& f : snapshot) f(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners;
};

}  // namespace tt
