#pragma once
// The Java bridge: calls a static method of a named Java class with typed arguments and
// returns the Java boolean it answers (false for a method that answers nothing). One
// bridge is installed for the run: the in-process stand-in SDK by default, or a bridge to
// the publisher's real SDK where there is one.
#include <memory>
#include <string_view>

#include "sdk/JavaValue.h"

namespace QuorvaSDK {

class IJavaBridge {
 public:
  virtual ~IJavaBridge() = default;

  // Called on the main thread. Listener arguments are kept by the SDK for as long as it
  // needs them; their calls come back through the main-thread queue.
  virtual bool CallStatic(std::string_view javaClass, std::string_view method, JavaArgs args) = 0;

  // The frame's time, for a backend that plays its part on the game's clock (the
  // stand-in's answer delays and ads). Called at the start of every frame.
  virtual void Update(double /*frameSeconds*/) {}
};

class JavaBridge {
 public:
  JavaBridge() = delete;

  // Installs the bridge the game's SDK calls go through, replacing (and returning) the
  // previous one. Main thread, before the SDK is started.
  static std::unique_ptr<IJavaBridge> Install(std::unique_ptr<IJavaBridge> bridge);
  static IJavaBridge* Current();

  // The call through the installed bridge. With none installed the SDK is absent: the
  // call is logged once per method and answers false (no ad ready, nothing comes back).
  static bool CallStatic(std::string_view javaClass, std::string_view method, JavaArgs args);
};

// Every listener among `args` goes to the SDK for one request more (JavaProxy's one
// report per request). JavaBridge::CallStatic opens them for every call it hands to the
// installed backend, whichever it is; a test that calls a backend directly opens them
// itself.
void OpenRequests(const JavaArgs& args);

// The start of a frame, for the frame loop: the backend's clock moves on, then every
// listener call that arrived since the last frame runs, on this (the main) thread.
void BeginFrame(double frameSeconds);

// The game began quitting: from now on listener calls are dropped quietly.
void BeginQuit();

}  // namespace QuorvaSDK
