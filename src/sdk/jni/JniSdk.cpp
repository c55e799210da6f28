/*
 * Lets the game call the SDK's static Java methods over JNI and keeps the Java side in step with
 * the frames. Start brings up the JVM, binds methods and listener interfaces, starts the double if
 * there is one, and only then routes listener calls here. A later call is looked up by name, has
 * its arguments checked against the bound parameters and runs in a local frame. Update moves the
 * double on and sweeps out collected listeners. The destructor closes the route before it releases
 * what listener calls use.
 */
#include "sdk/jni/JniSdk.h"

#include <set>
#include <utility>

#include "platform/log/Log.h"
#include "sdk/JavaNames.h"
#include "sdk/JavaProxy.h"
#include "sdk/jni/JniText.h"
#include "sdk/jni/JvmHost.h"

namespace QuorvaSDK {
namespace {

constexpr std::string_view controlClass = "com.tiletray.sdkdouble.DoubleControl";

// The SDK's static methods and their Java signatures, letter for letter.
struct MethodSpec {
  const char* name;
  const char* signature;
};
// Bind reads the parameters out of the signature, so a new entry needs no second table. It may use
// only int, double, boolean, long[], String and listener interfaces, and must return boolean or
// void; any other class would be bound as a listener. Find goes by name alone, so overloads cannot
// be told apart.
constexpr MethodSpec sdkMethods[] = {
    {"init", "(Ljava/lang/String;Lcom/quorva/sdk/QuorvaVexa$QuorvaVexaListener;)V"},
    {"Event", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {"CashOut", "(Ljava/lang/String;IIIDLcom/quorva/sdk/QuorvaVexa$QuorvaCashoutListener;)V"},
    {"GetGoldCashOut", "(Lcom/quorva/sdk/QuorvaVexa$OnGetGoldCashOutListener;)V"},
    {"ShowRewardVideoAd", "(Lcom/quorva/sdk/QuorvaVexa$OnRewardListener;)V"},
    {"ShowInterstitialAd", "(Lcom/quorva/sdk/QuorvaVexa$OnInterstitialListener;)V"},
    {"InterstitialIsReady", "()Z"},
    {"RewardAdIsReady", "()Z"},
    {"ShowOfferwall", "(ILcom/quorva/sdk/QuorvaVexa$OnOfferwallListener;)V"},
    {"GetOfferwall", "(ILcom/quorva/sdk/QuorvaVexa$OnGetOfferwallListener;)V"},
    {"Vibrator", "([J)V"},
};

std::string Dotted(std::string_view slashed) {
  std::string name(slashed);
  for (char& c : name)
    if (c == '/') c = '.';
  return name;
}

// A local frame for one call: every local reference made inside goes with it.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity) : env(env), pushed(env->PushLocalFrame(capacity) == JNI_OK) {
    if (!pushed) env->ExceptionClear();
  }
  ~LocalFrame() {
    if (pushed) env->PopLocalFrame(nullptr);
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  bool ok() const { return pushed; }

 private:
  JNIEnv* env;
  bool pushed;
};

// Takes the local reference over: it is gone afterwards, even if no global one could be made. Null
// passes through, so a failed lookup can be handed straight in.
jclass Global(JNIEnv* env, jclass local) {
  if (!local) return nullptr;
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

}  // namespace

// A failure after the object is made destroys it half built, so the destructor must cope with
// parts that are not there yet. A missing double is no failure, but one that refuses to start is.
std::unique_ptr<JniSdk> JniSdk::Start(const JavaSdkStart& start, std::string& error, SdkMainThreadQueue& queue) {
  JavaVM* vm = jni::StartJvm(start.classPath, error);
  if (!vm) return nullptr;
  std::unique_ptr<JniSdk> sdk(new JniSdk(vm, queue));
  JNIEnv* env = sdk->Env();
  if (!env) {
    error = "no JNIEnv for the main thread";
    return nullptr;
  }
  if (!sdk->Bind(env, error)) return nullptr;
  sdk->BindControl(env);
  if (sdk->HasDouble() && !sdk->StartDouble(env, start, error)) return nullptr;
  // Last, so that no Java thread reaches this table before binding and the double's start have
  // succeeded.
  jni::RouteCallsTo(sdk->listeners.get());
  return sdk;
}

JniSdk::JniSdk(JavaVM* vm, SdkMainThreadQueue& queue) : vm(vm), queue(queue) {}

JniSdk::~JniSdk() {
  // No listener call reaches the game from here on; those in progress finish first.
  jni::RouteCallsTo(nullptr);
  JNIEnv* env = Env();
  if (!env) return;
  if (control.stop) {
    env->CallStaticVoidMethod(control.type, control.stop);
    if (auto thrown = jni::TakeException(env); !thrown.empty()) tt::log::Warn("Java SDK double stop: {}", thrown);
  }
  // Needed here because the table's own destructor releases no Java references. The pointer is
  // null when Bind failed before making the table.
  if (listeners) listeners->Clear(env);
  for (jclass type : interfaces) env->DeleteGlobalRef(type);
  if (control.type) env->DeleteGlobalRef(control.type);
  if (sdkClass) env->DeleteGlobalRef(sdkClass);
  if (systemClass) env->DeleteGlobalRef(systemClass);
}

JNIEnv* JniSdk::Env() const { return jni::AttachedEnv(vm); }

// Only a missing SDK class or handler class fails the binding. A missing method or listener
// interface is logged and disables just the methods that need it.
bool JniSdk::Bind(JNIEnv* env, std::string& error) {
  sdkClass = Global(env, jni::FindAppClass(env, JavaNames::sdkClass));
  if (!sdkClass) {
    error = "the class path has no class " + std::string(JavaNames::sdkClass);
    return false;
  }
  jclass handler = jni::HandlerClass(env, error);
  if (!handler) return false;
  listeners = std::make_unique<jni::ListenerTable>(env, handler, queue);
  systemClass = Global(env, env->FindClass("java/lang/System"));
  systemGc = env->GetStaticMethodID(systemClass, "gc", "()V");
  for (const MethodSpec& spec : sdkMethods) {
    Method method{spec.name, spec.signature, {}, false, nullptr};
    const std::string_view sig = spec.signature;
    for (std::size_t i = 1; sig[i] != ')';) {
      switch (sig[i]) {
        case 'I': method.params.push_back({Kind::Int, {}}), ++i; break;
        case 'D': method.params.push_back({Kind::Double, {}}), ++i; break;
        case 'Z': method.params.push_back({Kind::Bool, {}}), ++i; break;
        case '[': method.params.push_back({Kind::LongArray, {}}), i += 2; break;  // [J only
        default: {
          const std::size_t end = sig.find(';', i);
          const std::string type(sig.substr(i + 1, end - i - 1));
          if (type == "java/lang/String") {
            method.params.push_back({Kind::Text, {}});
          } else {
            Param listener{Kind::Listener, Dotted(type)};
            listener.type = Global(env, jni::FindAppClass(env, listener.javaInterface));
            if (listener.type) {
              // The parameter and this list share one reference; the destructor deletes it through
              // the list only.
              interfaces.push_back(listener.type);
            } else {
              tt::log::Error("Java SDK: the class path has no interface {}; {} cannot be called",
                             listener.javaInterface, method.name);
            }
            method.params.push_back(std::move(listener));
          }
          i = end + 1;
        }
      }
    }
    method.answersBoolean = sig.back() == 'Z';
    method.id = env->GetStaticMethodID(sdkClass, spec.name, spec.signature);
    if (!method.id) {
      // The failed lookup left a NoSuchMethodError pending, which must not be there for the JNI
      // calls of the next round.
      env->ExceptionClear();
      tt::log::Error("Java SDK: {} has no static {}{}; the game's calls of it answer nothing", JavaNames::sdkClass,
                     spec.name, spec.signature);
    }
    // A null id marks a method as not callable. One whose listener interface is missing gets it
    // too, as no proxy could be made for that argument.
    for (const Param& p : method.params)
      if (p.kind == Kind::Listener && !p.type) method.id = nullptr;
    methods.push_back(std::move(method));
  }
  tt::log::Info("Java SDK: {} bound", JavaNames::sdkClass);
  return true;
}

void JniSdk::BindControl(JNIEnv* env) {
  jclass type = Global(env, jni::FindAppClass(env, controlClass));
  if (!type) return;  // the publisher's SDK: no double to steer
  Control c;
  c.type = type;
  c.start = env->GetStaticMethodID(type, "start", "([Ljava/lang/String;)Ljava/lang/String;");
  c.advance = env->GetStaticMethodID(type, "advance", "(D)V");
  c.scriptLine = env->GetStaticMethodID(type, "scriptLine", "(Ljava/lang/String;)Ljava/lang/String;");
  c.stop = env->GetStaticMethodID(type, "stop", "()V");
  if (env->ExceptionCheck() || !c.start || !c.advance || !c.scriptLine || !c.stop) {
    env->ExceptionClear();
    tt::log::Warn("Java SDK: {} lacks a method of the double's; not steered", controlClass);
    env->DeleteGlobalRef(type);
    return;
  }
  control = c;
}

// The settings go over as flag and value in turn, like a command line. Java answers null for
// accepted, or a text with the reason for refused; a throw counts as a failure too.
bool JniSdk::StartDouble(JNIEnv* env, const JavaSdkStart& start, std::string& error) {
  const StandInSettings& s = start.settings;
  char seconds[32];
  // Seventeen significant digits are enough to read back exactly the same double; the longest such
  // text has 24 characters and fits.
  std::snprintf(seconds, sizeof seconds, "%.17g", s.adSeconds);
  // A window has no screens of the double's: its ads and walls end by themselves.
  const std::vector<std::string> flags{"--sdk-organic",    s.organic ? "yes" : "no",
                                       "--sdk-ads",        s.adsReady ? "ready" : "none",
                                       "--sdk-reward",     s.rewardPays ? "yes" : "no",
                                       "--sdk-cashout",    s.cashoutAccepts ? "accept" : "refuse",
                                       "--sdk-options",    s.optionsFile.string(),
                                       "--sdk-ad-seconds", seconds,
                                       "--headless",       "yes",
                                       "--data-dir",       start.dataFolder.string(),
                                       "--seed",           std::to_string(start.seed)};
  // Room for one string per element and some to spare, 18 + 8 = 26 here; the strings are let go
  // together when the frame ends.
  LocalFrame frame(env, static_cast<jint>(flags.size()) + 8);
  jclass stringClass = env->FindClass("java/lang/String");
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(flags.size()), stringClass, nullptr);
  for (std::size_t i = 0; array && i < flags.size(); ++i)
    env->SetObjectArrayElement(array, static_cast<jsize>(i), jni::NewJavaString(env, flags[i]));
  auto refused =
      array ? static_cast<jstring>(env->CallStaticObjectMethod(control.type, control.start, array)) : nullptr;
  if (auto thrown = jni::TakeException(env); !thrown.empty()) {
    error = "the Java SDK double did not start: " + thrown;
    return false;
  }
  if (refused) {
    error = "the Java SDK double refused its settings: " + jni::FromJavaString(env, refused);
    return false;
  }
  return true;
}

const JniSdk::Method* JniSdk::Find(std::string_view name) const {
  for (const Method& m : methods)
    if (m.name == name) return &m;
  return nullptr;
}

// Pairs arguments and parameters by position without converting between kinds, so an int32_t for a
// double parameter is refused. References made before a failure stay in the caller's local frame,
// and a Java exception may be pending when it returns false.
bool JniSdk::Convert(JNIEnv* env, const Method& method, const JavaArgs& args, std::vector<jvalue>& out) {
  if (args.size() != method.params.size()) return false;
  out.resize(args.size());
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Param& p = method.params[i];
    const JavaValue& a = args[i];
    jvalue& v = out[i];
    switch (p.kind) {
      case Kind::Text: {
        const auto* text = std::get_if<std::string>(&a);
        if (!text) return false;
        v.l = jni::NewJavaString(env, *text);
        if (!v.l) return false;
        break;
      }
      case Kind::Int:
        if (!std::holds_alternative<int32_t>(a)) return false;
        v.i = std::get<int32_t>(a);
        break;
      case Kind::Double:
        if (!std::holds_alternative<double>(a)) return false;
        v.d = std::get<double>(a);
        break;
      case Kind::Bool:
        if (!std::holds_alternative<bool>(a)) return false;
        v.z = std::get<bool>(a) ? JNI_TRUE : JNI_FALSE;
        break;
      case Kind::LongArray: {
        const auto* longs = std::get_if<JavaLongArray>(&a);
        if (!longs) return false;
        jlongArray array = env->NewLongArray(static_cast<jsize>(longs->size()));
        if (!array) return false;
        static_assert(sizeof(jlong) == sizeof(int64_t));
        env->SetLongArrayRegion(array, 0, static_cast<jsize>(longs->size()),
                                reinterpret_cast<const jlong*>(longs->data()));
        v.l = array;
        break;
      }
      case Kind::Listener: {
        const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&a);
        if (!proxy) return false;
        if (!*proxy) {
          v.l = nullptr;  // the SDK is told "no listener", as the game asked
          break;
        }
        // JNI does not check argument types, so a wrong listener has to be caught here: its proxy
        // would implement the parameter's interface and pass on calls meant for another kind of
        // listener.
        if ((*proxy)->javaInterface != p.javaInterface) {
          tt::log::Warn("Java SDK: {} needs a {} listener, not a {}; call not made", method.name, p.javaInterface,
                        (*proxy)->javaInterface);
          return false;
        }
        v.l = listeners->ProxyFor(env, *proxy, p.type);
        if (!v.l) return false;
        break;
      }
    }
  }
  return true;
}

// False may be the SDK's own answer, a call that was not made or one that threw, and a void method
// gives false even when it worked. The result alone therefore says nothing about success.
bool JniSdk::CallStatic(std::string_view javaClass, std::string_view methodName, JavaArgs args) {
  if (javaClass != JavaNames::sdkClass) {
    tt::log::Warn("Java SDK: no class {} is bound; {} not called", javaClass, methodName);
    return false;
  }
  const Method* method = Find(methodName);
  if (!method || !method->id) {
    // Static, so each name is warned about once in the process, however often it is called.
    static std::set<std::string, std::less<>> reported;
    if (reported.emplace(methodName).second)
      tt::log::Warn("Java SDK: {}.{} cannot be called; it answers nothing", javaClass, methodName);
    return false;
  }
  JNIEnv* env = Env();
  if (!env) return false;
  // Each text, array or listener argument takes a local reference; CashOut with its 6 arguments
  // gets room for 14.
  LocalFrame frame(env, static_cast<jint>(args.size()) + 8);
  if (!frame.ok()) return false;
  std::vector<jvalue> values;
  if (!Convert(env, *method, args, values)) {
    if (auto thrown = jni::TakeException(env); !thrown.empty()) tt::log::Warn("Java SDK: {}", thrown);
    tt::log::Warn("Java SDK: {} called with arguments that are not its parameters; not called", methodName);
    return false;
  }
  bool answer = false;
  if (method->answersBoolean) {
    answer = env->CallStaticBooleanMethodA(sdkClass, method->id, values.data()) == JNI_TRUE;
  } else {
    env->CallStaticVoidMethodA(sdkClass, method->id, values.data());
  }
  // An answer that came with an exception is undefined, so it is thrown away.
  if (auto thrown = jni::TakeException(env); !thrown.empty()) {
    tt::log::Error("Java SDK: {} threw {}; the game goes on", methodName, thrown);
    return false;
  }
  return answer;
}

void JniSdk::Update(double frameSeconds) {
  JNIEnv* env = Env();
  if (!env) return;
  if (control.advance) {
    env->CallStaticVoidMethod(control.type, control.advance, static_cast<jdouble>(frameSeconds));
    if (auto thrown = jni::TakeException(env); !thrown.empty()) tt::log::Error("Java SDK double: {}", thrown);
  }
  // About once a second: the listeners the JVM has collected since. The game learns that
  // an SDK let go of a listener only then (a rewarded video that ended unpaid, say). With
  // the double, a collection is asked for first, so that a listener it dropped goes within
  // the second as the stand-in's does; the publisher's SDK leaves it to the JVM.
  if (++framesSinceSweep >= 60) {
    framesSinceSweep = 0;
    // With no listener in the table a collection could release nothing, so its cost is spared. It
    // is only a request; a proxy that outlives it goes in a later sweep.
    if (control.type && listeners->Size() > 0) {
      env->CallStaticVoidMethod(systemClass, systemGc);
      env->ExceptionClear();
    }
    listeners->Sweep(env);
  }
}

std::string JniSdk::DoubleScriptLine(std::string_view line) {
  if (!HasDouble()) return "sdk lines need the stand-in SDK or the Java double";
  JNIEnv* env = Env();
  if (!env) return "no JNIEnv";
  LocalFrame frame(env, 4);
  jstring text = jni::NewJavaString(env, line);
  auto refused =
      text ? static_cast<jstring>(env->CallStaticObjectMethod(control.type, control.scriptLine, text)) : nullptr;
  if (auto thrown = jni::TakeException(env); !thrown.empty()) return "the Java double threw " + thrown;
  return refused ? jni::FromJavaString(env, refused) : std::string();
}

// Compares classes, not names, and uses the reference Bind kept. Null for an interface that no
// bound method takes. There is no local frame here, so the proxy is a local reference left to the
// caller.
jobject JniSdk::ProxyFor(const std::shared_ptr<JavaProxy>& listener) {
  JNIEnv* env = Env();
  for (jclass type : interfaces) {
    jclass local = jni::FindAppClass(env, listener->javaInterface);
    const bool same = local && env->IsSameObject(local, type);
    if (local) env->DeleteLocalRef(local);
    if (same) return listeners->ProxyFor(env, listener, type);
  }
  return nullptr;
}

}  // namespace QuorvaSDK
