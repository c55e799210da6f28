#pragma once
// One segment of a soak: a run of the game from start to quit (or to the driver's kill) on
// the soak's data folder, played by the soak's player, with the invariants checked after
// every step. The driver (Soak.h) starts each segment as a process of its own.
#include <filesystem>
#include <string>

#include "app/SoakOptions.h"

struct CommandLine;

// Where the run stands when a segment starts, and where the segment leaves it; written
// after every step as one "P ..." line of soak-progress.log, and passed to the next
// segment as the text of --soak-segment.
struct SoakState {
  long long segment = 0, step = 0, levels = 0, passed = 0, failed = 0;
  long long lastLevelStep = 0;    // the step the last level ended at
  long long calendarSeconds = 0;  // the calendar at the last step, seconds since 1970
  double gameSeconds = 0;
  int killed = 0;  // the previous segment was killed
  std::string Text() const;
  static bool Parse(const std::string& text, SoakState& out);
};

// Exit codes of a segment process.
inline constexpr int kSoakSegmentDone = 0;
inline constexpr int kSoakBroken = 10;
inline constexpr int kSoakKilledItself = 11;  // --soak-lose: it ended as a kill would

// soak-slow.log's kinds of slow frame: a frame a window would drop (input, logic, drawing
// and presenting over a sixtieth of a second), and one whose logic alone took 100 ms or
// more (a stall, dropped too).
inline constexpr double kSoakFrameBudgetMs = 1000.0 / 60;
inline constexpr const char* kSoakDropped = "dropped";
inline constexpr const char* kSoakStall = "stall";

// The install kind of a run: the options' when given, else drawn from the seed, the same
// for every segment.
bool SoakOrganic(const SoakOptions& options, uint64_t seed);

int RunSoakSegment(const CommandLine& cl, const SoakOptions& options, uint64_t seed,
                   const std::filesystem::path& dataFolder);
