// The desktop's JVM: libjvm loaded from the JDK, a JVM created with the game's class path,
// and the listeners' handler class defined from the bytes built into the game.
#include "sdk/jni/JvmHost.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/log/Log.h"
#include "sdk/jni/JniListeners.h"
#include "sdk/jni/NativeListenerClass.h"

namespace QuorvaSDK::jni {
namespace {

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

struct Process {
  JavaVM* vm = nullptr;
  std::string classPath;
  jclass handler = nullptr;
};

// Never destroyed: the JVM's threads may call the handler while the process exits.
Process& TheProcess() {
  static auto* process = new Process();
  return *process;
}

std::filesystem::path ServerLib(const std::filesystem::path& javaHome) {
  return javaHome / "lib" / "server" / "libjvm.so";
}

bool IsFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// The JDK a `java` on PATH belongs to: its real file is JAVA_HOME/bin/java.
std::filesystem::path JavaHomeOfPath() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  std::stringstream folders(path);
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    std::error_code ec;
    const auto java = std::filesystem::path(folder) / "java";
    if (!IsFile(java)) continue;
    const auto real = std::filesystem::canonical(java, ec);
    if (!ec) return real.parent_path().parent_path();
  }
  return {};
}

// Extra options for the JVM, separated by spaces (e.g. -Xcheck:jni for the tests).
std::vector<std::string> ExtraOptions() {
  std::vector<std::string> options;
  if (const char* extra = std::getenv("TILETRAY_JVM_OPTIONS")) {
    std::stringstream words(extra);
    for (std::string word; words >> word;) options.push_back(word);
  }
  return options;
}

}  // namespace

std::filesystem::path FindLibjvm() {
  if (const char* home = std::getenv("JAVA_HOME"); home != nullptr && *home != '\0') {
    if (auto lib = ServerLib(home); IsFile(lib)) return lib;
    tt::log::Warn("JAVA_HOME names no JDK with lib/server/libjvm.so; looking further");
  }
  if (auto home = JavaHomeOfPath(); !home.empty()) {
    if (auto lib = ServerLib(home); IsFile(lib)) return lib;
  }
  // The distribution's default JDK (Debian and Ubuntu keep this link).
  if (auto lib = ServerLib("/usr/lib/jvm/default-java"); IsFile(lib)) return lib;
  return {};
}

JavaVM* StartJvm(const std::string& classPath, std::string& error) {
  Process& process = TheProcess();
  if (process.vm) {
    if (process.classPath == classPath) return process.vm;
    error = "a JVM runs already with another class path";
    return nullptr;
  }
  const auto lib = FindLibjvm();
  if (lib.empty()) {
    error = "no JVM found: set JAVA_HOME to a JDK, or install one (scripts/deps.sh)";
    return nullptr;
  }
  void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    error = "cannot load " + lib.string() + ": " + dlerror();
    return nullptr;
  }
  auto create = reinterpret_cast<CreateJavaVM>(dlsym(handle, "JNI_CreateJavaVM"));
  if (!create) {
    error = lib.string() + " has no JNI_CreateJavaVM";
    return nullptr;
  }
  std::vector<std::string> texts{"-Djava.class.path=" + classPath,
                                 // The game keeps its own signals (SIGINT ends a run cleanly).
                                 "-Xrs"};
  for (auto& option : ExtraOptions()) texts.push_back(std::move(option));
  std::vector<JavaVMOption> options(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) options[i].optionString = texts[i].data();
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (const jint code = create(&vm, reinterpret_cast<void**>(&env), &args); code != JNI_OK) {
    error = "the JVM of " + lib.string() + " did not start (JNI error " + std::to_string(code) + ")";
    return nullptr;
  }
  process.vm = vm;
  process.classPath = classPath;
  tt::log::Info("JVM started from {}", lib.string());
  return vm;
}

jclass FindAppClass(JNIEnv* env, std::string_view binaryName) {
  std::string name(binaryName);
  for (char& c : name)
    if (c == '.') c = '/';
  jclass found = env->FindClass(name.c_str());
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return nullptr;
  }
  return found;
}

jclass HandlerClass(JNIEnv* env, std::string& error) {
  Process& process = TheProcess();
  if (process.handler) return process.handler;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jmethodID systemLoader = env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallStaticObjectMethod(loaderClass, systemLoader);
  jclass defined = loader ? env->DefineClass("com/tiletray/bridge/NativeListener", loader,
                                             reinterpret_cast<const jbyte*>(NativeListenerClassBytes().data()),
                                             static_cast<jsize>(NativeListenerClassBytes().size()))
                          : nullptr;
  if (env->ExceptionCheck() || defined == nullptr) {
    env->ExceptionClear();
    error = "the listeners' handler class could not be defined in the JVM";
    return nullptr;
  }
  JNINativeMethod call{const_cast<char*>("call"), const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)V"),
                       reinterpret_cast<void*>(&NativeListenerCall)};
  if (env->RegisterNatives(defined, &call, 1) != JNI_OK) {
    env->ExceptionClear();
    error = "the listeners' native handler could not be registered";
    return nullptr;
  }
  process.handler = static_cast<jclass>(env->NewGlobalRef(defined));
  env->DeleteLocalRef(defined);
  env->DeleteLocalRef(loader);
  env->DeleteLocalRef(loaderClass);
  return process.handler;
}

JNIEnv* AttachedEnv(JavaVM* vm) {
  JNIEnv* env = nullptr;
  if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8) == JNI_OK) return env;
  // A thread of ours calling into Java for the first time: attached, and detached again
  // when it ends, so the JVM does not keep a record of a thread that is gone.
  struct Detacher {
    JavaVM* vm = nullptr;
    ~Detacher() {
      if (vm) vm->DetachCurrentThread();
    }
  };
  thread_local Detacher detacher;
  if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
  detacher.vm = vm;
  return env;
}

}  // namespace QuorvaSDK::jni
