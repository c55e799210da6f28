#pragma once
// The stand-in SDK's record of what the game sent it, for QA and for tests: every bridge
// call and every answer as one JSON line of sdk-calls.jsonl, every analytics event as one
// JSON line of analytics.jsonl, both in the data folder. The configuration values never
// reach a file: they are written as "***".
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/JavaValue.h"

namespace QuorvaSDK {

class SdkJournal {
 public:
  // An empty folder keeps no journal (tests that do not look at one).
  explicit SdkJournal(const std::filesystem::path& dataFolder);

  // Any thread.
  void Call(double time, std::string_view javaClass, std::string_view method, const JavaArgs& args);
  void Answer(double time, std::string_view javaInterface, std::string_view method, const JavaArgs& args);
  void Analytics(double time, std::string_view kind, std::string_view name, std::string_view value);

  // A JSON form of the arguments; the init call's configuration text has every value
  // replaced by "***".
  static nlohmann::ordered_json ArgsJson(std::string_view method, const JavaArgs& args);

  static constexpr std::string_view callsFile = "sdk-calls.jsonl";
  static constexpr std::string_view analyticsFile = "analytics.jsonl";

 private:
  void Append(std::ofstream& file, const nlohmann::ordered_json& line);

  std::mutex mutex;
  std::ofstream calls;
  std::ofstream analytics;
};

}  // namespace QuorvaSDK
