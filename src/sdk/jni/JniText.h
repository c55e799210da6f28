#pragma once
// Texts across JNI. The game's texts are UTF-8; Java's are UTF-16. JNI's own *StringUTF
// functions speak modified UTF-8, which differs for characters beyond the BMP (an emoji
// becomes two three-byte halves) and for NUL, so texts are converted here in full.
#include <jni.h>

#include <string>
#include <string_view>

namespace QuorvaSDK::jni {

// UTF-8 to UTF-16; a byte that does not belong to a well-formed sequence becomes U+FFFD.
std::u16string Utf16FromUtf8(std::string_view text);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

// A new local Java string; null when the JVM is out of memory (an exception is pending).
jstring NewJavaString(JNIEnv* env, std::string_view utf8);
// The Java string as UTF-8 (a null reference gives "").
std::string FromJavaString(JNIEnv* env, jstring text);

}  // namespace QuorvaSDK::jni
