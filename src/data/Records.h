#pragma once
// The catalogue records and the list that holds them. TaskInfo, OnlineRewardInfo,
// SkinInfo and WithdrawalRecordInfo are saved: their member order is the member order
// of their files. PropInfo is built in code and never saved.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The numbers the records' int32 members hold, named. Each is an unscoped enum in a
// namespace of its own: a member compares with and takes its names as they stand
// (task.state == TaskState::Claimable), a misspelt name does not compile, and the files
// keep the numbers as they are.

// TaskInfo::state.
namespace TaskState {
enum Value : int32_t { InProgress = 0, Claimable = 1, Claimed = 2 };
}  // namespace TaskState

// OnlineRewardInfo::state.
namespace OnlineRewardState {
enum Value : int32_t { Waiting = 0, Claimable = 1, Claimed = 2 };
}  // namespace OnlineRewardState

// SkinInfo::state.
namespace SkinState {
enum Value : int32_t { Locked = 0, LockedNext = 1, ForSale = 2, Owned = 3, InUse = 4 };
}  // namespace SkinState

// WithdrawalRecordInfo::state: a record is made 0 (shown "Apporved"); 1 is shown
// "in review", any other number as 0.
namespace WithdrawalState {
enum Value : int32_t { Made = 0, InReview = 1 };
}  // namespace WithdrawalState

// PropInfo::id, the prop of a prop button, a prop tip, a purchase and the "UseProp" event.
namespace PropId {
enum Value : int32_t { Refresh = 1, Prompt = 2, Return = 3 };
}  // namespace PropId

struct TaskInfo {
  int32_t id = 0;
  int32_t coinNum = 0;
  std::string missionDetails;
  int32_t state = TaskState::InProgress;  // 0 in progress, 1 done and claimable, 2 claimed
  int32_t progress = 0;
  int32_t target = 0;
  int32_t type = 0;  // 0 use a prop, 1 spin the wheel, 2 pass a level

  TaskInfo() = default;
  TaskInfo(int32_t id, int32_t coinNum, std::string missionDetails, int32_t state, int32_t progress, int32_t target,
           int32_t type)
      : id(id),
        coinNum(coinNum),
        missionDetails(std::move(missionDetails)),
        state(state),
        progress(progress),
        target(target),
        type(type) {}
  bool operator==(const TaskInfo&) const = default;
};

struct OnlineRewardInfo {
  int32_t id = 0;
  int32_t coinNum = 0;
  std::string missionDetails;
  int32_t targetTime = 0;                      // seconds of PlayerData::curOnlineRewardTimer
  int32_t state = OnlineRewardState::Waiting;  // 0 waiting, 1 claimable, 2 claimed

  OnlineRewardInfo() = default;
  OnlineRewardInfo(int32_t id, int32_t coinNum, std::string missionDetails, int32_t targetTime, int32_t state)
      : id(id), coinNum(coinNum), missionDetails(std::move(missionDetails)), targetTime(targetTime), state(state) {}
  bool operator==(const OnlineRewardInfo&) const = default;
};

struct SkinInfo {
  int32_t id = 0;
  int32_t state = SkinState::Locked;  // 0 locked, 1 next to unlock, 2 unlocked for sale, 3 owned, 4 in use
  int32_t coin = 0;
  int32_t level = 0;

  SkinInfo() = default;
  SkinInfo(int32_t id, int32_t state, int32_t coin, int32_t level) : id(id), state(state), coin(coin), level(level) {}
  bool operator==(const SkinInfo&) const = default;
};

struct WithdrawalRecordInfo {
  int32_t id = 0;
  std::string time;     // yyyy-MM-dd-HH:mm:ss
  std::string account;  // e-mail of a coin redemption, "" for a PayPal cash-out
  double amount = 0;    // dollars
  int32_t state = WithdrawalState::Made;

  WithdrawalRecordInfo() = default;
  WithdrawalRecordInfo(int32_t id, std::string time, std::string account, double amount, int32_t state)
      : id(id), time(std::move(time)), account(std::move(account)), amount(amount), state(state) {}
  bool operator==(const WithdrawalRecordInfo&) const = default;
};

struct PropInfo {
  int32_t id = 0;  // a PropId: 1 Refresh, 2 Prompt, 3 Return
  int32_t propNum = 0;
  std::string propName;
  std::string propDescription;
  int32_t spendCoin = 0;
  float spendPaypal = 0;

  PropInfo() = default;
  PropInfo(int32_t id, int32_t propNum, std::string propName, std::string propDescription, int32_t spendCoin,
           float spendPaypal)
      : id(id),
        propNum(propNum),
        propName(std::move(propName)),
        propDescription(std::move(propDescription)),
        spendCoin(spendCoin),
        spendPaypal(spendPaypal) {}
  bool operator==(const PropInfo&) const = default;
};

// A saved list of records. The file keeps the list's array length ("capacity") and its
// change counter ("version") beside the elements, and a load followed by a save must
// write them back unchanged, so they travel with the elements.
//
// Change the list's length only through Add, Clear and RemoveAt: they move capacity and
// version the way the file format's own list does (capacity 0 -> 4 -> 8 -> 16 ..., doubling
// when full; version +1 per Add, Clear and RemoveAt). Editing an element in place
// (list[i].state = 2) changes neither. A list made with FromVector gets capacity = count
// and version 0, like a list built from another collection.
template <typename T>
struct SavedList {
  std::vector<T> items;
  int32_t capacity = 0;
  int32_t version = 0;

  static SavedList FromVector(std::vector<T> v) {
    SavedList list;
    list.capacity = static_cast<int32_t>(v.size());
    list.items = std::move(v);
    return list;
  }

  void Add(T item) {
    if (static_cast<int64_t>(items.size()) >= capacity) {
      const int64_t grown = capacity == 0 ? 4 : int64_t{capacity} * 2;
      capacity = static_cast<int32_t>(grown > INT32_MAX ? INT32_MAX : grown);
    }
    items.push_back(std::move(item));
    ++version;
  }
  void Clear() {
    items.clear();
    ++version;
  }
  void RemoveAt(std::size_t index) {
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
    ++version;
  }

  std::size_t size() const { return items.size(); }
  bool empty() const { return items.empty(); }
  T& operator[](std::size_t i) { return items[i]; }
  const T& operator[](std::size_t i) const { return items[i]; }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }

  bool operator==(const SavedList&) const = default;
};
