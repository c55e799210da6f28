// tiletray: a tile-matching game. Parses the command line, picks the window or the
// headless backend, builds the first scene and runs the frame loop (or a QA script).
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include <SDL.h>
#include <malloc.h>

#include "app/CommandLine.h"
#include "app/GameRun.h"
#include "app/SessionStart.h"
#include "app/Soak.h"
#include "app/SoakSegment.h"
#include "data/SaveCli.h"
#include "frame/UIManager.h"
#include "platform/core/Calendar.h"
#include "platform/core/Random.h"
#include "platform/log/FrameLog.h"
#include "platform/log/Log.h"
#include "platform/res/DecodeAhead.h"
#include "platform/script/SessionRecorder.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"
#include "sdk/SdkSettings.h"
#include "sdk/jni/JavaSdkBackend.h"

namespace {

spdlog::level::level_enum LevelOf(const std::string& s) {
  if (s == "debug") return spdlog::level::debug;
  if (s == "warn") return spdlog::level::warn;
  if (s == "error") return spdlog::level::err;
  return spdlog::level::info;
}

}  // namespace

int main(int argc, char** argv) {
  // One malloc arena for every thread. Each thread's own arena keeps the pages of what it
  // freed: the picture decoder's (a picture decoded at full size, then reduced for a small
  // window) and the GL driver's threads held some 10 MB between them that the frame thread
  // could not use. The threads besides the frame's allocate seldom.
  mallopt(M_ARENA_MAX, 1);
  if (argc >= 2 && std::string(argv[1]) == "save") return RunSaveCommand(argc - 1, argv + 1);

  CommandLine cl;
  if (auto error = ParseCommandLine(argc, argv, cl)) {
    std::cerr << "tiletray: " << *error << "\n";
    return 2;
  }
  if (cl.help) {
    std::cout << HelpText();
    return 0;
  }
  tt::log::SetLevel(LevelOf(cl.logLevel));
  if (cl.soak.levels > 0 && cl.soak.segment.empty()) return RunSoak(cl);  // the driver: no game of its own
  if (!cl.dataDir.empty()) tt::store::SetDataFolder(cl.dataDir);
  std::filesystem::path dataFolder;
  try {
    dataFolder = tt::store::DataFolder();
  } catch (const std::exception& ex) {
    std::cerr << "tiletray: the data folder cannot be used: " << ex.what() << "\n";
    return 2;
  }
  // Saves killed before their rename leave their temporary files; none is in use yet.
  const tt::store::Sweep sweep = tt::store::RemoveStaleTemporaries(dataFolder);
  if (sweep.removed > 0)
    tt::log::Info("removed {} temporary files of interrupted saves from {}", sweep.removed, dataFolder.string());
  for (const std::string& message : sweep.messages) tt::log::Warn("{}", message);
  if (cl.seed) tt::Random::SeedGlobal(*cl.seed);
  if (cl.soak.levels > 0) return RunSoakSegment(cl, cl.soak, cl.seed.value_or(0), dataFolder);
  // A recorded session's script starts as the recording did: its start line is read now,
  // before the random source is first used and the save is loaded.
  std::optional<SessionStart> start;
  if (!cl.script.empty()) {
    std::string error;
    if (!ReadSessionStart(cl.script, start, error)) {
      std::cerr << error << "\n";
      return 1;  // as a failed line
    }
  }
  if (start && start->seed) {
    if (cl.seed && *cl.seed != *start->seed)
      tt::log::Warn("the script's start line seeds {}, not --seed {}", *start->seed, *cl.seed);
    tt::Random::SeedGlobal(*start->seed);
  }
  if (start && start->now) tt::Calendar::Set(*start->now);
  // A recording names its seed and start time; its calendar then runs on game time, as
  // the replay's does.
  uint64_t recordSeed = 0;
  tt::DateTime recordStart;
  if (!cl.record.empty()) {
    recordSeed = cl.seed ? *cl.seed : std::random_device{}();
    tt::Random::SeedGlobal(recordSeed);
    recordStart = tt::Calendar::Now();
    tt::Calendar::Set(recordStart);
  }

  // The publisher SDK: on the desktop the stand-in answers in its place.
  QuorvaSDK::SdkSettings sdkSettings;
  if (!cl.sdkConfig.empty()) sdkSettings.configFile = cl.sdkConfig;
  for (const auto& [flag, value] : cl.sdkFlags) {
    std::string error;
    if (!sdkSettings.ParseFlag(flag, value, error)) {
      std::cerr << "tiletray: " << error << "\n";
      return 2;
    }
  }
  if (start)
    for (const auto& [flag, value] : start->sdkFlags) {
      std::string error;
      sdkSettings.ParseFlag(flag, value, error);  // checked when the start line was read
    }
  // Or the SDK's Java class in a JVM: started now, so that a missing JVM or class ends the
  // run before any window opens.
  sdkSettings.javaClassPath = cl.sdkJava;
  if (!cl.sdkJava.empty()) {
    std::string error;
    if (!QuorvaSDK::InstallJavaSdk(sdkSettings, cl.sdkJava, dataFolder, error)) {
      std::cerr << "tiletray: --sdk-java " << cl.sdkJava << ": " << error << "\n";
      return 2;
    }
  }

  std::unique_ptr<tt::Renderer> renderer;
  if (cl.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    renderer = tt::Renderer::CreateHeadless(cl.windowW, cl.windowH);
  } else {
    std::string error;
    renderer = tt::Renderer::CreateWindowed(cl.windowW, cl.windowH, error);
    if (!renderer) {
      std::cerr << "tiletray: no display to open a window on (" << error << ").\n"
                << "Run it headless instead, e.g.: tiletray --headless --script tests/scripts/settings.tts\n";
      return 3;
    }
  }

  // Where frames are drawn one after another, pictures are decoded ahead of their first
  // display on a worker thread (a window at its own size, headless at full size).
  tt::res::DecodeAhead::Instance().SetEnabled(!cl.headless || cl.drawAll);
  // Stopped once the run is gone, before the process's own ending.
  struct StopDecodingAhead {
    ~StopDecodingAhead() { tt::res::DecodeAhead::Instance().SetEnabled(false); }
  } stopDecodingAhead;
  // The loading screen's pictures first, while the game loads what it needs to start.
  tt::res::DecodeAhead::Instance().WantTemplate("Prefabs/UI/UILoading");

  // Who ends the stand-in's ads and walls: a script has nobody to close them unless it
  // replays a window session, whose taps close them; a recorded window has the player.
  std::optional<bool> sdkScreensEndThemselves;
  if (!cl.script.empty()) sdkScreensEndThemselves = start ? start->sdkScreensEndThemselves.value_or(true) : true;
  if (!cl.record.empty()) sdkScreensEndThemselves = false;
  // Declared before the run, so it outlives the loop that writes to it.
  std::unique_ptr<tt::FrameLog> frameLog;
  if (!cl.frameLog.empty()) {
    std::string error;
    frameLog = tt::FrameLog::Open(cl.frameLog, error);
    if (!frameLog) {
      std::cerr << "tiletray: " << error << "\n";
      return 2;
    }
  }
  GameRun run(sdkSettings, dataFolder, std::move(renderer), cl.headless, sdkScreensEndThemselves);
  if (frameLog) run.loop().SetFrameLog(frameLog.get());
  // The loading screen's pictures become textures now, before its first frame rather than
  // in it: they are needed then either way, so the start takes as long, and the first frame
  // (noted in the frame log as frame 0) draws in its sixtieth of a second like the rest.
  if (tt::res::DecodeAhead::Instance().enabled())
    for (const std::string& picture : tt::res::TemplatePictures("Prefabs/UI/UILoading"))
      run.loop().renderer().GetSprite(picture);
  if (cl.drawAll) run.loop().DrawEveryStep(true);
  if (cl.noEffects)
    if (UIManager* manager = UIManager::TryInstance()) manager->TurnEffectsOffForRun();
  int code = 0;
  if (!cl.script.empty()) {
    // In a window every step is drawn, so the script plays as a player would see it.
    if (!cl.headless) run.loop().ShowEveryStep(true);
    code = run.RunScript(cl.script);
    run.Quit();
  } else if (!cl.record.empty()) {
    std::string error;
    const std::string header =
        "# A window session recorded by tiletray --record; replay it with\n"
        "# tiletray --headless --script FILE (or without --headless, in a window).\n" +
        StartLineOf(recordSeed, recordStart, sdkSettings.standIn);
    auto recorder = run.StartRecording(cl.record, header, error);
    if (!recorder) {
      std::cerr << "tiletray: " << error << "\n";
      return 2;
    }
    code = run.loop().RunWindow();
  } else if (cl.exitAfterFirstFrame) {
    run.loop().StepFixed(true);  // start-up measurement: build, run and draw one frame
  } else if (cl.headless) {
    // Headless without a script: run the first second, useful as a smoke test.
    for (int i = 0; i < 60; ++i) run.loop().StepFixed();
    run.Quit();
  } else {
    code = run.loop().RunWindow();
  }
  return code;
}
