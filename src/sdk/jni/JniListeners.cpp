#include "sdk/jni/JniListeners.h"

#include <condition_variable>
#include <exception>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "sdk/jni/JniText.h"

namespace QuorvaSDK::jni {
namespace {

// The classes of the values a listener call carries, looked up once on the main thread:
// a Java thread of the SDK cannot be relied on to find them.
struct ValueClasses {
  jclass string = nullptr;
  jclass boolean = nullptr;
  jclass integer = nullptr;
  jclass throwable = nullptr;
  jclass classClass = nullptr;
  jmethodID booleanValue = nullptr;
  jmethodID intValue = nullptr;
  jmethodID getMessage = nullptr;
  jmethodID getClass = nullptr;
  jmethodID getName = nullptr;
};

// Never destroyed, like everything the handler reaches: the SDK's threads may call it
// while the process ends.
ValueClasses& Classes() {
  static auto* classes = new ValueClasses();
  return *classes;
}

void LoadClasses(JNIEnv* env) {
  ValueClasses& c = Classes();
  if (c.string) return;
  auto global = [&](const char* name) {
    jclass local = env->FindClass(name);
    auto g = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return g;
  };
  c.string = global("java/lang/String");
  c.boolean = global("java/lang/Boolean");
  c.integer = global("java/lang/Integer");
  c.throwable = global("java/lang/Throwable");
  c.classClass = global("java/lang/Class");
  c.booleanValue = env->GetMethodID(c.boolean, "booleanValue", "()Z");
  c.intValue = env->GetMethodID(c.integer, "intValue", "()I");
  c.getMessage = env->GetMethodID(c.throwable, "getMessage", "()Ljava/lang/String;");
  c.getClass = env->GetMethodID(env->FindClass("java/lang/Object"), "getClass", "()Ljava/lang/Class;");
  c.getName = env->GetMethodID(c.classClass, "getName", "()Ljava/lang/String;");
}

// Where the handler's calls go: the table, and how many calls are in it now.
struct Route {
  std::mutex mutex;
  std::condition_variable idle;
  ListenerTable* table = nullptr;
  int inFlight = 0;
};

Route& TheRoute() {
  static auto* route = new Route();
  return *route;
}

// One call in progress, for as long as it lives.
class Pass {
 public:
  Pass() {
    Route& route = TheRoute();
    std::lock_guard lock(route.mutex);
    table = route.table;
    if (table) ++route.inFlight;
  }
  ~Pass() {
    if (!table) return;
    Route& route = TheRoute();
    std::lock_guard lock(route.mutex);
    if (--route.inFlight == 0) route.idle.notify_all();
  }
  Pass(const Pass&) = delete;
  Pass& operator=(const Pass&) = delete;
  ListenerTable* table = nullptr;
};

std::string ClassName(JNIEnv* env, jobject object) {
  const ValueClasses& c = Classes();
  jobject type = env->CallObjectMethod(object, c.getClass);
  auto name = type ? static_cast<jstring>(env->CallObjectMethod(type, c.getName)) : nullptr;
  std::string text = env->ExceptionCheck() ? std::string("?") : FromJavaString(env, name);
  env->ExceptionClear();
  if (name) env->DeleteLocalRef(name);
  if (type) env->DeleteLocalRef(type);
  return text;
}

// The arguments as the game's values; false (with a log line) for one of a kind no
// listener takes.
bool ConvertArgs(JNIEnv* env, jobjectArray array, std::string_view method, JavaArgs& out) {
  const ValueClasses& c = Classes();
  const jsize count = array ? env->GetArrayLength(array) : 0;
  out.reserve(static_cast<std::size_t>(count));
  for (jsize i = 0; i < count; ++i) {
    jobject value = env->GetObjectArrayElement(array, i);
    bool fits = true;
    if (value == nullptr) {
      // Only a text can be null among the listeners' parameters: the SDK sends null for
      // a text it has none of (an organic install's ad group, say).
      tt::log::Warn("SDK call {}: argument {} is null; taken as empty text", method, i + 1);
      out.emplace_back(std::string());
    } else if (env->IsInstanceOf(value, c.string)) {
      out.emplace_back(FromJavaString(env, static_cast<jstring>(value)));
    } else if (env->IsInstanceOf(value, c.boolean)) {
      out.emplace_back(env->CallBooleanMethod(value, c.booleanValue) == JNI_TRUE);
    } else if (env->IsInstanceOf(value, c.integer)) {
      out.emplace_back(static_cast<int32_t>(env->CallIntMethod(value, c.intValue)));
    } else {
      tt::log::Warn("SDK call {}: argument {} is a {}, which no listener takes; call dropped", method, i + 1,
                    ClassName(env, value));
      fits = false;
    }
    if (value) env->DeleteLocalRef(value);
    if (env->ExceptionCheck()) {
      tt::log::Warn("SDK call {}: argument {} could not be read ({}); call dropped", method, i + 1, TakeException(env));
      return false;
    }
    if (!fits) return false;
  }
  return true;
}

}  // namespace

std::string TakeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return {};
  env->ExceptionClear();
  const ValueClasses& c = Classes();
  std::string text = ClassName(env, thrown);
  auto message = static_cast<jstring>(env->CallObjectMethod(thrown, c.getMessage));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
  } else if (message) {
    text += ": " + FromJavaString(env, message);
    env->DeleteLocalRef(message);
  }
  env->DeleteLocalRef(thrown);
  return text;
}

ListenerTable::ListenerTable(JNIEnv* env, jclass handler, SdkMainThreadQueue& queue)
    : queue(queue), handler(static_cast<jclass>(env->NewGlobalRef(handler))) {
  LoadClasses(env);
  handlerNew = env->GetMethodID(handler, "<init>", "(JLjava/lang/String;)V");
  jclass proxy = env->FindClass("java/lang/reflect/Proxy");
  proxyClass = static_cast<jclass>(env->NewGlobalRef(proxy));
  env->DeleteLocalRef(proxy);
  newProxy = env->GetStaticMethodID(
      proxyClass, "newProxyInstance",
      "(Ljava/lang/ClassLoader;[Ljava/lang/Class;Ljava/lang/reflect/InvocationHandler;)Ljava/lang/Object;");
  classClass = static_cast<jclass>(env->NewGlobalRef(Classes().classClass));
  classLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
}

ListenerTable::~ListenerTable() = default;  // Clear let go of the references

jobject ListenerTable::ProxyFor(JNIEnv* env, const std::shared_ptr<JavaProxy>& listener, jclass javaInterface) {
  std::lock_guard lock(mutex);
  if (auto known = byListener.find(listener.get()); known != byListener.end()) {
    // The game hands the same listener again (the callbacks it builds once): the proxy
    // the SDK may still hold, unless the JVM has collected it.
    if (jobject alive = env->NewLocalRef(byId.at(known->second).proxy)) return alive;
  }
  // Unique for the process: a proxy the SDK kept from an earlier backend never names a
  // listener of this one.
  static std::atomic<int64_t> nextId{1};
  const int64_t id = nextId.fetch_add(1);
  jstring name = NewJavaString(env, listener->javaInterface);
  jobject handlerObject = name ? env->NewObject(handler, handlerNew, static_cast<jlong>(id), name) : nullptr;
  jobject loader = env->CallObjectMethod(javaInterface, classLoader);
  jobjectArray interfaces = env->NewObjectArray(1, classClass, javaInterface);
  jobject proxy = nullptr;
  if (handlerObject && interfaces && !env->ExceptionCheck())
    proxy = env->CallStaticObjectMethod(proxyClass, newProxy, loader, interfaces, handlerObject);
  if (env->ExceptionCheck() || proxy == nullptr) {
    tt::log::Error("SDK bridge: no proxy for a {} listener ({})", listener->javaInterface, TakeException(env));
    proxy = nullptr;
  }
  for (jobject local : {static_cast<jobject>(name), handlerObject, loader, static_cast<jobject>(interfaces)})
    if (local) env->DeleteLocalRef(local);
  if (!proxy) return nullptr;
  // Weak: the SDK decides how long it keeps the listener; once the JVM has collected the
  // proxy, Sweep lets the game's listener go.
  if (auto old = byListener.find(listener.get()); old != byListener.end()) {
    env->DeleteWeakGlobalRef(byId.at(old->second).proxy);
    byId.erase(old->second);
  }
  byId.emplace(id, Entry{listener, env->NewWeakGlobalRef(proxy)});
  byListener[listener.get()] = id;
  return proxy;
}

std::size_t ListenerTable::Sweep(JNIEnv* env) {
  std::vector<std::shared_ptr<JavaProxy>> released;
  {
    std::lock_guard lock(mutex);
    for (auto it = byId.begin(); it != byId.end();) {
      if (env->IsSameObject(it->second.proxy, nullptr)) {
        env->DeleteWeakGlobalRef(it->second.proxy);
        byListener.erase(it->second.listener.get());
        released.push_back(std::move(it->second.listener));
        it = byId.erase(it);
      } else {
        ++it;
      }
    }
  }
  // The listeners go on the main thread, outside the lock.
  return released.size();
}

void ListenerTable::Clear(JNIEnv* env) {
  std::unordered_map<int64_t, Entry> all;
  {
    std::lock_guard lock(mutex);
    all.swap(byId);
    byListener.clear();
  }
  if (env) {
    for (auto& [id, entry] : all) env->DeleteWeakGlobalRef(entry.proxy);
    env->DeleteGlobalRef(handler);
    env->DeleteGlobalRef(proxyClass);
    env->DeleteGlobalRef(classClass);
  }
  handler = proxyClass = classClass = nullptr;
}

std::size_t ListenerTable::Size() const {
  std::lock_guard lock(mutex);
  return byId.size();
}

std::shared_ptr<JavaProxy> ListenerTable::Find(int64_t id) const {
  std::lock_guard lock(mutex);
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second.listener;
}

void RouteCallsTo(ListenerTable* table) {
  Route& route = TheRoute();
  std::unique_lock lock(route.mutex);
  route.table = table;
  if (!table) route.idle.wait(lock, [&] { return route.inFlight == 0; });
}

void JNICALL NativeListenerCall(JNIEnv* env, jclass, jlong id, jstring methodName, jobjectArray args) {
  // Nothing may leave here: neither a C++ exception (it would unwind through the JVM) nor
  // a pending Java one (the SDK's thread would see our failure as its own).
  try {
    Pass pass;
    if (!pass.table) return;  // the game is quitting, or no JNI backend is installed
    std::string method = FromJavaString(env, methodName);
    auto listener = pass.table->Find(id);
    if (!listener) {
      pass.table->counts.dropped.fetch_add(1, std::memory_order_relaxed);
      tt::log::Debug("SDK call {} for listener #{}, which the game let go; dropped", method, id);
      return;
    }
    JavaArgs values;
    if (!ConvertArgs(env, args, listener->javaInterface + "." + method, values)) {
      pass.table->counts.dropped.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    pass.table->counts.posted.fetch_add(1, std::memory_order_relaxed);
    pass.table->Queue().Post(std::move(listener), std::move(method), std::move(values));
  } catch (const std::exception& e) {
    tt::log::Error("SDK listener call failed in the bridge: {}", e.what());
  } catch (...) {
    tt::log::Error("SDK listener call failed in the bridge");
  }
  if (env->ExceptionCheck()) tt::log::Warn("SDK listener call: {} cleared", TakeException(env));
}

}  // namespace QuorvaSDK::jni
