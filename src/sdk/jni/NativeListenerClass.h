#pragma once
// The class file of com.tiletray.bridge.NativeListener (java/ beside this file), compiled
// by the build and built into the game, so that the desktop defines it in any JVM without
// a jar of its own.
#include <cstddef>
#include <span>

namespace QuorvaSDK::jni {

std::span<const unsigned char> NativeListenerClassBytes();

}  // namespace QuorvaSDK::jni
