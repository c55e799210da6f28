#include "data/PlainJson.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The order of the events and the point where a handler's "stop" ends the pass follow the
// library's parser: a key is sent before its colon is looked at, a value before what
// follows it, and the end of the text is checked last.
class Pass {
 public:
  enum class Outcome { GaveUp, Parsed, Stopped };

  Pass(std::string_view text, LayoutSax& handler)
      : p(text.data()), end(text.data() + text.size()), handler(handler) {}

  Outcome Run() {
    for (;;) {
      // A value is due.
      SkipSpace();
      if (p == end) return Outcome::GaveUp;
      const char c = *p;
      if (c == '{' || c == '[') {
        ++p;
        const bool object = c == '{';
        if (!(object ? handler.start_object(kUnknownSize) : handler.start_array(kUnknownSize))) return Outcome::Stopped;
        SkipSpace();
        if (p != end && *p == (object ? '}' : ']')) {
          ++p;
          if (!(object ? handler.end_object() : handler.end_array())) return Outcome::Stopped;
        } else {
          open.push_back(c);
          if (object)
            if (const Outcome k = Key(); k != Outcome::Parsed) return k;
          continue;
        }
      } else if (const Outcome v = Scalar(); v != Outcome::Parsed) {
        return v;
      }
      // A value has ended: a comma, or the end of one container or more.
      for (;;) {
        SkipSpace();
        if (open.empty()) return p == end ? Outcome::Parsed : Outcome::GaveUp;
        if (p == end) return Outcome::GaveUp;
        const bool object = open.back() == '{';
        if (*p == ',') {
          ++p;
          if (object)
            if (const Outcome k = Key(); k != Outcome::Parsed) return k;
          break;
        }
        if (*p != (object ? '}' : ']')) return Outcome::GaveUp;
        ++p;
        open.pop_back();
        if (!(object ? handler.end_object() : handler.end_array())) return Outcome::Stopped;
      }
    }
  }

 private:
  static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);  // as the library sends it
  static constexpr int kMaxIntegerDigits = 18;                               // never past int64
  static constexpr int kMaxExactDigits = 15;                                 // below 2^53
  static constexpr double kPowersOfTen[kMaxExactDigits + 1] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                               1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

  static bool Digit(char c) { return c >= '0' && c <= '9'; }

  void SkipSpace() {
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  }

  Outcome Key() {
    SkipSpace();
    if (p == end || *p != '"' || !String()) return Outcome::GaveUp;
    if (!handler.key(text)) return Outcome::Stopped;
    SkipSpace();
    if (p == end || *p != ':') return Outcome::GaveUp;
    ++p;
    return Outcome::Parsed;
  }

  // Printable ASCII only; p is at the opening quote.
  bool String() {
    const char* start = ++p;
    while (p != end && *p != '"') {
      const auto b = static_cast<unsigned char>(*p);
      if (b < 0x20 || b >= 0x80 || b == '\\') return false;
      ++p;
    }
    if (p == end) return false;
    text.assign(start, p);
    ++p;
    return true;
  }

  bool Literal(std::string_view word) {
    if (static_cast<std::size_t>(end - p) < word.size() || std::string_view(p, word.size()) != word) return false;
    p += word.size();
    return true;
  }

  Outcome Scalar() {
    bool go = true;
    switch (*p) {
      case '"':
        if (!String()) return Outcome::GaveUp;
        go = handler.string(text);
        break;
      case 't':
        if (!Literal("true")) return Outcome::GaveUp;
        go = handler.boolean(true);
        break;
      case 'f':
        if (!Literal("false")) return Outcome::GaveUp;
        go = handler.boolean(false);
        break;
      case 'n':
        if (!Literal("null")) return Outcome::GaveUp;
        go = handler.null();
        break;
      default: return Number();
    }
    return go ? Outcome::Parsed : Outcome::Stopped;
  }

  // JSON's number form. Whole numbers go out as the library sends them: unsigned without
  // a sign, signed with one; the rest as the correctly rounded double, as its strtod gives.
  Outcome Number() {
    const char* start = p;
    const bool negative = *p == '-';
    if (negative) ++p;
    if (p == end || !Digit(*p)) return Outcome::GaveUp;
    if (*p == '0') {
      ++p;
    } else {
      while (p != end && Digit(*p)) ++p;
    }
    const char* digitsEnd = p;
    bool whole = true, exponent = false;
    std::ptrdiff_t fraction = 0;
    if (p != end && *p == '.') {
      ++p;
      if (p == end || !Digit(*p)) return Outcome::GaveUp;
      const char* first = p;
      while (p != end && Digit(*p)) ++p;
      fraction = p - first;
      whole = false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
      ++p;
      if (p != end && (*p == '+' || *p == '-')) ++p;
      if (p == end || !Digit(*p)) return Outcome::GaveUp;
      while (p != end && Digit(*p)) ++p;
      whole = false;
      exponent = true;
    }
    if (whole) {
      const char* digits = start + (negative ? 1 : 0);
      if (digitsEnd - digits > kMaxIntegerDigits) return Outcome::GaveUp;
      uint64_t value = 0;
      for (const char* d = digits; d != digitsEnd; ++d) value = value * 10 + static_cast<uint64_t>(*d - '0');
      const bool go = negative ? handler.number_integer(-static_cast<int64_t>(value)) : handler.number_unsigned(value);
      return go ? Outcome::Parsed : Outcome::Stopped;
    }
    // A short decimal fraction (the layouts' "-360.0"): its digits as a whole number and a
    // power of ten are both exact doubles, so one division rounds correctly, as strtod does.
    if (!exponent && fraction <= kMaxExactDigits && (digitsEnd - start) - (negative ? 1 : 0) + fraction <= kMaxExactDigits) {
      uint64_t digits = 0;
      for (const char* d = start + (negative ? 1 : 0); d != p; ++d)
        if (*d != '.') digits = digits * 10 + static_cast<uint64_t>(*d - '0');
      const double value = static_cast<double>(digits) / kPowersOfTen[fraction];
      return handler.number_float(negative ? -value : value, noText) ? Outcome::Parsed : Outcome::Stopped;
    }
    double value = 0;
    const auto [stop, ec] = std::from_chars(start, p, value);
    if (ec != std::errc() || stop != p) return Outcome::GaveUp;
    return handler.number_float(value, noText) ? Outcome::Parsed : Outcome::Stopped;
  }

  const char* p;
  const char* end;
  LayoutSax& handler;
  std::vector<char> open;  // the containers open, '{' or '['
  std::string text;        // the last key or string read
  const std::string noText;
};

}  // namespace

bool PlainJsonPass(std::string_view text, LayoutSax& handler, bool& parsed) {
  const Pass::Outcome outcome = Pass(text, handler).Run();
  parsed = outcome == Pass::Outcome::Parsed;
  return outcome != Pass::Outcome::GaveUp;
}
