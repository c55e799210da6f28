#include "app/Soak.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#include "app/SoakLedger.h"
#include "app/SoakSegment.h"
#include "platform/core/Calendar.h"

namespace {

// The calendar a soak starts on: a fixed morning, so a seed replays.
constexpr long long kStartCalendar = 1767254400 + 9 * 3600;  // 2026-01-01 09:00

std::string LastLine(const std::filesystem::path& path, char tag) {
  std::ifstream in(path);
  std::string line, last;
  while (std::getline(in, line))
    if (!line.empty() && line[0] == tag) last = line;
  return last;
}

struct Tally {
  long long lostEvents = 0, lostEntries = 0, newerSaves = 0;
  std::map<std::string, long long> lostByReason;
};

Tally ReadLost(const std::filesystem::path& folder) {
  Tally t;
  std::ifstream in(folder / "soak-lost.log");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string segment, count, reasons;
    words >> segment >> count;
    if (count == "newer-save") {
      ++t.newerSaves;
      continue;
    }
    std::getline(words >> std::ws, reasons);
    ++t.lostEvents;
    t.lostEntries += std::atoll(count.c_str());
    std::stringstream list(reasons);
    std::string reason;
    while (std::getline(list, reason, ';')) ++t.lostByReason[reason];
  }
  return t;
}

// Frame times over the run, from the segments' 10 µs buckets of one tag: F the logic of
// every frame, W the whole of each drawn frame.
void FrameFigures(const std::filesystem::path& folder, const std::string& wanted, double& p99ms, double& maxMs,
                  long long& frames) {
  std::map<long long, long long> all;
  std::ifstream in(folder / "soak-frames.log");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string tag, pair;
    words >> tag;
    if (tag != wanted) continue;
    while (words >> pair) {
      const auto colon = pair.find(':');
      if (colon == std::string::npos) continue;
      all[std::atoll(pair.substr(0, colon).c_str())] += std::atoll(pair.substr(colon + 1).c_str());
    }
  }
  frames = 0;
  for (const auto& [b, n] : all) frames += n;
  p99ms = maxMs = 0;
  long long seen = 0;
  for (const auto& [b, n] : all) {
    seen += n;
    if (p99ms == 0 && seen * 100 >= frames * 99) p99ms = (b + 1) * 0.01;
    maxMs = (b + 1) * 0.01;
  }
}

std::filesystem::path MakeFolder(const CommandLine& cl) {
  if (!cl.dataDir.empty()) {
    std::filesystem::create_directories(cl.dataDir);
    return cl.dataDir;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "tiletray-soak-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in the temporary folder");
  return pattern;
}

}  // namespace

int RunSoak(const CommandLine& cl) {
  const SoakOptions& o = cl.soak;
  const uint64_t seed = cl.seed.value_or(static_cast<uint64_t>(std::random_device{}()));
  std::filesystem::path folder;
  try {
    folder = MakeFolder(cl);
  } catch (const std::exception& ex) {
    std::cerr << "tiletray: the soak's data folder cannot be made: " << ex.what() << "\n";
    return 2;
  }
  std::cout << "soak: " << o.levels << " levels, seed " << seed << ", player " << SoakOptions::PlayerName(o.player)
            << ", SDK " << (o.steady ? "steady" : "random") << ", data folder " << folder.string() << std::endl;

  std::mt19937_64 rng(seed ^ 0xd21e);
  std::uniform_real_distribution<double> chance(0, 1);
  SoakState state;
  state.calendarSeconds = kStartCalendar;
  long long restarts = 0, kills = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  const std::string log = (folder / "soak-game.log").string();
  // The real time a segment that was not killed ran, as a running mean. A kill's moment is
  // drawn over the life of such a segment, so that it falls inside one: a fixed window of
  // 2.5 s fell after most segments had ended (they take some 0.6 s), and only one segment
  // in sixteen was killed instead of one in three.
  double typicalSegment = 1.0;
  while (state.levels < o.levels) {
    // A segment: the game from start to quit on the soak's data folder.
    std::vector<std::string> args = {"/proc/self/exe", "--headless",    "--seed", std::to_string(seed),
                                     "--data-dir",     folder.string(), "--log",  "warn"};
    for (const std::string& f : o.Flags()) args.push_back(f);
    if (!cl.sdkConfig.empty()) args.insert(args.end(), {"--sdk-config", cl.sdkConfig});
    if (!cl.sdkJava.empty()) args.insert(args.end(), {"--sdk-java", cl.sdkJava});
    args.insert(args.end(), {"--soak-segment", state.Text()});
    const bool kill = !o.steady && chance(rng) < 0.35;
    const double killAfter = 0.02 + chance(rng) * 1.2 * typicalSegment;  // seconds of real time

    const pid_t child = ::fork();
    if (child < 0) {
      std::cerr << "soak: cannot start a segment\n";
      return 1;
    }
    if (child == 0) {
      const int out = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT, 0644);
      if (out >= 0) {
        ::dup2(out, 1);
        ::dup2(out, 2);
      }
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    int status = 0;
    bool killedIt = false;
    const auto started = std::chrono::steady_clock::now();
    for (;;) {
      const pid_t done = ::waitpid(child, &status, kill ? WNOHANG : 0);
      if (done == child) break;
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >= killAfter) {
        ::kill(child, SIGKILL);  // in the middle of whatever frame it is in
        killedIt = true;
        ::waitpid(child, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!killedIt)
      typicalSegment = 0.8 * typicalSegment +
                       0.2 * std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A segment that ended itself as a kill would (a test's lost save) counts as killed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == kSoakKilledItself) killedIt = true;
    const SoakState before = state;
    if (std::string last = LastLine(folder / "soak-progress.log", 'P'); !last.empty())
      SoakState::Parse(last.substr(2), state);
    const bool exitedNormally = WIFEXITED(status) && WEXITSTATUS(status) == kSoakSegmentDone;
    if (!killedIt && !exitedNormally) {
      if (WIFEXITED(status) && WEXITSTATUS(status) == kSoakBroken) {
        std::cerr << "soak: an invariant broke; " << LastLine(folder / "soak-break.txt", 's') << "\n";
      } else {
        std::cerr << "soak: the game crashed ("
                  << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                          : "exit " + std::to_string(WEXITSTATUS(status)))
                  << ") after step " << state.step << " (seed " << seed << ", segment " << before.segment
                  << "); its log is " << log << "\n";
      }
      return 1;
    }
    if (!killedIt && state.step == before.step) {
      std::cerr << "soak: segment " << before.segment << " ended without a step (seed " << seed << "); its log is "
                << log << "\n";
      return 1;
    }
    if (killedIt) ++kills;
    ++restarts;
    state.segment = before.segment + 1;
    state.killed = killedIt ? 1 : 0;
  }

  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  double p99 = 0, maxMs = 0, wholeP99 = 0, wholeMax = 0;
  long long frames = 0, drawn = 0;
  FrameFigures(folder, "F", p99, maxMs, frames);
  FrameFigures(folder, "W", wholeP99, wholeMax, drawn);
  const Tally lost = ReadLost(folder);
  long long entries = 0;
  {
    std::ifstream in(folder / "soak-ledger.log");
    std::string line;
    while (std::getline(in, line)) entries += !line.empty() && line[0] == 'E';
  }
  std::printf("soak done: %lld levels (%lld passed, %lld failed), %lld segments, %lld restarts, %lld kills\n",
              state.levels, state.passed, state.failed, state.segment, restarts - 1, kills);
  std::printf("  steps %lld, invariant checks %lld, ledger entries %lld, game time %.0f s, wall time %.1f s\n",
              state.step, state.step, entries, state.gameSeconds, wall);
  std::printf("  frame logic over %lld frames: p99 %.2f ms, max %.2f ms\n", frames, p99, maxMs);
  if (drawn > 0)
    std::printf("  drawn frames %lld (%s): input + logic + draw + present p99 %.2f ms, max %.2f ms\n", drawn,
                o.drawEvery == 1 ? "every frame"
                                 : ("every " + std::to_string(o.drawEvery) + "th and each panel's first three").c_str(),
                wholeP99, wholeMax);
  else
    std::printf("  no frame drawn (--soak-draw 0)\n");
  // A change the kill took back that was committed stops the run; these were in flight: made
  // in the frame the kill came in, or in the few ms before its saves reached the disk.
  std::printf(
      "  kills that lost changes in flight: %lld (%lld ledger entries); saves newer than their journal line: "
      "%lld\n",
      lost.lostEvents, lost.lostEntries, lost.newerSaves);
  for (const auto& [reason, n] : lost.lostByReason) std::printf("    lost %s: %lld\n", reason.c_str(), n);
  {
    // How far the player got into the money: what a run that never reaches these leaves untested.
    const SoakLedger ledger(folder);
    std::printf(
        "  %s install: accepted cash-outs %lld, coin redemptions %lld, cash bonuses %lld, ship coin ads %lld, "
        "offer wall credits %lld\n",
        SoakOrganic(o, seed) ? "organic" : "non-organic", ledger.Paid(BalanceReason::CashOutAccepted),
        ledger.Paid(BalanceReason::CoinRedemptionAccepted), ledger.Paid(BalanceReason::CashBonusAd),
        ledger.Paid(BalanceReason::SpaceShipCoinsAd), ledger.Paid(BalanceReason::OfferWallCredit));
  }
  {
    // soak-slow.log: segment step frame kind ms (its parts) action | what it opened or decoded.
    std::ifstream in(folder / "soak-slow.log");
    std::vector<std::pair<double, std::string>> slow;
    long long stalls = 0, undrawn = 0;
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string segment, step, frame, kind;
      double ms = 0;
      words >> segment >> step >> frame >> kind >> ms;
      stalls += kind == kSoakStall;
      undrawn += line.find("undrawn ") != std::string::npos;
      slow.emplace_back(ms, line);
    }
    std::stable_sort(slow.begin(), slow.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::printf(
        "  frames over %.1f ms (input + logic + draw + present): %zu, %lld of them undrawn (by their logic alone); "
        "the slowest (segment step frame kind ms action | what the frame opened or decoded):\n",
        kSoakFrameBudgetMs, slow.size(), undrawn);
    for (std::size_t i = 0; i < slow.size() && i < 10; ++i)
      std::printf("    %s\n", slow[i].second.substr(0, 240).c_str());
    std::printf("  frames whose logic took 100 ms or more: %lld\n", stalls);
  }
  std::printf("  data folder %s\n", folder.string().c_str());
  return 0;
}
