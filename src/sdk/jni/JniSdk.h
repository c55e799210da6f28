#pragma once
// The bridge backend that crosses JNI into a JVM: every SDK call is a call of a static
// method of the Java class com.quorva.sdk.QuorvaVexa, with the signatures of the
// publisher's SDK, its method ids looked up once at start. Listeners go as Java proxies of
// their interfaces (JniListeners.h), whose calls come back on the main-thread queue. A
// Java exception thrown by a method is caught at the call: one log line, the call answers
// false, the game goes on.
//
// When the class path holds the Java double of the SDK (tools/sdk-double), its control
// class is found too: the double then starts with the stand-in's flags, keeps the game's
// clock and takes the "sdk ..." script lines, so that one script plays the same on both
// backends. The publisher's SDK has no such class and none of this happens.
#include <jni.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/JavaBridge.h"
#include "sdk/SdkMainThreadQueue.h"
#include "sdk/jni/JniListeners.h"
#include "sdk/standin/StandInSettings.h"

namespace QuorvaSDK {

struct JavaSdkStart {
  std::string classPath;             // --sdk-java CLASSPATH
  StandInSettings settings;          // handed to the double as the stand-in's flags
  std::filesystem::path dataFolder;  // the double's journal goes there
  uint64_t seed = 0;                 // the double's answer delays
};

class JniSdk : public IJavaBridge {
 public:
  // Starts (or joins) the JVM and binds the SDK's class and listener interfaces; null with
  // `error` set when the JVM or the class cannot be had.
  static std::unique_ptr<JniSdk> Start(const JavaSdkStart& start, std::string& error,
                                       SdkMainThreadQueue& queue = SdkMainThreadQueue::Main());
  // Stops the listeners' calls (waiting for those in progress), stops the double and
  // lets go of every Java reference. The JVM itself is left running: see docs/sdk.md.
  ~JniSdk() override;

  bool CallStatic(std::string_view javaClass, std::string_view method, JavaArgs args) override;
  // The double's clock, and the listeners the JVM has collected are let go.
  void Update(double frameSeconds) override;

  bool HasDouble() const { return control.start != nullptr; }
  // A script line "sdk ..." for the double: "" when done, otherwise the reason it was not.
  std::string DoubleScriptLine(std::string_view line);

  // For the tests and the benchmark: the calling thread's JNIEnv (attached if needed),
  // the proxy of a listener (a new local reference) and the listener table.
  JNIEnv* Env() const;
  jobject ProxyFor(const std::shared_ptr<JavaProxy>& listener);
  jni::ListenerTable& Listeners() { return *listeners; }
  // The double's control class (a global reference), or null.
  jclass ControlClass() const { return control.type; }

 private:
  enum class Kind { Text, Int, Double, Bool, LongArray, Listener };
  struct Param {
    Kind kind;
    std::string javaInterface;  // of a listener, "com.quorva.sdk.QuorvaVexa$..."
    jclass type = nullptr;      // of a listener, global
  };
  struct Method {
    std::string name;
    std::string signature;
    std::vector<Param> params;
    bool answersBoolean = false;
    jmethodID id = nullptr;  // null when the class has no such method
  };
  struct Control {
    jclass type = nullptr;  // com.tiletray.sdkdouble.DoubleControl, global
    jmethodID start = nullptr;
    jmethodID advance = nullptr;
    jmethodID scriptLine = nullptr;
    jmethodID stop = nullptr;
  };

  JniSdk(JavaVM* vm, SdkMainThreadQueue& queue);
  bool Bind(JNIEnv* env, std::string& error);
  void BindControl(JNIEnv* env);
  bool StartDouble(JNIEnv* env, const JavaSdkStart& start, std::string& error);
  const Method* Find(std::string_view name) const;
  // The arguments as JNI values in `out`; false (logged) when they are not the method's.
  bool Convert(JNIEnv* env, const Method& method, const JavaArgs& args, std::vector<jvalue>& out);

  JavaVM* vm;
  SdkMainThreadQueue& queue;
  jclass sdkClass = nullptr;  // global
  std::vector<Method> methods;
  std::vector<jclass> interfaces;  // global, one per listener interface found
  Control control;
  jclass systemClass = nullptr;  // java.lang.System, global
  jmethodID systemGc = nullptr;
  std::unique_ptr<jni::ListenerTable> listeners;
  int framesSinceSweep = 0;
};

}  // namespace QuorvaSDK
