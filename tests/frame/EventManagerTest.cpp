/*
 * Checks how events are registered, matched, dispatched and queued for the main thread. Handlers
 * append a text to one shared list, and a test compares that list with the calls and the order it
 * expects. The event manager and the list are both process-wide, so the fixture empties them
 * before and after each test. Dispatching runs handlers at once on the caller's thread, while
 * queued names wait until the pump is called, as the frame loop would do.
 */
#include "frame/EventManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/log/Log.h"
#include "support/LogCapture.h"

namespace {

// Owns the closures a test registers.
struct TestOwner {
} testOwner;

// What the handlers saw, in the order they ran.
std::vector<std::string> calls;

// Passed to handlers by pointer; its number shows in the recorded text which tile arrived.
struct Tile {
  int kind = 0;
};

// One handler for each kind of parameter list used below. The label goes into the recorded text,
// so two panels with the same handler can be told apart.
struct Panel {
  std::string label;
  void OnEvent() { calls.push_back(label); }
  void OnOther() { calls.push_back(label + ".other"); }
  void OnFlag(bool flag) { calls.push_back(label + (flag ? ":true" : ":false")); }
  void OnProp(int id) { calls.push_back(label + ":" + std::to_string(id)); }
  void OnTile(Tile* tile) { calls.push_back(label + ":tile" + std::to_string(tile->kind)); }
  void OnThree(int a, bool b, std::string c) { calls.push_back(label + ":" + std::to_string(a) + (b ? "t" : "f") + c); }
};

// A panel reached through its second base, to check that identity is the whole object.
struct Lifecycle {
  virtual ~Lifecycle() = default;
  int frames = 0;
};
struct Screen {
  virtual ~Screen() = default;
  virtual void OnShown() { calls.push_back("screen"); }
};
// Lifecycle comes first and has data of its own, so the Screen part starts at a different address
// than the whole object. The identity test depends on that order of bases.
struct PlayScreen : Lifecycle, Screen {
  void OnShown() override { calls.push_back("play"); }
};

void Stateless() { calls.push_back("stateless"); }
void OtherStateless() { calls.push_back("other stateless"); }
void StatelessProp(int id) { calls.push_back("stateless:" + std::to_string(id)); }

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // The queue is emptied too: a name left in it would be dispatched by the first pump of a later
  // test.
  static void Reset() {
    EventManager::RemoveAllEvents();
    EventManager::calllist().Clear();
    calls.clear();
  }
  // Looks in the table itself, because a dispatch that calls nobody can't show whether the name is
  // gone or just has an empty list.
  static bool Registered(std::string_view name) { return EventManager::events().contains(name); }
};

using Calls = std::vector<std::string>;

// --- Registration and removal

TEST_F(EventManagerTest, HandlersRunInRegistrationOrderWhateverTheirKind) {
  Panel a{"a"}, b{"b"};
  // b is registered ahead of a, and the other kinds in between, so neither sorting by label nor
  // grouping by kind would give the expected order.
  EventManager::AddEvent(EventName::OnPlayerDataChange, &b, &Panel::OnEvent);
  EventManager::AddEvent(EventName::OnPlayerDataChange, &Stateless);
  EventManager::AddEvent(EventName::OnPlayerDataChange, &testOwner, [] { calls.push_back("closure"); });
  EventManager::AddEvent(EventName::OnPlayerDataChange, &a, &Panel::OnEvent);

  EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  EXPECT_EQ(calls, (Calls{"b", "stateless", "closure", "a"}));
}

// Registering is not idempotent: the same handler added twice is two entries, and each needs a
// removal of its own.
TEST_F(EventManagerTest, DoubleRegistrationRunsTwiceAndOneRemovalLeavesOne) {
  Panel a{"a"};
  EventManager::AddEvent(EventName::LevelUp, &a, &Panel::OnEvent);
  EventManager::AddEvent(EventName::LevelUp, &a, &Panel::OnEvent);
  EventManager::DispatchEvent(EventName::LevelUp);
  EXPECT_EQ(calls, (Calls{"a", "a"}));

  calls.clear();
  EventManager::RemoveEvent(EventName::LevelUp, &a, &Panel::OnEvent);
  EventManager::DispatchEvent(EventName::LevelUp);
  EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(EventManagerTest, RemovalTakesTheFirstEqualRegistrationOnly) {
  Panel a{"a"}, b{"b"};
  EventManager::AddEvent(EventName::LevelUp, &a, &Panel::OnEvent);
  EventManager::AddEvent(EventName::LevelUp, &b, &Panel::OnEvent);
  EventManager::AddEvent(EventName::LevelUp, &a, &Panel::OnEvent);
  // The list is a, b, a. Taking the first match leaves b, a; taking the last would leave a, b, and
  // taking both just b.
  EventManager::RemoveEvent(EventName::LevelUp, &a, &Panel::OnEvent);
  EventManager::DispatchEvent(EventName::LevelUp);
  EXPECT_EQ(calls, (Calls{"b", "a"}));
}

TEST_F(EventManagerTest, RemovingTheLastHandlerDropsTheName) {
  Panel a{"a"};
  EventManager::AddEvent(EventName::RestartGame, &a, &Panel::OnEvent);
  ASSERT_TRUE(Registered(EventName::RestartGame));
  EventManager::RemoveEvent(EventName::RestartGame, &a, &Panel::OnEvent);
  EXPECT_FALSE(Registered(EventName::RestartGame));
  EXPECT_TRUE(EventManager::events().empty());
  // A name without handlers is no error for the sender; the dispatch simply returns.
  EventManager::DispatchEvent(EventName::RestartGame);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, RemovingWhatIsNotRegisteredDoesNothing) {
  Panel a{"a"};
  EventManager::RemoveEvent(EventName::ChangeSkin, &a, &Panel::OnEvent);  // unknown name
  EventManager::AddEvent(EventName::ChangeSkin, &a, &Panel::OnEvent);
  EventManager::RemoveEvent(EventName::ChangeSkin, &a, &Panel::OnOther);  // other operation
  EventManager::RemoveEvent(EventName::ChangeSkin, &Stateless);
  // A token that none of the registrations here returned matches nothing, like the other removals,
  // and the one real handler stays.
  EventManager::RemoveEvent(EventName::ChangeSkin, EventToken{12345});
  EventManager::DispatchEvent(EventName::ChangeSkin);
  EXPECT_EQ(calls, (Calls{"a"}));
}

// Events are not kept for later subscribers, so a handler registered after the dispatch hears only
// of the next one.
TEST_F(EventManagerTest, ADispatchBeforeAnyRegistrationIsLost) {
  Panel a{"a"};
  EventManager::DispatchEvent(EventName::IsOrganic);
  EventManager::AddEvent(EventName::IsOrganic, &a, &Panel::OnEvent);
  EXPECT_TRUE(calls.empty());
  EventManager::DispatchEvent(EventName::IsOrganic);
  EXPECT_EQ(calls, (Calls{"a"}));
}

// --- Identity

TEST_F(EventManagerTest, MemberHandlersAreKnownBySubscriberAndOperation) {
  Panel a{"a"}, b{"b"};
  EventManager::AddEvent(EventName::ChangeSkin, &a, &Panel::OnEvent);
  EventManager::AddEvent(EventName::ChangeSkin, &a, &Panel::OnOther);
  EventManager::AddEvent(EventName::ChangeSkin, &b, &Panel::OnEvent);

  // Subscriber and operation have to match together. If the operation alone decided, this call
  // would take a's OnEvent, the first in the list, and the final dispatch would record b instead
  // of a.
  EventManager::RemoveEvent(EventName::ChangeSkin, &b, &Panel::OnEvent);  // not a's
  EventManager::RemoveEvent(EventName::ChangeSkin, &a, &Panel::OnOther);  // not a's OnEvent
  EventManager::DispatchEvent(EventName::ChangeSkin);
  EXPECT_EQ(calls, (Calls{"a"}));
}

// There is no subscriber to compare here, so the function's address alone says which registration
// is meant.
TEST_F(EventManagerTest, StatelessHandlersAreKnownByTheirFunction) {
  EventManager::AddEvent(EventName::IsOrganic, &Stateless);
  EventManager::AddEvent(EventName::IsOrganic, &OtherStateless);
  EventManager::RemoveEvent(EventName::IsOrganic, &Stateless);
  EventManager::DispatchEvent(EventName::IsOrganic);
  EXPECT_EQ(calls, (Calls{"other stateless"}));
}

TEST_F(EventManagerTest, ASubscriberIsTheSameThroughAnyOfItsBases) {
  PlayScreen play;
  Screen* asScreen = &play;
  // Without different addresses the test would pass even if plain pointers were compared, and so
  // prove nothing.
  ASSERT_NE(static_cast<void*>(asScreen), static_cast<void*>(&play));
  EventManager::AddEvent(EventName::ChangeSkin, asScreen, &Screen::OnShown);
  EventManager::DispatchEvent(EventName::ChangeSkin);
  EXPECT_EQ(calls, (Calls{"play"}));  // a virtual operation reaches the override

  // Registered through the Screen base and removed through the whole object: both have to lead to
  // the same subscriber, or the registration would stay behind.
  EventManager::RemoveEvent(EventName::ChangeSkin, &play, &Screen::OnShown);
  EXPECT_FALSE(Registered(EventName::ChangeSkin));
}

// Both closures have the same owner and parameters, and closures can't be compared with each
// other. The token returned by AddEvent is what singles one out, so a caller who wants to remove
// it alone has to keep the token.
TEST_F(EventManagerTest, ClosuresAreKnownByTheirToken) {
  const EventToken first =
      EventManager::AddEvent(EventName::UseProp, &testOwner, [](int) { calls.push_back("first"); });
  const EventToken second =
      EventManager::AddEvent(EventName::UseProp, &testOwner, [](int) { calls.push_back("second"); });
  ASSERT_NE(first, second);
  EventManager::RemoveEvent(EventName::UseProp, first);
  EventManager::DispatchEvent(EventName::UseProp, 2);
  EXPECT_EQ(calls, (Calls{"second"}));
}

// One call clears the subscriber from three names, its closure included, and drops the two names
// that end up empty. LevelUp stays because handlers of others are left in it.
TEST_F(EventManagerTest, RemoveEventsOfTakesOneSubscribersRegistrationsOnly) {
  Panel gone{"gone"}, stays{"stays"};
  EventManager::AddEvent(EventName::LevelUp, &gone, &Panel::OnEvent);
  EventManager::AddEvent(EventName::LevelUp, &Stateless);
  EventManager::AddEvent(EventName::LevelUp, &stays, &Panel::OnEvent);
  EventManager::AddEvent(EventName::RestartGame, &gone, &Panel::OnOther);
  EventManager::AddEvent(EventName::UseProp, &gone, [](int) { calls.push_back("owned closure"); });

  EventManager::RemoveEventsOf(&gone);
  EXPECT_FALSE(Registered(EventName::RestartGame));
  EXPECT_FALSE(Registered(EventName::UseProp));
  // Stateless handlers outlive the panel that registered them.
  EventManager::DispatchEvent(EventName::LevelUp);
  EXPECT_EQ(calls, (Calls{"stateless", "stays"}));
}

// --- Arguments

TEST_F(EventManagerTest, ArgumentsReachHandlersOfTheirTypes) {
  Panel a{"a"};
  Tile tile{7};
  EventManager::AddEvent(EventName::OnTurntableTipsChange, &a, &Panel::OnFlag);
  EventManager::AddEvent(EventName::UseProp, &a, &Panel::OnProp);
  EventManager::AddEvent(EventName::UseProp, &StatelessProp);
  EventManager::AddEvent(EventName::OnCubeItemClick, &a, &Panel::OnTile);
  EventManager::AddEvent(EventName::OnItemLotteryClick, &a, &Panel::OnThree);

  EventManager::DispatchEvent(EventName::OnTurntableTipsChange, true);
  EventManager::DispatchEvent(EventName::UseProp, 3);
  EventManager::DispatchEvent(EventName::OnCubeItemClick, &tile);
  // The string is built at the call so that a std::string is sent, matching the parameter, and not
  // a pointer to characters.
  EventManager::DispatchEvent(EventName::OnItemLotteryClick, 1, false, std::string("x"));
  EXPECT_EQ(calls, (Calls{"a:true", "a:3", "stateless:3", "a:tile7", "a:1fx"}));
}

// The first handler writes through its reference. With one shared copy the second would record
// "changed"; it still sees "sent", so handlers can't pass data on to each other this way.
TEST_F(EventManagerTest, EveryHandlerGetsItsOwnCopyOfTheArguments) {
  EventManager::AddEvent(EventName::OnItemLotteryClick, &testOwner, [](std::string& text) {
    calls.push_back(text);
    text = "changed";
  });
  EventManager::AddEvent(EventName::OnItemLotteryClick, &testOwner,
                         [](const std::string& text) { calls.push_back(text); });
  EventManager::DispatchEvent(EventName::OnItemLotteryClick, std::string("sent"));
  EXPECT_EQ(calls, (Calls{"sent", "sent"}));
}

// None of the usual C++ conversions is made: bool to int, int to long and a pointer that differs
// in const are all refused, as are too few or too many arguments. The sender learns of it through
// the exception, at run time.
TEST_F(EventManagerTest, AMismatchIsRaisedAtTheHandlerAndNothingIsCalledBlindly) {
  struct Case {
    const char* what;
    std::function<void()> subscribe;
    std::function<void()> dispatch;
  };
  // Static, so that the closures in the table can use it without capturing it.
  static Tile tile;
  const Case cases[] = {
      {"no parameter, one argument", [] { EventManager::AddEvent(EventName::LevelUp, &Stateless); },
       [] { EventManager::DispatchEvent(EventName::LevelUp, 1); }},
      {"one parameter, no argument", [] { EventManager::AddEvent(EventName::LevelUp, &StatelessProp); },
       [] { EventManager::DispatchEvent(EventName::LevelUp); }},
      {"int parameter, bool argument", [] { EventManager::AddEvent(EventName::LevelUp, &StatelessProp); },
       [] { EventManager::DispatchEvent(EventName::LevelUp, true); }},
      {"bool parameter, int argument",
       [] { EventManager::AddEvent(EventName::LevelUp, &testOwner, [](bool) { calls.push_back("bool"); }); },
       [] { EventManager::DispatchEvent(EventName::LevelUp, 1); }},
      {"int parameter, long argument", [] { EventManager::AddEvent(EventName::LevelUp, &StatelessProp); },
       [] { EventManager::DispatchEvent(EventName::LevelUp, 1L); }},
      {"tile parameter, const tile argument",
       [] { EventManager::AddEvent(EventName::LevelUp, &testOwner, [](Tile*) { calls.push_back("tile"); }); },
       [] { EventManager::DispatchEvent(EventName::LevelUp, static_cast<const Tile*>(&tile)); }},
      {"two parameters, one argument",
       [] { EventManager::AddEvent(EventName::LevelUp, &testOwner, [](int, int) { calls.push_back("two"); }); },
       [] { EventManager::DispatchEvent(EventName::LevelUp, 1); }},
      {"one parameter, three arguments", [] { EventManager::AddEvent(EventName::LevelUp, &StatelessProp); },
       [] { EventManager::DispatchEvent(EventName::LevelUp, 1, 2, 3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same name, so the handler of the last one has to go before the next is
    // registered.
    Reset();
    c.subscribe();
    EXPECT_THROW(c.dispatch(), EventArgumentError);
    EXPECT_TRUE(calls.empty());
  }
}

// Arguments are checked handler by handler and not up front. With 4 sent, the first handler runs,
// the second wants a bool and throws, and b is never reached; what the first one did is not
// undone.
TEST_F(EventManagerTest, AMismatchStopsTheDispatchAtThatHandler) {
  Panel a{"a"}, b{"b"};
  EventManager::AddEvent(EventName::UseProp, &a, &Panel::OnProp);
  EventManager::AddEvent(EventName::UseProp, &a, &Panel::OnFlag);
  EventManager::AddEvent(EventName::UseProp, &b, &Panel::OnProp);
  EXPECT_THROW(EventManager::DispatchEvent(EventName::UseProp, 4), EventArgumentError);
  EXPECT_EQ(calls, (Calls{"a:4"}));
}

TEST_F(EventManagerTest, AFailingHandlerEndsTheDispatch) {
  Panel a{"a"}, b{"b"};
  EventManager::AddEvent(EventName::GetTaskReward, &a, &Panel::OnEvent);
  EventManager::AddEvent(EventName::GetTaskReward, &testOwner,
                         [] { throw std::runtime_error("reward table missing"); });
  EventManager::AddEvent(EventName::GetTaskReward, &b, &Panel::OnEvent);
  // The message is compared to show that the handler's own exception reaches the sender as it was
  // thrown.
  try {
    EventManager::DispatchEvent(EventName::GetTaskReward);
    FAIL() << "the handler's failure did not propagate";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "reward table missing");
  }
  EXPECT_EQ(calls, (Calls{"a"}));
  // The list is intact afterwards.
  EXPECT_THROW(EventManager::DispatchEvent(EventName::GetTaskReward), std::runtime_error);
  // The second dispatch runs a again and fails at the same handler, so the earlier failure left no
  // registration lost and no lasting mark of a dispatch under way.
  EXPECT_EQ(calls, (Calls{"a", "a"}));
}

// --- Changes made during a dispatch

TEST_F(EventManagerTest, ChangingTheDispatchedListFromAHandlerStopsTheDispatch) {
  static Panel other{"other"};
  struct Case {
    const char* what;
    void (*change)();
  };
  const Case cases[] = {
      {"adds to its own name", [] { EventManager::AddEvent(EventName::LevelUp, &OtherStateless); }},
      {"removes a handler behind it", [] { EventManager::RemoveEvent(EventName::LevelUp, &other, &Panel::OnEvent); }},
      {"removes one before it", [] { EventManager::RemoveEvent(EventName::LevelUp, &Stateless); }},
      {"removes every handler", [] { EventManager::RemoveAllEvents(); }},
      {"removes a subscriber", [] { EventManager::RemoveEventsOf(&other); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // The registered closure captures nothing and reads this static pointer, which is set anew for
    // each case before the dispatch.
    static void (*change)();
    change = c.change;
    EventManager::AddEvent(EventName::LevelUp, &Stateless);
    EventManager::AddEvent(EventName::LevelUp, &testOwner, [] { change(); });
    EventManager::AddEvent(EventName::LevelUp, &other, &Panel::OnEvent);
    EXPECT_THROW(EventManager::DispatchEvent(EventName::LevelUp), EventModifiedError);
    // The handler that made the change finishes, and then the dispatch throws before going on to
    // the next. So `other` is not called even in the cases where it is still registered.
    EXPECT_EQ(calls, (Calls{"stateless"}));
  }
}

TEST_F(EventManagerTest, AHandlerRemovingTheLastRegistrationLeavesNoName) {
  // Declared first and captured by reference, because the token is known only once AddEvent has
  // returned, after the closure was made.
  EventToken self;
  self = EventManager::AddEvent(EventName::CloseOffersLoading, &testOwner, [&self] {
    calls.push_back("closing");
    EventManager::RemoveEvent(EventName::CloseOffersLoading, self);
  });
  // The error comes even though no handler is left to call, so a one-shot handler that removes
  // itself makes its sender throw. The removal itself holds: the second dispatch finds no name and
  // calls nobody.
  EXPECT_THROW(EventManager::DispatchEvent(EventName::CloseOffersLoading), EventModifiedError);
  EXPECT_FALSE(Registered(EventName::CloseOffersLoading));
  EventManager::DispatchEvent(EventName::CloseOffersLoading);
  EXPECT_EQ(calls, (Calls{"closing"}));
}

// Only a change to the list being dispatched is an error. The inner dispatch of another name runs
// to its end before the outer goes on, hence "a" ahead of "stateless".
TEST_F(EventManagerTest, HandlersMayChangeOtherNamesAndDispatchAgain) {
  Panel a{"a"};
  EventManager::AddEvent(EventName::LevelUp, &testOwner, [&a] {
    EventManager::AddEvent(EventName::RestartGame, &a, &Panel::OnEvent);
    EventManager::DispatchEvent(EventName::RestartGame);
    EventManager::RemoveEvent(EventName::RestartGame, &a, &Panel::OnEvent);
  });
  EventManager::AddEvent(EventName::LevelUp, &Stateless);
  EventManager::DispatchEvent(EventName::LevelUp);
  EXPECT_EQ(calls, (Calls{"a", "stateless"}));
  EXPECT_FALSE(Registered(EventName::RestartGame));
}

// --- The main-thread queue

class MainThreadQueueTest : public EventManagerTest {
 protected:
  // Captures debug lines from before the test body on, so that the line logged for a dispatched
  // name can be checked.
  LogCapture log;
};

// One pump dispatches at most five names, so a long queue is spread over frames: seven queued
// names go as 5 and then 2, and a third call returns 0.
TEST_F(MainThreadQueueTest, SevenQueuedNamesTakeTwoFramesInQueueOrder) {
  for (std::string_view name : std::span(EventName::all).first<7>()) {
    EventManager::AddEvent(name, &testOwner, [name] { calls.emplace_back(name); });
    EventManager::MainThreadDispatchEvent(name);
  }
  EXPECT_TRUE(calls.empty());  // queuing dispatches nothing by itself

  EXPECT_EQ(EventManager::PumpMainThreadEvents(), 5);
  EXPECT_EQ(calls,
            (Calls{"OnPlayerDataChange", "GetTaskReward", "EmptyPaypalEnergy", "OpenFreeReward", "EmptyCoinEnergy"}));
  const auto lines = log.Lines();
  // Seven names were queued and five dispatched, so five lines means that the log line belongs to
  // the dispatch and not to the queuing.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines.front(), "执行主线程事件：OnPlayerDataChange");

  EXPECT_EQ(EventManager::PumpMainThreadEvents(), 2);
  EXPECT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[5], "LevelUp");
  EXPECT_EQ(calls[6], "RestartGame");
  EXPECT_EQ(EventManager::PumpMainThreadEvents(), 0);
}

TEST_F(MainThreadQueueTest, AFailureEndsTheFramesDrainAndTheRestWaits) {
  EventManager::AddEvent(EventName::UseProp, &StatelessProp);  // queued names carry no argument
  EventManager::AddEvent(EventName::ChangeSkin, &testOwner, [] { calls.push_back("skin"); });
  EventManager::MainThreadDispatchEvent(EventName::UseProp);
  EventManager::MainThreadDispatchEvent(EventName::ChangeSkin);
  EventManager::MainThreadDispatchEvent(EventName::ChangeSkin);

  // The failing name is first of three. It leaves the queue before its handlers run, which gives 3
  // - 1 = 2 waiting; if it stayed, every later frame would fail on it and the names behind would
  // never get their turn.
  EXPECT_THROW(EventManager::PumpMainThreadEvents(), EventArgumentError);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(EventManager::calllist().Size(), 2u);  // the failed name is not queued again

  EXPECT_EQ(EventManager::PumpMainThreadEvents(), 2);
  EXPECT_EQ(calls, (Calls{"skin", "skin"}));
}

// Also part of the ThreadSanitizer run (TT_SANITIZE=thread), which checks the queue's lock.
TEST_F(MainThreadQueueTest, NoQueuedNameIsLostBetweenFourProducersAndTheFrameLoop) {
  tt::log::SetLevel(spdlog::level::info);  // a hundred thousand debug lines say nothing here
  constexpr int producers = 4;
  constexpr int perProducer = 25000;
  // Plain ints are enough although four threads produce: the handlers run inside the pump, which
  // is called on this thread alone.
  int received[producers] = {};
  for (int p = 0; p < producers; ++p)
    EventManager::AddEvent(EventName::all[p], &testOwner, [&received, p] { ++received[p]; });

  std::atomic<int> running{producers};
  std::vector<std::thread> threads;
  for (int p = 0; p < producers; ++p) {
    threads.emplace_back([p, &running] {
      for (int i = 0; i < perProducer; ++i) EventManager::MainThreadDispatchEvent(EventName::all[p]);
      // Counted down after the producer's last name is in the queue, so at zero nothing more will
      // be added.
      --running;
    });
  }
  // The frame loop drains while the producers are still adding.
  while (running > 0) EventManager::PumpMainThreadEvents();
  for (std::thread& t : threads) t.join();
  // Names can still be waiting when the loop above ends, since one call takes five at most. A
  // return of 0 means that the queue was empty; then all 4 x 25000 names must have been counted.
  while (EventManager::PumpMainThreadEvents() > 0) {
  }

  for (int p = 0; p < producers; ++p) EXPECT_EQ(received[p], perProducer) << EventName::all[p];
  EXPECT_TRUE(EventManager::calllist().Empty());
}

// The order matters beyond this test: the queue tests take the first names by position and expect
// certain texts. A name added or moved has to be followed here, and a wrong total already stops
// the build.
TEST(EventNameTest, ValuesAreTheMemberNamesInDeclaredOrder) {
  static_assert(EventName::all.size() == 34);
  EXPECT_EQ(EventName::OnPlayerDataChange, "OnPlayerDataChange");
  EXPECT_EQ(EventName::all.front(), EventName::OnPlayerDataChange);
  EXPECT_EQ(EventName::all[16], "OnCubeItemClick");
  EXPECT_EQ(EventName::all.back(), "OpenOffersReward");
}

}  // namespace
