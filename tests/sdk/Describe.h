/*
 * Turns bridge arguments into one line of text that a test can compare with a literal. A visitor
 * picks the form for each type, and the overload for a whole argument list joins the results with
 * semicolons.
 */
#pragma once
// Java arguments as short text, so a table of expected calls reads like the calls.
#include <string>

#include "sdk/JavaProxy.h"

namespace sdktest {

inline std::string Describe(const QuorvaSDK::JavaValue& value) {
  struct Visitor {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int32_t i) const { return "int " + std::to_string(i); }
    std::string operator()(double d) const {
      // std::to_string gives six decimals, so 0.5 starts as 0.500000 and is trimmed to 0.5. The
      // point stays, and 2.0 becomes "2.".
      std::string s = std::to_string(d);
      while (s.size() > 1 && s.back() == '0') s.pop_back();
      return "double " + s;
    }
    std::string operator()(const std::string& s) const { return "'" + s + "'"; }
    std::string operator()(const QuorvaSDK::JavaLongArray& a) const {
      std::string s = "long[";
      for (std::size_t i = 0; i < a.size(); ++i) s += (i ? "," : "") + std::to_string(a[i]);
      return s + "]";
    }
    std::string operator()(const std::shared_ptr<QuorvaSDK::JavaProxy>& p) const {
      return p ? "proxy " + p->javaInterface : "proxy null";
    }
  };
  return std::visit(Visitor{}, value);
}

inline std::string Describe(const QuorvaSDK::JavaArgs& args) {
  std::string s;
  for (std::size_t i = 0; i < args.size(); ++i) s += (i ? "; " : "") + Describe(args[i]);
  return s;
}

}  // namespace sdktest
