/*
 * Measures layouts by dealing each one many times and counting greedy and solver wins. The deals
 * are cut into jobs that threads take from a shared counter; each job tallies into its own row and
 * adds that to the layout's row under a lock. A deal's random stream depends on the seed, layout
 * number and deal index alone, so thread scheduling can't change which stream it gets.
 */
#include "levels/Difficulty.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "data/LevelDeal.h"
#include "data/LevelManager.h"
#include "play/DealSolver.h"
#include "play/GreedyPlayer.h"

namespace {

// Scrambles the bits so that close inputs, such as deals 0 and 1, give very different seeds. The
// unsigned arithmetic wraps by design.
uint64_t Mix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

// Workers call this at the same time; a function-local static is initialised once even then, and
// is only read afterwards.
const std::vector<int32_t>& AllTypes() {
  static const std::vector<int32_t> types = [] {
    std::vector<int32_t> t;
    for (int32_t k = 1; k <= 30; ++k) t.push_back(k);
    return t;
  }();
  return types;
}

}  // namespace

// Mixing between the two XORs makes the order count: with a plain XOR, layout 1 deal 2 and layout
// 2 deal 1 would share a stream.
uint64_t DealSeed(uint64_t seed, int layout, int deal) {
  return Mix(Mix(Mix(seed) ^ static_cast<uint64_t>(layout)) ^ static_cast<uint64_t>(deal));
}

std::vector<DifficultyRow> MeasureDifficulty(const std::vector<LevelData>& layouts, const std::vector<int>& numbers,
                                             const DifficultyOptions& options) {
  using Clock = std::chrono::steady_clock;
  std::vector<DifficultyRow> rows(layouts.size());
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    auto& row = rows[i];
    row.layout = numbers[i];
    row.slots = static_cast<int>(layouts[i].lstCD.size());
    std::set<int32_t> layers;
    for (const auto& s : layouts[i].lstCD) layers.insert(s.layer);
    row.layers = static_cast<int>(layers.size());
    row.kinds = layouts[i].typeCount;
    row.deals = options.deals;
  }

  // Jobs of a block of deals of one layout, so that the slow layouts spread over threads.
  constexpr int Block = 25;
  struct Job {
    std::size_t layout;
    int first;
  };
  // 60 deals give jobs starting at 0, 25 and 50; the min in the worker's loop cuts the last one to
  // 10.
  std::vector<Job> jobs;
  for (std::size_t i = 0; i < layouts.size(); ++i)
    for (int d = 0; d < options.deals; d += Block) jobs.push_back({i, d});
  std::atomic<std::size_t> next{0};
  std::mutex merge;

  auto work = [&] {
    for (;;) {
      std::size_t j = next.fetch_add(1);
      if (j >= jobs.size()) return;
      const Job job = jobs[j];
      const LevelData& level = layouts[job.layout];
      const int number = numbers[job.layout];
      // An explicit level wins; otherwise a story layout is dealt at its own number and any later
      // layout at the first level past the story.
      const int playerLevel = options.level > 0           ? options.level
                              : number <= StoryLevelCount ? number
                                                          : StoryLevelCount + 1;
      DifficultyRow part;
      for (int d = job.first; d < std::min(job.first + Block, options.deals); ++d) {
        tt::Random rng(DealSeed(options.seed, number, d));
        std::vector<CubeInfo> deal = GetLevelCubes(level, playerLevel, AllTypes(), PlayRandom{&rng});
        auto t0 = Clock::now();
        // Greedy goes first because the solver's simulation takes the deal by move.
        LevelSim greedy(deal);
        if (PlayGreedy(greedy)) ++part.greedyWins;
        auto t1 = Clock::now();
        if (options.solverBudget > 0) {
          SolveResult solved = SolveLevel(LevelSim(std::move(deal)), options.solverBudget);
          if (solved.outcome == SolveOutcome::Win) ++part.solverWins;
          if (solved.outcome == SolveOutcome::Undecided) ++part.solverUndecided;
        }
        auto t2 = Clock::now();
        part.greedySeconds += std::chrono::duration<double>(t1 - t0).count();
        part.solverSeconds += std::chrono::duration<double>(t2 - t1).count();
      }
      std::lock_guard lock(merge);
      auto& row = rows[job.layout];
      row.greedyWins += part.greedyWins;
      row.solverWins += part.solverWins;
      row.solverUndecided += part.solverUndecided;
      row.greedySeconds += part.greedySeconds;
      row.solverSeconds += part.solverSeconds;
    }
  };
  int threads =
      options.threads > 0 ? options.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works as well; one thread means an empty pool.
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return rows;
}
