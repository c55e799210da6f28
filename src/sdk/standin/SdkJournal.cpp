#include "sdk/standin/SdkJournal.h"

#include <system_error>

#include "platform/log/Log.h"
#include "sdk/JavaProxy.h"

namespace QuorvaSDK {
namespace {

using Json = nlohmann::ordered_json;

// Every configuration value becomes "***"; an empty one stays empty, so that the record
// still shows which values were never set.
Json MaskedConfig(const std::string& text) {
  Json config = Json::parse(text, nullptr, false);
  if (!config.is_object()) return "***";
  for (auto& [key, value] : config.items()) {
    if (!(value.is_string() && value.get_ref<const std::string&>().empty())) value = "***";
  }
  return config;
}

Json ValueJson(const JavaValue& value) {
  struct Visitor {
    Json operator()(bool b) const { return b; }
    Json operator()(int32_t i) const { return i; }
    Json operator()(double d) const { return d; }
    Json operator()(const std::string& s) const { return s; }
    Json operator()(const JavaLongArray& a) const { return a; }
    Json operator()(const std::shared_ptr<JavaProxy>& p) const {
      return Json{{"listener", p ? p->javaInterface : std::string()}};
    }
  };
  return std::visit(Visitor{}, value);
}

// Whether the regular file at `path` ends inside a line: a kill while a record was being
// written leaves it so.
bool EndsInsideALine(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) == 0 || ec) return false;
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  char last = '\n';
  in.seekg(-1, std::ios::end);
  in.get(last);
  return in && last != '\n';
}

void Open(std::ofstream& file, const std::filesystem::path& path) {
  // Anything there but a file (a pipe would block the game at open, a folder cannot be
  // written) is left alone: the journal is a record for QA, the game runs without it.
  std::error_code ec;
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
    tt::log::Warn("stand-in SDK: {} is not a plain file; it keeps no such record", path.string());
    return;
  }
  const bool partial = EndsInsideALine(path);
  file.open(path, std::ios::app | std::ios::binary);
  if (!file) {
    tt::log::Warn("stand-in SDK: cannot write {}; it keeps no such record", path.string());
    return;
  }
  // The next record starts on a line of its own, so that the cut one is the only line lost.
  if (partial) {
    tt::log::Warn("stand-in SDK: {} ends in a cut record; the next one starts on a new line", path.string());
    file << '\n';
    file.flush();
  }
}

}  // namespace

SdkJournal::SdkJournal(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) return;
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  Open(calls, dataFolder / callsFile);
  Open(analytics, dataFolder / analyticsFile);
}

Json SdkJournal::ArgsJson(std::string_view method, const JavaArgs& args) {
  Json list = Json::array();
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (method == "init" && i == 0) {
      const auto* text = std::get_if<std::string>(&args[i]);
      list.push_back(text ? MaskedConfig(*text) : Json("***"));
    } else {
      list.push_back(ValueJson(args[i]));
    }
  }
  return list;
}

void SdkJournal::Call(double time, std::string_view javaClass, std::string_view method, const JavaArgs& args) {
  Json line;
  line["time"] = time;
  line["call"] = method;
  line["class"] = javaClass;
  line["args"] = ArgsJson(method, args);
  std::lock_guard lock(mutex);
  Append(calls, line);
}

void SdkJournal::Answer(double time, std::string_view javaInterface, std::string_view method, const JavaArgs& args) {
  Json line;
  line["time"] = time;
  line["answer"] = method;
  line["listener"] = javaInterface;
  line["args"] = ArgsJson(method, args);
  std::lock_guard lock(mutex);
  Append(calls, line);
}

void SdkJournal::Analytics(double time, std::string_view kind, std::string_view name, std::string_view value) {
  Json line;
  line["time"] = time;
  line["kind"] = kind;
  line["name"] = name;
  line["value"] = value;
  std::lock_guard lock(mutex);
  Append(analytics, line);
}

void SdkJournal::Append(std::ofstream& file, const Json& line) {
  if (!file.is_open()) return;
  file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
  // Flushed line by line: the record is read while the game runs and after a crash.
  file.flush();
}

}  // namespace QuorvaSDK
