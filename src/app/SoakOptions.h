#pragma once
// The soak's settings, from the command line's --soak LEVELS and --soak-* flags.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SoakOptions {
  // How the automatic player meets a rewarded ad it is offered.
  enum class Player { Random, AllAds, HalfAds, NoAds };

  int levels = 0;  // 0: no soak
  Player player = Player::Random;
  // Steady: ads always ready and paid, cash-out accepted, no restarts and no kills, so
  // the figures are the rules' own. Otherwise the SDK answers at random.
  bool steady = false;
  // In steady mode the calendar moves to the next morning after this many minutes of game
  // time (0: the calendar only runs on with game time).
  double dayMinutes = 0;
  std::optional<bool> organic;  // the install kind; drawn from the seed when not given
  std::string trace;            // one CSV line per level ended
  // Which frames the segments draw, headless, as a window would: 1 every frame; N > 1
  // every Nth frame of a segment, and every frame that opens or shows a panel with the
  // two after it (a short soak's sample); 0 none (logic alone).
  int drawEvery = 1;
  // Tests only: at this step a coin is put into the record outside any rule, which the
  // ledger must catch.
  long long breakAtStep = -1;
  // Tests only: from this step on, the first frame that pays skips its end's saves, and the
  // segment ends at once as a kill would, its ledger taking the frame's entries as on disk;
  // the next start must find the paid change lost.
  long long loseAtStep = -1;
  // Tests only: the first frame of this step stalls for 120 ms in its logic, which the
  // slow-frame log must name.
  long long slowAtStep = -1;
  // Set by the driver for the segment processes it starts: where the run stands.
  std::string segment;

  // A --soak-* flag (each takes a value); false with `error` set for a bad value.
  static bool IsFlag(std::string_view flag);
  bool ParseFlag(std::string_view flag, const std::string& value, std::string& error);
  // The flags that give a segment process these settings (not --soak-segment).
  std::vector<std::string> Flags() const;
  static const char* PlayerName(Player p);
};
