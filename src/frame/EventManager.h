#pragma once
// The game's publish/subscribe hub. Panels announce a change by dispatching a name of
// EventName; whoever registered for it reacts. Everything but MainThreadDispatchEvent runs
// on the frame loop's thread; the SDK's threads reach the panels only through the queue.
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "frame/EventName.h"
#include "platform/ui/Component.h"

// A handler whose parameters differ from the arguments of the dispatch that reached it.
class EventArgumentError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// The list of the name being dispatched was changed by one of its own handlers.
class EventModifiedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Names a registration made with a closure: a closure has no operation of its own that a
// later RemoveEvent could name again, so AddEvent hands back this token instead.
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EventToken&) const = default;
};

// The argument pack of a callable's parameters, as a dispatch must build it to reach it.
template <class Sig>
struct EventParams;
template <class R, class... P>
struct EventParams<R(P...)> {
  using Pack = std::tuple<std::decay_t<P>...>;
  // Each handler gets its own copy of the arguments as lvalues, which an rvalue
  // reference parameter cannot bind to.
  static constexpr bool bindable = (!std::is_rvalue_reference_v<P> && ...);
  static constexpr std::size_t count = sizeof...(P);
};
template <class R, class... P>
struct EventParams<R(P...) const> : EventParams<R(P...)> {};
template <class R, class... P>
struct EventParams<R(P...) noexcept> : EventParams<R(P...)> {};
template <class R, class... P>
struct EventParams<R(P...) const noexcept> : EventParams<R(P...)> {};
template <class C, class M>
struct EventParams<M C::*> : EventParams<M> {};

// A callable object with one, non-template call operator (a lambda or a functor); plain
// function pointers and member functions have registration forms of their own.
template <class F>
concept EventClosure = !std::is_pointer_v<std::decay_t<F>> && !std::is_member_pointer_v<std::decay_t<F>> && requires {
  &std::decay_t<F>::operator();
};

// One registration: a type-erased call with 0 to 3 typed parameters and the identity
// that RemoveEvent compares.
class EventHandler {
 public:
  // `op` called on `subscriber`; equal to any registration of the same operation on the
  // same object, whichever base-class pointer it was given through.
  template <class S, class C, class M>
  static EventHandler Member(S* subscriber, M C::*op) {
    using Params = EventParams<M>;
    using Op = M C::*;
    CheckShape<Params>();
    if (subscriber == nullptr) throw std::invalid_argument("event handler on a null subscriber");
    EventHandler h;
    h.owner = OwnerKey(subscriber);
    h.WatchLifeOf(subscriber);
    h.target = const_cast<void*>(static_cast<const volatile void*>(subscriber));
    h.SetOperation(op);
    h.signature = &typeid(typename Params::Pack);
    h.call = &CallMember<S, Op, typename Params::Pack>;
    return h;
  }

  // A stateless operation: the function pointer is the whole identity.
  template <class R, class... P>
  static EventHandler Function(R (*op)(P...)) {
    using Params = EventParams<R(P...)>;
    CheckShape<Params>();
    if (op == nullptr) throw std::invalid_argument("null event handler");
    EventHandler h;
    h.SetOperation(op);
    h.signature = &typeid(typename Params::Pack);
    h.call = &CallFunction<R (*)(P...), typename Params::Pack>;
    return h;
  }

  // A closure owned by a subscriber, known by its token; RemoveEventsOf(subscriber) finds it.
  template <class S, class F>
  static EventHandler Closure(S* subscriber, EventToken token, F&& f) {
    using Fn = std::decay_t<F>;
    using Params = EventParams<decltype(&Fn::operator())>;
    CheckShape<Params>();
    if (subscriber == nullptr) throw std::invalid_argument("event closure without an owner");
    EventHandler h = TokenProbe(token);
    h.owner = OwnerKey(subscriber);
    h.WatchLifeOf(subscriber);
    h.closure = Storage(new Fn(std::forward<F>(f)), [](void* p) { delete static_cast<Fn*>(p); });
    h.target = h.closure.get();
    h.signature = &typeid(typename Params::Pack);
    h.call = &CallClosure<Fn, typename Params::Pack>;
    return h;
  }

  // Stands for the closure registration of `token` when removing it.
  static EventHandler TokenProbe(EventToken token) {
    EventHandler h;
    h.opType = &typeid(EventToken);
    std::memcpy(h.op.data(), &token.id, sizeof token.id);
    return h;
  }

  // The identity of a subscriber: its whole object, so that a registration made through
  // one base class is found through another.
  template <class S>
  static const void* OwnerKey(S* subscriber) {
    const volatile void* whole;
    if constexpr (std::is_polymorphic_v<S>)
      whole = dynamic_cast<const volatile void*>(subscriber);
    else
      whole = subscriber;
    return const_cast<const void*>(whole);
  }

  // Same operation on the same subscriber, the same stateless operation, or the same token.
  bool operator==(const EventHandler& other) const {
    if (*opType != *other.opType || op != other.op) return false;
    return *opType == typeid(EventToken) || owner == other.owner;
  }

  const void* Owner() const { return owner; }
  // The subscriber is a component that has been destroyed: the registration is dead and
  // is skipped, then dropped.
  bool Expired() const { return watchesLife && life.expired(); }

  // Calls the handler with its own copy of `pack`, unless its parameters are not the
  // pack's types: then nothing is called and the mismatch is raised.
  template <class Pack>
  void Invoke(std::string_view name, const Pack& pack) const {
    if (*signature != typeid(Pack)) ThrowMismatch(name, *signature, typeid(Pack));
    // `call` reads what it needs from *this before the handler runs; the handler may
    // move or retire this registration, and nothing touches it afterwards.
    call(*this, &pack);
  }

 private:
  using Call = void (*)(const EventHandler&, const void* pack);
  using Storage = std::unique_ptr<void, void (*)(void*)>;

  EventHandler() = default;

  template <class S>
  void WatchLifeOf(S* subscriber) {
    if constexpr (std::is_base_of_v<tt::Component, std::remove_cv_t<S>>) {
      life = subscriber->LifeToken();
      watchesLife = true;
    } else if constexpr (std::is_polymorphic_v<S>) {
      if (auto* c = dynamic_cast<const tt::Component*>(subscriber)) {
        life = c->LifeToken();
        watchesLife = true;
      }
    }
  }

  template <class Params>
  static constexpr void CheckShape() {
    static_assert(Params::count <= 3, "event handlers take at most three parameters");
    static_assert(Params::bindable, "event handlers cannot take rvalue-reference parameters");
  }

  template <class Op>
  void SetOperation(Op o) {
    static_assert(sizeof(Op) <= sizeof(op) && std::is_trivially_copyable_v<Op>);
    opType = &typeid(Op);
    std::memcpy(op.data(), &o, sizeof o);
  }

  template <class Op>
  Op Operation() const {
    Op o;
    std::memcpy(&o, op.data(), sizeof o);
    return o;
  }

  template <class S, class Op, class Pack>
  static void CallMember(const EventHandler& h, const void* pack) {
    const Op o = h.Operation<Op>();
    S* subscriber = static_cast<S*>(h.target);
    Pack args = *static_cast<const Pack*>(pack);
    std::apply([&](auto&... a) { std::invoke(o, subscriber, a...); }, args);
  }

  template <class Op, class Pack>
  static void CallFunction(const EventHandler& h, const void* pack) {
    const Op o = h.Operation<Op>();
    Pack args = *static_cast<const Pack*>(pack);
    std::apply([&](auto&... a) { o(a...); }, args);
  }

  template <class Fn, class Pack>
  static void CallClosure(const EventHandler& h, const void* pack) {
    Fn* fn = static_cast<Fn*>(h.target);
    Pack args = *static_cast<const Pack*>(pack);
    std::apply([&](auto&... a) { (*fn)(a...); }, args);
  }

  [[noreturn]] static void ThrowMismatch(std::string_view name, const std::type_info& expected,
                                         const std::type_info& given);

  const void* owner = nullptr;  // the subscriber's whole object; null when stateless
  void* target = nullptr;       // what `call` works on: the subscriber as given, or the closure
  const std::type_info* opType = &typeid(void);
  std::array<unsigned char, 16> op{};  // the operation's bytes (or the token's id), zero-padded
  const std::type_info* signature = nullptr;
  Call call = nullptr;
  Storage closure{nullptr, nullptr};
  std::weak_ptr<const void> life;  // the subscriber's, when it is a component
  bool watchesLife = false;
};

// The registrations of one name, in registration order.
struct EventList {
  std::vector<EventHandler> handlers;
  // Bumped by every change, so that a dispatch notices its own handlers changing the list.
  uint64_t modifications = 0;
  // Dispatches walking this list now (a handler may dispatch its own name again). While
  // one is, removed handlers wait in `retired` (one of them may be the one running) and
  // an emptied list keeps its entry until the walk ends.
  int walking = 0;
  std::vector<EventHandler> retired;
  // A dispatch met a registration whose owner has been destroyed.
  bool hasExpired = false;
};

// Names waiting for the frame loop. Any thread may add; the frame loop takes.
class EventQueue {
 public:
  void Enqueue(std::string name);
  bool Empty() const;
  // The name at the head, taken out, or nothing when the queue is empty: the emptiness
  // test and the take happen under one hold of the lock.
  std::optional<std::string> Dequeue();
  std::size_t Size() const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::deque<std::string> names;
};

using EventMap = std::map<std::string, EventList, std::less<>>;

class EventManager {
 public:
  EventManager() = delete;

  // How many queued names the frame loop dispatches per frame.
  static constexpr int mainThreadEventsPerFrame = 5;

  // Registrations: a name is present only while its list holds a handler. Created at
  // first use, so a registration from any static initialiser finds it ready.
  static EventMap& events();
  // Names queued by MainThreadDispatchEvent, oldest first.
  static EventQueue& calllist();

  // --- Registration. No duplicate check: a handler added twice runs twice.

  // A member function on a subscriber: AddEvent(EventName::LevelUp, this, &UIMain::OnLevelUp).
  template <class S, class C, class M>
  requires std::is_function_v<M> && std::is_base_of_v<C, std::remove_cv_t<S>>
  static void AddEvent(std::string_view name, S* subscriber, M C::*op) {
    Add(name, EventHandler::Member(subscriber, op));
  }
  // A stateless function: AddEvent(EventName::IsOrganic, &OnOrganicAnswer).
  template <class R, class... P>
  static void AddEvent(std::string_view name, R (*op)(P...)) {
    Add(name, EventHandler::Function(op));
  }
  // A closure owned by a subscriber: removed by its token or by RemoveEventsOf(subscriber),
  // and dropped by itself when the subscriber is a component that has been destroyed.
  // Every closure has an owner, so that no registration outlives what it works on.
  template <class S, class F>
  requires EventClosure<F> &&(!std::is_function_v<S>)static EventToken
      AddEvent(std::string_view name, S* subscriber, F&& f) {
    const EventToken token = NextToken();
    Add(name, EventHandler::Closure(subscriber, token, std::forward<F>(f)));
    return token;
  }

  // --- Removal of the first equal registration; the name goes when its list empties.

  template <class S, class C, class M>
  requires std::is_function_v<M> && std::is_base_of_v<C, std::remove_cv_t<S>>
  static void RemoveEvent(std::string_view name, S* subscriber, M C::*op) {
    Remove(name, EventHandler::Member(subscriber, op));
  }
  template <class R, class... P>
  static void RemoveEvent(std::string_view name, R (*op)(P...)) {
    Remove(name, EventHandler::Function(op));
  }
  static void RemoveEvent(std::string_view name, EventToken token) { Remove(name, EventHandler::TokenProbe(token)); }

  // Every registration of one subscriber, under every name: what a destroyed panel calls.
  template <class S>
  static void RemoveEventsOf(S* subscriber) {
    RemoveOwner(EventHandler::OwnerKey(subscriber));
  }

  // Clears every registration.
  static void RemoveAllEvents();

  // --- Dispatch.

  // Calls the name's handlers now, in registration order, each with its own copy of the
  // arguments. A handler that throws ends the dispatch; so does one whose parameters are
  // not exactly the argument types (EventArgumentError), and a change to this name's
  // list made by one of its handlers (EventModifiedError, when the walk moves on).
  template <class... A>
  static void DispatchEvent(std::string_view name, A... args) {
    static_assert(sizeof...(A) <= 3, "events carry at most three arguments");
    const auto found = events().find(name);
    if (found == events().end()) return;
    const std::tuple<A...> pack(std::move(args)...);
    const Walk walk(found);
    EventList& list = found->second;
    const uint64_t stamp = list.modifications;
    // By index over the live list: a handler that adds to it may move its elements.
    for (std::size_t i = 0; i < list.handlers.size(); ++i) {
      if (list.handlers[i].Expired()) {
        list.hasExpired = true;  // dropped once no dispatch walks the list
        continue;
      }
      list.handlers[i].Invoke(found->first, pack);
      if (list.modifications != stamp) ThrowModified(found->first);
    }
  }

  // Queues the name for the frame loop; callable from any thread.
  static void MainThreadDispatchEvent(std::string_view name);

  // The frame loop's drain: up to `maxCount` names from the head of calllist, each
  // dispatched with no arguments. A handler failure propagates and ends the drain; the
  // names behind it stay queued, the failed one is not queued again. Returns how many
  // names were taken.
  static int PumpMainThreadEvents(int maxCount = mainThreadEventsPerFrame);

 private:
  // Holds a list in place while a dispatch walks it, and tidies it afterwards.
  class Walk {
   public:
    explicit Walk(EventMap::iterator entry) : entry(entry) { ++entry->second.walking; }
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    EventMap::iterator entry;
  };

  static void Add(std::string_view name, EventHandler handler);
  static void Remove(std::string_view name, const EventHandler& probe);
  static void RemoveOwner(const void* owner);
  static EventToken NextToken();
  [[noreturn]] static void ThrowModified(std::string_view name);
};
