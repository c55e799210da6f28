#include <gtest/gtest.h>

#include <string>

#include "sdk/jni/JniText.h"

using QuorvaSDK::jni::Utf16FromUtf8;
using QuorvaSDK::jni::Utf8FromUtf16;

TEST(JniText, ConvertsBothWaysAndReplacesWhatIsNotUtf8) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
    std::string back;  // what the UTF-16 gives again
  };
  const Case cases[] = {
      {"plain", u"plain", "plain"},
      {"\xE6\xBC\xA2\xE5\xAD\x97", u"\u6F22\u5B57", "\xE6\xBC\xA2\xE5\xAD\x97"},        // CJK
      {"\xF0\x9F\x98\x80", u"\U0001F600", "\xF0\x9F\x98\x80"},                          // an emoji: a pair
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3), std::string("a\0b", 3)},     // NUL stays
      {"\xFF", u"\uFFFD", "\xEF\xBF\xBD"},                                              // no UTF-8 byte
      {"\xC0\xAF", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},                        // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // a surrogate
      {"\xE6\xBC", u"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},                        // cut short
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.back;
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.back);
  }
  // An unpaired surrogate from Java is no character either.
  EXPECT_EQ(Utf8FromUtf16(u"\xD83D"
                          u"x"),
            "\xEF\xBF\xBDx");
}
