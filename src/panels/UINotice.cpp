/*
 * Shows a fixed text, records in Start that the first login is over, and lets each of its three
 * buttons destroy the panel.
 */
#include "panels/UINotice.h"

#include "data/DataManager.h"
#include "data/SaveData.h"
#include "platform/ui/Template.h"

void UINotice::Awake() { txtNotice = Part<tt::Text>("BG/txtNotice"); }

void UINotice::OnEnable() { GrowIn(); }

void UINotice::Start() {
  DataManager::Instance().playerData.isFirstLogin = false;
  SaveData::SavePlayerData();
  for (const char* path : {"BG/btnClose", "BG/btnNoThanks", "BG/btnOk"}) OnClick(path, [this] { CloseAndDestroy(); });
  txtNotice->SetText(noticeText);
}
