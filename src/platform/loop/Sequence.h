#pragma once
// Timed sequences: wait N seconds then do, or repeat every N seconds; stopped by owner
// and name, all of an owner's when its element is hidden or destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tt {

class Sequences {
 public:
  // Runs fn once after seconds. A sequence of the same owner and name is replaced.
  void Wait(const void* owner, std::string name, float seconds, std::function<void()> fn);
  // Runs fn every interval seconds (first after one interval), count times or for ever (-1).
  void Repeat(const void* owner, std::string name, float interval, std::function<void()> fn, int count = -1);
  void Stop(const void* owner, const std::string& name);
  void StopAll(const void* owner);
  bool IsRunning(const void* owner, const std::string& name) const;
  size_t size() const;

  void Advance(float dt);

 private:
  struct Seq {
    const void* owner;
    std::string name;
    float interval;
    float left;
    int remaining;  // -1 for ever
    std::function<void()> fn;
    bool dead = false;
  };
  void Add(Seq s);
  std::vector<std::unique_ptr<Seq>> seqs;
  std::vector<std::unique_ptr<Seq>> pending;
  bool advancing = false;
};

}  // namespace tt
