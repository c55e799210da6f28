#pragma once
// The beginner guide on the play screen: at level 1 the overlay's hole is over the last
// tile of the board (six hints over the play screen's life), at levels 2 to 4 over the
// Return, Prompt or Refresh button until a prop is used. The play screen owns one and
// calls it; the overlay is the "BeginnersGuide" piece of its template.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Element.h"
#include "platform/ui/Graphics.h"

class HollowOutMask;

// One hint: what it points at, the analytics event it sends and its text.
struct GuideHint {
  enum class Target { None, Tile, Return, Prompt, Refresh };
  Target target = Target::None;
  std::string_view eventName;
  std::string eventValue;
  std::string_view text;
};

class PlayGuide {
 public:
  // Finds "BeginnersGuide" and its parts below the play screen's root; once, at creation.
  void Attach(tt::Element* playScreenRoot);
  // The hint update: at the end of the laying and after each landed tray move while the
  // board is not empty (a move landed during a match waits for the match to vanish and the
  // tray to close up). guideStep and propGuidePending are UIMain's members.
  void UpdateHints(int32_t level, int32_t& guideStep, bool propGuidePending, tt::Element* lastBoardTile, bool trayEmpty,
                   tt::Element* btnReturn, tt::Element* btnPrompt, tt::Element* btnRefresh);
  void Hide();  // a tap accepted, a prop used
  bool Shown() const;
  tt::Element* Highlighted() const;  // what the hole is over now (autoplay taps it), or nullptr

  // The hint rules alone: the hint to show now, or one with Target::None. A level-1 hint
  // counts in guideStep; with no tile on the board there is nothing to point at, so no
  // hint is shown and none is counted.
  static GuideHint NextHint(int32_t level, int32_t& guideStep, bool propGuidePending, bool hasBoardTile,
                            bool trayEmpty);

 private:
  tt::Element* guide = nullptr;
  HollowOutMask* mask = nullptr;
  tt::Element* trsItemTarget = nullptr;
  tt::Element* imgItemTarget = nullptr;
  tt::Element* trsPropTarget = nullptr;
  tt::Element* imgPropTarget = nullptr;
  tt::Text* txtGuideTips = nullptr;
  tt::Element* highlighted = nullptr;
};
