#pragma once
// Choosing the JNI backend at start (--sdk-java CLASSPATH): the JVM, the SDK's Java class
// and, when the class path holds it, the Java double of the SDK steered by the stand-in's
// settings. Built without a JDK, the game says so and the stand-in stays the only backend.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/JavaBridge.h"
#include "sdk/SdkSettings.h"

namespace QuorvaSDK {

// Whether this build has the JNI backend.
bool JavaSdkBuiltIn();

// Starts the JVM with `classPath` and installs the JNI backend; the double's journal goes
// to `dataFolder`. Null with `error` set when the JVM or the class cannot be had; nothing
// is installed then. Main thread, before the SDK is started.
IJavaBridge* InstallJavaSdk(const SdkSettings& settings, const std::string& classPath,
                            const std::filesystem::path& dataFolder, std::string& error);

// Whether the installed backend is the JNI one.
bool JavaSdkInstalled();

// A script line "sdk ..." for the installed JNI backend's double: nothing when the
// installed backend is not the JNI one, "" when done, else the reason it was not.
std::optional<std::string> JavaSdkScriptLine(std::string_view line);

}  // namespace QuorvaSDK
