#pragma once
// A game object that implements a Java interface by its full name, so that the SDK can
// keep it and call it back. The SDK's calls never reach Invoke directly from its threads:
// the bridge puts them on the main-thread queue (SdkMainThreadQueue), and Invoke runs
// there.
//
// One payment per report: every call that hands a listener to the SDK (a request) lets
// one report of the SDK through to the listener's step, and no more. A report that comes
// again, late, or to a listener the game no longer waits on is logged and runs nothing,
// whichever backend brought it: the bridge opens the request (JavaBridge::CallStatic)
// and the main-thread queue takes it before the step runs (SdkMainThreadQueue::Drain).
#include <memory>
#include <string>
#include <string_view>

#include "sdk/JavaValue.h"

namespace QuorvaSDK {

// How often the SDK may call a listener back.
enum class Reports {
  OncePerRequest,  // each hand-off is one request, answered once (ads, walls, credits, cash-outs)
  Standing,        // kept and told again whenever its news changes (the attribution)
};

class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
 public:
  explicit JavaProxy(std::string javaInterface, Reports reports = Reports::OncePerRequest)
      : javaInterface(std::move(javaInterface)), reports(reports) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  // The interface's full name, "com.quorva.sdk.QuorvaVexa$..."; the SDK looks the
  // listener up by it.
  const std::string javaInterface;
  const Reports reports;

  // The SDK calling `method` of the interface with `args`. False when the interface has
  // no such method or the arguments are not its parameters; nothing has run then.
  virtual bool Invoke(std::string_view method, const JavaArgs& args) = 0;

  // Main thread, like every hand-off and every report. The listener goes to the SDK for
  // one more request (a listener handed over again, as the interstitial gate's are, waits
  // for one report more).
  void OpenRequest() { ++openRequests; }
  // A report arrived: true when a request waits for it, which it then answers; false
  // when none does (the report came again, or for a request never made).
  bool AnswerRequest() {
    if (reports == Reports::Standing) return true;
    if (openRequests <= 0) return false;
    --openRequests;
    return true;
  }
  // The report did not fit the interface and nothing ran: its request still waits.
  void ReopenRequest() {
    if (reports == Reports::OncePerRequest) ++openRequests;
  }
  int OpenRequests() const { return openRequests; }

 private:
  int openRequests = 0;
};

}  // namespace QuorvaSDK
