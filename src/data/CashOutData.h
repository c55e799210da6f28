#pragma once
// One cash-out option of the publisher's server, and the payload of a cash-out request;
// and Response, the wrapper through which the SDK's bare JSON array of options is read.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuorvaSDK {

struct CashOutData {
  std::string country;  // name shown in the country chooser; options are grouped by it
  std::string abbr;     // country code; the flag picture "Image/NationalFlag/" + abbr
  double amount = 0;    // dollars paid out
  int32_t gold = 0;     // coins the option costs
  int32_t days = 0;     // carried for the server
  int32_t watch = 0;    // carried for the server

  // One JSON object with the six members in member order.
  std::string ToJson() const;

  // The option a JSON object describes: missing (or null) members take the empty or zero
  // value, members not named here are ignored. Nothing, with a log line saying why, for
  // text that is not one such object, a member of the wrong type, a text member longer
  // than maxTextBytes, or a number that does not fit its field.
  static std::optional<CashOutData> FromJson(std::string_view text);

  bool operator==(const CashOutData&) const = default;

  // Bounds past which an answer is not an option list but a fault of the sender.
  static constexpr std::size_t maxTextBytes = 256;
  static constexpr std::size_t maxListEntries = 1000;
  static constexpr std::size_t maxAnswerBytes = 1 << 20;
};

// A generic record with one field, `list`; it exists only to read a bare JSON array.
template <class T>
struct Response {
  std::vector<T> list;
};

// The SDK's answer to GetGoldCashOut, a bare JSON array of options, read the way the
// listener reads it: the text is wrapped as { "list": <text>} and read as a Response.
// An element that is no valid option (as FromJson judges it) is left out with a log line
// and the others are kept in their order. Nothing, with a log line, when the answer is
// not a JSON array or is larger than the bounds above; the answer is then dropped whole.
std::optional<Response<CashOutData>> ParseCashOutList(std::string_view answer);

// The text the listener builds around the received array.
std::string WrapAsResponse(std::string_view answer);

}  // namespace QuorvaSDK
