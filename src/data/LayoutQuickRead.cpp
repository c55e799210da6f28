#include "data/LayoutQuickRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "data/LevelDeal.h"
#include "data/LevelJson.h"
#include "platform/log/Log.h"
#include "platform/res/ResourceRoot.h"

namespace {

// A cursor over the text; every step returns false at the first thing that is not the
// plain shape.
class Plain {
 public:
  explicit Plain(std::string_view text) : p(text.data()), end(text.data() + text.size()) {}

  bool Level(LevelData& level) {
    bool seenId = false, seenType = false, seenSlots = false;
    return Object([&](std::string_view key) {
      if (Is(key, "id")) return Once(seenId) && Int(level.id);
      if (Is(key, "typeCount")) return Once(seenType) && Int(level.typeCount);
      if (Is(key, "lstCD")) return Once(seenSlots) && Slots(level.lstCD);
      return false;
    }) && (Space(), p == end);
  }

  // The level-use table file, in the form its writer gives it: layout numbers in plain
  // decimal, each once, each record with "id", "lvUsedTimes" and "cardDataList".
  bool Table(LevelUseTable& table) {
    return Object([&](std::string_view key) {
      const auto number = LayoutKey(key);
      if (!number || table.contains(*number)) return false;
      LevelUseData& use = table[*number];
      bool seenId = false, seenUses = false, seenSlots = false;
      return Object([&](std::string_view field) {
        if (Is(field, "id")) return Once(seenId) && Int(use.id);
        if (Is(field, "lvUsedTimes")) return Once(seenUses) && Int(use.lvUsedTimes);
        if (Is(field, "cardDataList")) return Once(seenSlots) && Slots(use.cardDataList);
        return false;
      });
    }) && (Space(), p == end);
  }

 private:
  static std::optional<int32_t> LayoutKey(std::string_view key) {
    const std::string_view digits = key.starts_with('-') ? key.substr(1) : key;
    if (digits.empty() || digits.size() > 10 || (digits[0] == '0' && key.size() > 1)) return std::nullopt;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
  }

  static bool Once(bool& seen) { return !seen && (seen = true); }

  // Key comparison with the length known at compile time, so it compiles to a few
  // compares instead of a library call.
  template <std::size_t N>
  static bool Is(std::string_view key, const char (&name)[N]) {
    return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
  }

  [[gnu::always_inline]] void Space() {
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
  }
  [[gnu::always_inline]] bool Take(char c) {
    Space();
    if (p == end || *p != c) return false;
    ++p;
    return true;
  }
  [[gnu::always_inline]] bool Peek(char c) {
    Space();
    return p != end && *p == c;
  }

  bool Key(std::string_view& key) {
    if (!Take('"')) return false;
    const char* start = p;
    while (p != end && *p != '"') {
      if (*p == '\\' || static_cast<unsigned char>(*p) < 0x20) return false;
      ++p;
    }
    if (p == end) return false;
    key = std::string_view(start, static_cast<std::size_t>(p - start));
    ++p;
    return Take(':');
  }

  template <class Member>
  bool Object(Member member) {
    if (!Take('{')) return false;
    if (Peek('}')) return Take('}');
    while (true) {
      std::string_view key;
      if (!Key(key) || !member(key)) return false;
      if (Take(',')) continue;
      return Take('}');
    }
  }

  template <class Element>
  bool Array(Element element) {
    if (!Take('[')) return false;
    if (Peek(']')) return Take(']');
    while (true) {
      if (!element()) return false;
      if (Take(',')) continue;
      return Take(']');
    }
  }

  // A JSON number, checked against the grammar and read in the same pass.
  struct Num {
    std::string_view text;
    bool integer = true;   // no fraction, no exponent
    bool exponent = false;
    bool negative = false;
    int digits = 0;        // significant digits read into mantissa (at most 18)
    int decimals = 0;      // of them, after the point
    int64_t mantissa = 0;
    int64_t whole = 0;          // the mantissa before the point
    bool zeroFraction = true;   // every digit after the point is 0
  };

  [[gnu::always_inline]] bool Number(Num& n) {
    Space();
    const char* start = p;
    if (p != end && *p == '-') {
      n.negative = true;
      ++p;
    }
    if (p == end) return false;
    auto digit = [&] {
      if (n.digits < 18) n.mantissa = n.mantissa * 10 + (*p - '0');
      ++n.digits;
      ++p;
    };
    if (*p == '0') {
      ++p;
    } else if (*p >= '1' && *p <= '9') {
      while (p != end && *p >= '0' && *p <= '9') digit();
    } else {
      return false;
    }
    n.whole = n.mantissa;
    if (p != end && *p == '.') {
      n.integer = false;
      ++p;
      const char* first = p;
      while (p != end && *p >= '0' && *p <= '9') {
        if (*p != '0') n.zeroFraction = false;
        if (n.digits > 0 || *p != '0') {
          digit();
        } else {
          ++p;  // leading zeros of a fraction add no digit
        }
        ++n.decimals;
      }
      if (p == first) return false;
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
      n.integer = false;
      n.exponent = true;
      ++p;
      if (p != end && (*p == '+' || *p == '-')) ++p;
      const char* first = p;
      while (p != end && *p >= '0' && *p <= '9') ++p;
      if (p == first) return false;
    }
    n.text = std::string_view(start, static_cast<std::size_t>(p - start));
    return true;
  }

  bool Int(int32_t& out) {
    Num n;
    if (!Number(n) || !n.integer || n.digits > 10) return false;
    const int64_t value = n.negative ? -n.mantissa : n.mantissa;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(value);
    return true;
  }

  // A coordinate read as the JSON reader reads it: an integer as a whole number widened
  // to a double, anything else as the nearest double; then narrowed to a float. A
  // fraction of at most 15 digits without exponent is its digits divided by a power of
  // ten, both exact in a double, and that one correctly rounded division is the nearest
  // double already.
  bool Float(float& out) {
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                        1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    Num n;
    if (!Number(n)) return false;
    double value = 0;
    if (n.integer) {
      // An integer is a whole number, so "-0" is plain 0.
      if (n.digits > 16) return false;
      value = static_cast<double>(n.negative ? -n.mantissa : n.mantissa);
      if (std::fabs(value) > MaxLayoutCoordinate) return false;
      out = static_cast<float>(value);
      return true;
    }
    if (!n.exponent && n.zeroFraction && n.digits <= 15) {
      value = static_cast<double>(n.whole);  // "120.0": whole, exactly
    } else if (!n.exponent && n.digits <= 15 && n.decimals <= 18) {
      value = static_cast<double>(n.mantissa) / powers[n.decimals];
    } else {
      const auto [ptr, ec] = std::from_chars(n.text.data(), n.text.data() + n.text.size(), value);
      if (ec != std::errc() || ptr != n.text.data() + n.text.size()) return false;
      n.negative = false;  // the text carried the sign
    }
    if (n.negative) value = -value;
    if (!std::isfinite(value) || std::fabs(value) > MaxLayoutCoordinate) return false;
    out = static_cast<float>(value);
    return true;
  }

  bool Slot(CubeData& slot) {
    bool seenId = false, seenVc = false, seenLayer = false, seenIds = false;
    return Object([&](std::string_view key) {
      if (Is(key, "id")) return Once(seenId) && Int(slot.id);
      if (Is(key, "layer")) return Once(seenLayer) && Int(slot.layer);
      if (Is(key, "vc")) {
        bool x = false, y = false, z = false;
        return Once(seenVc) && Object([&](std::string_view axis) {
                 if (Is(axis, "x")) return Once(x) && Float(slot.vc.x);
                 if (Is(axis, "y")) return Once(y) && Float(slot.vc.y);
                 if (Is(axis, "z")) return Once(z) && Float(slot.vc.z);
                 return false;
               });
      }
      if (Is(key, "ids")) {
        return Once(seenIds) && Array([&] {
                 int32_t id = 0;
                 if (slot.ids.size() == MaxCoverIds || !Int(id)) return false;
                 slot.ids.push_back(id);
                 return true;
               });
      }
      return false;
    });
  }

  // The next bytes are exactly this text.
  template <std::size_t N>
  bool Literal(const char (&text)[N]) {
    if (static_cast<std::size_t>(end - p) < N - 1) return false;
    for (std::size_t i = 0; i + 1 < N; ++i)
      if (p[i] != text[i]) return false;
    p += N - 1;
    return true;
  }

  // The compact slot's numbers, in one tight pass each. They refuse anything out of the
  // ordinary (spaces, exponents, long numbers), and the slot is then read the general way.
  bool CompactInt(int32_t& out) {
    const char* q = p;
    const bool negative = q != end && *q == '-';
    if (negative) ++q;
    const char* first = q;
    int64_t value = 0;
    while (q != end && *q >= '0' && *q <= '9' && q - first < 10) value = value * 10 + (*q++ - '0');
    const std::ptrdiff_t digits = q - first;
    if (digits == 0 || (digits > 1 && *first == '0')) return false;
    if (q != end && ((*q >= '0' && *q <= '9') || *q == '.' || *q == 'e' || *q == 'E')) return false;
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(value);
    p = q;
    return true;
  }

  // "-120.0" and the like: an integer part of up to 6 digits and a fraction of up to 6,
  // read as digits divided by a power of ten (both exact in a double, so the one
  // division is correctly rounded), or as the integer part when the fraction is all 0.
  bool CompactFloat(float& out) {
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    const char* q = p;
    const bool negative = q != end && *q == '-';
    if (negative) ++q;
    const char* first = q;
    int64_t whole = 0;
    while (q != end && *q >= '0' && *q <= '9' && q - first < 6) whole = whole * 10 + (*q++ - '0');
    const std::ptrdiff_t digits = q - first;
    if (digits == 0 || (digits > 1 && *first == '0')) return false;
    if (q == end || *q != '.') return false;  // integers and long numbers: the general way
    ++q;
    const char* fraction = q;
    int64_t mantissa = whole;
    bool zeroFraction = true;
    while (q != end && *q >= '0' && *q <= '9' && q - fraction < 6) {
      zeroFraction = zeroFraction && *q == '0';
      mantissa = mantissa * 10 + (*q++ - '0');
    }
    const std::ptrdiff_t decimals = q - fraction;
    if (decimals == 0 || (q != end && ((*q >= '0' && *q <= '9') || *q == 'e' || *q == 'E'))) return false;
    double value = zeroFraction ? static_cast<double>(whole) : static_cast<double>(mantissa) / powers[decimals];
    if (negative) value = -value;
    if (std::fabs(value) > MaxLayoutCoordinate) return false;
    out = static_cast<float>(value);
    p = q;
    return true;
  }

  // A slot written the way the layout tool writes it, keys in its order and no spaces:
  // {"id":1,"vc":{"x":-120.0,"y":132.0,"z":0.0},"layer":1,"ids":[2,3]}
  bool CompactSlot(CubeData& slot) {
    if (!(Literal("{\"id\":") && CompactInt(slot.id) && Literal(",\"vc\":{\"x\":") && CompactFloat(slot.vc.x) &&
          Literal(",\"y\":") && CompactFloat(slot.vc.y) && Literal(",\"z\":") && CompactFloat(slot.vc.z) &&
          Literal("},\"layer\":") && CompactInt(slot.layer) && Literal(",\"ids\":[")))
      return false;
    if (!Literal("]")) {
      // Gathered first, so that each slot's list is allocated once at its size.
      ids.clear();
      while (true) {
        int32_t id = 0;
        if (ids.size() == MaxCoverIds || !CompactInt(id)) return false;
        ids.push_back(id);
        if (Literal(",")) continue;
        if (Literal("]")) break;
        return false;
      }
      slot.ids.assign(ids.begin(), ids.end());
    }
    return Literal("}");
  }

  bool Slots(std::vector<CubeData>& slots) {
    return Array([&] {
      if (slots.size() == MaxLayoutSlots) return false;
      CubeData& slot = slots.emplace_back();
      Space();
      const char* start = p;
      if (CompactSlot(slot)) return true;
      // Any other spelling of a slot: read it key by key.
      p = start;
      slot = CubeData();
      return Slot(slot);
    });
  }

  const char* p;
  const char* end;
  std::vector<int32_t> ids;  // the covering list being read
};

}  // namespace

std::optional<LevelData> ParseLevelDataPlain(std::string_view text) {
  if (text.size() > MaxLayoutFileBytes) return std::nullopt;
  LevelData level;
  level.lstCD.reserve(text.size() / 80);  // a slot is some 65 to 90 bytes of text
  if (!Plain(text).Level(level)) return std::nullopt;
  return level;
}

namespace {

// Whether every covering reference points at a slot later in the list, which the
// shipped layouts do: ids strictly ascending and every reference above the slot's own id.
// Such a layout has no covering cycle, and the cycle check would leave it as it is.
bool CoversOnlyUpward(const LevelData& level) {
  const auto& slots = level.lstCD;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i > 0 && slots[i].id <= slots[i - 1].id) return false;
    for (int32_t ref : slots[i].ids)
      if (ref <= slots[i].id) return false;
  }
  return true;
}

}  // namespace

std::optional<LevelUseTable> ParseLevelUseTablePlain(std::string_view text) {
  LevelUseTable table;
  if (!Plain(text).Table(table)) return std::nullopt;
  return table;
}

std::optional<LevelData> ParseLevelDataQuick(std::string_view text, std::string_view source) {
  std::optional<LevelData> level = ParseLevelDataPlain(text);
  if (!level) return ParseLevelData(text, source);
  if (!CoversOnlyUpward(*level)) BreakCoverCycles(*level, source);
  return level;
}

std::optional<LevelData> LoadLevelDataQuick(int32_t layoutNumber) {
  const std::string path = LevelResourcePath(layoutNumber);
  const auto file = tt::res::Find(path, {LevelFileEnding});
  if (!file) return LoadLevelData(layoutNumber);  // which reports the missing file
  std::string text;
  bool read = false;
  if (const int fd = ::open(file->c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && info.st_size >= 0 && static_cast<std::size_t>(info.st_size) <= MaxLayoutFileBytes) {
      text.resize(static_cast<std::size_t>(info.st_size));
      std::size_t done = 0;
      while (done < text.size()) {
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      read = done == text.size();
    }
    ::close(fd);
  }
  if (!read) return LoadLevelData(layoutNumber);  // which reports why
  return ParseLevelDataQuick(text, path);
}

LevelUseTable BuildLevelUseTableQuick() {
  return BuildLevelUseTableFrom([](int32_t k) { return LoadLevelDataQuick(k); });
}
