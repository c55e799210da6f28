// tiletray-levels: writes, checks and measures the shipped layouts.
//
//   tiletray-levels generate [DIR]     write LEVEL_1.json … LEVEL_135.json (all checked first)
//   tiletray-levels validate [DIR]     check every layout of DIR; non-zero exit on any fault
//   tiletray-levels plan               the planned layouts' sizes, without writing
//   tiletray-levels tune [--from K] [--to K] [--deals D]
//                                      greedy and solver rates of planned layouts for every
//                                      kind count they allow
//   tiletray-levels calibrate [--from K] [--to K] [--deals D]
//                                      the "typeCount" of each planned layout that brings its
//                                      greedy win rate nearest the curve aimed for
//   tiletray-levels difficulty [--layout N] [--deals D] [--seed S] [--level L]
//                              [--budget NODES] [--threads T] [--dir DIR] [--planned]
//                                      (--budget 0 plays the greedy games only)
//                                      one CSV row per layout on stdout, speed on stderr
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/LevelJson.h"
#include "levels/Difficulty.h"
#include "levels/LevelPlan.h"
#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"
#include "play/LayoutCheck.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fputs(
      "usage: tiletray-levels generate [DIR]\n"
      "       tiletray-levels validate [DIR]\n"
      "       tiletray-levels plan\n"
      "       tiletray-levels tune [--from K] [--to K] [--deals D]\n"
      "       tiletray-levels calibrate [--from K] [--to K] [--deals D]\n"
      "       tiletray-levels difficulty [--layout N] [--deals D] [--seed S] [--level L]\n"
      "                                  [--budget NODES] [--threads T] [--dir DIR] [--planned]\n"
      "DIR defaults to the resources' DataFile folder.\n",
      stderr);
  return 2;
}

std::optional<long long> Number(const char* text) {
  char* end = nullptr;
  long long v = std::strtoll(text, &end, 10);
  if (!end || *end || end == text) return std::nullopt;
  return v;
}

fs::path DefaultDir() { return tt::res::Root() / "DataFile"; }

// One slot per line, keys in the file format's order.
std::string LayoutText(const LevelData& level) {
  std::ostringstream out;
  out << "{\"id\":" << level.id << ",\"typeCount\":" << level.typeCount << ",\"lstCD\":[\n";
  for (std::size_t i = 0; i < level.lstCD.size(); ++i)
    out << ToJson(level.lstCD[i]).dump() << (i + 1 < level.lstCD.size() ? ",\n" : "\n");
  out << "]}\n";
  return out.str();
}

int Generate(const fs::path& dir) {
  std::vector<std::string> texts;
  int faults = 0;
  for (int k = 1; k <= PlannedLayoutCount; ++k) {
    LevelData level = PlannedLayout(k);
    std::string text = LayoutText(level);
    for (const auto& f : CheckLayoutText(text, k)) {
      std::cerr << "LEVEL_" << k << ": " << f << "\n";
      ++faults;
    }
    texts.push_back(std::move(text));
  }
  if (faults > 0) {
    std::cerr << faults << " fault(s); nothing written\n";
    return 1;
  }
  fs::create_directories(dir);
  for (int k = 1; k <= PlannedLayoutCount; ++k) {
    fs::path file = dir / ("LEVEL_" + std::to_string(k) + std::string(LevelFileEnding));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << texts[static_cast<std::size_t>(k - 1)];
    if (!out) {
      std::cerr << file.string() << ": cannot write\n";
      return 1;
    }
  }
  std::cerr << PlannedLayoutCount << " layouts written to " << dir.string() << "\n";
  return 0;
}

int Validate(const fs::path& dir) {
  auto faults = CheckLayoutFolder(dir, PlannedLayoutCount);
  for (const auto& f : faults) std::cout << f << "\n";
  if (!faults.empty()) {
    std::cout << faults.size() << " fault(s)\n";
    return 1;
  }
  std::cout << "all " << PlannedLayoutCount << " layouts pass\n";
  return 0;
}

// Reads --from N, --to N and --deals N; false on any other argument or a bad number.
bool ReadSweepArgs(int argc, char** argv, int& first, int& last, DifficultyOptions& options) {
  for (int i = 0; i + 1 < argc; i += 2) {
    auto v = Number(argv[i + 1]);
    if (!v) return false;
    std::string a = argv[i];
    if (a == "--from")
      first = static_cast<int>(*v);
    else if (a == "--to")
      last = static_cast<int>(*v);
    else if (a == "--deals")
      options.deals = static_cast<int>(*v);
    else
      return false;
  }
  return true;
}

// Every planned layout from first to last, measured once at each kind count it allows.
std::vector<DifficultyRow> MeasureKindSweep(int first, int last, const DifficultyOptions& options) {
  std::vector<LevelData> layouts;
  std::vector<int> numbers;
  for (int k = std::max(1, first); k <= std::min(last, PlannedLayoutCount); ++k) {
    LevelData base = PlannedLayout(k);
    int most = std::min<int>(MaxTypeCount, static_cast<int>(base.lstCD.size() / 3));
    for (int t = 1; t <= most; ++t) {
      LevelData copy = base;
      copy.typeCount = t;
      layouts.push_back(std::move(copy));
      numbers.push_back(k);
    }
  }
  return MeasureDifficulty(layouts, numbers, options);
}

// For choosing "typeCount": every kind count a planned layout allows, measured.
int Tune(int argc, char** argv) {
  int first = 1, last = PlannedLayoutCount;
  DifficultyOptions options;
  options.deals = 200;
  options.solverBudget = 20000;
  if (!ReadSweepArgs(argc, argv, first, last, options)) return Usage();
  auto rows = MeasureKindSweep(first, last, options);
  std::cout << "layout,slots,layers,kinds,greedy_win_rate,solver_win_rate\n";
  for (const auto& r : rows)
    std::cout << r.layout << "," << r.slots << "," << r.layers << "," << r.kinds << ","
              << double(r.greedyWins) / r.deals << "," << double(r.solverWins) / r.deals << "\n";
  return 0;
}

// The greedy win rate each layout is tuned to: near certain for the first levels, falling
// through the story with a breather every fifth level, and a steady band for the pool.
double TargetGreedyRate(int k) {
  if (k <= 4) return 1.0;
  if (k > 35) return 0.55;
  double base = 0.92 - (0.92 - 0.30) * (k - 5) / 30.0;
  return k % 5 == 0 && k < 35 ? std::min(0.95, base + 0.30) : base;
}

// Chooses "typeCount" for every planned layout: the kind count whose greedy win rate
// comes nearest the target.
int Calibrate(int argc, char** argv) {
  DifficultyOptions options;
  options.deals = 300;
  options.solverBudget = 0;
  int first = 1, last = PlannedLayoutCount;
  if (!ReadSweepArgs(argc, argv, first, last, options)) return Usage();
  auto rows = MeasureKindSweep(first, last, options);
  std::cout << "layout,slots,target,kinds,greedy_win_rate\n";
  std::string story, pool;
  for (int k = std::max(1, first); k <= std::min(last, PlannedLayoutCount); ++k) {
    const DifficultyRow* best = nullptr;
    double target = TargetGreedyRate(k);
    for (const auto& r : rows) {
      if (r.layout != k) continue;
      double rate = double(r.greedyWins) / r.deals;
      // Among equally near rates the one with more kinds: a fuller picture of tiles.
      if (!best || std::abs(rate - target) <= std::abs(double(best->greedyWins) / best->deals - target)) best = &r;
    }
    std::cout << k << "," << best->slots << "," << target << "," << best->kinds << ","
              << double(best->greedyWins) / best->deals << "\n";
    (k <= 35 ? story : pool) += std::to_string(best->kinds) + ", ";
  }
  std::cerr << "story kinds: " << story << "\npool kinds: " << pool << "\n";
  return 0;
}

int Plan() {
  std::cout << "layout,slots,layers,kinds\n";
  for (int k = 1; k <= PlannedLayoutCount; ++k) {
    LevelData level = PlannedLayout(k);
    std::set<int> layers;
    for (const auto& s : level.lstCD) layers.insert(s.layer);
    std::cout << k << "," << level.lstCD.size() << "," << layers.size() << "," << level.typeCount << "\n";
  }
  return 0;
}

int Difficulty(int argc, char** argv) {
  DifficultyOptions options;
  int only = 0;
  bool planned = false;
  fs::path dir = DefaultDir();
  for (int i = 0; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::optional<long long> {
      if (i + 1 >= argc) return std::nullopt;
      return Number(argv[++i]);
    };
    std::optional<long long> v;
    if (a == "--planned") {
      planned = true;
      continue;
    }
    if (a == "--dir") {
      if (i + 1 >= argc) return Usage();
      dir = argv[++i];
      continue;
    }
    if (!(v = value())) return Usage();
    if (a == "--layout" && *v >= 1 && *v <= PlannedLayoutCount)
      only = static_cast<int>(*v);
    else if (a == "--deals" && *v >= 1 && *v <= 1000000)
      options.deals = static_cast<int>(*v);
    else if (a == "--seed" && *v >= 0)
      options.seed = static_cast<uint64_t>(*v);
    else if (a == "--level" && *v >= 1 && *v <= 1000000)
      options.level = static_cast<int>(*v);
    else if (a == "--budget" && *v >= 0)
      options.solverBudget = static_cast<std::size_t>(*v);
    else if (a == "--threads" && *v >= 1 && *v <= 256)
      options.threads = static_cast<int>(*v);
    else
      return Usage();
  }

  std::vector<LevelData> layouts;
  std::vector<int> numbers;
  for (int k = only ? only : 1; k <= (only ? only : PlannedLayoutCount); ++k) {
    std::optional<LevelData> level;
    if (planned) {
      level = PlannedLayout(k);
    } else {
      fs::path file = dir / ("LEVEL_" + std::to_string(k) + std::string(LevelFileEnding));
      std::ifstream in(file, std::ios::binary);
      if (!in) {
        std::cerr << file.string() << ": missing\n";
        return 1;
      }
      std::ostringstream buf;
      buf << in.rdbuf();
      level = ParseLevelData(buf.str(), file.filename().string());
      if (!level) return 1;
    }
    layouts.push_back(std::move(*level));
    numbers.push_back(k);
  }

  auto start = std::chrono::steady_clock::now();
  auto rows = MeasureDifficulty(layouts, numbers, options);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::cout << "layout,slots,layers,kinds,greedy_win_rate,solver_win_rate,solver_undecided_rate\n";
  double greedySeconds = 0, solverSeconds = 0;
  long long games = 0;
  for (const auto& r : rows) {
    char line[160];
    std::snprintf(line, sizeof line, "%d,%d,%d,%d,%.3f,%.3f,%.3f\n", r.layout, r.slots, r.layers, r.kinds,
                  double(r.greedyWins) / r.deals, double(r.solverWins) / r.deals, double(r.solverUndecided) / r.deals);
    std::cout << line;
    greedySeconds += r.greedySeconds;
    solverSeconds += r.solverSeconds;
    games += r.deals;
  }
  std::fprintf(stderr, "%lld deals in %.1f s; greedy: %.0f games per minute on one core; solver: %.2f ms per deal\n",
               games, wall, greedySeconds > 0 ? games / greedySeconds * 60.0 : 0.0,
               games > 0 ? solverSeconds / games * 1000.0 : 0.0);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string command = argv[1];
  if (command == "generate") return Generate(argc > 2 ? fs::path(argv[2]) : DefaultDir());
  if (command == "validate") return Validate(argc > 2 ? fs::path(argv[2]) : DefaultDir());
  if (command == "plan") return Plan();
  if (command == "tune") return Tune(argc - 2, argv + 2);
  if (command == "calibrate") return Calibrate(argc - 2, argv + 2);
  if (command == "difficulty") return Difficulty(argc - 2, argv + 2);
  return Usage();
}
