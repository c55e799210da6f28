#pragma once
// A save file's checksum file: NAME.sum beside NAME lists the length and CRC-32 of every
// content that NAME and its backup NAME.bak may hold, so that a byte changed on disk is
// found before the file is read. The save file itself is left exactly as its format
// writes it; a file without a NAME.sum (written by the .NET game, or by an older build)
// is read unchecked, as before.
//
// The list may name more contents than the two files hold: while a save replaces the
// files it names the old ones and the new one, so that a kill at any instant leaves a
// list that accepts both files (WriteFileAtomic, Files.cpp). Reading NAME.sum from disk is
// Files.h's (ReadChecksums): this file only sums and words the list.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tt::store {

namespace fs = std::filesystem;

// CRC-32 (the polynomial of zip and PNG): finds every change of up to 32 bits in a row.
uint32_t Crc32(std::span<const uint8_t> bytes);

struct Fingerprint {
  uint64_t size = 0;
  uint32_t crc = 0;
  bool operator==(const Fingerprint&) const = default;
};
Fingerprint FingerprintOf(std::span<const uint8_t> bytes);

fs::path ChecksumPath(const fs::path& path);  // NAME.sum

struct Checksums {
  enum class State {
    Missing,  // no checksum file: NAME and NAME.bak are read unchecked
    Valid,
    Damaged,  // unreadable, or failing its own check: read unchecked, with `problem` logged
  };
  State state = State::Missing;
  std::vector<Fingerprint> accepted;
  std::string problem;

  // Whether a file with this content may be read: listed, or nothing to check against.
  bool Accepts(const Fingerprint& f) const;
};

// The checksum file's text for these contents (its last line checks the lines before).
std::string ChecksumText(const std::vector<Fingerprint>& accepted);
// The contents listed in a checksum file's text; false when it is not one, or damaged.
bool ParseChecksumText(std::string_view text, std::vector<Fingerprint>& accepted);

}  // namespace tt::store
