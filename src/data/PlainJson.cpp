#include "data/PlainJson.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

  Pass(std::string_view text, LayoutSax& handler) : p(text.data()), end(text.data() + text.size()), handler(handler) {}

  Outcome Run() {
    for (;;) {
      // A value is due.
      SkipSpace();
      if (p == end) return Outcome::GaveUp;
      const char c = *p;
      if (c == '{' && handler.WantsWholeSlot() && WholeSlot()) {
        // The slot is read; what follows it is read below.
      } else if (c == '{' || c == '[') {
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

  // Most calls meet no space at all: one compare sends them on.
  void SkipSpace() {
    while (p != end && static_cast<unsigned char>(*p) <= ' ' && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
      ++p;
  }

  Outcome Key() {
    SkipSpace();
    if (p == end || *p != '"' || !String()) return Outcome::GaveUp;
    if (!handler.key(token)) return Outcome::Stopped;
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
    token = std::string_view(start, static_cast<std::size_t>(p - start));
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
        go = handler.string(noString);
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
    if (!exponent && fraction <= kMaxExactDigits &&
        (digitsEnd - start) - (negative ? 1 : 0) + fraction <= kMaxExactDigits) {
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

  // A slot in the exact form the game writes, {"id":1,"vc":{"x":-120.0,"y":132.0,"z":0.0},
  // "layer":1,"ids":[7,9]}, with no space, each key once in that order, and values that
  // read without a fault: built here and handed over whole, which spares the reader a
  // dozen events per slot. Anything else leaves p where it was, and the slot is read
  // event by event.
  bool WholeSlot() {
    const char* const start = p;
    CubeData slot;
    bool read = Text("{\"id\":") && SmallInt(slot.id) && Text(",\"vc\":{\"x\":") && Coordinate(slot.vc.x) &&
                Text(",\"y\":") && Coordinate(slot.vc.y) && Text(",\"z\":") && Coordinate(slot.vc.z) &&
                Text("},\"layer\":") && SmallInt(slot.layer) && Text(",\"ids\":[");
    if (read && !Text("]")) {
      // Straight into the slot's list, which holds the usual few ids in itself.
      do {
        int32_t id = 0;
        read = slot.ids.size() < kMaxWholeIds && SmallInt(id);
        if (read) slot.ids.push_back(id);
      } while (read && Text(","));
      read = read && Text("]");
    }
    if (!(read && Text("}"))) {
      p = start;
      return false;
    }
    handler.WholeSlot(std::move(slot));
    return true;
  }

  // A short word of the form, compared in word-wide loads of a length known at compile
  // time (a byte loop was a quarter of the pass).
  template <std::size_t N>
  bool Text(const char (&word)[N]) {
    if (static_cast<std::size_t>(end - p) < N - 1 || !Same<N - 1>(p, word)) return false;
    p += N - 1;
    return true;
  }
  template <std::size_t L>
  static bool Same(const char* a, const char* b) {
    if constexpr (L >= 8) {
      uint64_t x, y;
      std::memcpy(&x, a, 8), std::memcpy(&y, b, 8);
      return x == y && Same<L - 8>(a + 8, b + 8);
    } else if constexpr (L >= 4) {
      uint32_t x, y;
      std::memcpy(&x, a, 4), std::memcpy(&y, b, 4);
      return x == y && Same<L - 4>(a + 4, b + 4);
    } else if constexpr (L >= 2) {
      uint16_t x, y;
      std::memcpy(&x, a, 2), std::memcpy(&y, b, 2);
      return x == y && Same<L - 2>(a + 2, b + 2);
    } else if constexpr (L == 1) {
      return *a == *b;
    } else {
      return true;
    }
  }

  // An integer of up to nine digits without leading zeros: always a 32-bit one. Whatever
  // follows it (a fraction, an exponent) fails the next word of the form.
  [[gnu::always_inline]] bool SmallInt(int32_t& out) {
    const bool negative = p != end && *p == '-';
    const char* const first = p + (negative ? 1 : 0);
    const char* d = first;
    // Ten digits at most are looked at: a tenth one is refused anyway.
    const char* const stop = end - first > 10 ? first + 10 : end;
    uint64_t value = 0;
    for (unsigned digit; d != stop && (digit = static_cast<unsigned>(*d - '0')) < 10; ++d) value = value * 10 + digit;
    const std::ptrdiff_t digits = d - first;
    if (digits == 0 || digits > 9 || (*first == '0' && digits > 1)) return false;
    out = static_cast<int32_t>(negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value));
    p = d;
    return true;
  }

  // A coordinate as the event pass reads it: a whole number as an integer, a short
  // decimal fraction as its digits over a power of ten, and within MaxLayoutCoordinate.
  bool Coordinate(float& out) {
    const bool negative = p != end && *p == '-';
    const char* d = p + (negative ? 1 : 0);
    const char* first = d;
    uint64_t digits = 0;
    int count = 0, fraction = 0;
    while (d != end && Digit(*d)) {
      digits = digits * 10 + static_cast<uint64_t>(*d++ - '0');
      ++count;
    }
    if (count == 0 || (*first == '0' && count > 1)) return false;
    const bool whole = d == end || *d != '.';
    if (!whole) {
      ++d;
      while (d != end && Digit(*d)) {
        digits = digits * 10 + static_cast<uint64_t>(*d++ - '0');
        ++fraction;
      }
      if (fraction == 0) return false;
    }
    if (count + fraction > kMaxExactDigits || (d != end && (*d == 'e' || *d == 'E'))) return false;
    // A whole number goes out as an integer, whose zero has no sign; a fraction keeps it.
    const auto integer = static_cast<int64_t>(digits);
    const double quotient = static_cast<double>(digits) / kPowersOfTen[fraction];
    const double value = whole ? static_cast<double>(negative ? -integer : integer) : negative ? -quotient : quotient;
    if (std::fabs(value) > MaxLayoutCoordinate) return false;
    out = static_cast<float>(value);
    p = d;
    return true;
  }

  static constexpr std::size_t kMaxWholeIds = 32;

  const char* p;
  const char* end;
  LayoutSax& handler;
  std::vector<char> open;  // the containers open, '{' or '['
  std::string_view token;  // the last key or string read, in the text itself
  std::string noString;    // the layout reader reads no string's contents
  const std::string noText;
};

}  // namespace

bool PlainJsonPass(std::string_view text, LayoutSax& handler, bool& parsed) {
  const Pass::Outcome outcome = Pass(text, handler).Run();
  parsed = outcome == Pass::Outcome::Parsed;
  return outcome != Pass::Outcome::GaveUp;
}
