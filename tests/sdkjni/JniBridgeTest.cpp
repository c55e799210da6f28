// The JNI backend in a real JVM, on the Java double of the SDK (tools/sdk-double). It is
// installed as the game's bridge, so that listeners are handed over the game's way
// (JavaBridge::CallStatic opens their requests): a report from Java runs a listener's
// step only when it answers such a request.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sdk/GetGoldCashOutListener.h"
#include "sdk/JavaNames.h"
#include "sdk/JavaProxy.h"
#include "sdk/OnRewardListener.h"
#include "sdk/QuorvaApp.h"
#include "sdk/SdkMainThreadQueue.h"
#include "sdk/jni/JniSdk.h"
#include "sdk/jni/JniText.h"
#include "sdk/jni/JvmHost.h"
#include "support/LogCapture.h"

namespace {

using namespace QuorvaSDK;

// A listener that records the calls that reach it, and on which thread they ran.
class Recorder : public JavaProxy {
 public:
  explicit Recorder(std::string_view javaInterface, Reports reports = Reports::OncePerRequest)
      : JavaProxy(std::string(javaInterface), reports) {}
  bool Invoke(std::string_view method, const JavaArgs& args) override {
    calls.push_back({std::string(method), args});
    if (std::this_thread::get_id() != mainThread) ++offMain;
    return true;
  }
  struct Call {
    std::string method;
    JavaArgs args;
  };
  std::vector<Call> calls;
  int offMain = 0;
  const std::thread::id mainThread = std::this_thread::get_id();
};

class JniBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("tt-sdkjni-" + std::to_string(::getpid()) + "-" +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    JavaSdkStart start;
    start.classPath = TT_SDK_DOUBLE_JAR;
    start.settings.headless = true;
    start.settings.optionsFile = folder / "options.json";
    start.dataFolder = folder;
    start.seed = 7;
    std::string error;
    auto started = JniSdk::Start(start, error, queue);
    ASSERT_TRUE(started) << error;
    sdk = started.get();
    env = sdk->Env();
    JavaBridge::Install(std::move(started));
  }
  void TearDown() override {
    JavaBridge::Install(nullptr);
    std::filesystem::remove_all(folder);
  }

  // The game's call: through the installed bridge, which opens the listeners' requests.
  void Hand(std::string_view method, JavaArgs args) {
    JavaBridge::CallStatic(JavaNames::sdkClass, method, std::move(args));
  }
  // A credit query the double has nothing waiting for: the listener waits for one report.
  void HandForCredit(const std::shared_ptr<JavaProxy>& listener) { Hand("GetOfferwall", {int32_t{0}, listener}); }
  // Frames of the double's clock until `count` reports wait on the queue (at most `seconds`).
  void AwaitReports(std::size_t count, double seconds = 2) {
    for (int frame = 0; frame < seconds * 60 && queue.Pending() < count; ++frame) sdk->Update(1.0 / 60);
  }
  // The double's cash-out option list: what its next GetGoldCashOut answers.
  void WriteOptions(const std::string& text) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "options.json", std::ios::binary) << text;
  }

  // Calls `method` of the listener's Java proxy from `threads` Java threads, `times` each,
  // with `args` made by `make` (a Java Object[]); how many calls threw in Java.
  int CallFromJava(const std::shared_ptr<JavaProxy>& listener, const char* method,
                   const std::function<jobjectArray()>& make, int threads = 1, int times = 1) {
    jobject proxy = sdk->ProxyFor(listener);
    EXPECT_NE(proxy, nullptr);
    jmethodID call = env->GetStaticMethodID(sdk->ControlClass(), "call",
                                            "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;II)I");
    jstring name = env->NewStringUTF(method);
    const jint failed = env->CallStaticIntMethod(sdk->ControlClass(), call, proxy, name, make(), threads, times);
    EXPECT_FALSE(env->ExceptionCheck());
    env->ExceptionClear();
    env->DeleteLocalRef(name);
    env->DeleteLocalRef(proxy);
    return failed;
  }
  jobjectArray Objects(std::initializer_list<jobject> values) {
    jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(values.size()), env->FindClass("java/lang/Object"), nullptr);
    jsize i = 0;
    for (jobject v : values) env->SetObjectArrayElement(array, i++, v);
    return array;
  }
  jobject Integer(int32_t value) {
    jclass type = env->FindClass("java/lang/Integer");
    return env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "valueOf", "(I)Ljava/lang/Integer;"), value);
  }
  jobject Boolean(bool value) {
    jclass type = env->FindClass("java/lang/Boolean");
    return env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "valueOf", "(Z)Ljava/lang/Boolean;"), value);
  }
  std::string ReadFile(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
  SdkMainThreadQueue queue;
  JniSdk* sdk = nullptr;  // the installed bridge
  JNIEnv* env = nullptr;
};

const std::string emojiAndCjk = "\xF0\x9F\x98\x80 \xE6\xBC\xA2\xE5\xAD\x97 \xC3\xBC";

TEST_F(JniBridge, TextsCrossBothWaysWhole) {
  // Game to Java: the double journals the event's texts as it received them.
  QuorvaApp::CustomEvent(emojiAndCjk, "1");
  EXPECT_NE(ReadFile("analytics.jsonl").find("\"name\":\"" + emojiAndCjk + "\""), std::string::npos)
      << ReadFile("analytics.jsonl");
  // Java to game: the double answers the option list with its file's text, which it read
  // as UTF-8; the listener gets the same UTF-8.
  WriteOptions(emojiAndCjk);
  auto listener = std::make_shared<Recorder>(JavaNames::goldCashOutListener);
  Hand("GetGoldCashOut", {listener});
  AwaitReports(1);
  ASSERT_EQ(queue.Drain(), 1);
  ASSERT_EQ(listener->calls.size(), 1u);
  EXPECT_EQ(std::get<std::string>(listener->calls[0].args.at(0)), emojiAndCjk);
  // And a text made in UTF-16 on the Java side, called from a Java thread.
  const std::u16string utf16 = jni::Utf16FromUtf8(emojiAndCjk);
  Hand("GetGoldCashOut", {listener});  // the double's own answer waits for a clock that stays
  CallFromJava(listener, "onResult", [&] {
    return Objects({env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()))});
  });
  ASSERT_EQ(queue.Drain(), 1);
  ASSERT_EQ(listener->calls.size(), 2u);
  EXPECT_EQ(std::get<std::string>(listener->calls[1].args.at(0)), emojiAndCjk);
}

TEST_F(JniBridge, CallsFromManyJavaThreadsRunOnTheMainThreadAndNoneIsLost) {
  auto listener = std::make_shared<Recorder>(JavaNames::getOfferwallListener);
  // As many requests as calls: what handing the listener over 8,000 times opens.
  for (int i = 0; i < 8000; ++i) listener->OpenRequest();
  EXPECT_EQ(CallFromJava(
                listener, "onCredited", [&] { return Objects({Integer(5)}); }, 8, 1000),
            0);
  EXPECT_EQ(queue.Pending(), 8000u);
  EXPECT_EQ(queue.Drain(), 8000);
  EXPECT_EQ(listener->calls.size(), 8000u);
  EXPECT_EQ(listener->offMain, 0);
  EXPECT_EQ(sdk->Listeners().counts.posted.load(), 8000u);
  EXPECT_EQ(listener->OpenRequests(), 0);
}

TEST_F(JniBridge, ObjectMethodsAnswerInJavaAndNeverReachTheGame) {
  auto listener = std::make_shared<Recorder>(JavaNames::rewardListener);
  jobject proxy = sdk->ProxyFor(listener);
  jmethodID objectMethod =
      env->GetStaticMethodID(sdk->ControlClass(), "objectMethod",
                             "(Ljava/lang/Object;Ljava/lang/String;Ljava/lang/Object;)Ljava/lang/String;");
  auto ask = [&](const char* method, jobject other) {
    auto answer = static_cast<jstring>(
        env->CallStaticObjectMethod(sdk->ControlClass(), objectMethod, proxy, env->NewStringUTF(method), other));
    EXPECT_FALSE(env->ExceptionCheck());
    return jni::FromJavaString(env, answer);
  };
  EXPECT_NE(ask("toString", nullptr).find(JavaNames::rewardListener), std::string::npos);
  EXPECT_FALSE(ask("hashCode", nullptr).empty());
  EXPECT_EQ(ask("equals", proxy), "true");
  EXPECT_EQ(ask("equals", nullptr), "false");
  // The same listener handed again is the same proxy.
  jobject again = sdk->ProxyFor(listener);
  EXPECT_TRUE(env->IsSameObject(proxy, again));
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_TRUE(listener->calls.empty());
}

TEST_F(JniBridge, NullTextsAreEmptyAndOtherKindsAreDropped) {
  // The attribution's listener, which the SDK may tell again and again, as the game's is.
  auto listener = std::make_shared<Recorder>(JavaNames::resultListener, Reports::Standing);
  CallFromJava(listener, "onResult", [&] {
    return Objects({nullptr, Boolean(false), nullptr, env->NewStringUTF("group")});
  });
  ASSERT_EQ(queue.Drain(), 1);
  const JavaArgs& args = listener->calls.at(0).args;
  EXPECT_EQ(std::get<std::string>(args.at(0)), "");
  EXPECT_EQ(std::get<bool>(args.at(1)), false);
  EXPECT_EQ(std::get<std::string>(args.at(2)), "");
  // A long where no listener takes one: the call is dropped, not guessed at.
  auto credits = std::make_shared<Recorder>(JavaNames::getOfferwallListener);
  HandForCredit(credits);
  jclass longClass = env->FindClass("java/lang/Long");
  jobject aLong = env->CallStaticObjectMethod(
      longClass, env->GetStaticMethodID(longClass, "valueOf", "(J)Ljava/lang/Long;"), jlong{5});
  // The proxy's interface takes an int: Java refuses the Long before the game sees it.
  EXPECT_EQ(CallFromJava(credits, "onCredited", [&] { return Objects({aLong}); }), 1);
  EXPECT_EQ(queue.Drain(), 0);
  EXPECT_EQ(credits->OpenRequests(), 1);  // still waiting for its report
}

TEST_F(JniBridge, CreditsOfAnyIntArriveAsSent) {
  auto listener = std::make_shared<Recorder>(JavaNames::getOfferwallListener);
  for (int32_t amount : {-5, 0, INT_MAX, INT_MIN}) {
    HandForCredit(listener);
    CallFromJava(listener, "onCredited", [&] { return Objects({Integer(amount)}); });
  }
  ASSERT_EQ(queue.Drain(), 4);
  std::vector<int32_t> got;
  for (const auto& call : listener->calls) got.push_back(std::get<int32_t>(call.args.at(0)));
  EXPECT_EQ(got, (std::vector<int32_t>{-5, 0, INT_MAX, INT_MIN}));
}

TEST_F(JniBridge, OptionListsThatAreNotJsonOrHugeLeaveTheCallbackUnrun) {
  int runs = 0;
  auto listener = std::make_shared<GetGoldCashOutListener>([&](std::vector<CashOutData>) { ++runs; });
  // Each is the double's answer to the game's request, read from its option file.
  const std::string huge = "[" + std::string(10 * 1024 * 1024, ' ') + "]";
  for (const std::string& answer : {std::string("not json"), std::string("{\"list\": []}"), huge}) {
    WriteOptions(answer);
    QuorvaApp::GetGoldCashOut(listener);
    AwaitReports(1);
    EXPECT_EQ(queue.Drain(), 1);
  }
  EXPECT_EQ(runs, 0);
  WriteOptions("[]");
  QuorvaApp::GetGoldCashOut(listener);
  AwaitReports(1);
  queue.Drain();
  EXPECT_EQ(runs, 1);
}

// One payment per report holds across JNI: a second report of one request, whether the
// double repeats itself ("sdk twice") or Java threads race to report, runs nothing.
TEST_F(JniBridge, ASecondReportFromJavaOfOneRequestRunsNothing) {
  LogCapture log;
  int rewards = 0;
  auto reward = std::make_shared<OnRewardListener>([&] { ++rewards; });
  ASSERT_EQ(sdk->DoubleScriptLine("sdk twice"), "");
  QuorvaApp::ShowRewardVideoAd(reward);
  // The ad plays 3 s; its reward comes 0.05 to 0.15 s after, and the copy 0.5 s later.
  for (int frame = 0; frame < 5 * 60; ++frame) {
    sdk->Update(1.0 / 60);
    queue.Drain();
  }
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(log.Count("answers no request", spdlog::level::warn), 1);
  std::istringstream journal(ReadFile("sdk-calls.jsonl"));
  int answered = 0;
  for (std::string line; std::getline(journal, line);)
    if (line.find("\"onReward\"") != std::string::npos) ++answered;
  EXPECT_EQ(answered, 2);  // the double did report twice

  // Eight Java threads report one request 10 times each: one report runs.
  auto credits = std::make_shared<Recorder>(JavaNames::getOfferwallListener);
  HandForCredit(credits);
  EXPECT_EQ(CallFromJava(
                credits, "onCredited", [&] { return Objects({Integer(40)}); }, 8, 10),
            0);
  EXPECT_EQ(queue.Drain(), 1);
  EXPECT_EQ(credits->calls.size(), 1u);
  EXPECT_EQ(log.Count("answers no request", spdlog::level::warn), 1 + 79);
}

TEST_F(JniBridge, AJavaExceptionIsCaughtAtTheCallAndTheNextCallWorks) {
  ASSERT_EQ(sdk->DoubleScriptLine("sdk throw RewardAdIsReady"), "");
  EXPECT_FALSE(sdk->CallStatic(JavaNames::sdkClass, "RewardAdIsReady", {}));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_TRUE(sdk->CallStatic(JavaNames::sdkClass, "RewardAdIsReady", {}));
  // Arguments that are not the method's parameters never reach Java.
  EXPECT_FALSE(sdk->CallStatic(JavaNames::sdkClass, "Event", {std::string("CUSTOM")}));
  EXPECT_FALSE(sdk->CallStatic(JavaNames::sdkClass, "NoSuchMethod", {}));
  EXPECT_FALSE(sdk->CallStatic("com.example.Other", "Event", {}));
}

TEST_F(JniBridge, CallsAfterQuitAndAfterTheBackendIsGoneAreDropped) {
  ASSERT_EQ(sdk->DoubleScriptLine("sdk ads none"), "");
  auto listener = std::make_shared<Recorder>(JavaNames::rewardListener);
  Hand("ShowRewardVideoAd", {listener});  // waits for its reward, which only the test sends
  jobject kept = env->NewGlobalRef(sdk->ProxyFor(listener));
  queue.BeginQuit();
  CallFromJava(listener, "onReward", [&] { return Objects({}); });
  EXPECT_EQ(queue.Pending(), 0u);
  queue.Reset();
  // The SDK keeps the proxy after the backend went: its calls reach nothing.
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  JavaBridge::Install(nullptr);
  sdk = nullptr;
  JNIEnv* e = jni::AttachedEnv(vm);
  jclass control = e->FindClass("com/tiletray/sdkdouble/DoubleControl");
  jmethodID call =
      e->GetStaticMethodID(control, "call", "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;II)I");
  jobjectArray none = e->NewObjectArray(0, e->FindClass("java/lang/Object"), nullptr);
  EXPECT_EQ(e->CallStaticIntMethod(control, call, kept, e->NewStringUTF("onReward"), none, 2, 10), 0);
  EXPECT_EQ(queue.Pending(), 0u);
  EXPECT_TRUE(listener->calls.empty());
  e->DeleteGlobalRef(kept);
}

TEST_F(JniBridge, AListenerTheSdkDropsIsLetGoOnceTheJvmCollectedIt) {
  ASSERT_EQ(sdk->DoubleScriptLine("sdk ads none"), "");
  auto listener = std::make_shared<Recorder>(JavaNames::rewardListener);
  std::weak_ptr<Recorder> watch = listener;
  Hand("ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(listener)});
  listener.reset();
  EXPECT_FALSE(watch.expired());  // the table holds it while the proxy may be called
  EXPECT_EQ(sdk->Listeners().Size(), 1u);
  for (int i = 0; i < 120 && !watch.expired(); ++i) sdk->Update(1.0 / 60);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(sdk->Listeners().Size(), 0u);
}

TEST_F(JniBridge, AThreadOfOursIsAttachedOnItsFirstCall) {
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  bool found = false;
  std::thread([&] {
    JNIEnv* threadEnv = jni::AttachedEnv(vm);
    ASSERT_NE(threadEnv, nullptr);
    EXPECT_EQ(jni::AttachedEnv(vm), threadEnv);
    jclass string = threadEnv->FindClass("java/lang/String");
    found = string != nullptr;
    threadEnv->DeleteLocalRef(string);
  }).join();
  EXPECT_TRUE(found);
}

}  // namespace
