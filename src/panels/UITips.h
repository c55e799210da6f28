#pragma once
// The floating message every refusal uses: the text rises and fades out over two
// seconds, then the panel hides itself.
#include <string>

#include "frame/UIManager.h"
#include "frame/UIPanel.h"
#include "platform/anim/Tween.h"

class UITips : public UIPanel, public TipsPanel {
 public:
  const char* TypeName() const override { return "UITips"; }
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void SetTips(const std::string& text) override;

 private:
  void Reset();
  tt::Element* tipBg = nullptr;
  tt::Image* bgImage = nullptr;
  tt::Text* txtTips = nullptr;
  tt::TweenId rise = 0, bgFade = 0, textFade = 0;
};
