/*
 * Converts the save records to and from NRBF, the format of .NET binary serialization, and to a
 * text with one line per field. The Fields<T> tables drive all directions. A player is written
 * flat and read flat when possible; lists, and players in another form, go through an nrbf::Graph.
 * While decoding, SharingRecorder notes which strings and list elements were one object, and
 * StringObjects uses the notes when encoding, so both must visit string members in the same order:
 * by record, then by table. Record faults are thrown by Fail and become a Result in Guard, so
 * decoding helpers must run inside Guard.
 */
#include "data/SaveCodec.h"

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdio>
#include <unordered_map>

#include "platform/nrbf/FlatReader.h"
#include "platform/nrbf/FlatWriter.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace nrbf = tt::nrbf;

namespace {

using nrbf::PrimitiveType;
using nrbf::Value;

// One saved member of a record: its name in the file and where it lives in the struct.
template <typename T>
struct Field {
  std::string_view name;
  PrimitiveType primitive;  // None for a string member
  // Just one of these pointers is set, the one that matches `primitive`. The code below switches
  // on `primitive` and uses the pointer without a null check, so the two must agree; the F
  // overloads see to that.
  int32_t T::*i32 = nullptr;
  float T::*f32 = nullptr;
  double T::*f64 = nullptr;
  bool T::*boolean = nullptr;
  std::string T::*text = nullptr;
};

template <typename T>
Field<T> F(const char* name, int32_t T::*m) {
  return {name, PrimitiveType::Int32, m};
}
template <typename T>
Field<T> F(const char* name, float T::*m) {
  return {name, PrimitiveType::Single, nullptr, m};
}
template <typename T>
Field<T> F(const char* name, double T::*m) {
  return {name, PrimitiveType::Double, nullptr, nullptr, m};
}
template <typename T>
Field<T> F(const char* name, bool T::*m) {
  return {name, PrimitiveType::Boolean, nullptr, nullptr, nullptr, m};
}
template <typename T>
Field<T> F(const char* name, std::string T::*m) {
  return {name, PrimitiveType::None, nullptr, nullptr, nullptr, nullptr, m};
}

// Left undefined on purpose of the specialisations below: using a record type that has no table
// fails to compile.
template <typename T>
struct Fields;

// The C++ member name becomes the name in the file. Renaming a struct member therefore changes the
// format, and spellings such as reciveSignDays and truntableTimes must stay for existing files to
// keep their values.
#define TT_F(T, m) F(#m, &T::m)
template <>
struct Fields<PlayerData> {
  static constexpr const char* kClass = "PlayerData";
  static const std::vector<Field<PlayerData>>& All() {
    using P = PlayerData;
    // The row order is the order in which members are written and in which string slots are
    // numbered. It is also the member index the flat reader's callback uses, so moving a row
    // changes the bytes written and no longer fits sharing recorded under the old order.
    static const std::vector<Field<P>> all = {TT_F(P, level),
                                              TT_F(P, realLv),
                                              TT_F(P, coin),
                                              TT_F(P, paypal),
                                              TT_F(P, promptNum),
                                              TT_F(P, returnNum),
                                              TT_F(P, refreshNum),
                                              TT_F(P, createUserDate),
                                              TT_F(P, cumulativeGameTime),
                                              TT_F(P, gameDays),
                                              TT_F(P, reciveSignDays),
                                              TT_F(P, lastReciveSignDate),
                                              TT_F(P, lastSignDate),
                                              TT_F(P, AdViewsCoin),
                                              TT_F(P, AdViewsPaypal),
                                              TT_F(P, isFinishedGuide),
                                              TT_F(P, isFirstReceiveCoin),
                                              TT_F(P, isFirstReceivePaypal),
                                              TT_F(P, isOrganic),
                                              TT_F(P, giftCoinReceiveTimes),
                                              TT_F(P, giftCoinCanReceiveTimes),
                                              TT_F(P, giftPaypalReceiveTimes),
                                              TT_F(P, giftPaypalCanReceiveTimes),
                                              TT_F(P, lastCoinCdTime),
                                              TT_F(P, lastPaypalCdTime),
                                              TT_F(P, truntableTimes),
                                              TT_F(P, passLv),
                                              TT_F(P, coinCardAdViews),
                                              TT_F(P, paypalCardAdViews),
                                              TT_F(P, spaceShipCoinAdViews),
                                              TT_F(P, spaceShipPaypalAdViews),
                                              TT_F(P, turntableAdViews),
                                              TT_F(P, promptAdViews),
                                              TT_F(P, refreshAdViews),
                                              TT_F(P, passRewardDoubleAdViews),
                                              TT_F(P, isFirstLogin),
                                              TT_F(P, isOnSound),
                                              TT_F(P, isOnMusic),
                                              TT_F(P, curOnlineRewardTimer),
                                              TT_F(P, skinID),
                                              TT_F(P, isTryOutSkin),
                                              TT_F(P, tryOutSkinId),
                                              TT_F(P, isFinishOffers)};
    return all;
  }
};
template <>
struct Fields<TaskInfo> {
  static constexpr const char* kClass = "TaskInfo";
  static const std::vector<Field<TaskInfo>>& All() {
    using R = TaskInfo;
    static const std::vector<Field<R>> all = {TT_F(R, id),    TT_F(R, coinNum),  TT_F(R, missionDetails),
                                              TT_F(R, state), TT_F(R, progress), TT_F(R, target),
                                              TT_F(R, type)};
    return all;
  }
};
template <>
struct Fields<OnlineRewardInfo> {
  static constexpr const char* kClass = "OnlineRewardInfo";
  static const std::vector<Field<OnlineRewardInfo>>& All() {
    using R = OnlineRewardInfo;
    static const std::vector<Field<R>> all = {TT_F(R, id), TT_F(R, coinNum), TT_F(R, missionDetails),
                                              TT_F(R, targetTime), TT_F(R, state)};
    return all;
  }
};
template <>
struct Fields<SkinInfo> {
  static constexpr const char* kClass = "SkinInfo";
  static const std::vector<Field<SkinInfo>>& All() {
    using R = SkinInfo;
    static const std::vector<Field<R>> all = {TT_F(R, id), TT_F(R, state), TT_F(R, coin), TT_F(R, level)};
    return all;
  }
};
template <>
struct Fields<WithdrawalRecordInfo> {
  static constexpr const char* kClass = "WithdrawalRecordInfo";
  static const std::vector<Field<WithdrawalRecordInfo>>& All() {
    using R = WithdrawalRecordInfo;
    static const std::vector<Field<R>> all = {TT_F(R, id), TT_F(R, time), TT_F(R, account), TT_F(R, amount),
                                              TT_F(R, state)};
    return all;
  }
};
#undef TT_F

// The record class's metadata as written: library 0 of the graph (the game's library).
template <typename T>
const nrbf::ClassInfo& Metadata() {
  // A single object per record type, whose address matters as much as its content. Graph records
  // point at it, and MemberMap compares pointers with it to spot a record the reader recognised.
  static const nrbf::ClassInfo info = [] {
    nrbf::ClassInfo c;
    c.name = Fields<T>::kClass;
    c.library = 0;
    for (const Field<T>& f : Fields<T>::All()) {
      c.memberNames.emplace_back(f.name);
      c.memberTypes.push_back(f.primitive == PrimitiveType::None ? nrbf::MemberType::String()
                                                                 : nrbf::MemberType::Primitive(f.primitive));
    }
    return c;
  }();
  return info;
}

// What the reader and writer are given to recognise T's own layout. The span points at function
// statics, so it stays valid after the call.
template <typename T>
std::span<const nrbf::KnownClass* const> Known() {
  static const nrbf::KnownClass known = nrbf::MakeKnownClass(Metadata<T>());
  static const nrbf::KnownClass* const list[] = {&known};
  return list;
}

[[noreturn]] void Fail(std::string what) {
  nrbf::FormatError e(0, std::move(what));
  throw e;
}

// Hands out string objects for the string members being written, following the sharing
// rule of SaveCodec.h. Without a graph the objects are only numbered, 0, 1, 2 ... as they
// are made: the numbers a graph of those strings alone would give them.
class StringObjects {
 public:
  StringObjects(nrbf::Graph* g, const StringSharing* sharing) : g_(g), sharing_(sharing) {
    // One entry per recorded slot, with -1 meaning that no object has been made for it yet.
    if (sharing_) loadedObject_.assign(sharing_->slots.size(), -1);
  }

  // The string members of a record written as an object written before: they make no
  // objects, but they have their slots in the sharing.
  void Skip(std::size_t members) { slot_ += members; }

  Value Next(const std::string& text) {
    // The slot moves on for every string member, including null and empty ones. Otherwise every
    // later text would be compared with another member's notes.
    const std::size_t slot = slot_++;
    // The recorded sharing counts only while the text is still what was loaded. If slots 0 and 1
    // both loaded "a" from one object, they are written as one object again; if slot 1 now holds
    // "b", it fails this test and gets an object of its own.
    if (sharing_ && slot < sharing_->slots.size() && sharing_->slots[slot].loaded == text) {
      const StringSharing::Slot& s = sharing_->slots[slot];
      if (s.null) return Value::Null();
      if (!text.empty()) {
        // A first slot that is negative or later than this one is replaced by the slot itself. The
        // index then never exceeds `slot`, which is within loadedObject_.
        const std::size_t first =
            s.first >= 0 && static_cast<std::size_t>(s.first) <= slot ? static_cast<std::size_t>(s.first) : slot;
        // The object is filed under the first slot but made by the first holder that still has the
        // loaded text. If slots 0, 1 and 2 shared a text and slot 0 was edited, slot 1 makes the
        // object and slot 2 refers to it.
        int32_t& object = loadedObject_[first];
        if (object < 0) object = Add(text);
        return Value::Ref(object);
      }
    }
    if (text.empty()) {
      // Empty texts that are not written as null all share one object, whatever the notes say
      // about them.
      if (empty_ < 0) empty_ = Add("");
      return Value::Ref(empty_);
    }
    // A new or edited text gets its own object even when an equal text was written before: sharing
    // comes from what was loaded, not from equal content.
    return Value::Ref(Add(text));
  }

 private:
  int32_t Add(const std::string& text) { return g_ ? g_->AddString(text) : made_++; }

  nrbf::Graph* g_;
  int32_t made_ = 0;
  const StringSharing* sharing_;
  std::vector<int32_t> loadedObject_;  // per first slot: the object standing for it
  std::size_t slot_ = 0;
  int32_t empty_ = -1;
};

// The number of string members of T.
template <typename T>
std::size_t StringMembers() {
  static const std::size_t n = [] {
    std::size_t k = 0;
    for (const Field<T>& f : Fields<T>::All()) k += f.primitive == PrimitiveType::None;
    return k;
  }();
  return n;
}

// The bytes of text a record holds.
template <typename T>
std::size_t TextBytes(const T& record) {
  std::size_t n = 0;
  for (const Field<T>& f : Fields<T>::All())
    if (f.primitive == PrimitiveType::None) n += (record.*f.text).size();
  return n;
}

// Adds the record's new strings to the graph first and the record last, so with only strings
// before it the string objects are numbered from 0. Fields are visited in table order because
// StringObjects counts its slots by call.
template <typename T>
int32_t AddRecord(nrbf::Graph& g, const T& record, StringObjects& strings) {
  const auto& fields = Fields<T>::All();
  std::vector<Value> values(fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Field<T>& f = fields[i];
    switch (f.primitive) {
      case PrimitiveType::Int32: values[i] = Value::Int32(record.*f.i32); break;
      case PrimitiveType::Single: values[i] = Value::Single(record.*f.f32); break;
      case PrimitiveType::Double: values[i] = Value::Double(record.*f.f64); break;
      case PrimitiveType::Boolean: values[i] = Value::Boolean(record.*f.boolean); break;
      default: values[i] = strings.Next(record.*f.text); break;
    }
  }
  return g.AddClass(&Metadata<T>(), std::move(values));
}

// Collects the sharing of string objects while records are decoded.
class SharingRecorder {
 public:
  explicit SharingRecorder(StringSharing* out) : out_(out) {
    if (out_) {
      // Clearing here lets a caller reuse one StringSharing. It also drops the notes of a flat
      // read that gave up halfway, since the graph path then makes a new recorder on the same
      // output.
      out_->slots.clear();
      out_->elements.clear();
    }
  }
  // A list element: `first` is the first element that was the same record object.
  void Element(int32_t first) {
    if (out_) out_->elements.push_back(first);
  }
  void Note(const Value& v, const std::string& text) {
    if (!out_) return;
    StringSharing::Slot s;
    s.loaded = text;
    s.first = static_cast<int32_t>(out_->slots.size());
    if (v.kind == Value::Kind::Null) {
      s.null = true;
    } else if (v.object >= 0) {
      // emplace keeps the entry that is already there, so each holder learns the first slot. If
      // one string object is held by slots 0 and 3, slot 0 records first 0, and slot 3 finds that
      // entry and records 0 too. Without an object number, a slot stays its own first.
      auto [it, isNew] = firstHolder_.emplace(v.object, s.first);
      s.first = it->second;
    }
    out_->slots.push_back(std::move(s));
  }

 private:
  StringSharing* out_;
  std::unordered_map<int32_t, int32_t> firstHolder_;  // string object -> first slot
};

std::string Describe(const nrbf::Graph& g, const Value& v) {
  switch (v.kind) {
    case Value::Kind::Null: return "null";
    case Value::Kind::Primitive: return nrbf::Name(v.primitive);
    case Value::Kind::Object: {
      const nrbf::Object& o = g.objects[v.object];
      if (o.kind == nrbf::Object::Kind::String) return "String";
      if (o.kind == nrbf::Object::Kind::Array) return "an array";
      return "an object of class " + o.classInfo->name;
    }
  }
  return "?";
}

// For each member of a class record as the file has it, the field it fills (or -1).
template <typename T>
class MemberMap {
 public:
  // Tries the recognised record first, then maps made earlier, and only then matches names. The
  // result is indexed by the file's member position, in step with the object's values.
  const std::vector<int>& For(const nrbf::ClassInfo* file) {
    if (file == &Metadata<T>()) {  // the reader recognised our own record: same order
      static const std::vector<int> identity = [] {
        std::vector<int> v(Fields<T>::All().size());
        for (std::size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
        return v;
      }();
      return identity;
    }
    for (const auto& [info, map] : maps_) {
      if (info == file) return map;
    }
    const auto& fields = Fields<T>::All();
    std::vector<int> map(file->memberNames.size(), -1);
    for (std::size_t m = 0; m < map.size(); ++m) {
      // Trying the same position first avoids the search below for files in table order. A name
      // found nowhere keeps -1, and the decoder passes over it.
      if (m < fields.size() && file->memberNames[m] == fields[m].name) {  // the usual order
        map[m] = static_cast<int>(m);
        continue;
      }
      for (std::size_t f = 0; f < fields.size(); ++f) {
        if (file->memberNames[m] == fields[f].name) {
          map[m] = static_cast<int>(f);
          break;
        }
      }
    }
    maps_.emplace_back(file, std::move(map));
    // This reference is good only until another class record is added, which may move the vector's
    // contents. Use it for the record at hand and ask again for the next.
    return maps_.back().second;
  }

 private:
  // Per class record of the file (one, in files of our graphs).
  std::vector<std::pair<const nrbf::ClassInfo*, std::vector<int>>> maps_;
};

// Hands the texts of the graph's string objects to the records decoded from it: the text
// of an object no other value holds any more is moved out of the graph, not copied. The
// count is of values, so each object holding strings must be decoded once at most (a
// record object in two list slots is decoded for the first and copied for the second).
class StringTexts {
 public:
  explicit StringTexts(nrbf::Graph& g) : g_(g), holders_(g.objects.size(), 0) {
    // Counts the values in the whole graph that refer to each object. The count stops at 255 so
    // that it fits a byte.
    for (const nrbf::Object& o : g.objects)
      for (const Value& v : o.values)
        if (v.kind == Value::Kind::Object && v.object >= 0 && holders_[v.object] < kMany) ++holders_[v.object];
  }
  // With three holders the first two calls copy, taking the count to 2 and then 1, and the third
  // moves the text out. A count of 255 may stand for more holders, so it is never lowered and the
  // text stays in the graph. Calling again after the move would return a text that is no longer
  // there.
  std::string Take(int32_t object) {
    uint8_t& holders = holders_[object];
    if (holders == 1) {
      holders = 0;
      return std::move(g_.objects[object].text);
    }
    if (holders > 1 && holders < kMany) --holders;
    return g_.objects[object].text;
  }

 private:
  static constexpr uint8_t kMany = 255;  // counted no further: always copied
  nrbf::Graph& g_;
  std::vector<uint8_t> holders_;  // per object: the values holding it not yet decoded
};

// "PlayerData", "TaskInfo 3": the record a fault is in (made only on failure).
std::string Where(std::string_view cls, int32_t slot) {
  return slot < 0 ? std::string(cls) : std::string(cls) + " " + std::to_string(slot);
}

// Notes the string members of a record decoded from `o`, in our member order whatever
// order the file has.
template <typename T>
void NoteStrings(const nrbf::Object& o, const std::vector<int>& map, const T& record, SharingRecorder& sharing) {
  const auto& fields = Fields<T>::All();
  // Indexed by field number, so no table with string members may grow past 48 rows without a
  // larger array. The longest one, PlayerData's, has 43.
  std::array<const Value*, 48> stringValues{};
  for (std::size_t m = 0; m < map.size(); ++m)
    if (map[m] >= 0 && fields[map[m]].primitive == PrimitiveType::None) stringValues[map[m]] = &o.values[m];
  // The kind is not null and the object number is below 0, so Note records a text that is neither
  // null nor shared with another slot.
  static const Value kMissing = Value::Ref(-2);
  for (std::size_t f = 0; f < fields.size(); ++f) {
    if (fields[f].primitive != PrimitiveType::None) continue;
    // A missing string member keeps its default, a fresh text.
    sharing.Note(stringValues[f] ? *stringValues[f] : kMissing, record.*fields[f].text);
  }
}

// Starts from a default record and fills in what the file has, so a member missing from the file
// keeps the struct's default. `slot` is used only to name the record in a fault; a negative one
// leaves the number out.
template <typename T>
T DecodeRecord(const nrbf::Graph& g, const nrbf::Object& o, MemberMap<T>& members, SharingRecorder& sharing,
               StringTexts& texts, int32_t slot) {
  const auto where = [&] { return Where(Fields<T>::kClass, slot); };
  const auto& fields = Fields<T>::All();
  const std::vector<int>& map = members.For(o.classInfo);
  T record{};
  for (std::size_t m = 0; m < map.size(); ++m) {
    if (map[m] < 0) continue;  // a member we don't know: skipped
    const Field<T>& f = fields[map[m]];
    const Value& v = o.values[m];
    if (f.primitive == PrimitiveType::None) {
      const bool isString = v.kind == Value::Kind::Null ||
                            (v.kind == Value::Kind::Object && g.objects[v.object].kind == nrbf::Object::Kind::String);
      if (!isString)
        Fail(where() + " member '" + std::string(f.name) + "' holds " + Describe(g, v) + ", expected String");
      // A null string reads as an empty text. The difference survives only in the sharing notes,
      // which let the encoder write null again.
      record.*f.text = v.kind == Value::Kind::Null ? std::string() : texts.Take(v.object);
      continue;
    }
    // The stored type must be exactly the table's type. An Int32 in a Single member is refused,
    // not converted.
    if (!v.Is(f.primitive)) {
      Fail(where() + " member '" + std::string(f.name) + "' holds " + Describe(g, v) + ", expected " +
           nrbf::Name(f.primitive));
    }
    switch (f.primitive) {
      case PrimitiveType::Int32: record.*f.i32 = v.AsInt32(); break;
      case PrimitiveType::Single: record.*f.f32 = v.AsSingle(); break;
      case PrimitiveType::Double: record.*f.f64 = v.AsDouble(); break;
      case PrimitiveType::Boolean: record.*f.boolean = v.AsBoolean(); break;
      default: break;
    }
  }
  // Runs after the loop because it records the finished texts. The object numbers it needs are
  // still in the values, even where the texts have been moved out of the graph.
  NoteStrings(o, map, record, sharing);
  return record;
}

const nrbf::Object& ClassRoot(const nrbf::Graph& g) {
  const nrbf::Object& root = g.objects[g.root];
  if (root.kind != nrbf::Object::Kind::Class) {
    Fail(std::string("root is ") + (root.kind == nrbf::Object::Kind::String ? "a string" : "an array") +
         ", expected a class object");
  }
  return root;
}

// The element class of "System.Collections.Generic.List`1[[T, library]]", or "".
std::string_view ListElement(std::string_view name) {
  constexpr std::string_view prefix = "System.Collections.Generic.List`1[[";
  // The length test must come before the last one: it keeps size() - 2 from wrapping around and
  // the closing brackets from overlapping the prefix. For an argument of "TaskInfo, Lib" the
  // result is "TaskInfo"; the library part is dropped, so it plays no role in the match.
  if (name.substr(0, prefix.size()) != prefix || name.size() < prefix.size() + 2 ||
      name.substr(name.size() - 2) != "]]") {
    return {};
  }
  std::string_view arg = name.substr(prefix.size(), name.size() - prefix.size() - 2);
  const std::size_t comma = arg.find(',');
  if (comma != std::string_view::npos) arg = arg.substr(0, comma);
  return arg;
}

// Turns a FormatError thrown anywhere in `body` into an error Result; other exceptions pass
// through. The offset is switched off because Fail knows the record and member at fault but no
// byte position.
template <typename T>
nrbf::Result<T> Guard(auto&& body) {
  try {
    return body();
  } catch (const nrbf::FormatError& e) {
    nrbf::Error err = e.error();
    err.hasOffset = false;
    return err;
  }
}

void AppendQuoted(std::string& out, const std::string& text) {
  out += '"';
  for (const char ch : text) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (static_cast<unsigned char>(ch) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(ch));
      out += buf;
    } else {
      out += ch;
    }
  }
  out += '"';
}

template <typename T>
void AppendFields(std::string& out, const std::string& prefix, const T& record, const StringSharing* sharing,
                  std::size_t& slot) {
  for (const Field<T>& f : Fields<T>::All()) {
    out += prefix;
    out += f.name;
    out += '=';
    char buf[32];
    switch (f.primitive) {
      case PrimitiveType::Int32: out += std::to_string(record.*f.i32); break;
      case PrimitiveType::Boolean: out += record.*f.boolean ? "true" : "false"; break;
      case PrimitiveType::Single:
        // Floating-point values are printed as their bits, which keeps 0 and -0.0 apart and loses
        // no digits. A float of 1 gives f3f800000, and a double of 1 gives d3ff0000000000000.
        std::snprintf(buf, sizeof buf, "f%08" PRIx32, static_cast<uint32_t>(Value::Single(record.*f.f32).bits));
        out += buf;
        break;
      case PrimitiveType::Double:
        std::snprintf(buf, sizeof buf, "d%016" PRIx64, Value::Double(record.*f.f64).bits);
        out += buf;
        break;
      default: {
        const std::string& text = record.*f.text;
        // Uses the same test as StringObjects::Next, so null appears just where the encoder would
        // write null. An empty text that is not null appears as a pair of quotes.
        const bool null =
            sharing && slot < sharing->slots.size() && sharing->slots[slot].null && sharing->slots[slot].loaded == text;
        ++slot;
        if (null) {
          out += "null";
        } else {
          AppendQuoted(out, text);
        }
      }
    }
    out += '\n';
  }
}

}  // namespace

std::string CanonicalText(const PlayerData& data, const StringSharing* sharing) {
  std::string out = "object PlayerData\n";
  std::size_t slot = 0;
  AppendFields(out, "", data, sharing, slot);
  return out;
}

template <typename T>
std::string CanonicalText(const SavedList<T>& list, const StringSharing* sharing) {
  std::string out = std::string("list ") + Fields<T>::kClass + "\n";
  out += "size=" + std::to_string(list.size()) + "\n";
  // A capacity below the size is raised to the size, as EncodeList does, so the text shows the
  // capacity that would be written.
  out += "capacity=" +
         std::to_string(list.capacity < static_cast<int32_t>(list.size()) ? static_cast<int32_t>(list.size())
                                                                          : list.capacity) +
         "\n";
  out += "version=" + std::to_string(list.version) + "\n";
  std::size_t slot = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    AppendFields(out, "[" + std::to_string(i) + "].", list[i], sharing, slot);
  }
  return out;
}

std::vector<uint8_t> EncodePlayerData(const PlayerData& data, std::string_view libraryName,
                                      const StringSharing* sharing) {
  // One record of primitives and strings: written straight to its bytes, no graph made.
  nrbf::FlatWriter out(*Known<PlayerData>()[0], libraryName);
  // Without a graph the strings are only numbered. The numbers equal those of the graph path,
  // because AddRecord puts the strings in its graph before the record.
  StringObjects strings(nullptr, sharing);
  for (const Field<PlayerData>& f : Fields<PlayerData>::All()) {
    switch (f.primitive) {
      case PrimitiveType::Int32: out.Primitive(Value::Int32(data.*f.i32)); break;
      case PrimitiveType::Single: out.Primitive(Value::Single(data.*f.f32)); break;
      case PrimitiveType::Double: out.Primitive(Value::Double(data.*f.f64)); break;
      case PrimitiveType::Boolean: out.Primitive(Value::Boolean(data.*f.boolean)); break;
      default: {
        const std::string& text = data.*f.text;
        out.String(strings.Next(text), text);
      }
    }
  }
  return out.Finish();
}

// Builds the graph that EncodePlayerData does without. The root is set last because the record's
// number is known only after its strings are added.
std::vector<uint8_t> EncodePlayerDataThroughGraph(const PlayerData& data, std::string_view libraryName,
                                                  const StringSharing* sharing) {
  nrbf::Graph g;
  g.libraries.emplace_back(libraryName);
  g.objects.reserve(8);
  StringObjects strings(&g, sharing);
  g.root = AddRecord(g, data, strings);
  return nrbf::Write(g, Known<PlayerData>());
}

nrbf::Result<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes, StringSharing* sharing) {
  // Nearly every file is the one record in the writer's own form: it is read straight into
  // the record, and only a file of any other form goes through the object graph.
  PlayerData record;
  SharingRecorder recorder(sharing);
  const auto& fields = Fields<PlayerData>::All();
  const bool read =
      nrbf::ReadFlat(bytes, *Known<PlayerData>()[0], [&](std::size_t m, const Value& v, std::string& text) {
        const Field<PlayerData>& f = fields[m];
        switch (f.primitive) {
          case PrimitiveType::Int32: record.*f.i32 = v.AsInt32(); break;
          case PrimitiveType::Single: record.*f.f32 = v.AsSingle(); break;
          case PrimitiveType::Double: record.*f.f64 = v.AsDouble(); break;
          case PrimitiveType::Boolean: record.*f.boolean = v.AsBoolean(); break;
          default:
            // The text goes into the record first and is noted from there, since `text` is left
            // unspecified by the move.
            record.*f.text = std::move(text);
            recorder.Note(v, record.*f.text);
            break;
        }
      });
  if (read) return record;
  // The flat attempt may have filled part of `record` and of the sharing notes. Neither is used:
  // the graph path decodes into a new record, and its recorder clears the notes.
  return DecodePlayerDataThroughGraph(bytes, sharing);
}

nrbf::Result<PlayerData> DecodePlayerDataThroughGraph(std::span<const uint8_t> bytes, StringSharing* sharing) {
  nrbf::Result<nrbf::Graph> graph = nrbf::Read(bytes, {.known = Known<PlayerData>()});
  if (!graph) return graph.error();
  return Guard<PlayerData>([&] {
    nrbf::Graph& g = *graph;
    const nrbf::Object& root = ClassRoot(g);
    if (root.classInfo->name != Fields<PlayerData>::kClass) {
      Fail("root is of class " + root.classInfo->name + ", expected PlayerData");
    }
    MemberMap<PlayerData> members;
    SharingRecorder recorder(sharing);
    // Must be made from the complete graph, because its constructor counts the holders of every
    // string before the first text is taken.
    StringTexts texts(g);
    return DecodeRecord<PlayerData>(g, root, members, recorder, texts, -1);
  });
}

template <typename T>
std::string_view RecordClassName() {
  return Fields<T>::kClass;
}

template <typename T>
std::vector<uint8_t> EncodeList(const SavedList<T>& list, std::string_view libraryName, const StringSharing* sharing) {
  nrbf::Graph g;
  g.libraries.emplace_back(libraryName);
  g.objects.reserve(list.size() * 2 + 4);
  const std::string element = Fields<T>::kClass;
  nrbf::ClassInfo listInfo;
  listInfo.name = "System.Collections.Generic.List`1[[" + element + ", " + std::string(libraryName) + "]]";
  // Not an index into the graph's libraries, unlike the 0 used for the record class and its array
  // type: the list class belongs to none of them.
  listInfo.library = -1;
  listInfo.memberNames = {"_items", "_size", "_version"};
  listInfo.memberTypes = {nrbf::MemberType::Class(element + "[]", 0), nrbf::MemberType::Primitive(PrimitiveType::Int32),
                          nrbf::MemberType::Primitive(PrimitiveType::Int32)};
  const nrbf::ClassInfo* info = g.OwnClass(std::move(listInfo));
  const int32_t size = static_cast<int32_t>(list.size());
  // The array must have room for every item: 5 items with a recorded capacity of 4 give an array
  // of 5. A larger capacity is kept.
  const int32_t capacity = list.capacity < size ? size : list.capacity;
  g.root = g.AddClass(info, {});
  const int32_t items = g.AddArray(nrbf::MemberType::Class(element, 0), capacity);
  // The list object comes first and its array second, so the list's values can be set only now
  // that the array has its number. Objects are reached by number here because adding one may move
  // the others in memory.
  g.objects[g.root].values = {Value::Ref(items), Value::Int32(size), Value::Int32(list.version)};
  StringObjects strings(&g, sharing);
  std::vector<Value> values;
  std::vector<int32_t> slots;
  values.reserve(list.size());
  slots.reserve(list.size());
  const std::vector<int32_t>* same = sharing ? &sharing->elements : nullptr;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const int32_t first = same && i < same->size() ? (*same)[i] : static_cast<int32_t>(i);
    // Loaded elements {0, 1, 0} mean that items 0 and 2 were one object. They are written as one
    // again only while they are equal; once either is edited, item 2 gets its own record.
    // Requiring an earlier `first` also ensures that values[first] exists. Items past the recorded
    // ones stand for themselves.
    if (first >= 0 && static_cast<std::size_t>(first) < i && list[i] == list[first]) {
      values.push_back(values[first]);
      // The decoder noted string slots for this repeated record too, so they must be passed over
      // to keep the next record on its own slots.
      strings.Skip(StringMembers<T>());
    } else {
      values.push_back(Value::Ref(AddRecord(g, list[i], strings)));
    }
    // Slots are the array positions that hold something. With 3 items and a capacity of 4 they are
    // 0, 1 and 2, and position 3 is null.
    slots.push_back(static_cast<int32_t>(i));
  }
  g.objects[items].values = std::move(values);
  g.objects[items].slots = std::move(slots);
  return nrbf::Write(g, Known<T>());
}

template <typename T>
nrbf::Result<SavedList<T>> DecodeList(std::span<const uint8_t> bytes, StringSharing* sharing) {
  nrbf::Result<nrbf::Graph> graph = nrbf::Read(bytes, {.known = Known<T>()});
  if (!graph) return graph.error();
  return Guard<SavedList<T>>([&] {
    nrbf::Graph& g = *graph;
    const nrbf::Object& root = ClassRoot(g);
    const std::string_view element = Fields<T>::kClass;
    if (ListElement(root.classInfo->name) != element) {
      Fail("root is of class " + root.classInfo->name + ", expected a list of " + std::string(element));
    }
    const nrbf::ClassInfo& c = *root.classInfo;
    // Members are found by name, so their order in the file does not matter. A missing one gives a
    // negative index: the size then stays 0, and the version keeps its default.
    const int itemsAt = c.FindMember("_items"), sizeAt = c.FindMember("_size"), versionAt = c.FindMember("_version");
    SavedList<T> list;
    int32_t size = 0;
    const auto Int = [&](int at, const char* name) {
      const Value& v = root.values[at];
      if (!v.Is(PrimitiveType::Int32)) {
        Fail(std::string("list member '") + name + "' holds " + Describe(g, v) + ", expected Int32");
      }
      return v.AsInt32();
    };
    if (sizeAt >= 0) size = Int(sizeAt, "_size");
    if (versionAt >= 0) list.version = Int(versionAt, "_version");
    const nrbf::Object* items = nullptr;
    if (itemsAt >= 0) {
      const Value& v = root.values[itemsAt];
      if (v.kind != Value::Kind::Object || g.objects[v.object].kind != nrbf::Object::Kind::Array) {
        Fail("list member '_items' holds " + Describe(g, v) + ", expected an array");
      }
      items = &g.objects[v.object];
      // Kept from the file although the items need only `size`, so that encoding the list again
      // gives an array of the same length.
      list.capacity = items->length;
    }
    if (size < 0 || size > list.capacity) {
      Fail("list size " + std::to_string(size) + " outside its array of " + std::to_string(list.capacity));
    }
    MemberMap<T> members;
    SharingRecorder recorder(sharing);
    StringTexts texts(g);
    // Never more than the elements actually present: a size checked only against a
    // capacity made of null runs could be two billion.
    list.items.reserve(std::min<std::size_t>(static_cast<std::size_t>(size), items ? items->slots.size() : 0));
    // Per object: the first slot that held it, so that an object in several slots is
    // decoded once and copied for the others.
    std::vector<int32_t> firstSlot(size > 0 ? g.objects.size() : 0, -1);
    std::size_t textBytes = 0;
    std::size_t k = 0;  // index into the array's non-null slots
    for (int32_t slot = 0; slot < size; ++slot) {
      // `slots` lists only the filled positions, so a gap means a null item. With slots {0, 2} and
      // size 3, position 1 finds 2 as the next filled one and is refused as null. Nulls beyond
      // `size` are never looked at.
      if (k >= items->slots.size() || items->slots[k] != slot) Fail(Where(element, slot) + " is null");
      const Value& v = items->values[k++];
      if (v.kind != Value::Kind::Object || g.objects[v.object].kind != nrbf::Object::Kind::Class ||
          g.objects[v.object].classInfo->name != element) {
        Fail(Where(element, slot) + " holds " + Describe(g, v) + ", expected an object of class " +
             std::string(element));
      }
      const nrbf::Object& o = g.objects[v.object];
      int32_t& first = firstSlot[v.object];
      if (first < 0) {
        first = slot;
        // One item is pushed per slot, so a slot number is also the item's index in the list. The
        // copy branch below relies on that when it uses `first`.
        list.items.push_back(DecodeRecord<T>(g, o, members, recorder, texts, slot));
      } else {
        // Copied from the finished item because the object cannot be decoded twice: its texts may
        // already have been moved out of the graph.
        list.items.push_back(list.items[first]);
        // The copy's strings are noted as well, under the same string objects, so each list item
        // has its full set of slots. EncodeList counts on this when it skips them.
        NoteStrings(o, members.For(o.classInfo), list.items.back(), recorder);
      }
      recorder.Element(first);
      textBytes += TextBytes(list.items.back());
      // Records and strings shared in the file become separate copies here, so a small file can
      // unfold into far more memory: a 1 MiB text held by 1000 records takes 1000 MiB. The total
      // is checked after each item, so decoding stops at the first one over the limit.
      if (textBytes > kMaxListTextBytes) {
        Fail("the records' texts take more than " + std::to_string(kMaxListTextBytes >> 20) +
             " MiB once each record has its own (" + Where(element, slot) + ")");
      }
    }
    return list;
  });
}

// The template bodies are in this source file, so other sources can link only to the
// instantiations made here. A new list record type needs a Fields specialisation above and a line
// below.
#define TT_LIST_CODEC(T)                                                                                    \
  template std::vector<uint8_t> EncodeList<T>(const SavedList<T>&, std::string_view, const StringSharing*); \
  template nrbf::Result<SavedList<T>> DecodeList<T>(std::span<const uint8_t>, StringSharing*);              \
  template std::string_view RecordClassName<T>();                                                           \
  template std::string CanonicalText<T>(const SavedList<T>&, const StringSharing*);
TT_LIST_CODEC(TaskInfo)
TT_LIST_CODEC(OnlineRewardInfo)
TT_LIST_CODEC(SkinInfo)
TT_LIST_CODEC(WithdrawalRecordInfo)
#undef TT_LIST_CODEC
