/*
 * Implements the two save commands: show prints the save files as JSON, import turns such JSON
 * back into save files. RunSaveCommand parses the arguments and dispatches to Show or Import. Both
 * pass a SaveFiles, whose parts are optional: an empty part means a file that is absent or not
 * named. Show fills it through ReadOne, and Import takes it from the JSON, then checks ranges,
 * encodes and reads back every named file before writing the first one. The Decode...OrFault
 * functions serve both directions, so import tests its output with the same readers show uses.
 */
#include "data/SaveCli.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/LevelUseFile.h"
#include "data/SaveBounds.h"
#include "data/SaveCodec.h"
#include "data/SaveData.h"
#include "data/SaveJson.h"
#include "platform/store/Checksum.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tiletray save show [--data-dir DIR]\n"
    "       tiletray save import FILE.json [--data-dir DIR]\n";

// After a successful ParseOptions, command is "show" with an empty input or "import" with a
// non-empty one, so Show and Import need not check again.
struct Options {
  std::string command;
  std::string input;
  std::optional<fs::path> dataDir;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!args.empty() && args[0] == "save") args.erase(args.begin());
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--data-dir") {
      if (i + 1 >= args.size()) return std::nullopt;
      options.dataDir = args[++i];
    } else if (a.starts_with("--data-dir=")) {
      // 11 is the length of "--data-dir=". When the folder is given more than once, in either
      // form, the last one wins.
      options.dataDir = a.substr(11);
    } else if (options.command.empty()) {
      // The first free word is the command, and only import may take a second one. `FILE.json
      // import` therefore fails: the file name becomes the command, and the next word fits
      // nowhere.
      options.command = a;
    } else if (options.command == "import" && options.input.empty()) {
      options.input = a;
    } else {
      return std::nullopt;
    }
  }
  // Catches what the loop lets through: no command, an unknown one, or import without its file.
  if (options.command == "show" && options.input.empty()) return options;
  if (options.command == "import" && !options.input.empty()) return options;
  return std::nullopt;
}

fs::path Folder(const Options& options) { return options.dataDir ? *options.dataDir : tt::store::DefaultDataFolder(); }

// Reads and decodes one file into `into`; a missing file leaves it empty. False (with
// the fault on stderr) when the file is there but cannot be read or decoded.
template <class T, class Decode>
bool ReadOne(const fs::path& folder, std::string_view name, std::optional<T>& into, Decode decode) {
  const fs::path path = folder / name;
  std::error_code ec;
  if (!fs::exists(path, ec)) return true;
  std::vector<uint8_t> bytes;
  if (tt::store::Status s = tt::store::ReadFile(path, bytes); !s) {
    std::fprintf(stderr, "save show: %s: %s\n", path.string().c_str(), s.message.c_str());
    return false;
  }
  // As the game would: a file its checksum file does not list is damaged.
  if (const tt::store::Checksums sums = tt::store::ReadChecksums(path);
      !sums.Accepts(tt::store::FingerprintOf(bytes))) {
    std::fprintf(stderr, "save show: %s: its content is not the one %s lists for it (damaged)\n", path.string().c_str(),
                 tt::store::ChecksumPath(path).string().c_str());
    return false;
  }
  std::string fault;
  // The decoder returns an empty optional and fills `fault` on failure. On success `into` is set,
  // which is what puts this file in the JSON.
  into = decode(bytes, fault);
  if (!into) {
    std::fprintf(stderr, "save show: %s: %s\n", path.string().c_str(), fault.c_str());
    return false;
  }
  return true;
}

// The game's readers of each file, as ReadOne takes them.
std::optional<PlayerData> DecodePlayerOrFault(std::span<const uint8_t> bytes, std::string& fault) {
  auto result = DecodePlayerData(bytes);
  if (!result) {
    fault = result.error().Message();
    return std::nullopt;
  }
  return result.value();
}

template <class T>
std::optional<SavedList<T>> DecodeListOrFault(std::span<const uint8_t> bytes, std::string& fault) {
  auto result = DecodeList<T>(bytes);
  if (!result) {
    fault = result.error().Message();
    return std::nullopt;
  }
  return std::move(result.value());
}

std::optional<LevelUseTable> DecodeLevelUseOrFault(std::span<const uint8_t> bytes, std::string& fault) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return LevelUseTableFromJson(text, &fault);
}

// Why the game would refuse `bytes` as its file `name`, or "": the store's size limit,
// then the file's own reader.
template <class Decode>
std::string Refusal(std::string_view name, std::span<const uint8_t> bytes, Decode decode) {
  if (bytes.size() > tt::store::kMaxFileSize) {
    return std::string(name) + " would be " + std::to_string(bytes.size()) + " bytes, more than the game reads (" +
           std::to_string(tt::store::kMaxFileSize) + ")";
  }
  std::string fault;
  if (!decode(bytes, fault)) return std::string(name) + " would not read back: " + fault;
  return {};
}

// The values of `files` out of their ranges (SaveBounds.h), one per file, or "".
std::string OutOfBoundsIn(const SaveFiles& files) {
  std::string found;
  // Takes its argument by value because ClampToBounds changes what it is given. Only the reports
  // are kept, so the files to be imported stay as the user wrote them. Level use has no ranges and
  // is not checked here.
  const auto check = [&found](const char* key, auto copy) {
    const std::vector<OutOfBounds> faults = ClampToBounds(copy);
    for (const OutOfBounds& fault : faults) {
      if (!found.empty()) found += "; ";
      // A list fault already starts with its index, giving "TaskData[3].state 7 is outside 0 to
      // 2". A player field needs the dot, as in "PlayerData.coin -5 is outside 0 to 16777216".
      found += std::string(key) + (fault.field.starts_with('[') ? "" : ".") + fault.Text();
    }
  };
  if (files.playerData) check("PlayerData", *files.playerData);
  if (files.taskData) check("TaskData", *files.taskData);
  if (files.onlineRewardData) check("OnlineRewardData", *files.onlineRewardData);
  if (files.withdrawalRecordData) check("WithdrawalRecordData", *files.withdrawalRecordData);
  if (files.skinData) check("SkinData", *files.skinData);
  return found.empty() ? found : "values the game never holds: " + found;
}

int Show(const Options& options) {
  const fs::path folder = Folder(options);
  SaveFiles files;
  bool allRead = true;
  // &= evaluates ReadOne whatever came before, so one damaged file does not stop the others from
  // being read and printed. Rewriting these lines with && would skip the rest after the first
  // fault.
  allRead &= ReadOne(folder, SaveData::PlayerDataFile, files.playerData, DecodePlayerOrFault);
  allRead &= ReadOne(folder, SaveData::TaskDataFile, files.taskData, DecodeListOrFault<TaskInfo>);
  allRead &=
      ReadOne(folder, SaveData::OnlineRewardDataFile, files.onlineRewardData, DecodeListOrFault<OnlineRewardInfo>);
  allRead &= ReadOne(folder, SaveData::WithdrawalRecordDataFile, files.withdrawalRecordData,
                     DecodeListOrFault<WithdrawalRecordInfo>);
  allRead &= ReadOne(folder, SaveData::SkinDataFile, files.skinData, DecodeListOrFault<SkinInfo>);
  allRead &= ReadOne(folder, SaveData::LevelUseDataFile, files.levelUseData, DecodeLevelUseOrFault);
  const std::string json = SaveFilesToJson(files);
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fflush(stdout);
  return allRead ? 0 : 1;
}

// The exit code tells whether writing began: each return of 2 comes before the first write, and 1
// means at least one write failed. New checks that can refuse the input belong before the folder
// is created.
int Import(const Options& options) {
  std::vector<uint8_t> input;
  if (tt::store::Status s = tt::store::ReadFile(options.input, input); !s) {
    std::fprintf(stderr, "save import: %s\n", s.message.c_str());
    return 2;
  }
  std::string fault;
  const auto files =
      SaveFilesFromJson(std::string_view(reinterpret_cast<const char*>(input.data()), input.size()), &fault);
  if (!files) {
    std::fprintf(stderr, "save import: %s: %s; no file was changed\n", options.input.c_str(), fault.c_str());
    return 2;
  }

  // A value the game cannot have made would be changed at the next start: nothing of
  // such an input is written.
  std::string refusal = OutOfBoundsIn(*files);
  if (!refusal.empty()) {
    std::fprintf(stderr, "save import: %s: %s; no file was changed\n", options.input.c_str(), refusal.c_str());
    return 2;
  }

  // Every file's bytes are made, and read back as the game reads them, before the first
  // is written: a file the game refuses would cost the player that file at the next start.
  std::vector<std::pair<std::string_view, std::vector<uint8_t>>> writes;
  const auto add = [&](std::string_view name, std::vector<uint8_t> bytes, auto decode) {
    // Only the first refusal is kept, and it is enough to stop the whole import. `refusal` is
    // known to be empty when the first file is added, because the range check above returned
    // otherwise. The check must also come before the bytes are moved away.
    if (refusal.empty()) refusal = Refusal(name, bytes, decode);
    writes.emplace_back(name, std::move(bytes));
  };
  if (files->playerData) add(SaveData::PlayerDataFile, EncodePlayerData(*files->playerData), DecodePlayerOrFault);
  if (files->taskData) add(SaveData::TaskDataFile, EncodeList(*files->taskData), DecodeListOrFault<TaskInfo>);
  if (files->onlineRewardData)
    add(SaveData::OnlineRewardDataFile, EncodeList(*files->onlineRewardData), DecodeListOrFault<OnlineRewardInfo>);
  if (files->withdrawalRecordData)
    add(SaveData::WithdrawalRecordDataFile, EncodeList(*files->withdrawalRecordData),
        DecodeListOrFault<WithdrawalRecordInfo>);
  if (files->skinData) add(SaveData::SkinDataFile, EncodeList(*files->skinData), DecodeListOrFault<SkinInfo>);
  if (files->levelUseData) {
    // Level use is stored as JSON text, not in the binary form of the other files, so its bytes
    // are simply the characters.
    const std::string text = LevelUseTableToJson(*files->levelUseData);
    add(SaveData::LevelUseDataFile, std::vector<uint8_t>(text.begin(), text.end()), DecodeLevelUseOrFault);
  }
  if (!refusal.empty()) {
    std::fprintf(stderr, "save import: %s: %s; no file was changed\n", options.input.c_str(), refusal.c_str());
    return 2;
  }

  const fs::path folder = Folder(options);
  std::error_code ec;
  // The error_code form does not throw when the folder cannot be made. The loop still runs, and
  // the writes themselves decide the result.
  fs::create_directories(folder, ec);
  int result = 0;
  for (const auto& [name, bytes] : writes) {
    const fs::path path = folder / name;
    if (tt::store::Status s = tt::store::WriteFileAtomic(path, bytes); !s) {
      std::fprintf(stderr, "save import: %s\n", s.message.c_str());
      // A failed write does not undo earlier files or stop later ones. The messages on stderr tell
      // which files were replaced.
      result = 1;
      continue;
    }
    std::fprintf(stderr, "save import: wrote %s\n", path.string().c_str());
  }
  return result;
}

}  // namespace

int RunSaveCommand(int argc, char** argv) {
  const auto options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Catches what the library calls below may throw, such as a failed allocation, and turns it into
  // a message and exit 1.
  try {
    return options->command == "show" ? Show(*options) : Import(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "save %s: %s\n", options->command.c_str(), e.what());
    return 1;
  }
}
