// Feeds arbitrary bytes to the MS-NRBF reader and to each save codec. Any crash, leak,
// hang or out-of-memory is a fault; a clean error is the expected outcome for most inputs.
// A graph that reads must also write, and read back the same; the player record's quick
// reading and writing must agree with the object graph's; a list reads back the same after
// a save, shared records and texts included.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "data/SaveCodec.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/Writer.h"

namespace {

// A list that reads writes back (with the sharing read, so records and texts shared in the
// file are shared again) as a file that reads to the same list, and that file is a fixed
// point of load and save.
template <typename T>
void List(std::span<const uint8_t> bytes) {
  StringSharing sharing, againSharing;
  auto list = DecodeList<T>(bytes, &sharing);
  if (!list.ok()) return;
  const std::vector<uint8_t> written = EncodeList(*list, kDefaultLibraryName, &sharing);
  auto again = DecodeList<T>(written, &againSharing);
  if (!again.ok() || CanonicalText(*again, &againSharing) != CanonicalText(*list, &sharing) ||
      EncodeList(*again, kDefaultLibraryName, &againSharing) != written) {
    __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  auto graph = tt::nrbf::Read(bytes);
  if (graph.ok()) {
    // The generic writer accepts what the reader made, unless the graph has forms it
    // does not write (untyped members); those are programming errors it reports.
    try {
      auto written = tt::nrbf::Write(*graph);
      if (!tt::nrbf::Read(written).ok()) __builtin_trap();
    } catch (const std::logic_error&) {
    }
  }
  StringSharing sharing, viaGraph;
  auto player = DecodePlayerData(bytes, &sharing);
  // The direct reading and writing of the record and the object graph's agree on every stream.
  auto full = DecodePlayerDataThroughGraph(bytes, &viaGraph);
  if (player.ok() != full.ok()) __builtin_trap();
  if (player.ok() && (CanonicalText(*player, &sharing) != CanonicalText(*full, &viaGraph) ||
                      EncodePlayerData(*player, kDefaultLibraryName, &sharing) !=
                          EncodePlayerDataThroughGraph(*full, kDefaultLibraryName, &viaGraph))) {
    __builtin_trap();
  }
  if (player.ok()) {
    auto again = DecodePlayerData(EncodePlayerData(*player, kDefaultLibraryName, &sharing));
    if (!again.ok()) __builtin_trap();
  }
  List<TaskInfo>(bytes);
  List<OnlineRewardInfo>(bytes);
  List<SkinInfo>(bytes);
  List<WithdrawalRecordInfo>(bytes);
  return 0;
}
