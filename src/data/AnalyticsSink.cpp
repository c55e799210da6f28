#include "data/AnalyticsSink.h"

#include <mutex>
#include <utility>

#include "platform/log/Log.h"

namespace {

// Notes are sent from the main thread; the lock keeps an install from another thread
// (a test's, or the SDK's start-up) from racing a note.
std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

AnalyticsSink& Sink() {
  static AnalyticsSink sink;
  return sink;
}

}  // namespace

AnalyticsSink InstallAnalyticsSink(AnalyticsSink sink) {
  std::lock_guard lock(SinkMutex());
  return std::exchange(Sink(), std::move(sink));
}

void SendAnalyticsNote(std::string_view name, std::string_view value) {
  AnalyticsSink sink;
  {
    std::lock_guard lock(SinkMutex());
    sink = Sink();
  }
  if (!sink) {
    tt::log::Debug("analytics note {} not sent: no SDK to send it to", name);
    return;
  }
  sink(name, value);
}
