#pragma once
// Reads one MS-NRBF object graph from bytes under hard limits. It accepts every record
// form the format defines for class graphs (with or without member types, any library
// name, ids with or without gaps, references before or after their object, any null-run
// form) and rejects everything else with the offset and the cause: truncation, unknown or
// misplaced records, duplicate or unresolved ids, lengths beyond the bytes present,
// nesting beyond the limit, bytes after the end record.
//
// Nothing is allocated beyond what the remaining bytes can describe: every length is
// checked against them first, and runs of null array slots are not stored.
#include <cstdint>
#include <span>

#include "platform/nrbf/Error.h"
#include "platform/nrbf/Graph.h"

namespace tt::nrbf {

struct ReadOptions {
  int maxDepth = 32;  // objects written inline inside other objects' values
  // Class records equal to one of these (and naming its library) use its metadata.
  std::span<const KnownClass* const> known;
};

Result<Graph> Read(std::span<const uint8_t> bytes, const ReadOptions& options = {});

}  // namespace tt::nrbf
