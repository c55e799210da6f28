#pragma once
// The reward panels' behaviours, registered by class name so that each panel's template
// finds its class. The game calls this once at start, through RegisterGameBehaviours; a
// new reward panel or row adds its line to it.
void RegisterRewardsBehaviours();
