#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/SoakOptions.h"

struct CommandLine {
  bool help = false;
  bool headless = false;
  bool exitAfterFirstFrame = false;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string script;
  std::string record;      // --record FILE: the window session's script
  std::string frameLog;    // --frame-log FILE: one CSV line a frame
  bool drawAll = false;    // --draw-all: a headless run draws every step
  bool noEffects = false;  // --no-effects: no bursts, showers or confetti (less motion)
  int windowW = 540, windowH = 960;
  bool windowGiven = false;
  // --sdk-* flags, passed on to the stand-in SDK as they were given.
  std::vector<std::pair<std::string, std::string>> sdkFlags;
  std::string sdkConfig;
  std::string sdkJava;  // --sdk-java CLASSPATH
  std::string logLevel = "info";
  SoakOptions soak;  // --soak LEVELS and the --soak-* flags
};

// Parses argv; returns an error text for a bad command line.
std::optional<std::string> ParseCommandLine(int argc, char** argv, CommandLine& out);
std::string HelpText();
