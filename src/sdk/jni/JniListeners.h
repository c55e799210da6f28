#pragma once
// The game's listeners as the JVM sees them: each one the game hands the SDK becomes a
// java.lang.reflect.Proxy of its interface whose handler holds the listener's id. The
// table maps ids to listeners; the native entry point of the handler turns a call from
// any Java thread into a call on the main-thread queue.
#include <jni.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "sdk/JavaProxy.h"
#include "sdk/SdkMainThreadQueue.h"

namespace QuorvaSDK::jni {

class ListenerTable {
 public:
  // Main thread. `handler` is the handler class; its calls go to `queue`.
  ListenerTable(JNIEnv* env, jclass handler, SdkMainThreadQueue& queue);
  ~ListenerTable();
  ListenerTable(const ListenerTable&) = delete;
  ListenerTable& operator=(const ListenerTable&) = delete;

  // Main thread: the Java proxy of `listener` implementing `javaInterface`, as a new local
  // reference; the same proxy while the JVM still holds the one made before. Null (with
  // no exception pending) when it cannot be made.
  jobject ProxyFor(JNIEnv* env, const std::shared_ptr<JavaProxy>& listener, jclass javaInterface);

  // Main thread: lets go of the listeners whose proxies the JVM has collected (nobody on
  // the Java side can call them any more); how many went.
  std::size_t Sweep(JNIEnv* env);
  // Main thread: lets go of every listener (the game is quitting).
  void Clear(JNIEnv* env);
  std::size_t Size() const;

  // Any thread: the listener the id names, or null once it was let go.
  std::shared_ptr<JavaProxy> Find(int64_t id) const;
  SdkMainThreadQueue& Queue() { return queue; }

  // What came in through the handler, for the tests and the benchmark.
  struct Counts {
    std::atomic<uint64_t> posted{0};
    std::atomic<uint64_t> dropped{0};
  };
  Counts counts;

 private:
  struct Entry {
    std::shared_ptr<JavaProxy> listener;
    jweak proxy;
  };

  SdkMainThreadQueue& queue;
  jclass handler;  // global
  jmethodID handlerNew;
  jclass proxyClass;  // java.lang.reflect.Proxy, global
  jmethodID newProxy;
  jclass classClass;  // java.lang.Class, global
  jmethodID classLoader;
  mutable std::mutex mutex;
  std::unordered_map<int64_t, Entry> byId;
  std::unordered_map<const JavaProxy*, int64_t> byListener;
};

// Main thread: the handler's calls go to `table` from now on (null: dropped). Closing
// waits for the calls in progress, so that none touches a table being destroyed.
void RouteCallsTo(ListenerTable* table);

// The handler's native method: NativeListener.call(long id, String method, Object[] args).
void JNICALL NativeListenerCall(JNIEnv* env, jclass, jlong id, jstring method, jobjectArray args);

// The Java exception pending on this thread, cleared, as "class: message"; "" for none.
std::string TakeException(JNIEnv* env);

}  // namespace QuorvaSDK::jni
