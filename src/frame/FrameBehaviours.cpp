/*
 * Registers UIManager by name, which must happen before a template naming it is instantiated.
 */
#include "frame/FrameBehaviours.h"

#include "frame/UIManager.h"
#include "platform/ui/Template.h"

void RegisterFrameBehaviours() { TT_REGISTER_BEHAVIOUR(UIManager); }
