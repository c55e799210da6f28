/*
 * Picks the next beginner hint from the level and a few flags, then shows it by moving a target
 * over a tile or prop button and pointing the overlay's hole at it. Attach has to find the parts
 * first; until it has, the other instance methods do nothing and report nothing shown. NextHint
 * works on plain values alone, and UpdateHints puts its answer on the screen. The overlay then
 * stays up until Hide.
 */
#include "play/PlayGuide.h"

#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "play/HollowOutMask.h"
#include "sdk/CustomEventName.h"
#include "sdk/QuorvaApp.h"

namespace {

// Depth-first search that tests e itself before its children, so the first match in child order
// wins. A null e gives null, which lets Attach pass its root on unchecked.
tt::Element* FindByName(tt::Element* e, std::string_view name) {
  if (!e) return nullptr;
  if (e->name() == name) return e;
  for (size_t i = 0; i < e->childCount(); ++i)
    if (tt::Element* found = FindByName(e->child(i), name)) return found;
  return nullptr;
}

}  // namespace

GuideHint PlayGuide::NextHint(int32_t level, int32_t& guideStep, bool propGuidePending, bool hasBoardTile,
                              bool trayEmpty) {
  GuideHint hint;
  if (level == 1 && guideStep <= 5) {
    if (!hasBoardTile) return hint;
    // Counted before use: starting from 0, the six hints send the values 1 to 6. Steps 1 to 3
    // carry the first text and 4 to 6 the second; once the count is 6 this branch is closed.
    ++guideStep;
    hint.target = GuideHint::Target::Tile;
    hint.eventName = CustomEventName::StartGuide;
    hint.eventValue = std::to_string(guideStep);
    hint.text = guideStep < 4 ? "Choose and match three same blocks" : "Match three same blocks again";
  } else if (level == 2 && !trayEmpty && propGuidePending) {
    // Recalling needs a tile in the tray, so level 2 gives no hint while the tray is empty. The
    // prop hints count nothing: the same one comes back on each call until the caller clears
    // propGuidePending.
    hint = {GuideHint::Target::Return, CustomEventName::GuideSecond, "1",
            "Use it to recall the latest block of the box"};
  } else if (level == 3 && propGuidePending) {
    hint = {GuideHint::Target::Prompt, CustomEventName::GuideThird, "1", "Use it to help make a match"};
  } else if (level == 4 && propGuidePending) {
    hint = {GuideHint::Target::Refresh, CustomEventName::GuideFourth, "1", "Use it to reset the current layout"};
  }
  return hint;
}

void PlayGuide::Attach(tt::Element* playScreenRoot) {
  guide = FindByName(playScreenRoot, "BeginnersGuide");
  if (!guide) {
    tt::log::Error("the play screen has no BeginnersGuide: the guide stays off");
    return;
  }
  mask = guide->Get<HollowOutMask>();
  trsItemTarget = guide->Find("trsItemTarget");
  imgItemTarget = guide->Find("trsItemTarget/imgItemTarget");
  trsPropTarget = guide->Find("trsPropTarget");
  imgPropTarget = guide->Find("trsPropTarget/imgPropTarget");
  tt::Element* tips = guide->Find("txtGuideTips");
  txtGuideTips = tips ? tips->Get<tt::Text>() : nullptr;
  if (!mask || !trsItemTarget || !imgItemTarget || !trsPropTarget || !imgPropTarget || !txtGuideTips) {
    tt::log::Error("BeginnersGuide lacks its mask, targets or hint text: the guide stays off");
    // The pointer doubles as the on switch: once it is null, UpdateHints and Hide do nothing, so
    // neither meets a missing part.
    guide = nullptr;
    return;
  }
  // The pointing hands tap at their target for as long as the guide exists.
  if (tt::Scene* scene = guide->scene())
    for (tt::Element* target : {trsItemTarget, trsPropTarget})
      if (tt::Element* hand = target->Find("Hand"))
        scene->tweens()
            .MoveLocal(hand, hand->LocalPosition() + tt::Vec2{-12, 14}, 0.45f)
            .Loops(-1, true)
            .SetEase(tt::Ease::InOutSine);
}

void PlayGuide::UpdateHints(int32_t level, int32_t& guideStep, bool propGuidePending, tt::Element* lastBoardTile,
                            bool trayEmpty, tt::Element* btnReturn, tt::Element* btnPrompt, tt::Element* btnRefresh) {
  if (!guide) return;
  // With Target::None, an overlay that is already up is left as it is.
  const GuideHint hint = NextHint(level, guideStep, propGuidePending, lastBoardTile != nullptr, trayEmpty);
  if (hint.target == GuideHint::Target::Tile) {
    QuorvaSDK::QuorvaApp::CustomEvent(hint.eventName, hint.eventValue);
    txtGuideTips->SetText(std::string(hint.text));
    // lastBoardTile is not null here, because NextHint answers Tile only when hasBoardTile is
    // true.
    trsItemTarget->SetWorldPosition(lastBoardTile->WorldPosition());
    guide->SetActive(true);
    mask->SetTarget(imgItemTarget);
    highlighted = lastBoardTile;
  } else if (hint.target != GuideHint::Target::None) {
    tt::Element* button = hint.target == GuideHint::Target::Return   ? btnReturn
                          : hint.target == GuideHint::Target::Prompt ? btnPrompt
                                                                     : btnRefresh;
    if (!button) {
      tt::log::Error("the guide's prop button is missing at level {}", level);
    } else {
      QuorvaSDK::QuorvaApp::CustomEvent(hint.eventName, hint.eventValue);
      txtGuideTips->SetText(std::string(hint.text));
      guide->SetActive(true);
      mask->SetTarget(imgPropTarget);
      trsPropTarget->SetWorldPosition(button->WorldPosition());
      highlighted = button;
    }
  }
  // Set by level even when there is no new hint, so the tile target and the prop target are never
  // on together.
  trsItemTarget->SetActive(level == 1);
  trsPropTarget->SetActive(level > 1);
}

void PlayGuide::Hide() {
  if (guide) guide->SetActive(false);
}

bool PlayGuide::Shown() const { return guide && guide->activeSelf(); }

// Hide leaves the pointer set, so it counts only while the guide is shown.
tt::Element* PlayGuide::Highlighted() const { return Shown() ? highlighted : nullptr; }
