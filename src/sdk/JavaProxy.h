#pragma once
// A game object that implements a Java interface by its full name, so that the SDK can
// keep it and call it back. The SDK's calls never reach Invoke directly from its threads:
// the bridge puts them on the main-thread queue (SdkMainThreadQueue), and Invoke runs
// there.
#include <memory>
#include <string>
#include <string_view>

#include "sdk/JavaValue.h"

namespace QuorvaSDK {

class JavaProxy : public std::enable_shared_from_this<JavaProxy> {
 public:
  explicit JavaProxy(std::string javaInterface) : javaInterface(std::move(javaInterface)) {}
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  // The interface's full name, "com.quorva.sdk.QuorvaVexa$..."; the SDK looks the
  // listener up by it.
  const std::string javaInterface;

  // The SDK calling `method` of the interface with `args`. False when the interface has
  // no such method or the arguments are not its parameters; nothing has run then.
  virtual bool Invoke(std::string_view method, const JavaArgs& args) = 0;
};

}  // namespace QuorvaSDK
