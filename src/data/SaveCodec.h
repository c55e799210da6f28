#pragma once
// The save files' content: the player record and the four record lists to and from their
// MS-NRBF bytes (the object graphs of the game's original runtime, byte for byte).
//
// Reading maps members by name and ignores the library name a file carries: unknown
// members are skipped, missing ones keep their defaults, a member of the wrong type, a
// root of the wrong class or a damaged stream is an error with its cause.
//
// String sharing. The format writes a string object once and refers back to it when the
// same object is held again, and which members shared one object is visible in the bytes.
// To write the same bytes again after a load, a decode can fill a StringSharing and the
// next encode of that file takes it back. The rule, per string member (in member order,
// the list's elements one after another):
//  - a member whose text is still the text it was loaded with still holds the object it
//    was loaded with: members that shared it in the file share it again (and a member
//    loaded as null is written as null again);
//  - any other text is a fresh object of its own, written in full;
//  - every empty text is the one shared empty string (the original runtime's "" literal
//    and every "" it reads are one object), so a new record's six "" are one string.
// Without a StringSharing (a first save) only the empty texts are shared.
//
// A list may hold one record object in several slots (written once, referred to after).
// Each slot reads as a record of its own with the same values, and a StringSharing also
// keeps which slots were one object: a slot still equal to the first slot that held its
// object is written as that object again, so an unchanged file saves to the same bytes.
// A slot that differs from it is an object of its own.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerData.h"
#include "data/Records.h"
#include "platform/nrbf/Error.h"

// The name of the game's code library written into the files when no other is set.
inline constexpr std::string_view kDefaultLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Which string members held one string object in the file last read (see above).
struct StringSharing {
  struct Slot {
    std::string loaded;  // the text read ("" for null)
    int32_t first = 0;   // the first slot that held the same object (itself if none)
    bool null = false;
  };
  std::vector<Slot> slots;
  // Lists: per element, the first element that was the same object (itself if none).
  std::vector<int32_t> elements;
};

std::vector<uint8_t> EncodePlayerData(const PlayerData& data, std::string_view libraryName = kDefaultLibraryName,
                                      const StringSharing* sharing = nullptr);
// The same bytes made through an object graph and the general writer, which the direct
// writing of the record must match (the tests and the fuzzer compare).
std::vector<uint8_t> EncodePlayerDataThroughGraph(const PlayerData& data,
                                                  std::string_view libraryName = kDefaultLibraryName,
                                                  const StringSharing* sharing = nullptr);
tt::nrbf::Result<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes, StringSharing* sharing = nullptr);
// The same read through the full object graph alone, never the quick reading of the
// writer's own form: the two must agree on every stream (the tests and the fuzzer compare).
tt::nrbf::Result<PlayerData> DecodePlayerDataThroughGraph(std::span<const uint8_t> bytes,
                                                          StringSharing* sharing = nullptr);

// T is TaskInfo, OnlineRewardInfo, SkinInfo or WithdrawalRecordInfo. The list's capacity
// and version are written as they are (a capacity below the element count is raised to it).
// A file whose records would hold more than kMaxListTextBytes of text once every shared
// record and text is a copy of its own is refused (a few bytes of references can stand
// for a long text thousands of times over).
inline constexpr std::size_t kMaxListTextBytes = std::size_t{64} << 20;
template <typename T>
std::vector<uint8_t> EncodeList(const SavedList<T>& list, std::string_view libraryName = kDefaultLibraryName,
                                const StringSharing* sharing = nullptr);
template <typename T>
tt::nrbf::Result<SavedList<T>> DecodeList(std::span<const uint8_t> bytes, StringSharing* sharing = nullptr);

// The record class name in the files ("TaskInfo", ...).
template <typename T>
std::string_view RecordClassName();

// A stable text form of a decoded file, one line per field ("level=1", texts quoted with
// " and \ escaped and control characters as \u00XX, floats and doubles as "f" / "d" and
// their bits in hex, a string loaded as null as null), for support dumps and for checking
// files against other implementations. Lists start with their size, capacity and version.
std::string CanonicalText(const PlayerData& data, const StringSharing* sharing = nullptr);
template <typename T>
std::string CanonicalText(const SavedList<T>& list, const StringSharing* sharing = nullptr);
