// Feeds arbitrary bytes to what `tiletray save import` reads: the JSON form of the six
// save files. A refused input must say why. An accepted one must write out as JSON that
// reads back to the same files (the written form is a fixed point), and each file must
// go through the bytes import writes: the game's reader takes them back to the same
// record, or refuses them with a reason (import then changes no file).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "data/LevelUseFile.h"
#include "data/SaveCodec.h"
#include "data/SaveJson.h"

using fuzz::Check;

namespace {

// The JSON of one file alone, as `save show` prints it.
template <class T>
std::string Alone(std::optional<T> SaveFiles::*file, const T& value) {
  SaveFiles files;
  files.*file = value;
  return SaveFilesToJson(files);
}

template <class T, class Decode>
void ReadsBack(std::optional<T> SaveFiles::*file, const T& value, const std::vector<uint8_t>& bytes, Decode decode) {
  const std::optional<T> read = decode(bytes);
  if (read) Check(Alone(file, *read) == Alone(file, value), "a file import writes reads back otherwise");
}

template <class T>
std::optional<SavedList<T>> DecodeListOrNothing(const std::vector<uint8_t>& bytes) {
  auto result = DecodeList<T>(bytes);
  if (!result) {
    Check(!result.error().Message().empty(), "a list file refused without a reason");
    return std::nullopt;
  }
  return std::move(result.value());
}

void Files(const SaveFiles& files) {
  if (files.playerData) {
    ReadsBack(&SaveFiles::playerData, *files.playerData, EncodePlayerData(*files.playerData),
              [](const std::vector<uint8_t>& bytes) -> std::optional<PlayerData> {
                auto result = DecodePlayerData(bytes);
                if (!result) {
                  Check(!result.error().Message().empty(), "a player file refused without a reason");
                  return std::nullopt;
                }
                return result.value();
              });
  }
  if (files.taskData)
    ReadsBack(&SaveFiles::taskData, *files.taskData, EncodeList(*files.taskData), DecodeListOrNothing<TaskInfo>);
  if (files.onlineRewardData)
    ReadsBack(&SaveFiles::onlineRewardData, *files.onlineRewardData, EncodeList(*files.onlineRewardData),
              DecodeListOrNothing<OnlineRewardInfo>);
  if (files.withdrawalRecordData)
    ReadsBack(&SaveFiles::withdrawalRecordData, *files.withdrawalRecordData, EncodeList(*files.withdrawalRecordData),
              DecodeListOrNothing<WithdrawalRecordInfo>);
  if (files.skinData)
    ReadsBack(&SaveFiles::skinData, *files.skinData, EncodeList(*files.skinData), DecodeListOrNothing<SkinInfo>);
  if (files.levelUseData) {
    const std::string text = LevelUseTableToJson(*files.levelUseData);
    ReadsBack(&SaveFiles::levelUseData, *files.levelUseData, std::vector<uint8_t>(text.begin(), text.end()),
              [](const std::vector<uint8_t>& bytes) {
                std::string fault;
                auto table = LevelUseTableFromJson(
                    std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &fault);
                Check(table || !fault.empty(), "a level-use table refused without a reason");
                return table;
              });
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string fault;
  const std::optional<SaveFiles> files = SaveFilesFromJson(text, &fault);
  if (!files) {
    Check(!fault.empty(), "an import refused without a reason");
    return 0;
  }
  const std::string written = SaveFilesToJson(*files);
  const std::optional<SaveFiles> again = SaveFilesFromJson(written, &fault);
  Check(again.has_value(), "the JSON written of accepted files is refused");
  Check(SaveFilesToJson(*again) == written, "the JSON written of accepted files reads back otherwise");
  Files(*files);
  return 0;
}
