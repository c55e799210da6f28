/*
 * Keeps the registrations by event name and a locked queue of names for the frame loop.
 * DispatchEvent holds a Walk while it calls handlers, and the walking count tells Remove,
 * RemoveOwner and RemoveAllEvents whether they may destroy a registration or must park it in
 * retired. Changes to a list by these or by Add raise its modifications count, which the dispatch
 * compares after each handler. Only the queue is locked; the map relies on being used from one
 * thread.
 */
#include "frame/EventManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "platform/log/Log.h"

namespace {

std::string Readable(const std::type_info& type) {
  int status = 0;
  // The demangled name is allocated with malloc, so it has to be released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

void EventHandler::ThrowMismatch(std::string_view name, const std::type_info& expected, const std::type_info& given) {
  throw EventArgumentError("event " + std::string(name) + ": handler takes " + Readable(expected) +
                           " but the dispatch passed " + Readable(given));
}

void EventQueue::Enqueue(std::string name) {
  std::lock_guard lock(mutex);
  names.push_back(std::move(name));
}

bool EventQueue::Empty() const {
  std::lock_guard lock(mutex);
  return names.empty();
}

std::optional<std::string> EventQueue::Dequeue() {
  std::lock_guard lock(mutex);
  if (names.empty()) return std::nullopt;
  // Moved out before pop_front, which destroys the element.
  std::optional<std::string> head(std::move(names.front()));
  names.pop_front();
  return head;
}

std::size_t EventQueue::Size() const {
  std::lock_guard lock(mutex);
  return names.size();
}

void EventQueue::Clear() {
  std::lock_guard lock(mutex);
  names.clear();
}

EventMap& EventManager::events() {
  static EventMap map;
  return map;
}

EventQueue& EventManager::calllist() {
  static EventQueue queue;
  return queue;
}

EventManager::Walk::~Walk() {
  EventList& list = entry->second;
  // Only the outermost walk tidies. A handler that dispatches its own name makes the count 2; the
  // inner walk leaves it at 1 and returns here. Being a destructor, this also runs when a handler
  // throws.
  if (--list.walking > 0) return;
  list.retired.clear();
  if (list.hasExpired) {
    std::erase_if(list.handlers, [](const EventHandler& h) { return h.Expired(); });
    list.hasExpired = false;
  }
  // The stored iterator is still good, since std::map iterators survive changes to other entries
  // and this entry is not erased while walking is above zero.
  if (list.handlers.empty()) events().erase(entry);
}

void EventManager::Add(std::string_view name, EventHandler handler) {
  auto found = events().find(name);
  if (found == events().end()) found = events().emplace(std::string(name), EventList{}).first;
  EventList& list = found->second;
  // Registrations of destroyed owners go here too, so a name that is never dispatched
  // does not gather them.
  if (list.walking == 0) std::erase_if(list.handlers, [](const EventHandler& h) { return h.Expired(); });
  list.handlers.push_back(std::move(handler));
  // Counted during a walk as well: a handler that registers for the name being dispatched ends
  // that dispatch with EventModifiedError once it returns.
  ++found->second.modifications;
}

void EventManager::Remove(std::string_view name, const EventHandler& probe) {
  const auto found = events().find(name);
  if (found == events().end()) return;
  EventList& list = found->second;
  const auto first = std::find(list.handlers.begin(), list.handlers.end(), probe);
  if (first == list.handlers.end()) return;
  // Moving hands over the closure's heap storage at the same address, so a closure that removes
  // itself can finish running; destroying it here would free its captures under it.
  if (list.walking > 0) list.retired.push_back(std::move(*first));
  list.handlers.erase(first);
  ++list.modifications;
  if (list.handlers.empty() && list.walking == 0) events().erase(found);
}

void EventManager::RemoveOwner(const void* owner) {
  // Stateless functions have a null owner, so a null here would match and remove all of them.
  if (owner == nullptr) return;
  for (auto entry = events().begin(); entry != events().end();) {
    EventList& list = entry->second;
    const auto owned = [owner](const EventHandler& h) { return h.Owner() == owner; };
    // A partition, not a remove_if, because the removed registrations must stay intact to be moved
    // into retired; the stable form keeps the others in registration order.
    const auto kept = std::stable_partition(list.handlers.begin(), list.handlers.end(),
                                            [&](const EventHandler& h) { return !owned(h); });
    if (kept != list.handlers.end()) {
      if (list.walking > 0) std::move(kept, list.handlers.end(), std::back_inserter(list.retired));
      list.handlers.erase(kept, list.handlers.end());
      ++list.modifications;
    }
    if (list.handlers.empty() && list.walking == 0)
      entry = events().erase(entry);
    else
      ++entry;
  }
}

void EventManager::RemoveAllEvents() {
  for (auto entry = events().begin(); entry != events().end();) {
    EventList& list = entry->second;
    // With no walk under way nothing can be running from this list, so the entry goes at once.
    if (list.walking == 0) {
      entry = events().erase(entry);
      continue;
    }
    // A dispatch is walking this list: it stops at its next step, the entry goes then.
    std::move(list.handlers.begin(), list.handlers.end(), std::back_inserter(list.retired));
    list.handlers.clear();
    ++list.modifications;
    ++entry;
  }
}

EventToken EventManager::NextToken() {
  // Raised before use, so the first id is 1 and 0 stays the empty token.
  static uint64_t last = 0;
  return EventToken{++last};
}

void EventManager::ThrowModified(std::string_view name) {
  throw EventModifiedError("event " + std::string(name) +
                           ": its registrations were changed by one of its handlers during the dispatch");
}

void EventManager::MainThreadDispatchEvent(std::string_view name) { calllist().Enqueue(std::string(name)); }

int EventManager::PumpMainThreadEvents(int maxCount) {
  int taken = 0;
  while (taken < maxCount) {
    // The queue's lock is released before the handlers run, so a handler may queue further names;
    // they are taken in this same drain if maxCount allows.
    std::optional<std::string> name = calllist().Dequeue();
    if (!name) break;
    ++taken;
    tt::log::Debug("执行主线程事件：{}", *name);
    DispatchEvent(*name);
  }
  return taken;
}
