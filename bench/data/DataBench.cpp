// Prints figures; passes or fails nothing.
//
//   bench_data [iterations]
//
// 1. Each save point: the time it holds the calling (frame loop's) thread within a frame
//    of fixed work (the call, and on a shared core the writer's work landing in that
//    frame), and the time its flush to disk then takes on the background writer. A frame at 60 Hz has
//    16.7 ms; a save should hold it for well under 1 ms. Then the same for a frame's end
//    under frame saving (the frame's changes and marked saves handed over), and the frame
//    end's cost when nothing changed (every frame pays it).
// 2. Building the level-use table from the 135 shipped layouts against merely reading
//    their bytes: through the game's one reader (what the start does), and through a
//    JSON tree of each file first, for comparison.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/DataManager.h"
#include "data/LevelJson.h"
#include "data/LevelManager.h"
#include "data/SaveData.h"
#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"
#include "platform/store/DataFolder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Figures {
  double median = 0, p99 = 0, max = 0;
};

Figures Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  Figures f;
  f.median = v[v.size() / 2];
  f.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
  f.max = v.back();
  return f;
}

// One frame's own work: a fixed amount of computation, the same in every frame, so that a
// frame with a save takes longer than one without by what the save holds the thread for
// and by what the writer's threads take of the core while the frame is still running.
uint64_t frameWorkUnits = 0;
uint64_t FrameWork(uint64_t units) {
  uint64_t x = 0x9E3779B97F4A7C15ull;
  for (uint64_t i = 0; i < units; ++i) {
    x ^= x << 13, x ^= x >> 7, x ^= x << 17;
    asm volatile("" : "+r"(x));
  }
  return x;
}

// Units of work for a frame of about `ms` on this machine.
uint64_t CalibrateFrameWork(double ms) {
  uint64_t units = 1 << 16;
  for (;;) {
    const auto t0 = Clock::now();
    FrameWork(units);
    const double took = Ms(Clock::now() - t0);
    if (took > ms / 4) return static_cast<uint64_t>(static_cast<double>(units) * ms / took);
    units *= 2;
  }
}

// The save in a frame of fixed work, against the same frame without it (alternating); the
// writer's flush to disk afterwards, outside any frame (the frame's idle time, on one core).
// The hold is what the frame thread loses: the call, and the writer's work that lands in
// the same frame on a core the frame shares with it. Run under taskset -c N for one core.
void BenchSave(const char* name, const std::function<void()>& save, int iterations) {
  std::vector<double> call, hold, flush, bare;
  std::vector<double> framed;
  for (int i = 0; i < iterations; ++i) {
    auto t0 = Clock::now();
    FrameWork(frameWorkUnits);
    bare.push_back(Ms(Clock::now() - t0));
    t0 = Clock::now();
    save();
    const auto t1 = Clock::now();
    FrameWork(frameWorkUnits);
    const auto t2 = Clock::now();
    SaveData::Flush();
    const auto t3 = Clock::now();
    call.push_back(Ms(t1 - t0));
    framed.push_back(Ms(t2 - t0));
    flush.push_back(Ms(t3 - t2));
  }
  std::vector<double> sortedBare = bare;
  std::sort(sortedBare.begin(), sortedBare.end());
  const double base = sortedBare[sortedBare.size() / 2];
  for (double f : framed) hold.push_back(std::max(0.0, f - base));
  const Figures c = Summarise(call), h = Summarise(hold), f = Summarise(flush);
  std::printf(
      "%-26s frame thread %7.3f ms median %7.3f p99 %7.3f max (call alone %6.3f p99) | flush %7.3f ms median %7.3f p99 | %s\n",
      name, h.median, h.p99, h.max, c.p99, f.median, f.p99,
      h.p99 <= 1.0 ? "no stall (p99 <= 1 ms)" : "STALLS a frame by more than 1 ms");
}

// The plainest read of a whole file: its size, then one read into a buffer of that size.
std::string ReadAll(const std::filesystem::path& path) {
  std::string text;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    text.resize(done);
  }
  ::close(fd);
  return text;
}

// Layout k read as a JSON tree and then taken apart, the way the game read layouts before
// its reader built them in one pass.
std::optional<LevelData> TreeRead(int32_t k) {
  const auto path = tt::res::Find(LevelResourcePath(k), {LevelFileEnding});
  if (!path) return std::nullopt;
  const nlohmann::json j = nlohmann::json::parse(ReadAll(*path), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  JsonReadFaults faults;
  LevelData level = LevelDataFromJson(j, faults);
  BreakCoverCycles(level, "bench");
  return level;
}

}  // namespace

int main(int argc, char** argv) {
  const int iterations = argc > 1 ? std::max(5, std::atoi(argv[1])) : 200;
  tt::log::SetLevel(spdlog::level::warn);

  const auto folder = std::filesystem::temp_directory_path() / ("tiletray-data-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  tt::store::SetDataFolder(folder);

  // A player some weeks in: the default catalogues, a history of cash-outs, the table.
  DataManager& data = DataManager::Instance();
  data.GetAllTask();
  data.GetAllOnlineReward();
  data.GetAllSkinInfo();
  for (int i = 0; i < 20; ++i)
    data.allWithdrawalRecordInfo.Add(WithdrawalRecordInfo(i, "2024-03-05-18:07:42", "player@example.com", 200.0, 0));
  SaveData store;
  store.Awake();  // builds the use table (no file yet) and makes its slot text, as a start does
  LevelManager::Instance().dicLevel();

  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  const int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
  frameWorkUnits = CalibrateFrameWork(4.0);
  std::printf(
      "save points, %d saves each, data folder on %s; %d core%s (taskset -c N for one), "
      "each in a frame of 4 ms of work\n",
      iterations, folder.string().c_str(), cores, cores == 1 ? "" : "s");
  BenchSave("SavePlayerData", SaveData::SavePlayerData, iterations);
  BenchSave("SaveTaskData", SaveData::SaveTaskData, iterations);
  BenchSave("SaveOnlineRewardData", SaveData::SaveOnlineRewardData, iterations);
  BenchSave("SaveWithdrawalRecordData", SaveData::SaveWithdrawalRecordData, iterations);
  BenchSave("SaveSkinData", SaveData::SaveSkinData, iterations);
  BenchSave("SaveLevelUseData", SaveData::SaveLevelUseData, iterations);
  std::printf("frame ends (frame saving: BeginFrame, the change, EndFrame):\n");
  BenchSave(
      "coins paid",
      [&] {
        SaveData::BeginFrame();
        data.playerData.coin += 1;
        SaveData::EndFrame();
      },
      iterations);
  BenchSave(
      "coins paid, a task claimed",
      [&] {
        SaveData::BeginFrame();
        data.playerData.coin += 1;
        data.allTaskInfo[0].state = data.allTaskInfo[0].state == 2 ? 1 : 2;
        SaveData::EndFrame();
      },
      iterations);
  BenchSave(
      "every save point twice",
      [&] {
        SaveData::BeginFrame();
        data.playerData.coin += 1;
        for (int twice = 0; twice < 2; ++twice) {
          SaveData::SavePlayerData();
          SaveData::SaveTaskData();
          SaveData::SaveOnlineRewardData();
          SaveData::SaveWithdrawalRecordData();
          SaveData::SaveSkinData();
          SaveData::SaveLevelUseData();
        }
        SaveData::EndFrame();
      },
      iterations);
  {
    // The frame end of a frame that changed nothing, or only ticked the online timer.
    std::vector<double> idle;
    SaveData::BeginFrame();
    for (int i = 0; i < iterations * 50; ++i) {
      if (i % 60 == 0) ++data.playerData.curOnlineRewardTimer;
      const auto t0 = Clock::now();
      SaveData::EndFrame();
      idle.push_back(Ms(Clock::now() - t0) * 1000);
    }
    const Figures f = Summarise(idle);
    std::printf("%-26s frame thread %7.3f us median %7.3f p99 %7.3f max (%d frames; the online timer ticking)\n",
                "nothing to save", f.median, f.p99, f.max, iterations * 50);
    SaveData::EndFrameSaving();
  }
  {
    const auto t0 = Clock::now();
    const LevelUseTable loaded = store.LoadLevelUseData();
    std::printf("LevelUseData.txt is %ju bytes; loading it back (%zu layouts) takes %.3f ms\n",
                static_cast<std::uintmax_t>(std::filesystem::file_size(folder / "LevelUseData.txt")), loaded.size(),
                Ms(Clock::now() - t0));
  }

  // Building the table against reading the files' bytes, each the best of several runs.
  // Both sides find each file through the resource root and read all of it.
  std::size_t files = 0;
  const int runs = std::max(5, iterations / 10);
  std::vector<double> readMs, buildMs, buildTreeMs;
  std::size_t bytes = 0;
  for (int r = 0; r < runs; ++r) {
    auto t0 = Clock::now();
    bytes = 0;
    files = 0;
    for (int k = 1; k <= LayoutCount; ++k) {
      if (auto path = tt::res::Find(LevelResourcePath(k), {LevelFileEnding})) {
        bytes += ReadAll(*path).size();
        ++files;
      }
    }
    readMs.push_back(Ms(Clock::now() - t0));
    // Freeing the previous table is no part of building one.
    LevelManager::Instance().dicLevel().clear();
    t0 = Clock::now();
    LevelUseTable treeTable = BuildLevelUseTableFrom(TreeRead);
    buildTreeMs.push_back(Ms(Clock::now() - t0));
    treeTable.clear();
    t0 = Clock::now();
    LevelManager::Instance().BuildLevelUseTable();
    buildMs.push_back(Ms(Clock::now() - t0));
  }
  const double read = *std::min_element(readMs.begin(), readMs.end());
  const double build = *std::min_element(buildMs.begin(), buildMs.end());
  const double tree = *std::min_element(buildTreeMs.begin(), buildTreeMs.end());
  std::printf("use table from %zu layouts, %zu bytes (best of %d runs):\n", files, bytes, runs);
  std::printf("  reading the bytes                          %8.3f ms\n", read);
  std::printf("  building, a JSON tree of each file first   %8.3f ms  %6.2fx\n", tree, tree / read);
  std::printf("  building, the start's reader (LevelManager) %7.3f ms  %6.2fx (goal <= 2x) %s\n", build, build / read,
              build / read <= 2.0 ? "met" : "NOT met");

  std::filesystem::remove_all(folder);
  return 0;
}
