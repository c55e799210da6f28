// Process start to the first drawn frame: `tiletray --headless --exit-after-first-frame`
// on a fresh data folder beside a bare SDL2 program that loads the title backdrop and the
// game's font and draws one frame (startup_bare). The two are run in turns, round after
// round, so that a machine busy with other work slows both alike; the ratio given is the
// median of the rounds' own ratios. Prints figures; passes or fails nothing.
//
//   bench_startup [--runs N] [--game BINARY]...   several --game: each is timed in every
//                                                 round (an older build beside this one)
//   bench_startup --sdk-java build/tiletray-sdk-double.jar   each game also on the JNI
//                                                 backend: what starting the JVM costs
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/res/ResourceRoot.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// Wall time of one run of the program to its exit, in ms; < 0 when it failed.
double TimeRun(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  const auto t0 = Clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// A game to time: its binary and the flags it starts with (--sdk-java JAR, say).
struct Game {
  std::string binary;
  std::vector<std::string> flags;
  std::string Name() const {
    std::string name = binary;
    for (const auto& f : flags) name += " " + (f.size() > 24 ? "..." + f.substr(f.size() - 21) : f);
    return name;
  }
};

double TimeGame(const Game& game) {
  std::string dataDir = (std::filesystem::temp_directory_path() / "tiletray-start-XXXXXX").string();
  if (!mkdtemp(dataDir.data())) return -1;
  std::vector<std::string> args{game.binary, "--headless", "--exit-after-first-frame", "--data-dir", dataDir,
                                "--log",     "error"};
  args.insert(args.end(), game.flags.begin(), game.flags.end());
  const double ms = TimeRun(args);
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 21;
  std::vector<Game> games;
  std::string sdkJava;  // --sdk-java JAR: each game is timed on the JNI backend as well
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--runs")
      runs = std::max(1, std::atoi(argv[i + 1]));
    else if (flag == "--game")
      games.push_back({argv[i + 1], {}});
    else if (flag == "--sdk-java")
      sdkJava = argv[i + 1];
  }
  if (games.empty()) games.push_back({std::string(TT_BINARY_DIR) + "/tiletray", {}});
  if (!sdkJava.empty()) {
    const std::size_t plain = games.size();
    for (std::size_t g = 0; g < plain; ++g) games.push_back({games[g].binary, {"--sdk-java", sdkJava}});
  }
  const auto png = tt::res::Find("Image/UI/bg_menu", {".png"});
  const auto font = tt::res::Find("Fonts/UI-Bold", {".otf"});
  if (!png || !font) {
    std::fprintf(stderr, "startup bench: the backdrop or the font is missing under %s\n", tt::res::Root().c_str());
    return 1;
  }
  const std::vector<std::string> bare = {TT_BARE_EXE, png->string(), font->string()};

  TimeRun(bare);  // the first run of each pays for the page cache
  for (const Game& game : games) TimeGame(game);
  std::vector<double> bareMs;
  std::vector<std::vector<double>> gameMs(games.size()), ratios(games.size());
  for (int r = 0; r < runs; ++r) {
    const double b = TimeRun(bare);
    if (b < 0) {
      std::fprintf(stderr, "startup bench: %s failed\n", TT_BARE_EXE);
      return 1;
    }
    bareMs.push_back(b);
    for (std::size_t g = 0; g < games.size(); ++g) {
      const double t = TimeGame(games[g]);
      if (t < 0) {
        std::fprintf(stderr, "startup bench: %s failed\n", games[g].Name().c_str());
        return 1;
      }
      gameMs[g].push_back(t);
      ratios[g].push_back(t / b);
    }
  }
  std::printf(
      "process start to first drawn frame, headless 540x960, %d interleaved rounds (medians; ratios min /"
      " median / max of the rounds')\n",
      runs);
  std::printf("  bare SDL2 (one PNG, one font, one frame)  %7.1f ms\n", Median(bareMs));
  for (std::size_t g = 0; g < games.size(); ++g) {
    const double ratio = Median(ratios[g]);
    std::printf("  %-40s %7.1f ms  %.2fx / %.2fx / %.2fx the bare program (goal <= 1.5x) %s\n", games[g].Name().c_str(),
                Median(gameMs[g]), *std::min_element(ratios[g].begin(), ratios[g].end()), ratio,
                *std::max_element(ratios[g].begin(), ratios[g].end()), ratio <= 1.5 ? "met" : "NOT met");
  }
  return 0;
}
