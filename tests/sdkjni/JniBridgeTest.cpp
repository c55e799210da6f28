// The JNI backend in a real JVM, on the Java double of the SDK (tools/sdk-double).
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
#include "sdk/SdkMainThreadQueue.h"
#include "sdk/jni/JniSdk.h"
#include "sdk/jni/JniText.h"
#include "sdk/jni/JvmHost.h"

namespace {

using namespace QuorvaSDK;

// A listener that records the calls that reach it, and on which thread they ran.
class Recorder : public JavaProxy {
 public:
  explicit Recorder(std::string_view javaInterface) : JavaProxy(std::string(javaInterface)) {}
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
    folder = std::filesystem::temp_directory_path() /
             ("tt-sdkjni-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    JavaSdkStart start;
    start.classPath = TT_SDK_DOUBLE_JAR;
    start.settings.headless = true;
    start.settings.optionsFile = folder / "options.json";
    start.dataFolder = folder;
    start.seed = 7;
    std::string error;
    sdk = JniSdk::Start(start, error, queue);
    ASSERT_TRUE(sdk) << error;
    env = sdk->Env();
  }
  void TearDown() override {
    sdk.reset();
    std::filesystem::remove_all(folder);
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
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(values.size()), env->FindClass("java/lang/Object"),
                                             nullptr);
    jsize i = 0;
    for (jobject v : values) env->SetObjectArrayElement(array, i++, v);
    return array;
  }
  jobject Integer(int32_t value) {
    jclass type = env->FindClass("java/lang/Integer");
    return env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "valueOf", "(I)Ljava/lang/Integer;"),
                                       value);
  }
  jobject Boolean(bool value) {
    jclass type = env->FindClass("java/lang/Boolean");
    return env->CallStaticObjectMethod(type, env->GetStaticMethodID(type, "valueOf", "(Z)Ljava/lang/Boolean;"),
                                       value);
  }
  std::string ReadFile(const std::string& name) {
    std::ifstream in(folder / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder;
  SdkMainThreadQueue queue;
  std::unique_ptr<JniSdk> sdk;
  JNIEnv* env = nullptr;
};

const std::string emojiAndCjk = "\xF0\x9F\x98\x80 \xE6\xBC\xA2\xE5\xAD\x97 \xC3\xBC";

TEST_F(JniBridge, TextsCrossBothWaysWhole) {
  // Game to Java: the double journals the event's texts as it received them.
  sdk->CallStatic(JavaNames::sdkClass, "Event", {std::string("CUSTOM"), emojiAndCjk, std::string("1")});
  EXPECT_NE(ReadFile("analytics.jsonl").find("\"name\":\"" + emojiAndCjk + "\""), std::string::npos)
      << ReadFile("analytics.jsonl");
  // Java to game: a listener's text arrives as the same UTF-8.
  auto listener = std::make_shared<Recorder>(JavaNames::goldCashOutListener);
  const std::u16string utf16 = jni::Utf16FromUtf8(emojiAndCjk);
  CallFromJava(listener, "onResult", [&] {
    return Objects({env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()))});
  });
  ASSERT_EQ(queue.Drain(), 1);
  ASSERT_EQ(listener->calls.size(), 1u);
  EXPECT_EQ(std::get<std::string>(listener->calls[0].args.at(0)), emojiAndCjk);
}

TEST_F(JniBridge, CallsFromManyJavaThreadsRunOnTheMainThreadAndNoneIsLost) {
  auto listener = std::make_shared<Recorder>(JavaNames::getOfferwallListener);
  EXPECT_EQ(CallFromJava(listener, "onCredited", [&] { return Objects({Integer(5)}); }, 8, 1000), 0);
  EXPECT_EQ(queue.Pending(), 8000u);
  EXPECT_EQ(queue.Drain(), 8000);
  EXPECT_EQ(listener->calls.size(), 8000u);
  EXPECT_EQ(listener->offMain, 0);
  EXPECT_EQ(sdk->Listeners().counts.posted.load(), 8000u);
}

TEST_F(JniBridge, ObjectMethodsAnswerInJavaAndNeverReachTheGame) {
  auto listener = std::make_shared<Recorder>(JavaNames::rewardListener);
  jobject proxy = sdk->ProxyFor(listener);
  jmethodID objectMethod = env->GetStaticMethodID(sdk->ControlClass(), "objectMethod",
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
  auto listener = std::make_shared<Recorder>(JavaNames::resultListener);
  CallFromJava(listener, "onResult",
               [&] { return Objects({nullptr, Boolean(false), nullptr, env->NewStringUTF("group")}); });
  ASSERT_EQ(queue.Drain(), 1);
  const JavaArgs& args = listener->calls.at(0).args;
  EXPECT_EQ(std::get<std::string>(args.at(0)), "");
  EXPECT_EQ(std::get<bool>(args.at(1)), false);
  EXPECT_EQ(std::get<std::string>(args.at(2)), "");
  // A long where no listener takes one: the call is dropped, not guessed at.
  auto credits = std::make_shared<Recorder>(JavaNames::getOfferwallListener);
  jclass longClass = env->FindClass("java/lang/Long");
  jobject aLong = env->CallStaticObjectMethod(longClass, env->GetStaticMethodID(longClass, "valueOf", "(J)Ljava/lang/Long;"),
                                              jlong{5});
  // The proxy's interface takes an int: Java refuses the Long before the game sees it.
  EXPECT_EQ(CallFromJava(credits, "onCredited", [&] { return Objects({aLong}); }), 1);
  EXPECT_EQ(queue.Drain(), 0);
}

TEST_F(JniBridge, CreditsOfAnyIntArriveAsSent) {
  auto listener = std::make_shared<Recorder>(JavaNames::getOfferwallListener);
  for (int32_t amount : {-5, 0, INT_MAX, INT_MIN})
    CallFromJava(listener, "onCredited", [&] { return Objects({Integer(amount)}); });
  ASSERT_EQ(queue.Drain(), 4);
  std::vector<int32_t> got;
  for (const auto& call : listener->calls) got.push_back(std::get<int32_t>(call.args.at(0)));
  EXPECT_EQ(got, (std::vector<int32_t>{-5, 0, INT_MAX, INT_MIN}));
}

TEST_F(JniBridge, OptionListsThatAreNotJsonOrHugeLeaveTheCallbackUnrun) {
  int runs = 0;
  auto listener = std::make_shared<GetGoldCashOutListener>([&](std::vector<CashOutData>) { ++runs; });
  const std::string huge = "[" + std::string(10 * 1024 * 1024, ' ') + "]";
  for (const std::string& answer : {std::string("not json"), std::string("{\"list\": []}"), huge})
    CallFromJava(listener, "onResult", [&] { return Objects({jni::NewJavaString(env, answer)}); });
  EXPECT_EQ(queue.Drain(), 3);
  EXPECT_EQ(runs, 0);
  CallFromJava(listener, "onResult", [&] { return Objects({env->NewStringUTF("[]")}); });
  queue.Drain();
  EXPECT_EQ(runs, 1);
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
  auto listener = std::make_shared<Recorder>(JavaNames::rewardListener);
  jobject kept = env->NewGlobalRef(sdk->ProxyFor(listener));
  queue.BeginQuit();
  CallFromJava(listener, "onReward", [&] { return Objects({}); });
  EXPECT_EQ(queue.Pending(), 0u);
  queue.Reset();
  // The SDK keeps the proxy after the backend went: its calls reach nothing.
  JavaVM* vm = nullptr;
  env->GetJavaVM(&vm);
  sdk.reset();
  JNIEnv* e = jni::AttachedEnv(vm);
  jclass control = e->FindClass("com/tiletray/sdkdouble/DoubleControl");
  jmethodID call = e->GetStaticMethodID(control, "call", "(Ljava/lang/Object;Ljava/lang/String;[Ljava/lang/Object;II)I");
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
  sdk->CallStatic(JavaNames::sdkClass, "ShowRewardVideoAd", {std::shared_ptr<JavaProxy>(listener)});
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
