#pragma once
// Texts in the format are UTF-8. Both ends must agree on what a damaged sequence means, so
// every invalid sequence is replaced by U+FFFD (one per maximal invalid subpart, the
// common practice of UTF-8 decoders): a text that was written is the text read back.
#include <string>
#include <string_view>

namespace tt::nrbf {

bool IsValidUtf8(std::string_view text);
// The text with each invalid sequence replaced by U+FFFD (EF BF BD).
std::string SanitizeUtf8(std::string_view text);

// One step through a text (at < text.size()): the character starting at `at`, or, where
// the bytes there are not valid UTF-8, the maximal invalid subpart (what SanitizeUtf8
// replaces by one U+FFFD).
struct Utf8Step {
  std::size_t length = 1;  // bytes taken, at least 1
  bool valid = false;
  char32_t codePoint = 0;  // when valid
};
Utf8Step DecodeUtf8(std::string_view text, std::size_t at);

}  // namespace tt::nrbf
