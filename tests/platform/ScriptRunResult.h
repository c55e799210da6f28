#pragma once
// Runs a QA script's text and returns the runner's exit code with the reason it printed
// for a failed line ("t.tts:LINE: TEXT", then the reason on the next line, indented by
// two), or everything it printed when no line failed.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/script/ScriptRunner.h"

inline std::pair<int, std::string> RunScriptText(tt::ScriptRunner& runner, const std::string& script) {
  testing::internal::CaptureStderr();
  const int code = runner.RunText(script, "t.tts");
  const std::string printed = testing::internal::GetCapturedStderr();
  const size_t from = printed.find("\n  ");
  if (from == std::string::npos) return {code, printed};
  return {code, printed.substr(from + 3, printed.find('\n', from + 3) - from - 3)};
}
