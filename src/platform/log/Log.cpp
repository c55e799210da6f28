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

// The length of the well-formed UTF-8 character of two to four bytes at the front of
// text, or 0 when its first byte starts none (a stray continuation byte, a lead byte
// that is never used, a sequence cut short, an overlong form, a surrogate, a code point
// past U+10FFFF).
size_t WellFormedLength(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

// How many bytes at the front of text are written as they are: a printable ASCII
// character, or a well-formed UTF-8 character other than a C1 control (C2 80 to C2 9F);
// 0 for a byte that is escaped.
size_t KeptLength(std::string_view text) {
  const auto c = static_cast<unsigned char>(text[0]);
  if (c < 0x80) return c >= 0x20 && c != 0x7F ? 1 : 0;
  const size_t length = WellFormedLength(text);
  if (length == 2 && c == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F) return 0;
  return length;
}

void AppendHex(std::string& out, unsigned char c) {
  static constexpr char digits[] = "0123456789ABCDEF";
  out += "\\x";
  out += digits[c >> 4];
  out += digits[c & 0xF];
}

// Every sink is given the message already escaped, the console as much as the capture.
class EscapingLogger final : public spdlog::logger {
 public:
  using spdlog::logger::logger;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::string scratch;
    const std::string_view payload(msg.payload.data(), msg.payload.size());
    const std::string_view escaped = EscapeLine(payload, scratch);
    if (escaped.data() == payload.data()) return spdlog::logger::sink_it_(msg);
    spdlog::details::log_msg copy = msg;
    copy.payload = spdlog::string_view_t(escaped.data(), escaped.size());
    spdlog::logger::sink_it_(copy);
  }
};

std::shared_ptr<spdlog::logger> MakeLogger() {
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  console->set_pattern("%H:%M:%S.%e %^%L%$ %v");
  auto capture = std::make_shared<CaptureSink>();
  auto logger = std::make_shared<EscapingLogger>("tiletray", spdlog::sinks_init_list{console, capture});
  logger->set_level(spdlog::level::info);
  return logger;
}

}  // namespace

std::string_view EscapeLine(std::string_view message, std::string& scratch) {
  // Most lines have nothing to escape and are passed on without a copy.
  size_t i = 0;
  while (i < message.size()) {
    const size_t kept = KeptLength(message.substr(i));
    if (kept == 0) break;
    i += kept;
  }
  if (i == message.size()) return message;
  scratch.assign(message.substr(0, i));
  while (i < message.size()) {
    if (const size_t kept = KeptLength(message.substr(i)); kept > 0) {
      scratch.append(message.substr(i, kept));
      i += kept;
      continue;
    }
    const auto c = static_cast<unsigned char>(message[i]);
    if (c == '\n')
      scratch += "\\n";
    else if (c == '\r')
      scratch += "\\r";
    else if (c == '\t')
      scratch += "\\t";
    else
      AppendHex(scratch, c);
    ++i;
  }
  return scratch;
}

std::string EscapeLine(std::string_view message) {
  std::string scratch;
  return std::string(EscapeLine(message, scratch));
}

spdlog::logger& Logger() {
  static std::shared_ptr<spdlog::logger> logger = MakeLogger();
  return *logger;
}

void SetCapture(std::function<void(std::string_view)> capture) {
  if (!capture) return SetCaptureWithLevel(nullptr);
  SetCaptureWithLevel(
      [capture = std::move(capture)](spdlog::level::level_enum, std::string_view line) { capture(line); });
}

void SetCaptureWithLevel(std::function<void(spdlog::level::level_enum, std::string_view)> capture) {
  std::lock_guard lock(captureMutex);
  captureFn = std::move(capture);
}

void SetLevel(spdlog::level::level_enum level) { Logger().set_level(level); }

}  // namespace tt::log
