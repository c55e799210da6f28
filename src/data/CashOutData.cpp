#include "data/CashOutData.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace QuorvaSDK {
namespace {

using Json = nlohmann::json;

// The problem with one member, or empty when it fits. Missing and null members keep the
// field's empty or zero value.
std::string ReadText(const Json& object, const char* name, std::string& field) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return {};
  if (!found->is_string()) return std::string(name) + " is not a text";
  const auto& text = found->get_ref<const std::string&>();
  if (text.size() > CashOutData::maxTextBytes) return std::string(name) + " is longer than the bound";
  field = text;
  return {};
}

std::string ReadInt32(const Json& object, const char* name, int32_t& field) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return {};
  constexpr auto lo = std::numeric_limits<int32_t>::min();
  constexpr auto hi = std::numeric_limits<int32_t>::max();
  if (found->is_number_unsigned()) {
    const auto value = found->get<uint64_t>();
    if (value > static_cast<uint64_t>(hi)) return std::string(name) + " does not fit a 32-bit integer";
    field = static_cast<int32_t>(value);
    return {};
  }
  if (found->is_number_integer()) {
    const auto value = found->get<int64_t>();
    if (value < lo || value > hi) return std::string(name) + " does not fit a 32-bit integer";
    field = static_cast<int32_t>(value);
    return {};
  }
  if (found->is_number_float()) {
    // A server that writes 1000.0 for a whole number still means the whole number.
    const double value = found->get<double>();
    if (!std::isfinite(value) || std::trunc(value) != value || value < lo || value > hi)
      return std::string(name) + " is not a 32-bit whole number";
    field = static_cast<int32_t>(value);
    return {};
  }
  return std::string(name) + " is not a number";
}

std::string ReadDouble(const Json& object, const char* name, double& field) {
  const auto found = object.find(name);
  if (found == object.end() || found->is_null()) return {};
  if (!found->is_number()) return std::string(name) + " is not a number";
  const double value = found->get<double>();
  // A literal beyond the range of a double reads as infinity.
  if (!std::isfinite(value)) return std::string(name) + " is not a finite number";
  field = value;
  return {};
}

// The option an already parsed JSON value describes, or the reason it is none.
std::string FromValue(const Json& value, CashOutData& out) {
  if (!value.is_object()) return "an option is not a JSON object";
  CashOutData data;
  for (const std::string& problem : {ReadText(value, "country", data.country), ReadText(value, "abbr", data.abbr),
                                     ReadDouble(value, "amount", data.amount), ReadInt32(value, "gold", data.gold),
                                     ReadInt32(value, "days", data.days), ReadInt32(value, "watch", data.watch)}) {
    if (!problem.empty()) return problem;
  }
  out = std::move(data);
  return {};
}

}  // namespace

std::string CashOutData::ToJson() const {
  nlohmann::ordered_json json;
  json["country"] = country;
  json["abbr"] = abbr;
  json["amount"] = amount;
  json["gold"] = gold;
  json["days"] = days;
  json["watch"] = watch;
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<CashOutData> CashOutData::FromJson(std::string_view text) {
  if (text.size() > maxAnswerBytes) {
    tt::log::Warn("cash-out option dropped: {} bytes is more than an option can be", text.size());
    return std::nullopt;
  }
  const Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    tt::log::Warn("cash-out option dropped: not JSON");
    return std::nullopt;
  }
  CashOutData data;
  if (const std::string problem = FromValue(value, data); !problem.empty()) {
    tt::log::Warn("cash-out option dropped: {}", problem);
    return std::nullopt;
  }
  return data;
}

std::string WrapAsResponse(std::string_view answer) {
  std::string wrapped = "{ \"list\": ";
  wrapped.append(answer);
  wrapped.append("}");
  return wrapped;
}

std::optional<Response<CashOutData>> ParseCashOutList(std::string_view answer) {
  if (answer.size() > CashOutData::maxAnswerBytes) {
    tt::log::Warn("cash-out option list dropped: {} bytes is more than a list can be", answer.size());
    return std::nullopt;
  }
  // The wrapped text alone would also accept an answer that is no JSON at all but closes
  // the wrapper's member early ('[], "list": [...]'); the answer must be an array by itself.
  const Json bare = Json::parse(answer, nullptr, false);
  if (bare.is_discarded() || !bare.is_array()) {
    tt::log::Warn("cash-out option list dropped: the answer is not a JSON array");
    return std::nullopt;
  }
  const Json wrapped = Json::parse(WrapAsResponse(answer), nullptr, false);
  const auto list = wrapped.is_object() ? wrapped.find("list") : wrapped.end();
  if (list == wrapped.end() || !list->is_array()) {
    tt::log::Warn("cash-out option list dropped: the wrapped answer has no list");
    return std::nullopt;
  }
  if (list->size() > CashOutData::maxListEntries) {
    tt::log::Warn("cash-out option list dropped: {} options is more than a list can hold", list->size());
    return std::nullopt;
  }
  Response<CashOutData> response;
  response.list.reserve(list->size());
  // One faulty option (a country code past the bound, a member of the wrong type) is the
  // sender's fault in that option alone: the others are still offered.
  for (std::size_t i = 0; i < list->size(); ++i) {
    CashOutData data;
    if (const std::string problem = FromValue((*list)[i], data); !problem.empty()) {
      tt::log::Warn("cash-out option {} of {} dropped: {}; the other options are kept", i, list->size(), problem);
      continue;
    }
    response.list.push_back(std::move(data));
  }
  return response;
}

}  // namespace QuorvaSDK
