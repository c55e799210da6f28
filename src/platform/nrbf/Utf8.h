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

}  // namespace tt::nrbf
