#pragma once
// What the fuzz targets share: a quiet log, and a fault that stops the run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <spdlog/sinks/stdout_color_sinks.h>

#include "platform/log/Log.h"

namespace fuzz {

// Every log line is still formatted (its arguments come from the input) and still reaches
// the capture of tt::log::SetCapture, but not the console: a reader logs on most hostile
// inputs, and writing that out would cost more than the reading. TT_FUZZ_LOG=1 keeps the
// console, for looking at one input.
inline void QuietLog() {
  tt::log::SetLevel(spdlog::level::trace);
  if (const char* keep = std::getenv("TT_FUZZ_LOG"); keep && *keep == '1') return;
  std::erase_if(tt::log::Logger().sinks(), [](const spdlog::sink_ptr& sink) {
    return std::dynamic_pointer_cast<spdlog::sinks::ansicolor_sink<spdlog::details::console_mutex>>(sink) != nullptr;
  });
}

// A broken promise of a reader: names it on stderr and stops, which libFuzzer reports as
// a crash and keeps the input.
[[noreturn]] inline void Fault(std::string_view what) {
  std::fprintf(stderr, "fuzz fault: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  __builtin_trap();
}

inline void Check(bool holds, std::string_view what) {
  if (!holds) Fault(what);
}

}  // namespace fuzz
