/*
 * Registers the script commands that reach into the game's state: the player record, daily tasks,
 * the SDK, panels and image sprites. Record fields are reached by name through the save's JSON
 * form, in both directions: ComparePlayerField writes the record out and reads one field, while
 * set player edits one field and loads the result back. The handlers answer with an empty string
 * when the line holds, else with what went wrong; the sdk line passes on the backend's own answer.
 */
#include "app/ScriptLines.h"

#include <charconv>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "data/SaveJson.h"
#include "frame/UIManager.h"
#include "platform/script/ScriptRunner.h"
#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"
#include "sdk/SdkBackend.h"

namespace {

// Accepts the text only if all of it is a number: 12 and 1.5 pass, while 12x stops early and an
// empty text fails. from_chars ignores the locale, so the decimal sign is always a point.
std::optional<double> Number(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return v;
}

}  // namespace

std::string ComparePlayerField(const PlayerData& player, const std::string& field, const std::string& want) {
  // The record's JSON form names the fields and writes their values, so a script reads
  // them exactly as `save show` prints them.
  SaveFiles files;
  files.playerData = player;
  const nlohmann::ordered_json record = nlohmann::ordered_json::parse(SaveFilesToJson(files))["PlayerData"];
  const auto it = record.find(field);
  if (it == record.end()) return "the player record has no field " + field;
  bool holds = false;
  std::string got;
  if (it->is_number()) {
    got = it->dump();
    const std::optional<double> wanted = Number(want);
    // Compared by value, so 5 and 5.0 both match a field of 5; a want that is not a number never
    // holds.
    holds = wanted && *wanted == it->get<double>();
  } else if (it->is_boolean()) {
    got = it->dump();
    holds = got == want;
  } else {
    got = it->get<std::string>();
    holds = got == want;
    // Quoted only after the comparison, so the marks appear in the message alone.
    got = "\"" + got + "\"";
  }
  if (holds) return "";
  return "player " + field + " is " + got + ", expected " + (it->is_string() ? "\"" + want + "\"" : want);
}

// The expect sprite handler keeps a reference to runner, so the runner must stay at its address
// while its commands are in use.
void AddGameScriptLines(tt::ScriptRunner& runner) {
  runner.AddCommand("sdk", [](const std::vector<std::string>&, const std::string& rest) {
    return QuorvaSDK::RunSdkScriptLine("sdk " + rest);
  });
  runner.AddCommand("open", [](const std::vector<std::string>& args, const std::string&) -> std::string {
    if (args.size() != 1) return "usage: open PANEL";
    UIManager::Instance().OpenUI(args[0]);
    return "";
  });
  // Sets a field of the player record, as a damaged or hand-edited save would hold it.
  runner.AddCommand("set player", [](const std::vector<std::string>& args, const std::string& rest) -> std::string {
    if (args.size() < 2) return "usage: set player FIELD VALUE";
    SaveFiles files;
    // Works on a copy. The live record is replaced only in the last step, once the reader has
    // accepted the JSON, so a refused value changes nothing.
    files.playerData = DataManager::Instance().playerData;
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(SaveFilesToJson(files));
    auto& field = json["PlayerData"][args[0]];
    const std::string value = tt::ScriptRunner::TextAfter(rest, 1);
    // The field's present type decides how the value is read: a text field given 12 stores the
    // text "12", another field parses it as JSON and stores the number. With exceptions off, a
    // value that is not JSON gives a discarded value instead of a throw.
    field = field.is_string() ? nlohmann::ordered_json(value) : nlohmann::ordered_json::parse(value, nullptr, false);
    std::string fault;
    const std::optional<SaveFiles> set = SaveFilesFromJson(json.dump(), &fault);
    if (!set) return "cannot set player " + args[0] + ": " + fault;
    DataManager::Instance().playerData = *set->playerData;
    return "";
  });
  // Counts one step of the daily tasks of a type (0 a prop used, 1 a spin, 2 a level passed).
  runner.AddCommand("progress task", [](const std::vector<std::string>& args, const std::string&) -> std::string {
    // A wrong count of arguments and a text that is no number both end in the usage line. The cast
    // below drops a fraction: 1.9 counts as type 1.
    const std::optional<double> type = args.size() == 1 ? Number(args[0]) : std::nullopt;
    if (!type) return "usage: progress task TYPE";
    DataManager::Instance().TaskProgressChange(static_cast<int32_t>(*type));
    return "";
  });
  // The picture an image shows: which skin a screen draws, which icon a tile holds.
  runner.AddCommand("expect sprite",
                    [&runner](const std::vector<std::string>& args, const std::string&) -> std::string {
                      if (args.size() != 2) return "usage: expect sprite PATH SPRITE";
                      std::string error;
                      tt::Element* e = runner.Resolve(args[0], &error);
                      if (!e) return error;
                      const auto* image = e->Get<tt::Image>();
                      if (!image) return args[0] + " has no image";
                      if (image->sprite() == args[1]) return "";
                      return args[0] + " shows \"" + image->sprite() + "\", expected \"" + args[1] + "\"";
                    });
  runner.AddCommand("expect player", [](const std::vector<std::string>& args, const std::string& rest) {
    // Only FIELD is demanded, so a line without a value can check for an empty text.
    if (args.empty()) return std::string("usage: expect player FIELD VALUE");
    return ComparePlayerField(DataManager::Instance().playerData, args[0], tt::ScriptRunner::TextAfter(rest, 1));
  });
}
