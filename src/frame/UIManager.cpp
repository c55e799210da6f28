#include "frame/UIManager.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "frame/EventManager.h"
#include "frame/EventName.h"
#include "frame/UIPanel.h"
#include "platform/log/FrameLog.h"
#include "platform/log/Log.h"
#include "platform/res/DecodeAhead.h"
#include "platform/ui/Scene.h"
#include "platform/ui/Template.h"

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

UIManager* UIManager::CreateUnder(tt::Element* parent, AudioController* audioController) {
  tt::Element* root = parent->CreateChild("UIManager");
  root->rect.anchorMin = {0, 0};
  root->rect.anchorMax = {1, 1};
  root->rect.sizeDelta = {0, 0};
  // Inactive while it is wired: its creation step runs when it is activated.
  root->SetActive(false);
  UIManager* manager = root->AddComponent<UIManager>();
  manager->audioController = audioController;
  root->SetActive(true);
  return manager;
}

tt::Behaviour* UIManager::Alive(std::string_view name) const {
  auto it = uis.find(name);
  if (it == uis.end()) return nullptr;
  tt::Behaviour* panel = it->second.get();
  // Destroyed, or on its way out at the end of this frame.
  if (!panel || panel->element()->isDestroyed()) return nullptr;
  return panel;
}

tt::Behaviour* UIManager::FindUI(std::string_view name) const { return Alive(name); }

void UIManager::DecodeAhead(std::string_view name) {
  auto& ahead = tt::res::DecodeAhead::Instance();
  if (ahead.enabled()) ahead.WantTemplate(std::string(kUIPath) + std::string(name));
}

void UIManager::OpenUI(std::string_view name) {
  if (tt::Behaviour* panel = Alive(name)) {
    tt::Element* e = panel->element();
    if (auto* kit = dynamic_cast<UIPanel*>(panel)) kit->CallOffClose();
    e->SetActive(true);
    e->SetAsLastSibling();
    if (tt::FrameLog* frames = element()->scene()->frameLog()) frames->Note("show", name);
    return;
  }
  uis.erase(std::string(name));
  const auto started = std::chrono::steady_clock::now();
  // Its pictures not decoded yet start decoding while the panel is built.
  DecodeAhead(name);
  // A panel template's root carries the panel object named like the template.
  std::unique_ptr<tt::Element> tree = tt::Instantiate(std::string(kUIPath) + std::string(name));
  tt::Component* c = tree->GetByTypeName(name);
  auto* panel = dynamic_cast<tt::Behaviour*>(c);
  if (!panel)
    throw std::runtime_error("template " + std::string(kUIPath) + std::string(name) + " has no panel object " +
                             std::string(name));
  tree->SetActive(false);
  if (auto* kit = dynamic_cast<UIPanel*>(panel))
    kit->UseServices(PanelServices{audioController, animatorTime,
                                   [this](std::string_view other) {
                                     OpenUI(other);
                                     return GetUIIsOpened(other);
                                   },
                                   &effectsOn});
  tt::Element* e = element()->AddChild(std::move(tree));
  uis.emplace(std::string(name), tt::Watch<tt::Behaviour>(panel));
  try {
    e->SetActive(true);  // creation, then each-time-shown, run here
  } catch (const std::exception& ex) {
    tt::log::Error("panel {} failed while it was being created or shown: {}; it is removed", name, ex.what());
    uis.erase(std::string(name));
    // Dropped without running more of its code: a half-built panel cannot be trusted to
    // hide or destroy itself. Its subscriptions, timers and animations go with it.
    element()->RemoveChild(e).reset();
    return;
  }
  e->SetAsLastSibling();
  if (tt::FrameLog* frames = element()->scene()->frameLog())
    frames->Note("open", name,
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
}

tt::Behaviour* UIManager::GetUIComponent(std::string_view name) {
  OpenUI(name);
  tt::Behaviour* panel = Alive(name);
  if (!panel) throw std::runtime_error("panel " + std::string(name) + " could not be opened");
  return panel;
}

bool UIManager::GetUIIsOpened(std::string_view name) const { return Alive(name) != nullptr; }

bool UIManager::GetUIActive(std::string_view name) const {
  tt::Behaviour* panel = Alive(name);
  return panel && panel->element()->activeInHierarchy();
}

void UIManager::CloseUI(std::string_view name, bool destroy) {
  tt::Behaviour* panel = Alive(name);
  if (!panel) {
    tt::log::Info("{}这个界面没有打开过，或者被删除了", name);
    return;
  }
  if (!destroy) {
    panel->element()->SetActive(false);
    return;
  }
  panel->element()->Destroy();
  uis.erase(std::string(name));
}

namespace {
// Shows a panel the manager keeps a watch on, creating it through the registry when the
// watch is empty (never made, or destroyed since).
template <class Interface>
Interface* ShowKept(UIManager& manager, tt::Watch<Interface>& kept, std::string_view name) {
  if (Interface* panel = kept.get()) {
    if (auto* b = dynamic_cast<tt::Behaviour*>(panel); b && !b->element()->isDestroyed()) {
      b->element()->SetActive(true);
      b->element()->SetAsLastSibling();
      return panel;
    }
  }
  auto* panel = dynamic_cast<Interface*>(manager.GetUIComponent(name));
  if (!panel) throw std::runtime_error(std::string(name) + " is not the panel the manager expects");
  kept = tt::Watch<Interface>(panel);
  return panel;
}
}  // namespace

void UIManager::ShowTips(const std::string& text) { ShowKept(*this, uiTips, UIName::UITips)->SetTips(text); }

void UIManager::ShowPropTips(int propId) { ShowKept(*this, uiPropTips, UIName::UIPropTips)->SetData(propId); }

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

bool UIManager::TryOpenUI(std::string_view name, std::string_view openedBy) {
  UIManager* manager = TryInstance();
  if (!manager) return UIPanel::TryOpenUI(name, openedBy, nullptr);
  return UIPanel::TryOpenUI(name, openedBy, [manager](std::string_view other) {
    manager->OpenUI(other);
    return manager->GetUIIsOpened(other);
  });
}
