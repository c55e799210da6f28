/*
 * Holds the installed bridge and routes SDK calls and frames through it. CallStatic opens a
 * request on each listener it passes on, and BeginFrame later drains the queue where the answers
 * wait. Without a bridge, a call does nothing but warn and return false.
 */
#include "sdk/JavaBridge.h"

#include <set>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaProxy.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK {
namespace {

// Main thread only, like every SDK call of the game.
std::unique_ptr<IJavaBridge>& Installed() {
  static std::unique_ptr<IJavaBridge> bridge;
  return bridge;
}

}  // namespace

std::unique_ptr<IJavaBridge> JavaBridge::Install(std::unique_ptr<IJavaBridge> bridge) {
  return std::exchange(Installed(), std::move(bridge));
}

IJavaBridge* JavaBridge::Current() { return Installed().get(); }

void OpenRequests(const JavaArgs& args) {
  // A null listener is skipped; one passed twice in a call gets two requests.
  for (const JavaValue& arg : args)
    if (const auto* listener = std::get_if<std::shared_ptr<JavaProxy>>(&arg); listener && *listener)
      (*listener)->OpenRequest();
}

bool JavaBridge::CallStatic(std::string_view javaClass, std::string_view method, JavaArgs args) {
  if (IJavaBridge* bridge = Current()) {
    // Opened before the backend has the listener, so that no answer can come first.
    OpenRequests(args);
    return bridge->CallStatic(javaClass, method, std::move(args));
  }
  // Keyed by method name alone, so the same method of a second class is not logged again.
  static std::set<std::string, std::less<>> reported;
  if (reported.find(method) == reported.end()) {
    reported.emplace(method);
    tt::log::Warn("no SDK installed: {}.{} not called", javaClass, method);
  }
  return false;
}

void BeginFrame(double frameSeconds) {
  // Updating before draining lets an answer queued during Update run in this same frame.
  if (IJavaBridge* bridge = JavaBridge::Current()) bridge->Update(frameSeconds);
  SdkMainThreadQueue::Main().Drain();
}

void BeginQuit() { SdkMainThreadQueue::Main().BeginQuit(); }

}  // namespace QuorvaSDK
