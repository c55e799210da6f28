/*
 * Runs one tile: it finds the tile's parts, shows the dealt record it is given, and turns a click
 * into an event that carries the tile itself. Awake has to run before the other methods, since
 * they use the part pointers without a test. A move and the callback at its end are two separate
 * tweens, so a later move can replace the first without losing its callback.
 */
#include "play/ItemCube.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "frame/DataPath.h"
#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "frame/UIPanel.h"
#include "platform/ui/Element.h"
#include "platform/ui/Scene.h"
#include "play/CurrentSkin.h"
#include "play/UGUIEventListener.h"

namespace {
constexpr float PressScale = 1.2f;
constexpr float PressSeconds = 0.2f;
}  // namespace

// A part that is absent, or that lacks its component, throws here, so a wrong prefab shows up at
// creation and not as a null pointer later.
void ItemCube::Awake() {
  auto part = [this](const char* path) -> tt::Element* {
    tt::Element* e = element()->Find(path);
    if (!e) throw std::runtime_error(std::string("ItemCube: \"") + path + "\" is missing");
    return e;
  };
  BtnPositive = part("BtnPositive")->Get<tt::Button>();
  ImgBack = part("ImgBack")->Get<tt::Image>();
  imgRewadCoin = part("imgRewadCoin")->Get<tt::Image>();
  imgRewadPaypal = part("imgRewadPaypal")->Get<tt::Image>();
  if (!BtnPositive || !ImgBack || !imgRewadCoin || !imgRewadPaypal)
    throw std::runtime_error("ItemCube: a part lacks its button or image");
  imgRewadPaypal->element()->SetActive(false);
}

void ItemCube::Start() {
  // Keeps a repeated Start from registering the click handler again.
  if (wired) return;
  wired = true;
  // The play screen plays the tile's own sound when the tap reaches it.
  UIPanel::OnClick(
      BtnPositive, [this] { OnPositiveClick(); }, UIPanel::ClickSound::None);
  UGUIEventListener* hub = UGUIEventListener::Get(BtnPositive->element());
  tt::Element* face = BtnPositive->element();
  hub->onDown = [this, face](const tt::PointerEvent&) {
    // The press scales the button's element and not the tile's own, so it leaves the tile's scale
    // alone.
    if (BtnPositive->interactable) TweensOf().Scale(face, {PressScale, PressScale}, PressSeconds);
  };
  hub->onUp = [this, face](const tt::PointerEvent&) {
    if (BtnPositive->interactable) TweensOf().Scale(face, {1, 1}, PressSeconds);
  };
}

// The reward badges keep their state here; SetCardInfo sets both from the next record.
void ItemCube::Init() {
  ci = CubeInfo{};
  slot = CubeData{};
  SetBackActive(true);
  SetBtnInteractable(false);
  BtnPositive->element()->localScale = {1, 1};
}

void ItemCube::SetCardInfo(const CubeInfo& info) {
  ci = info;
  // lastCd and slot both start as copies of the dealt slot.
  ci.lastCd = ci.cd;
  slot = ci.cd;
  imgRewadCoin->element()->SetActive(ci.rewardType == RewardType::Coin);
  // The badge is hidden for an organic player, but the record keeps its Cash type.
  imgRewadPaypal->element()->SetActive(ci.rewardType == RewardType::Cash &&
                                       !DataManager::Instance().playerData.isOrganic);
  SetPositiveSprite();
}

// Kind 7 in skin 2 gives the skin path followed by "2/cube_7".
std::string ItemCube::FacePath(int32_t skinId, int32_t kind) {
  return std::string(DataPath::SkinPath) + std::to_string(skinId) + "/cube_" + std::to_string(kind);
}

void ItemCube::SetPositiveSprite() {
  if (auto* face = BtnPositive->element()->Get<tt::Image>()) face->SetSprite(FacePath(CurrentSkinId(), ci.size));
}

void ItemCube::SetBackActive(bool active) { ImgBack->element()->SetActive(active); }

void ItemCube::SetBtnInteractable(bool interactable) {
  BtnPositive->interactable = interactable;
  // A disabled button ignores the release in onUp, so a tile disabled while pressed has to get its
  // normal scale back here.
  if (!interactable) BtnPositive->element()->localScale = {1, 1};
}

void ItemCube::ReceiveReward() {
  imgRewadCoin->element()->SetActive(false);
  imgRewadPaypal->element()->SetActive(false);
  // Clearing the type along with the badges means the record no longer offers a reward.
  ci.rewardType = RewardType::None;
}

void ItemCube::OnPositiveClick() { EventManager::DispatchEvent(EventName::OnCubeItemClick, this); }

tt::Tweens& ItemCube::TweensOf() const { return element()->scene()->tweens(); }

// Also true when the latest move is over but the end timer of an earlier, replaced move still
// runs.
bool ItemCube::Moving() const {
  if (!element()->scene()) return false;
  const tt::Tweens& tweens = TweensOf();
  if (moveTween != 0 && tweens.IsRunning(moveTween)) return true;
  return std::any_of(moveEnds.begin(), moveEnds.end(), [&](tt::TweenId id) { return tweens.IsRunning(id); });
}

void ItemCube::MoveTo(tt::Vec2 target, float seconds, std::function<void()> done, const tt::Component* boundTo) {
  tt::Tweens& tweens = TweensOf();
  // Only the old movement is killed; its timer in moveEnds goes on. When a 0.5 second move is
  // replaced after 0.2 seconds, its callback still comes 0.3 seconds later.
  if (moveTween != 0) tweens.Kill(moveTween);
  auto move = tweens.MoveLocal(element(), target, seconds);
  if (boundTo) move.BoundTo(*boundTo);
  moveTween = move.id();
  // Finished timers are dropped on each move, so the list doesn't grow over the tile's life.
  std::erase_if(moveEnds, [&](tt::TweenId id) { return !tweens.IsRunning(id); });
  if (!done) return;
  // Made after the move and as long, the timer ends in the same frame, once the tile is there.
  auto end = tweens.Value(element(), 0, 1, seconds, [](float) {}).OnComplete(std::move(done));
  if (boundTo) end.BoundTo(*boundTo);
  moveEnds.push_back(end.id());
}

void ItemCube::StopMotion() {
  // The move and its end timers are all made on this element, so one call ends both kinds. The
  // stored ids are then cleared, and Moving() answers false.
  if (element()->scene()) TweensOf().Kill(element());
  moveTween = 0;
  moveEnds.clear();
  element()->localScale = {1, 1};
  BtnPositive->element()->localScale = {1, 1};
}
