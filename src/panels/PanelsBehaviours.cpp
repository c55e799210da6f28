/*
 * Fills the registry in which templates look up their behaviour classes, so it has to run before
 * the first of these templates is built.
 */
#include "panels/PanelsBehaviours.h"

#include "panels/ItemSkin.h"
#include "panels/UINotice.h"
#include "panels/UISetting.h"
#include "panels/UISkin.h"
#include "panels/UITips.h"
#include "panels/UITryOutSkin.h"
#include "platform/ui/Template.h"

void RegisterPanelsBehaviours() {
  TT_REGISTER_BEHAVIOUR(UINotice);
  TT_REGISTER_BEHAVIOUR(UISetting);
  TT_REGISTER_BEHAVIOUR(UISkin);
  TT_REGISTER_BEHAVIOUR(ItemSkin);
  TT_REGISTER_BEHAVIOUR(UITips);
  TT_REGISTER_BEHAVIOUR(UITryOutSkin);
}
