#pragma once
// The soak's automatic player. It taps through the real hit test only: on the play screen
// the greedy player's move (what the guide points at while it shows), a prop now and then;
// elsewhere one of the buttons a player could press on the panel in front. The random
// player presses any of them, also the Back key; the other kinds play as a diligent
// player does, claiming every free reward, and meet each rewarded ad as their kind says.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "app/SoakOptions.h"

namespace tt {
class Element;
class FrameLoop;
}  // namespace tt

class SoakPlayer {
 public:
  // step runs one frame (the segment times each); uiRoot is the panel manager's element.
  SoakPlayer(tt::FrameLoop& loop, tt::Element* uiRoot, std::function<void()> step, SoakOptions::Player kind,
             uint64_t seed);
  // One action and the frames it takes to land; returns what was done, for messages.
  std::string Act();
  // What the player sees: the board and tray, and the buttons in reach (for messages).
  std::string Describe();
  // The milliseconds the game took over this player's input since the last call: a tap's
  // handlers run between two frames, and their time is the next frame's.
  double TakeInputMs() { return std::exchange(inputMs, 0.0); }

  // A button, toggle or input field a press would reach now.
  struct Target;

 private:
  std::string PlayMove();
  std::string Press(const Target& t);
  std::string SeekMoney();
  std::string ChooseCountry(tt::Element* chooser);
  void TypeInto(tt::Element* field, const std::string& text);
  bool InReach(tt::Element* e) const;
  void Tap(tt::Element* e);
  // Hands the game one input (a press, a move, typed text), timed.
  template <class F>
  void Input(F&& send);
  void Frames(int n);
  bool TakeAd();
  tt::Element* SignInClaim();
  std::string ScrollToClaim();
  tt::FrameLoop& loop;
  tt::Element* uiRoot;
  std::function<void()> step;
  SoakOptions::Player kind;
  std::mt19937_64 rng;
  bool scrolledDown = false;
  double inputMs = 0;
  static constexpr const char* kAddress = "soak.player@example.com";
};
