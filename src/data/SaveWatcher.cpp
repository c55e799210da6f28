/*
 * Holds the last taken copy of each saved part of the player's data and compares the live
 * DataManager with it. Took refreshes one copy and TookAll all five; Differs only reads, so a
 * changed file goes on reporting a difference until Took is called for it. Records are compared
 * through the RecordFields table, so a change to a member that the table does not list goes
 * unnoticed.
 */
#include "data/SaveWatcher.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>

#include "data/DataManager.h"
#include "data/RecordFields.h"

namespace {

// Floating members compare by their bits, as the file holds them: a NaN is no change on
// every frame, and -0 after 0 is one.
template <class V>
bool SameValue(const V& a, const V& b) {
  if constexpr (std::is_same_v<V, float>)
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
  else if constexpr (std::is_same_v<V, double>)
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
  else
    return a == b;
}

// Matched against the names in the RecordFields table: if one of these fields is renamed there but
// not here, its ticks count as changes again.
bool IsClock(std::string_view name) { return name == "curOnlineRewardTimer" || name == "cumulativeGameTime"; }

template <class T>
bool SameRecord(const T& a, const T& b, bool skipClocks) {
  for (const auto& field : RecordFields<T>()) {
    if (skipClocks && IsClock(field.name)) continue;
    // The table holds each member pointer in a variant; visiting it restores the member's real
    // type, which is what lets SameValue choose the bitwise comparison for float and double.
    const bool same = std::visit([&](auto member) { return SameValue(a.*member, b.*member); }, field.member);
    if (!same) return false;
  }
  return true;
}

template <class T>
bool SameList(const SavedList<T>& a, const SavedList<T>& b) {
  // Capacity and version count as content too, so two lists with equal items can still differ.
  // Equal sizes also keep b[i] in range below.
  if (a.capacity != b.capacity || a.version != b.version || a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameRecord(a[i], b[i], false)) return false;
  return true;
}

// Copies the list into the kept one, reusing the kept one's storage.
template <class T>
void CopyInto(SavedList<T>& kept, const SavedList<T>& now) {
  kept.items.assign(now.items.begin(), now.items.end());
  kept.capacity = now.capacity;
  kept.version = now.version;
}

}  // namespace

bool SaveWatcher::SameBesidesClocks(const PlayerData& a, const PlayerData& b) { return SameRecord(a, b, true); }

void SaveWatcher::Took(File file, const DataManager& data) {
  switch (file) {
    case File::PlayerData: player = data.playerData; break;
    case File::Tasks: CopyInto(tasks, data.allTaskInfo); break;
    case File::OnlineRewards: CopyInto(onlineRewards, data.allOnlineRewardInfo); break;
    case File::WithdrawalRecords: CopyInto(withdrawalRecords, data.allWithdrawalRecordInfo); break;
    case File::Skins: CopyInto(skins, data.allSkinInfo); break;
  }
}

void SaveWatcher::TookAll(const DataManager& data) {
  // The cast relies on File's values running from 0 to kFiles - 1 without gaps; a file added
  // without raising kFiles would keep its old copy here.
  for (std::size_t i = 0; i < kFiles; ++i) Took(static_cast<File>(i), data);
}

bool SaveWatcher::Differs(File file, const DataManager& data) const {
  switch (file) {
    case File::PlayerData: return !SameBesidesClocks(player, data.playerData);
    case File::Tasks: return !SameList(tasks, data.allTaskInfo);
    case File::OnlineRewards: return !SameList(onlineRewards, data.allOnlineRewardInfo);
    case File::WithdrawalRecords: return !SameList(withdrawalRecords, data.allWithdrawalRecordInfo);
    case File::Skins: return !SameList(skins, data.allSkinInfo);
  }
  // Reached only by a value outside the enumeration, which counts as unchanged.
  return false;
}
