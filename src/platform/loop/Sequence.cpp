/*
 * Counts down timers held in two lists and runs their callbacks through RunGuarded. Stopping only
 * marks an entry dead, and Advance erases it after its pass, so a callback may stop itself or
 * others without destroying a function that is still running. Entries added during the pass wait
 * in pending and start counting on the next Advance.
 */
#include "platform/loop/Sequence.h"

#include <algorithm>

#include "platform/log/RunGuarded.h"

namespace tt {

void Sequences::Add(Seq s) {
  // Must come before the push, or the new entry would be marked dead with the one it replaces.
  Stop(s.owner, s.name);
  (advancing ? pending : seqs).push_back(std::make_unique<Seq>(std::move(s)));
}

void Sequences::Wait(const void* owner, std::string name, float seconds, std::function<void()> fn) {
  Add(Seq{owner, std::move(name), seconds, seconds, 1, std::move(fn)});
}

void Sequences::Repeat(const void* owner, std::string name, float interval, std::function<void()> fn, int count) {
  if (interval <= 0) interval = 1e-3f;  // a zero interval would spin for ever
  Add(Seq{owner, std::move(name), interval, interval, count, std::move(fn)});
}

void Sequences::Stop(const void* owner, const std::string& name) {
  for (auto* list : {&seqs, &pending})
    for (auto& s : *list)
      if (s->owner == owner && s->name == name) s->dead = true;
}

void Sequences::StopAll(const void* owner) {
  for (auto* list : {&seqs, &pending})
    for (auto& s : *list)
      if (s->owner == owner) s->dead = true;
}

bool Sequences::IsRunning(const void* owner, const std::string& name) const {
  for (auto* list : {&seqs, &pending})
    for (auto& s : *list)
      if (!s->dead && s->owner == owner && s->name == name) return true;
  return false;
}

size_t Sequences::size() const {
  size_t n = 0;
  for (auto* list : {&seqs, &pending})
    for (auto& s : *list) n += !s->dead;
  return n;
}

void Sequences::Advance(float dt) {
  advancing = true;
  for (size_t i = 0; i < seqs.size(); ++i) {
    Seq& s = *seqs[i];
    if (s.dead) continue;
    s.left -= dt;
    // A long frame may owe several repeats; each runs, as a timer of whole seconds would.
    while (!s.dead && s.left <= 1e-6f) {
      // A count of -1 is never lowered, so it never reaches 0 and the timer goes on.
      if (s.remaining > 0) --s.remaining;
      if (s.remaining == 0) s.dead = true;
      // Adding the interval keeps the overshoot: with 0.5 s left of a 0.5 s interval, a dt of 1.2
      // runs the callback twice and leaves 0.3.
      s.left += s.interval;
      RunGuarded("timed sequence", s.fn);
    }
  }
  advancing = false;
  std::erase_if(seqs, [](const std::unique_ptr<Seq>& s) { return s->dead; });
  for (auto& p : pending)
    if (!p->dead) seqs.push_back(std::move(p));
  pending.clear();
}

}  // namespace tt
