#pragma once
// The panel manager's SDK wiring at launch: starting the SDK, taking the attribution,
// fetching the cash-out options and registering the two offer-wall credit handlers.
//
// Every handler here runs on the main thread: the SDK's listener calls reach it through
// the main-thread queue at the start of a frame.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/CashOutData.h"
#include "sdk/QuorvaConfig.h"

struct PlayerData;

// The live state the wiring changes: the player record, the panel manager's
// offerCoinTotal and the catalogue's cash-out option list.
struct SdkStartupState {
  PlayerData& playerData;
  int32_t& offerCoinTotal;
  std::vector<QuorvaSDK::CashOutData>& listCashOutData;
};

// Where the handlers find that state when they run (they run frames after they were
// registered, so they look it up then).
using SdkStateSource = std::function<SdkStartupState()>;

namespace UIManagerSdk {

// The panel manager's creation step: a QuorvaConfig of the nine configured values and an
// SDKCallbackListener whose callback is Result go to QuorvaApp::Init.
void Init(const QuorvaSDK::QuorvaConfig& config);

// The attribution answer and the two credit handlers, on the running game's state.
void Result(const std::string& result, bool isOrganic, const std::string& network, const std::string& adgroup);
void OnIronSourceCredited(int32_t amount);
void OnTapjoyCredited(int32_t amount);

// The attribution answer on the state `source` gives: sets isOrganic (the other three
// values are not used), logs "Result", queues IsOrganic, asks for the cash-out options
// (each answer replaces listCashOutData) and asks IronSource, then Tapjoy, for credits
// with the handler given for each.
void ResultOn(const SdkStateSource& source, bool isOrganic, std::function<void(int32_t)> ironSourceCredited,
              std::function<void(int32_t)> tapjoyCredited);
// One credit report of either wall: ApplyOfferWallCredit, offerCoinTotal += amount, then
// OpenOffersReward and OnPlayerDataChange are queued; a report it refuses does none of it.
void OnOfferWallCredited(const SdkStartupState& state, int32_t amount);

// The running game's state: DataManager's record and option list, UIManager's
// offerCoinTotal.
SdkStartupState GameState();

}  // namespace UIManagerSdk
