#pragma once
// The two kinds that cross into the SDK: a level event's kind goes as its name, an offer
// wall as its number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace QuorvaSDK {

enum class EventValue : int32_t { ENTER = 0, PASS = 1, FAIL = 2 };

enum class OfferWallType : int32_t { Ironsource = 0, Tapjoy = 1 };

// "ENTER", "PASS" or "FAIL".
std::string_view EventValueName(EventValue kind);

// 0 or 1.
constexpr int32_t OfferWallNumber(OfferWallType wall) { return static_cast<int32_t>(wall); }

// The wall a number names, or nothing for a number the SDK does not know.
std::optional<OfferWallType> OfferWallFromNumber(int32_t number);

}  // namespace QuorvaSDK
