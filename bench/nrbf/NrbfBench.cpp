// Prints what a save of the player record costs: encoding and decoding in memory beside
// Mono's BinaryFormatter on the same record, and a save to disk with its flush, both on
// the calling thread and handed to the background writer (what a frame would stall).
//
//   bench_nrbf [--n N] [--rounds R] [--dir FOLDER]
//     N: our encodes and decodes per round (Mono does N/10); FOLDER: where the disk saves
//     go (default: a new folder under the working folder; /tmp may be RAM)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "data/SaveCodec.h"
#include "peer/PopulatedPlayer.h"
#include "platform/store/AsyncWriter.h"
#include "platform/store/Files.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double NsPerOp(Clock::duration d, int n) { return std::chrono::duration<double, std::nano>(d).count() / n; }
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Mono's figures from the peer's bench mode: write_ns, read_ns.
bool MonoFigures(int n, double& writeNs, double& readNs) {
  if (std::strlen(TT_PEER_EXE) == 0 || !fs::exists(TT_PEER_EXE)) return false;
  const std::string cmd = std::string(TT_MONO) + " '" + TT_PEER_EXE + "' bench " + std::to_string(n);
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return false;
  char line[256];
  bool w = false, r = false;
  while (std::fgets(line, sizeof line, p)) {
    if (std::sscanf(line, "write_ns %lf", &writeNs) == 1) w = true;
    if (std::sscanf(line, "read_ns %lf", &readNs) == 1) r = true;
  }
  return ::pclose(p) == 0 && w && r;
}

struct Stats {
  double median, p99, max;
};
Stats Of(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 99 / 100)], v.back()};
}

}  // namespace

int main(int argc, char** argv) {
  int n = 50000;
  int rounds = 9;
  fs::path dir;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--n") n = std::atoi(argv[i + 1]);
    if (std::string(argv[i]) == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
    if (std::string(argv[i]) == "--dir") dir = argv[i + 1];
  }
  const PlayerData record = PopulatedPlayer();
  const std::string_view lib = "nrbfpeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

  // In memory, beside Mono. Our run and Mono's take turns, round after round, so that a
  // machine busy with other work slows both alike; the ratios given are the medians of the
  // rounds' own ratios.
  std::vector<uint8_t> bytes = EncodePlayerData(record, lib);
  for (int i = 0; i < 2000; ++i) bytes = EncodePlayerData(record, lib);  // warm up
  std::size_t sink = 0;
  const int monoN = std::max(1000, n / 10);
  std::vector<double> ourWrite, ourRead, monoWrite, monoRead, writeRatio, readRatio, tripRatio;
  bool mono = true;
  for (int round = 0; round < rounds; ++round) {
    double mw = 0, mr = 0;
    if (mono && !MonoFigures(monoN, mw, mr)) mono = false;
    auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) sink += EncodePlayerData(record, lib).size();
    const double w = NsPerOp(Clock::now() - t0, n);
    t0 = Clock::now();
    for (int i = 0; i < n; ++i) sink += DecodePlayerData(bytes)->level;
    const double r = NsPerOp(Clock::now() - t0, n);
    ourWrite.push_back(w);
    ourRead.push_back(r);
    if (!mono) continue;
    monoWrite.push_back(mw);
    monoRead.push_back(mr);
    writeRatio.push_back(mw / w);
    readRatio.push_back(mr / r);
    tripRatio.push_back((mw + mr) / (w + r));
  }
  const double writeNs = Of(ourWrite).median, readNs = Of(ourRead).median;
  std::printf("player record, %zu bytes, %d rounds of %d\n", bytes.size(), rounds, n);
  std::printf("  ours: write %8.0f ns   read %8.0f ns   round trip %8.0f ns\n", writeNs, readNs, writeNs + readNs);

  if (mono) {
    const double mw = Of(monoWrite).median, mr = Of(monoRead).median;
    std::printf("  mono: write %8.0f ns   read %8.0f ns   round trip %8.0f ns  (BinaryFormatter, rounds of %d)\n", mw,
                mr, mw + mr, monoN);
    const double wr = Of(writeRatio).median, rr = Of(readRatio).median;
    std::printf(
        "  ratio mono/ours, median of the rounds: write %.1fx   read %.1fx   round trip %.1fx  "
        "(goal: at least 30x both ways) %s\n",
        wr, rr, Of(tripRatio).median, wr >= 30 && rr >= 30 ? "met" : "NOT met");
  } else {
    // The comparison with Mono is the point of this figure: no quiet run without it.
    const char* allow = std::getenv("TT_ALLOW_NO_MONO");
    if (!allow || std::string(allow) != "1") {
      std::fprintf(stderr,
                   "nrbf bench: the peer nrbfpeer.exe or mono is missing or failed "
                   "(scripts/deps.sh installs mono-devel; TT_ALLOW_NO_MONO=1 runs without it)\n");
      return 1;
    }
    std::printf("  mono: not measured (the peer nrbfpeer.exe or mono is missing; TT_ALLOW_NO_MONO=1)\n");
  }

  // On disk.
  bool made = false;
  if (dir.empty()) {
    std::string pattern = (fs::current_path() / "nrbf-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      return 1;
    }
    dir = pattern;
    made = true;
  }
  fs::create_directories(dir);
  const fs::path file = dir / "PlayerData.txt";
  const int saves = 60;
  std::vector<double> sync, handOver;
  for (int i = 0; i < saves; ++i) {
    const auto s = Clock::now();
    const auto b = EncodePlayerData(record, lib);
    if (!tt::store::WriteFileAtomic(file, b)) {
      std::fprintf(stderr, "save failed in %s\n", dir.c_str());
      return 1;
    }
    sync.push_back(Ms(Clock::now() - s));
  }
  double flushMs;
  {
    tt::store::AsyncWriter writer;
    for (int i = 0; i < saves; ++i) {
      const auto s = Clock::now();
      writer.Write(file, EncodePlayerData(record, lib));
      handOver.push_back(Ms(Clock::now() - s));
      writer.Flush();  // one save per "frame", each finished before the next
    }
    const auto s = Clock::now();
    writer.Write(file, EncodePlayerData(record, lib));
    writer.Flush();
    flushMs = Ms(Clock::now() - s);
  }
  const Stats a = Of(sync), b = Of(handOver);
  std::printf("save to disk in %s (%d saves)\n", dir.c_str(), saves);
  std::printf(
      "  on the calling thread (encode + write + fsync + rename + folder fsync): median %.3f ms, p99 %.3f ms, max %.3f ms\n",
      a.median, a.p99, a.max);
  std::printf("  handed to the background writer, what the frame stalls: median %.4f ms, p99 %.4f ms, max %.4f ms\n",
              b.median, b.p99, b.max);
  std::printf("  a Flush() at quitting after one save: %.3f ms\n", flushMs);
  std::printf("  (a 60 Hz frame has 16.7 ms)\n");
  if (made) fs::remove_all(dir);
  return sink == 42 ? 1 : 0;
}
