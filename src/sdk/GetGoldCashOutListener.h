#pragma once
// Brings the cash-out option list back: OnGetGoldCashOutListener.onResult with a JSON
// array, read through Response<CashOutData>.
#include <functional>
#include <string>
#include <vector>

#include "data/CashOutData.h"
#include "sdk/JavaProxy.h"
#include "sdk/LatestInstance.h"

namespace QuorvaSDK {

class GetGoldCashOutListener : public JavaProxy {
 public:
  using ResultDelegate = std::function<void(std::vector<CashOutData> list)>;

  explicit GetGoldCashOutListener(ResultDelegate rd);
  ~GetGoldCashOutListener() override;

  ResultDelegate rd;

  static inline LatestInstance<GetGoldCashOutListener> instance;

  // Wraps the array as { "list": <text>} and runs the callback with the parsed list; an
  // answer that does not parse leaves the callback unrun (ParseCashOutList logs why).
  void onResult(const std::string& text);
  static void onIosResult(std::string text);

  bool Invoke(std::string_view method, const JavaArgs& args) override;
};

}  // namespace QuorvaSDK
