/*
 * Runs the registration macro once for each play behaviour class listed. The macro is given the
 * class itself, so a class needs its header included above as well as its own line in the
 * function.
 */
#include "play/PlayBehaviours.h"

#include "platform/ui/Template.h"
#include "play/HollowOutMask.h"
#include "play/ImageWithHole.h"
#include "play/ItemCube.h"
#include "play/ItemPool.h"
#include "play/UGUIEventListener.h"
#include "play/UILevelFailde.h"
#include "play/UILevelUpTip.h"
#include "play/UILoading.h"
#include "play/UILogin.h"
#include "play/UIMain.h"
#include "play/UIPause.h"
#include "play/UIPropTips.h"

void RegisterPlayBehaviours() {
  TT_REGISTER_BEHAVIOUR(HollowOutMask);
  TT_REGISTER_BEHAVIOUR(ImageWithHole);
  TT_REGISTER_BEHAVIOUR(UILoading);
  TT_REGISTER_BEHAVIOUR(UILogin);
  TT_REGISTER_BEHAVIOUR(UIMain);
  TT_REGISTER_BEHAVIOUR(ItemCube);
  TT_REGISTER_BEHAVIOUR(ItemPool);
  TT_REGISTER_BEHAVIOUR(UGUIEventListener);
  TT_REGISTER_BEHAVIOUR(UILevelFailde);
  TT_REGISTER_BEHAVIOUR(UILevelUpTip);
  TT_REGISTER_BEHAVIOUR(UIPause);
  TT_REGISTER_BEHAVIOUR(UIPropTips);
}
