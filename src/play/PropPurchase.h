#pragma once
// What the prop panel took for a prop it bought and is about to have used at once: the
// play screen gives exactly that back when the use is refused (a Prompt with no room in
// the tray or nothing to draw from), so a refused use never costs the player.
#include <cstdint>
#include <optional>

struct PropPurchase {
  int32_t propId = 0;
  float coin = 0;    // coins paid
  float paypal = 0;  // cash paid
};

// Set by the seller just before it dispatches UseProp; taken (and cleared) by the use.
inline std::optional<PropPurchase>& PendingPropPurchase() {
  static std::optional<PropPurchase> pending;
  return pending;
}
