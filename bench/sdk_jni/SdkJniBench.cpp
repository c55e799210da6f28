// What the JNI backend costs: one CustomEvent ("Event" with three texts) through the JNI
// backend into the Java double, against the same call into the in-process stand-in (both
// without a journal, so that the figures are the crossing and not the file); and 100,000
// listener calls made from 8 Java threads at once, each handed to the main-thread queue,
// then run by one drain: how long they take, how many were lost and how many ran off the
// main thread. Prints figures; passes or fails nothing.
//
//   bench_sdk_jni [--calls N] [--rounds R]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "sdk/JavaNames.h"
#include "sdk/JavaProxy.h"
#include "sdk/SdkMainThreadQueue.h"
#include "sdk/jni/JniSdk.h"
#include "sdk/standin/StandInSdk.h"

namespace {

using namespace QuorvaSDK;
using Clock = std::chrono::steady_clock;

class Counter : public JavaProxy {
 public:
  Counter() : JavaProxy(std::string(JavaNames::getOfferwallListener)) {}
  bool Invoke(std::string_view, const JavaArgs&) override {
    ++ran;
    if (std::this_thread::get_id() != main) ++offMain;
    return true;
  }
  long ran = 0;
  long offMain = 0;
  const std::thread::id main = std::this_thread::get_id();
};

double NsPerCall(IJavaBridge& bridge, int calls) {
  const JavaArgs args{std::string("CUSTOM"), std::string("ClickLevelUp"), std::string("1")};
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i) bridge.CallStatic(JavaNames::sdkClass, "Event", args);
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int calls = 200000;
  int rounds = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--calls") calls = std::max(1, std::atoi(argv[i + 1]));
    if (flag == "--rounds") rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  SdkMainThreadQueue queue;
  JavaSdkStart start;
  start.classPath = TT_SDK_DOUBLE_JAR;
  start.settings.headless = true;
  std::string error;
  auto jni = JniSdk::Start(start, error, queue);
  if (!jni) {
    std::fprintf(stderr, "bench_sdk_jni: %s\n", error.c_str());
    return 1;
  }
  StandInSettings settings;
  settings.headless = true;
  StandInSdk standIn(settings, {}, 7, queue);

  NsPerCall(*jni, calls / 4);  // warm: the JIT compiles the double's methods
  NsPerCall(standIn, calls / 4);
  std::vector<double> jniNs, standInNs;
  for (int r = 0; r < rounds; ++r) {
    jniNs.push_back(NsPerCall(*jni, calls));
    standInNs.push_back(NsPerCall(standIn, calls));
  }
  std::printf("CustomEvent, %d calls x %d interleaved rounds (medians)\n", calls, rounds);
  std::printf("  stand-in (in process)        %8.1f ns a call\n", Median(standInNs));
  std::printf("  JNI into the Java double     %8.1f ns a call (goal <= 2000)\n", Median(jniNs));

  // 100,000 listener calls from 8 Java threads at once.
  JNIEnv* env = jni->Env();
  jmethodID call = env->GetStaticMethodID(jni->ControlClass(), "call",
                                          "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;II)I");
  jclass integer = env->FindClass("java/lang/Integer");
  jobject five =
      env->CallStaticObjectMethod(integer, env->GetStaticMethodID(integer, "valueOf", "(I)Ljava/lang/Integer;"), 5);
  jobjectArray args = env->NewObjectArray(1, env->FindClass("java/lang/Object"), five);
  jstring method = env->NewStringUTF("onCredited");
  const int threads = 8;
  const int each = 12500;
  std::vector<double> postNs, drainNs;
  long lost = 0, offMain = 0;
  for (int r = 0; r < rounds + 1; ++r) {
    auto counter = std::make_shared<Counter>();
    // Each call answers a request of its own, as if the listener had been handed over as often.
    for (int i = 0; i < threads * each; ++i) counter->OpenRequest();
    jobject proxy = jni->ProxyFor(counter);
    const auto begin = Clock::now();
    const jint failed = env->CallStaticIntMethod(jni->ControlClass(), call, proxy, method, args, threads, each);
    const auto posted = Clock::now();
    queue.Drain();
    const auto drained = Clock::now();
    env->DeleteLocalRef(proxy);
    if (r == 0) continue;  // warm
    postNs.push_back(std::chrono::duration<double, std::nano>(posted - begin).count() / (threads * each));
    drainNs.push_back(std::chrono::duration<double, std::nano>(drained - posted).count() / (threads * each));
    lost += threads * each - counter->ran + failed;
    offMain += counter->offMain;
  }
  std::printf("listener calls, %d Java threads x %d at once, %d rounds (medians)\n", threads, each, rounds);
  std::printf("  Java call to the queue       %8.1f ns a call, wall time over all threads (goal <= 2000)\n",
              Median(postNs));
  std::printf("  drain on the main thread     %8.1f ns a call\n", Median(drainNs));
  std::printf("  lost %ld, run off the main thread %ld\n", lost, offMain);
  return 0;
}
