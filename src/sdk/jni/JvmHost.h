#pragma once
// Where the Java side comes from: the one part of the JNI backend that differs between
// the desktop and a phone. On the desktop the game loads the JDK's libjvm and creates a
// JVM with the class path it was given; on a phone the activity's JVM and class loader
// are taken instead (docs/sdk.md). Everything else of the backend is the same on both.
#include <jni.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaSDK::jni {

// The JVM of the process, created on the first call (a JVM can be created once per
// process) with `classPath`; a later call with another class path fails. Main thread.
// Null with `error` set when no libjvm is found or the JVM does not start.
JavaVM* StartJvm(const std::string& classPath, std::string& error);

// The libjvm the desktop loads: $JAVA_HOME's, else the one of the `java` on PATH, else
// the distribution's default JDK. Empty when there is none.
std::filesystem::path FindLibjvm();

// A class of the SDK's class path by its binary name ("com.quorva.sdk.QuorvaVexa"),
// as a local reference; null (no exception left pending) when there is none. Main thread:
// a phone's Java threads see only the system classes, so every class is looked up at start.
jclass FindAppClass(JNIEnv* env, std::string_view binaryName);

// The listeners' invocation handler class (com.tiletray.bridge.NativeListener), with its
// native method registered; a global reference kept for the process. Main thread.
jclass HandlerClass(JNIEnv* env, std::string& error);

// The calling thread's JNIEnv, attaching the thread (as a daemon, detached again when it
// ends) the first time one of ours calls into Java.
JNIEnv* AttachedEnv(JavaVM* vm);

}  // namespace QuorvaSDK::jni
