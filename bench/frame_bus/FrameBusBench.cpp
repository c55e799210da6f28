// How many dispatches per second the bus carries: immediate dispatches to member handlers
// with no argument and with one, for one and ten subscribers, and the frame loop's drain
// of queued names. Figures are printed, nothing is asserted.
#include <benchmark/benchmark.h>

#include <vector>

#include "frame/EventManager.h"

namespace {

struct Tile {
  int kind = 0;
};

struct Panel {
  long seen = 0;
  void OnChange() { ++seen; }
  void OnProp(int id) { seen += id; }
  void OnTile(Tile* tile) { seen += tile->kind; }
};

// Registers `count` panels under `name` and takes them away again at the end.
class Subscribers {
 public:
  template <class Op>
  Subscribers(std::string_view name, int count, Op op) : panels(static_cast<std::size_t>(count)) {
    EventManager::RemoveAllEvents();
    for (Panel& panel : panels) EventManager::AddEvent(name, &panel, op);
  }
  ~Subscribers() { EventManager::RemoveAllEvents(); }
  long Seen() const {
    long total = 0;
    for (const Panel& panel : panels) total += panel.seen;
    return total;
  }

 private:
  std::vector<Panel> panels;
};

void Report(benchmark::State& state, int subscribers) {
  state.counters["dispatches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["handler calls/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * subscribers, benchmark::Counter::kIsRate);
}

void BM_DispatchNoArgument(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Subscribers subscribers(EventName::OnPlayerDataChange, count, &Panel::OnChange);
  for (auto _ : state) EventManager::DispatchEvent(EventName::OnPlayerDataChange);
  benchmark::DoNotOptimize(subscribers.Seen());
  Report(state, count);
}
BENCHMARK(BM_DispatchNoArgument)->Arg(1)->Arg(10);

void BM_DispatchIntArgument(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Subscribers subscribers(EventName::UseProp, count, &Panel::OnProp);
  int id = 0;
  for (auto _ : state) EventManager::DispatchEvent(EventName::UseProp, ++id & 3);
  benchmark::DoNotOptimize(subscribers.Seen());
  Report(state, count);
}
BENCHMARK(BM_DispatchIntArgument)->Arg(1)->Arg(10);

void BM_DispatchTileArgument(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Subscribers subscribers(EventName::OnCubeItemClick, count, &Panel::OnTile);
  Tile tile{3};
  for (auto _ : state) EventManager::DispatchEvent(EventName::OnCubeItemClick, &tile);
  benchmark::DoNotOptimize(subscribers.Seen());
  Report(state, count);
}
BENCHMARK(BM_DispatchTileArgument)->Arg(1)->Arg(10);

// One frame's worth: five names queued, then the frame loop's drain of them.
void BM_QueuedDispatch(benchmark::State& state) {
  Subscribers subscribers(EventName::OnPlayerDataChange, 1, &Panel::OnChange);
  EventManager::calllist().Clear();
  for (auto _ : state) {
    for (int i = 0; i < EventManager::mainThreadEventsPerFrame; ++i)
      EventManager::MainThreadDispatchEvent(EventName::OnPlayerDataChange);
    EventManager::PumpMainThreadEvents();
  }
  benchmark::DoNotOptimize(subscribers.Seen());
  state.counters["dispatches/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * EventManager::mainThreadEventsPerFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_QueuedDispatch);

}  // namespace

BENCHMARK_MAIN();
