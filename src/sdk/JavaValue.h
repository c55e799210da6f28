#pragma once
// What crosses the Java bridge: the argument kinds of the SDK's static methods and of its
// listener calls. A Java boolean, int, double, String or long[] becomes the matching
// alternative; a listener goes as the proxy object of its interface.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace QuorvaSDK {

class JavaProxy;

using JavaLongArray = std::vector<int64_t>;
using JavaValue = std::variant<bool, int32_t, double, std::string, JavaLongArray, std::shared_ptr<JavaProxy>>;
using JavaArgs = std::vector<JavaValue>;

// The arguments as exactly these types, or nothing when their count or a kind differs:
// a call that does not fit its method is dropped rather than guessed at.
template <class... T>
std::optional<std::tuple<T...>> TakeArgs(const JavaArgs& args) {
  if (args.size() != sizeof...(T)) return std::nullopt;
  bool fits = true;
  std::size_t i = 0;
  ((fits = fits && std::holds_alternative<T>(args[i++])), ...);
  if (!fits) return std::nullopt;
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return std::optional<std::tuple<T...>>(std::in_place, std::get<T>(args[I])...);
  }
  (std::index_sequence_for<T...>{});
}

}  // namespace QuorvaSDK
