#include "frame/UIManager.h"

#include <algorithm>
#include <vector>

#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "panels/UITips.h"
#include "platform/log/Log.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"

TT_REGISTER_BEHAVIOUR(UIManager);

namespace {
std::vector<UIManager*>& Live() {
  static std::vector<UIManager*> live;
  return live;
}
UIManager* instance = nullptr;
constexpr const char* kUIPath = "Prefabs/UI/";
}  // namespace

UIManager::UIManager() { Live().push_back(this); }

UIManager::~UIManager() {
  std::erase(Live(), this);
  if (instance == this) instance = nullptr;
}

UIManager* UIManager::TryInstance() {
  if (!instance && !Live().empty()) {
    instance = Live().front();
    for (UIManager* other : Live())
      if (other != instance && other->element()) other->element()->Destroy();
  }
  return instance;
}

UIManager& UIManager::Instance() {
  UIManager* m = TryInstance();
  if (!m) throw std::runtime_error("there is no panel manager in the scene");
  return *m;
}

void UIManager::OpenUI(std::string_view name) {
  if (auto it = uis.find(name); it != uis.end()) {
    tt::Element* e = it->second->element();
    e->SetActive(true);
    e->SetAsLastSibling();
    return;
  }
  // A panel template's root carries the panel object named like the template.
  std::unique_ptr<tt::Element> tree = tt::Instantiate(std::string(kUIPath) + std::string(name));
  tt::Component* c = tree->GetByTypeName(name);
  auto* panel = dynamic_cast<tt::Behaviour*>(c);
  if (!panel) throw std::runtime_error("template " + std::string(kUIPath) + std::string(name) + " has no panel object " + std::string(name));
  tree->SetActive(false);
  tt::Element* e = element()->AddChild(std::move(tree));
  uis.emplace(std::string(name), panel);
  e->SetActive(true);  // creation, then each-time-shown, run here
  e->SetAsLastSibling();
}

tt::Behaviour* UIManager::GetUIComponent(std::string_view name) {
  OpenUI(name);
  return uis.find(name)->second;
}

bool UIManager::GetUIIsOpened(std::string_view name) const { return uis.count(name) > 0; }

bool UIManager::GetUIActive(std::string_view name) const {
  auto it = uis.find(name);
  return it != uis.end() && it->second->element()->activeInHierarchy();
}

void UIManager::CloseUI(std::string_view name, bool destroy) {
  auto it = uis.find(name);
  if (it == uis.end()) {
    tt::log::Info("{}这个界面没有打开过，或者被删除了", name);
    return;
  }
  if (!destroy) {
    it->second->element()->SetActive(false);
    return;
  }
  it->second->element()->Destroy();
  uis.erase(it);
}

void UIManager::ShowTips(const std::string& text) {
  if (uiTips) {
    uiTips->element()->SetActive(true);
    uiTips->element()->SetAsLastSibling();
    uiTips->SetTips(text);
    return;
  }
  GetUIComponent<UITips>(UIName::UITips)->SetTips(text);
}

void UIManager::ShowPropTips(int propId) {
  if (uiPropTips) {
    auto* b = dynamic_cast<tt::Behaviour*>(uiPropTips);
    if (b) {
      b->element()->SetActive(true);
      b->element()->SetAsLastSibling();
    }
    uiPropTips->SetData(propId);
    return;
  }
  uiPropTips = dynamic_cast<PropTipsPanel*>(GetUIComponent("UIPropTips"));
  if (!uiPropTips) throw std::runtime_error("UIPropTips is not a prop panel");
  uiPropTips->SetData(propId);
}

void UIManager::FrameStep() { EventManager::PumpMainThreadEvents(EventManager::mainThreadEventsPerFrame); }

void UIManager::Awake() {
  TryInstance();
  // A destroyed panel's handlers leave the event bus with it.
  element()->scene()->AddDestroyHook([](tt::Behaviour* b) { EventManager::RemoveEventsOf(b); });
  // The pump runs once a frame before input, after the steps added before it (the SDK's
  // answers), for as long as a panel manager exists.
  if (this == instance)
    element()->scene()->AddFrameStep("UIManager", [] {
      if (auto* m = UIManager::TryInstance()) m->FrameStep();
    });
  if (onCreated) onCreated();
}

void UIManager::Start() {
  if (audioController) audioController->RandomPlayBgm();
  EventManager::AddEvent(EventName::OpenOffersReward, this, &UIManager::OnOpenOffersReward);
}

void UIManager::OnOpenOffersReward() {
  auto* panel = dynamic_cast<OffersRewardPanel*>(GetUIComponent(UIName::UITurntableGift));
  if (!panel) throw std::runtime_error("UITurntableGift cannot take an offer reward");
  panel->OnReceiveOffersReward(offerCoinTotal);
}
