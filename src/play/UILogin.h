#pragma once
// The title screen: the play button shows the next level; settings, skins and offers.
// Made by the loading screen, shown again whenever the player comes back from play.
#include <string>
#include <string_view>

#include "frame/UIPanel.h"

class UILogin : public UIPanel {
 public:
  const char* TypeName() const override { return "UILogin"; }
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // "PLAY LEVEL:12": the play button's text for a level.
  static std::string LevelText(int32_t level);

 private:
  void RefreshLevel();
  void TakeLayoutFromRecord();
  void LoadBackground();
  void OnPlay();
  tt::Text* txtLevel = nullptr;
  tt::Element* logo = nullptr;
  // Three tiles of one kind under the title, in the current skin.
  tt::Image* tiles[3] = {};
  tt::Image* bg = nullptr;
};
