#include "platform/log/Log.h"

#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tt::log {
namespace {

std::mutex captureMutex;
std::function<void(spdlog::level::level_enum, std::string_view)> captureFn;

class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::lock_guard lock(captureMutex);
    if (captureFn) captureFn(msg.level, std::string_view(msg.payload.data(), msg.payload.size()));
  }
  void flush_() override {}
};

std::shared_ptr<spdlog::logger> MakeLogger() {
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  console->set_pattern("%H:%M:%S.%e %^%L%$ %v");
  auto capture = std::make_shared<CaptureSink>();
  auto logger = std::make_shared<spdlog::logger>("tiletray", spdlog::sinks_init_list{console, capture});
  logger->set_level(spdlog::level::info);
  return logger;
}

}  // namespace

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = MakeLogger();
  return *logger;
}

void SetCapture(std::function<void(std::string_view)> capture) {
  if (!capture) return SetCaptureWithLevel(nullptr);
  SetCaptureWithLevel([capture = std::move(capture)](spdlog::level::level_enum, std::string_view line) { capture(line); });
}

void SetCaptureWithLevel(std::function<void(spdlog::level::level_enum, std::string_view)> capture) {
  std::lock_guard lock(captureMutex);
  captureFn = std::move(capture);
}

void SetLevel(spdlog::level::level_enum level) { Logger().set_level(level); }

}  // namespace tt::log
