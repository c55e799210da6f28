#pragma once
// The panels' behaviours, registered by class name so that each panel's template finds
// its class. The game calls this once at start, through RegisterGameBehaviours; a new
// panel adds its line to it.
void RegisterPanelsBehaviours();
