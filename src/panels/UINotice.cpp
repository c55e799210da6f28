#include "panels/UINotice.h"

#include "data/DataManager.h"
#include "data/SaveData.h"
#include "frame/UIManager.h"
#include "platform/ui/Template.h"

void UINotice::Start() {
  GrowIn();
  DataManager::Instance().playerData.isFirstLogin = false;
  SaveData::SavePlayerData();
  for (const char* path : {"BG/btnClose", "BG/btnNoThanks", "BG/btnOk"}) OnClick(path, [this] { Close(); });
  FindText("BG/txtNotice")->SetText(noticeText);
}

void UINotice::Close() {
  if (closing) return;  // a second press while it shrinks changes nothing
  closing = true;
  // Destroying itself takes it out of the panel manager's registry too.
  ShrinkOut([this] { element()->Destroy(); });
}
