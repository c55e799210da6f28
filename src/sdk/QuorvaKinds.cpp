#include "sdk/QuorvaKinds.h"

namespace QuorvaSDK {

std::string_view EventValueName(EventValue kind) {
  switch (kind) {
    case EventValue::ENTER: return "ENTER";
    case EventValue::PASS: return "PASS";
    case EventValue::FAIL: return "FAIL";
  }
  return "ENTER";
}

std::optional<OfferWallType> OfferWallFromNumber(int32_t number) {
  switch (number) {
    case 0: return OfferWallType::Ironsource;
    case 1: return OfferWallType::Tapjoy;
    default: return std::nullopt;
  }
}

}  // namespace QuorvaSDK
